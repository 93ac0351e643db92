/*
 * Stores preferences, lets the engine tick and restart, and compares what is read back, also after
 * damage to the file and after a failed write. Setters change values in memory, and a Tick or a
 * Flush brings them to preferences.txt through Files. Restart then makes the engine read that file
 * again, so the order set, Tick, Restart is what puts the text format to the test. Error lines
 * reach the tests through a tap on the log.
 */
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

#include <bit>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

namespace bw {
namespace {

using testing::HasSubstr;

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

/// Numbers as a German player's system writes them: a decimal comma and dots between thousands.
class GermanNumbers : public std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's value is the count, so this means groups of three digits: 1234567 is written
    // 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

class GermanLocale {
public:
    // The locale owns the facet that is passed with new and deletes it. A locale put together like
    // this has no name, so setting it globally leaves the C library's locale alone, which is why
    // that one is set separately.
    GermanLocale() : previous_(std::locale::global(std::locale(std::locale::classic(), new GermanNumbers))) {
        // The C library's numbers too, where the system has the language.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    ~GermanLocale() {
        std::locale::global(previous_);
        std::setlocale(LC_ALL, "C");
    }

private:
    std::locale previous_;
};

class PreferencesTest : public EngineTest {
protected:
    /// Collects the error lines that this application logs from now on.
    void ListenForErrors() {
        errors.clear();
        Log::Tap([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }

    std::vector<std::string> errors;
};

TEST_F(PreferencesTest, ValuesComeBackExactlyAfterARestartInAGermanLocale) {
    const GermanLocale german;
    // Values that a careless text form would spoil: 0.1 has no exact binary form, 1e-42 is
    // subnormal, and negative zero has a sign to lose.
    const float floats[] = {0.1f,
                            1234567.8f,
                            -4346.1235f,
                            1e-42f,
                            std::numeric_limits<float>::max(),
                            -0.0f,
                            std::numeric_limits<float>::infinity()};
    const std::string texts[] = {"", "Größe \"groß\"", "two\nlines\\ and a tab\t", "  blanks  "};
    for (std::size_t i = 0; i < std::size(floats); ++i) Preferences::SetFloat(fmt::format("float{}", i), floats[i]);
    for (std::size_t i = 0; i < std::size(texts); ++i) Preferences::SetString(fmt::format("text {}", i), texts[i]);
    Preferences::SetInt("profilesIDs", std::numeric_limits<int>::min());
    Preferences::SetInt("deleted", 1);
    Preferences::DeleteKey("deleted");
    Tick();
    Restart();

    // Bits are compared because -0.0f == 0.0f holds, which would hide a lost sign. The fallback 7
    // is none of the stored values, so a missing key fails too.
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(Preferences::GetFloat(fmt::format("float{}", i), 7)),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << floats[i];
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(Preferences::GetString(fmt::format("text {}", i), "?"), texts[i]);
    EXPECT_EQ(Preferences::GetInt("profilesIDs"), std::numeric_limits<int>::min());
    EXPECT_FALSE(Preferences::HasKey("deleted"));
}

TEST_F(PreferencesTest, AMissingKeyOrAnotherTypeReadsAsTheFallback) {
    Preferences::SetString("name", "12");
    Preferences::SetInt("count", 3);
    EXPECT_EQ(Preferences::GetInt("name", 5), 5);
    EXPECT_EQ(Preferences::GetFloat("count", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetString("nothing"), "");
    EXPECT_EQ(Preferences::GetInt("nothing"), 0);
    Preferences::SetFloat("count", 3);
    EXPECT_EQ(Preferences::GetFloat("count"), 3) << "a new type replaces the old";
}

TEST_F(PreferencesTest, ADamagedFileIsReportedWithItsLineAndSetAside) {
    const std::pair<const char*, const char*> cases[] = {
        {"int \"a\" 1\n\nint \"b\" 2,5\n", ":3: \"2,5\" is no int"},
        {"# heading\ntext \"a\" \"x\n", ":2: the quote is not closed"},
        {"int \"a\" 1\nint \"a\" 2\n", ":2: \"a\" is there twice"},
        {"bool \"a\" true\n", ":1: \"bool\" is no type"},
        {"text \"a\" \"b\" c\n", ":1: \"c\" follows the value"},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto& [content, problem] = cases[i];
        Files::Write("preferences.txt", BytesOf(content), Files::Durability::Cached);
        Restart();
        // Listening starts after the restart and still has to catch the error, so the damage is
        // reported by the SetInt or the Tick below.
        ListenForErrors();
        Preferences::SetInt("fresh", i);
        Tick();

        ASSERT_EQ(errors.size(), 1u) << content;
        EXPECT_THAT(errors[0], HasSubstr(dataDir.path() + "/preferences.txt" + problem));
        // The first damaged file takes the plain name, the second (i = 1) ends in -2 and the fifth
        // in -5.
        const std::string aside = i == 0 ? "preferences.damaged.txt" : fmt::format("preferences.damaged-{}.txt", i + 1);
        EXPECT_EQ(Files::Read(aside), BytesOf(content)) << "earlier damaged files are kept too";
        EXPECT_FALSE(Preferences::HasKey("a"));
    }
    Restart();
    EXPECT_EQ(Preferences::GetInt("fresh", -1), int(std::size(cases)) - 1);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndRetriedOnlyAfterTheNextChange) {
    ListenForErrors();
    int attempts = 0;
    Files::ObserveChanges([&attempts](std::string_view) {
        ++attempts;
        throw FileError("the disk is full");
    });
    Preferences::SetInt("volume", 1);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("the disk is full")));
    // The failed Flush was the first attempt; three more frames without a change must not lead to
    // another.
    Tick(3);
    EXPECT_EQ(attempts, 1);
    Preferences::SetInt("volume", 1);
    Tick();
    EXPECT_EQ(attempts, 1) << "setting the same value is no change";
    Preferences::SetInt("volume", 2);
    Tick();
    EXPECT_EQ(attempts, 2);

    // With the observer gone, the value 2 of the second failure is still in memory, and Flush
    // writes it without another Set.
    Files::ObserveChanges(nullptr);
    EXPECT_TRUE(Preferences::Flush());
    Restart();
    EXPECT_EQ(Preferences::GetInt("volume"), 2);
}

} // namespace
} // namespace bw
