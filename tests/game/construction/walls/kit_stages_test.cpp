/*
 * Tests a building step that takes its kit stage by stage: parts may go only to ghosts of the
 * current stage, and the stage rises once its ghosts are filled. The fixture makes the event
 * registry and the session, then builds a step from one table that yields both ghosts and kit
 * parts, so the two stay in agreement. One test places parts by hand, the other rebuilds the step
 * for each saved record and loads it.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/tasks/building_with_templates.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/loose/snappable_object.h"
#include "game/session/events/named_events.h"
#include "game/session/events/ql_event_system.h"
#include "game/session/game_controller.h"
#include "game/session/records/plot_data.h"
#include "game/session/records/profile.h"
#include "support/engine_test.h"

namespace bw {
namespace {

constexpr Vec3 kSite{900, 30, 900};

/// A panel whose middle texture coordinate tells its shape apart.
MeshPtr Shape(std::string name, Vec2 mark) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // The mark is entry 2 of 4, the middle one. Apart from their names, wall and gable meshes
    // differ in nothing else.
    mesh->uvs = {{0, 0}, {1, 0}, mark, {0, 1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

/// A kit of four parts: two walls of stage 0 and a third wall of the same shape for stage 1, beside a gable of
/// stage 1, with one ghost for each. The shared shape needs stages made by hand. The kit appears at the step's own
/// point.
class KitStagesTest : public EngineTest {
protected:
    KitStagesTest() {
        Object::Create("Registry").Add<QlEventSystem>().eventsList = Named::AllEvents();
        GameController& session = Object::Create("Session").Add<GameController>();
        session.currentProfile = std::make_shared<Profile>();
        session.isGameLoaded = true;
        MakeStep();
    }

    /// A restore pairs a part with its ghost by their very mesh, so each part shares its ghost's.
    static const MeshPtr& MeshOf(std::string_view part) {
        static std::map<std::string, MeshPtr, std::less<>> meshes;
        // Made on first use and kept for the whole run, so a ghost and the part of its name get
        // the same pointer. The three walls have equal contents but a mesh each, which lets a
        // restore tell them apart while matching by shape does not.
        MeshPtr& mesh = meshes[std::string(part)];
        const std::string shape = std::string(part).starts_with("Wall") ? "Wall" : "Gable";
        if (!mesh) mesh = Shape(shape, Mark(shape));
        return mesh;
    }

    void MakeStep() {
        Object& root = Object::Create("Kit step").At(kSite);
        // Inactive until targets, stages and kit are filled in, so that the step does not come to
        // life half set up.
        root.SetActive(false);
        step = root.Add<BuildingWithTemplates>();
        step->spawnpoint = GameController::Spawnpoints::CUSTOM_POINT;
        step->customSpawnPoint = Object::Create("Kit place").At(kSite + Vec3{30, 0, 0});
        step->showOnlyCurrentStage = true;
        for (const auto& [name, shapeName, stage] : kParts) {
            // The count is taken before this ghost is added, so the four stand at x = 0, 3, 6 and
            // 9.
            Object& ghost = root.Child(std::string(name) + " ghost").At({float(Count(step->targets)) * 3, 0, 0});
            ghost.Child("Mesh").Add<MeshRenderer>(MeshOf(name));
            ghost.Add<BoxCollider>();
            step->targets.push_back(ghost);
            // Grows the list when a new stage turns up: "Wall 1" makes it 1 long, "Wall 3" makes
            // it 2, and "Gable" finds its place ready.
            if (int(step->stages.size()) <= stage) step->stages.resize(std::size_t(stage) + 1);
            step->stages[std::size_t(stage)].objects.push_back(ghost);
        }
        step->templates = Template("Kit", [](Object& kit) {
            for (const auto& [name, shapeName, stage] : kParts) {
                Object& part = kit.Child(name);
                part.Child("Mesh").Add<MeshRenderer>(MeshOf(name));
                // The part's queue is the same number as its ghost's stage.
                part.Add<SnappableObject>().queue = stage;
            }
        });
        root.SetActive(true);
        Tick();
        step->Init();
        Tick();
    }

    static Vec2 Mark(std::string_view shape) { return shape == "Wall" ? Vec2{0.5f, 0.5f} : Vec2{0.2f, 0.8f}; }

    Ref<SnappableObject> Part(std::string_view name) const {
        for (const Ref<SnappableObject>& part : step->snappableObjects)
            if (part->object().name == name) return part;
        return nullptr;
    }
    Ref<Object> Ghost(std::string_view name) const {
        for (const Ref<Object>& ghost : step->targets)
            if (ghost->name == std::string(name) + " ghost") return ghost;
        return nullptr;
    }
    std::vector<std::string> ShownGhosts() const {
        std::vector<std::string> shown;
        // Follows the order of the targets, which is that of the table, so expected lists must be
        // written in that order too.
        for (const Ref<Object>& ghost : step->targets)
            if (ghost->activeSelf()) shown.push_back(ghost->name);
        return shown;
    }

    struct KitPart {
        const char* name;
        const char* shape;
        int stage;
    };
    static constexpr KitPart kParts[]{
        {"Wall 1", "Wall", 0}, {"Wall 2", "Wall", 0}, {"Wall 3", "Wall", 1}, {"Gable", "Gable", 1}};

    Ref<BuildingWithTemplates> step;
};

TEST_F(KitStagesTest, TheKitAppearsAtItsPlaceAndOnlyTheLowestStageTakesParts) {
    ASSERT_EQ(step->snappableObjects.size(), 4);
    EXPECT_THAT(Part("Wall 1")->transform().position(), IsNear(kSite + Vec3{30, 0, 0}, 1e-4f));
    EXPECT_EQ(step->currentQueue, 0);
    EXPECT_EQ(ShownGhosts(), (std::vector<std::string>{"Wall 1 ghost", "Wall 2 ghost"})) << "stage 1 stays hidden";

    // A part of stage 1 with the shape of stage 0's walls is offered their free ghosts.
    EXPECT_EQ(step->FindMatchingTargets(Part("Wall 3")), (RefList<Object>{Ghost("Wall 1"), Ghost("Wall 2")}));
    // Emptied first, so that the notice found below can only stem from the refused gable.
    QLNotifications2::Instance().ClearNotifications();
    EXPECT_TRUE(step->FindMatchingTargets(Part("Gable")).empty());
    EXPECT_TRUE(QLNotifications2::Instance().Exists(NotificationTypes::TOO_HIGH_PREFAB_QUEUE));
    step->SwitchRenderer(true); // As a released part shows the ghosts again.
    EXPECT_FALSE(Ghost("Gable")->activeSelf()) << "a later stage stays hidden";

    step->SnappedObject(Part("Wall 1"), Ghost("Wall 1"));
    EXPECT_EQ(step->currentQueue, 0);
    // A part of stage 1 fills the last free ghost of stage 0. The stage rises because its ghosts
    // are full, although "Wall 2" from stage 0 is still loose.
    step->SnappedObject(Part("Wall 3"), Ghost("Wall 2"));
    EXPECT_EQ(step->currentQueue, 1);
    EXPECT_EQ(step->notDone, (RefList<SnappableObject>{Part("Wall 2"), Part("Gable")}));
    EXPECT_EQ(step->FindMatchingTargets(Part("Gable")), (RefList<Object>{Ghost("Gable")}));
    EXPECT_TRUE(Ghost("Gable")->activeSelf());
    // Two of the four parts are in place.
    EXPECT_FLOAT_EQ(step->percentage, 0.5f);
}

TEST_F(KitStagesTest, ARestoreReturnsToTheStageOfTheFirstFreeGhostAndKeepsLaterOnesHidden) {
    const struct {
        std::vector<std::string> placed; ///< Parts in place; each fills the ghost of its name.
        int stage;
        std::vector<std::string> shown;
    } cases[]{
        {{}, 0, {"Wall 1 ghost", "Wall 2 ghost"}},
        {{"Wall 1"}, 0, {"Wall 1 ghost", "Wall 2 ghost"}},
        {{"Wall 1", "Wall 2"}, 1, {"Wall 1 ghost", "Wall 2 ghost", "Wall 3 ghost", "Gable ghost"}},
    };
    for (const auto& restore : cases) {
        // Loading needs a fresh step, as the fixture's own or the last case's would bring its
        // stage and placed parts along.
        step->object().Destroy();
        Tick();
        MakeStep();
        PlotData record;
        // The two lists run in parallel: the part at an index stands on the ghost at the same
        // index.
        for (const std::string& part : restore.placed) {
            record.snappable.push_back(part);
            record.visibleWalls.push_back(part + " ghost");
        }
        step->LoadVariables(record);
        EXPECT_EQ(step->currentQueue, restore.stage) << restore.placed.size() << " placed";
        EXPECT_EQ(ShownGhosts(), restore.shown) << restore.placed.size() << " placed";
        EXPECT_EQ(Count(step->notDone), 4 - Count(restore.placed));
    }
}

} // namespace
} // namespace bw
