/*
 * Keeps the preferences in memory, one `Store` per application, and writes the whole set to a text
 * file after a change. `TheStore` loads the file when a function here first needs it; setters only
 * mark the store as unwritten, and `Flush` or `FlushChanges` does the writing. A file that cannot
 * be read or parsed is renamed to keep it, and if even that fails, saving stays off until the
 * application ends.
 */
#include "engine/platform/preferences.h"

#include "engine/core/log.h"
#include "engine/core/per_app.h"
#include "engine/platform/files.h"
#include "engine/platform/preference_text.h"

#include <fmt/core.h>

namespace bw::Preferences {
namespace {

constexpr std::string_view kFileName = "preferences.txt";
constexpr std::string_view kSetAsideStem = "preferences.damaged";

using PreferenceText::Value;

/// The values of this application, read from the file on first use.
struct Store {
    PreferenceText::Values values;
    // Set by each change, and cleared only by a successful write.
    bool unwritten = false;
    /// Until the next change: the end of a tick does not retry a write that has just failed.
    bool failedSinceChange = false;
    /// A file that could be neither read nor set aside is never overwritten.
    bool mayWrite = true;
    bool loaded = false;
};

std::string FreeSetAsideName() {
    std::string name = fmt::format("{}.txt", kSetAsideStem);
    // `Rename` replaces what bears the new name, so earlier damaged files are kept by counting on:
    // `preferences.damaged.txt`, then `preferences.damaged-2.txt`.
    for (int number = 2; Files::Exists(name); ++number) name = fmt::format("{}-{}.txt", kSetAsideStem, number);
    return name;
}

void SetAside(Store& store, std::string_view problem) {
    try {
        const std::string aside = FreeSetAsideName();
        Files::Rename(kFileName, aside);
        Log::Error("{}; it is set aside as {}, and the preferences start afresh", problem, aside);
    } catch (const FileError& error) {
        store.mayWrite = false;
        Log::Error("{}; it cannot be set aside ({}), so the preferences are not saved", problem, error.what());
    }
}

void Load(Store& store) {
    if (Files::Folder().empty() || !Files::Exists(kFileName)) return;
    try {
        const Bytes content = Files::Read(kFileName);
        const std::string path = Files::Folder() + "/" + std::string(kFileName);
        // `Parse` throws before the assignment, so a damaged file leaves the values empty, not
        // half filled.
        store.values = PreferenceText::Parse({reinterpret_cast<const char*>(content.data()), content.size()}, path);
    } catch (const FileError& error) {
        SetAside(store, error.what());
    }
}

Store& TheStore() {
    Store& store = PerApp<Store>();
    if (!store.loaded) {
        // Set before the attempt, so a file that fails is not read again.
        store.loaded = true;
        Load(store);
    }
    return store;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const Value* value = TheStore().values.Find(key);
    // There is no conversion between types: a key stored with `SetInt` gives `GetFloat` its
    // fallback.
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? *typed : fallback;
}

void Set(std::string_view key, Value value) {
    Store& store = TheStore();
    // Setting an equal value causes no write. The type counts: int 1 over float 1.0 is a change.
    if (const Value* stored = store.values.Find(key); stored && *stored == value) return;
    store.values[std::string(key)] = std::move(value);
    store.unwritten = true;
    store.failedSinceChange = false;
}

} // namespace

bool HasKey(std::string_view key) { return TheStore().values.Contains(key); }
int GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void DeleteKey(std::string_view key) {
    Store& store = TheStore();
    if (!store.values.Remove(std::string(key))) return;
    store.unwritten = true;
    store.failedSinceChange = false;
}

bool Flush() {
    Store& store = TheStore();
    if (!store.unwritten) return true;
    try {
        // Thrown to share the path of a failed write: it is logged, and the values stay unwritten.
        if (!store.mayWrite) throw FileError(fmt::format("{}: kept as it was, since it could not be read", kFileName));
        const std::string text = PreferenceText::Write(store.values);
        Files::Replace(kFileName, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        store.unwritten = false;
        return true;
    } catch (const FileError& error) {
        Log::Error("The preferences are not saved: {}", error.what());
        store.failedSinceChange = true;
        return false;
    }
}

void FlushChanges() {
    const Store& store = TheStore();
    // With a failing disk, one change gives one attempt and one error, not one each tick; calling
    // `Flush` directly tries regardless.
    if (store.unwritten && !store.failedSinceChange) Flush();
}

} // namespace bw::Preferences
