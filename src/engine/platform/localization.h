#pragma once

#include "engine/core/event.h"

#include <string>
#include <string_view>
#include <vector>

/// The game's texts, by term. `data/languages.toml` names the languages, and each file under `data/texts/` holds lines
/// such as `YES = ["Yes", "Ja"]`, with one text for each of them.
namespace bw::Localization {

/// In the current language. A term that no file has reads as itself, and is reported once.
std::string Translate(std::string_view term);
bool HasTerm(std::string_view term);
/// A term that is formed from a name: `Term("VEHICLE_", "Dump Truck")` is "VEHICLE_DUMPTRUCK".
std::string Term(std::string_view prefix, std::string_view name, std::string_view suffix = {});
/// The text of such a term.
std::string TranslateName(std::string_view prefix, std::string_view name, std::string_view suffix = {});

/// By their English names.
const std::vector<std::string>& Languages();
const std::string& CurrentLanguage();
/// The choice is kept as a preference. An unknown language changes nothing.
void SetLanguage(std::string_view language);
Event<>& LanguageChanged();

/// Adds or replaces a term until the application ends. A language without a text takes the first.
void AddTerm(std::string_view term, std::vector<std::string> texts);
/// The terms that have been asked for in vain.
const std::vector<std::string>& MissingTerms();
/// Reads the files now instead of at the first use, so that a `DataError` stops the start.
void Load();

} // namespace bw::Localization
