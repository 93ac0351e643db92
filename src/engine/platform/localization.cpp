/*
 * Looks up texts by term in tables that are read from the data files on first use. All functions
 * but `Term` and `LanguageChanged` go through `Loaded`, which fills the application's one
 * `Tables`. A language is an index there, and the same index picks its text in each term's list,
 * so the order of names in the languages file governs the order of the texts.
 */
#include "engine/platform/localization.h"

#include "engine/core/containers.h"
#include "engine/core/data_folder.h"
#include "engine/core/data_table.h"
#include "engine/core/log.h"
#include "engine/core/per_app.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"

#include <map>

namespace bw::Localization {
namespace {

constexpr std::string_view kLanguagesFile = "languages.toml";
constexpr std::string_view kTextsFolder = "texts";
constexpr std::string_view kLanguageKey = "Language";

/// The texts of every term, in the order of `languages`.
struct Tables {
    bool loaded = false;
    std::vector<std::string> languages;
    std::map<std::string, std::vector<std::string>, std::less<>> terms;
    std::size_t current = 0;
    std::vector<std::string> missing;
    Event<> languageChanged;
};

void ReadTexts(Tables& tables, const DataTable& file) {
    for (const std::string& term : file.Keys()) {
        const DataValue value = file[term];
        auto texts = value.As<std::vector<std::string>>();
        // Fewer texts than languages are allowed, since `Translate` falls back to the first; more
        // would belong to no language. With three languages, one to three texts pass.
        if (texts.empty() || texts.size() > tables.languages.size())
            value.Fail(fmt::format("expected 1 to {} texts, one for each language", tables.languages.size()));
        if (tables.terms.contains(term)) value.Fail("the term is in another file too");
        tables.terms.emplace(term, std::move(texts));
    }
}

std::size_t IndexOfLanguage(const Tables& tables, std::string_view language) {
    // Callers take any index at or past the end of the list as unknown; the cast turns a negative
    // result into one.
    return std::size_t(IndexOf(tables.languages, language));
}

Tables& Loaded() {
    Tables& tables = PerApp<Tables>();
    if (tables.loaded) return tables;
    tables.loaded = true;
    const DataTable languages = DataTable::Load(kLanguagesFile);
    tables.languages = languages.Get<std::vector<std::string>>("languages");
    if (tables.languages.empty()) languages["languages"].Fail("name at least one language");
    // The languages must be read before this, because `ReadTexts` checks the number of texts
    // against them.
    for (const std::string& path : DataFolder::List(kTextsFolder, ".toml")) ReadTexts(tables, DataTable::Load(path));
    const std::size_t stored = IndexOfLanguage(tables, Preferences::GetString(kLanguageKey));
    tables.current = stored < tables.languages.size() ? stored : 0;
    return tables;
}

} // namespace

std::string Translate(std::string_view term) {
    Tables& tables = Loaded();
    const auto found = tables.terms.find(term);
    if (found == tables.terms.end()) {
        if (AddUnique(tables.missing, std::string(term))) Log::Warning("No text for the term {}", term);
        return std::string(term);
    }
    const std::vector<std::string>& texts = found->second;
    return tables.current < texts.size() ? texts[tables.current] : texts.front();
}

bool HasTerm(std::string_view term) { return Loaded().terms.contains(term); }

std::string Term(std::string_view prefix, std::string_view name, std::string_view suffix) {
    // Only the name is altered, so prefix and suffix have to be written as the terms are: "SHIP_",
    // "Tug Boat" and "_INFO" give "SHIP_TUGBOAT_INFO".
    return std::string(prefix) + ToUpper(ReplaceAll(name, " ", "")) + std::string(suffix);
}

std::string TranslateName(std::string_view prefix, std::string_view name, std::string_view suffix) {
    return Translate(Term(prefix, name, suffix));
}

const std::vector<std::string>& Languages() { return Loaded().languages; }
const std::string& CurrentLanguage() { return Loaded().languages[Loaded().current]; }

void SetLanguage(std::string_view language) {
    Tables& tables = Loaded();
    const std::size_t index = IndexOfLanguage(tables, language);
    if (index >= tables.languages.size()) return;
    // Stored even when it is the current language, so picking the default by hand is remembered
    // too.
    Preferences::SetString(kLanguageKey, language);
    if (index == tables.current) return;
    tables.current = index;
    // Raised after the index has changed, so a listener that calls `Translate` gets the new
    // language.
    tables.languageChanged.Raise();
}

// Does not go through `Loaded`, so listening reads no files.
Event<>& LanguageChanged() { return PerApp<Tables>().languageChanged; }

void AddTerm(std::string_view term, std::vector<std::string> texts) {
    Tables& tables = Loaded();
    // With no texts the term stands for itself in each language, which keeps `texts.front()` valid
    // in `Translate`.
    if (texts.empty()) texts.emplace_back(term);
    tables.terms.insert_or_assign(std::string(term), std::move(texts));
    std::erase(tables.missing, term);
}

const std::vector<std::string>& MissingTerms() { return Loaded().missing; }

void Load() { Loaded(); }

} // namespace bw::Localization
