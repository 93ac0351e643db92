/*
 * Checks that the language choice survives a restart of the engine and that unknown terms fall
 * back to readable text, with the calls going through the static Localization interface.
 */
#include "engine/core/log.h"
#include "engine/platform/localization.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class LocalizationTest : public EngineTest {};

TEST_F(LocalizationTest, TheChosenLanguageIsKeptAcrossARestart) {
    EXPECT_THAT(Localization::Languages(), testing::ElementsAre("English", "German"));
    EXPECT_EQ(Localization::Translate("YES"), "Yes");
    int changes = 0;
    Localization::LanguageChanged().Add([&changes] { ++changes; });
    // A language that is not in the list changes nothing, and neither does choosing German a
    // second time, so three calls raise the event once.
    Localization::SetLanguage("Klingon");
    Localization::SetLanguage("German");
    Localization::SetLanguage("German");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::Translate("YES"), "Ja");
    Tick();
    Restart();
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_EQ(Localization::Translate("NO"), "Nein");
}

TEST_F(LocalizationTest, AMissingTermReadsAsItselfAndIsReportedOnce) {
    int warnings = 0;
    Log::Tap([&warnings](Log::Level level, std::string_view /*line*/) { warnings += level == Log::Level::Warning; });
    EXPECT_EQ(Localization::Translate("NO_SUCH_TERM"), "NO_SUCH_TERM");
    EXPECT_EQ(Localization::Translate("NO_SUCH_TERM"), "NO_SUCH_TERM");
    EXPECT_EQ(warnings, 1);
    EXPECT_THAT(Localization::MissingTerms(), testing::ElementsAre("NO_SUCH_TERM"));

    Localization::AddTerm(Localization::Term("VEHICLE_", "Dump Truck"), {"Dump truck"});
    Localization::SetLanguage("German");
    EXPECT_EQ(Localization::TranslateName("VEHICLE_", "Dump Truck"), "Dump truck") << "German falls back to English";
    // Term makes one key out of its parts: ß becomes SS, the blank is dropped and the letters are
    // upper-cased, so "Straße Kies" gives STRASSEKIES.
    EXPECT_EQ(Localization::Term("STORE_PRODUCT_", "Straße Kies", "_DESCRIPTION"),
              "STORE_PRODUCT_STRASSEKIES_DESCRIPTION");
}

} // namespace
} // namespace bw
