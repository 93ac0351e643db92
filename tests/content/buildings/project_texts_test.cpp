#include "engine/platform/localization.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/catalogue_loader.h"
#include "game/construction/catalogue/folders.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using ProjectTextsTest = EngineTest;

// Every screen that names a project (the lots' choice, the store's delivery places, the crane's, the map's contract
// rows, the summary) asks it for these, so a contract or a landmark must never show a bare term in any of them.
TEST_F(ProjectTextsTest, EveryProjectOfTheCatalogueHasANameAndADescriptionInEveryLanguage) {
    LoadCatalogue();
    RefList<BuildingProject> projects = Resources::LoadAll<BuildingProject>(Folders::kProjects);
    for (const Ref<BuildingProject> contract : Resources::LoadAll<BuildingProject>(Folders::kQuestProjects))
        projects.push_back(contract);
    ASSERT_GT(Count(projects), 10) << "the lots' projects, the landmarks and the contracts";
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const Ref<BuildingProject> project : projects) {
            SCOPED_TRACE(language + " " + project->name);
            EXPECT_THAT(project->ShownName(), testing::Not(testing::AnyOf("", testing::StartsWith("BUILDING_"))));
            EXPECT_THAT(project->ShownDescription(), testing::Not(testing::StartsWith("BUILDING_")));
        }
    }
    EXPECT_THAT(Localization::MissingTerms(), testing::IsEmpty());
}

} // namespace
} // namespace bw
