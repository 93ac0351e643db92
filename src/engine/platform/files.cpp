/*
 * Reads and changes files inside one data folder, each addressed by a name relative to it.
 * `PathOf` turns a name into a path and refuses those that would lead outside. Changes are
 * announced to an observer before the named file is touched, and failed ones throw `FileError`.
 * `Write` overwrites in place, while `Replace` prepares the content beside the old file and swaps
 * it in.
 */
#include "engine/platform/files.h"

#include "engine/core/per_app.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>
#include <utility>

namespace bw::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kGameFolderName = "brackwold";

// Created on first use and shared by the whole process, whereas the observer is kept through
// `PerApp`.
std::string& FolderSetting() {
    static std::string folder;
    return folder;
}

struct ChangeObserver {
    std::function<void(std::string_view name)> observe;
};

// The default reads `errno` at the call, so nothing may disturb it between the failure and here.
// Callers that clean up first save the value and pass it in.
[[noreturn]] void Fail(const std::string& path, std::string_view what, int error = errno) {
    throw FileError(fmt::format("{}: {}: {}", path, what, std::strerror(error)));
}

// Names come from saves and profile ids as well as from code, so none may reach outside the data folder.
void CheckName(std::string_view name) {
    const fs::path path(name);
    // Looks at whole parts of the path: "a/../b" is refused even though it would stay inside,
    // while "a..b" passes.
    const bool escapes =
        path.is_absolute() || std::ranges::any_of(path, [](const fs::path& part) { return part == ".."; });
    if (name.empty() || escapes) throw FileError(fmt::format("\"{}\": not a name inside the data folder", name));
}

std::string PathOf(std::string_view name) {
    CheckName(name);
    if (Folder().empty()) throw FileError(fmt::format("{}: no data folder has been set", name));
    return Folder() + "/" + std::string(name);
}

void Observe(std::string_view name) {
    // An observer that throws stops the change, as callers announce it before they make it.
    if (const auto& observe = PerApp<ChangeObserver>().observe) observe(name);
}

void MakeParentOf(const std::string& path) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    if (error) Fail(path, "its folder cannot be made", error.value());
}

/// Closes the descriptor on every way out.
class WritableFile {
public:
    // `O_TRUNC` empties an existing file at once, so its old content is lost even if the writing
    // then fails.
    explicit WritableFile(const std::string& path)
        : path_(path), fd_(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {
        if (fd_ < 0) Fail(path_, "cannot be opened for writing");
    }
    WritableFile(const WritableFile&) = delete;
    WritableFile& operator=(const WritableFile&) = delete;
    ~WritableFile() {
        if (fd_ >= 0) close(fd_);
    }

    void WriteAll(std::span<const std::uint8_t> content) {
        while (!content.empty()) {
            // The system may take less than it is offered: if 4 of 10 bytes are written, the next
            // round offers the remaining 6. An interrupted call is simply repeated.
            const ssize_t written = write(fd_, content.data(), content.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) Fail(path_, "cannot be written");
            content = content.subspan(std::size_t(written));
        }
    }

    void Close(Durability durability) {
        if (durability == Durability::OnDisk && fsync(fd_) != 0) Fail(path_, "cannot be put on the disk");
        // The descriptor is given up before closing, so the destructor does not close it again
        // when `Fail` throws.
        const int fd = std::exchange(fd_, -1);
        if (close(fd) != 0) Fail(path_, "cannot be closed");
    }

private:
    std::string path_;
    int fd_;
};

void WriteFile(const std::string& path, std::span<const std::uint8_t> content, Durability durability) {
    MakeParentOf(path);
    WritableFile file(path);
    file.WriteAll(content);
    file.Close(durability);
}

// Syncing a file does not cover its entry in the folder. After a rename, the folder itself must
// reach the disk for the new name to last.
void SyncFolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path();
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail(folder, "cannot be opened");
    const bool synced = fsync(fd) == 0;
    // Saved because `close` may overwrite it.
    const int error = errno;
    close(fd);
    if (!synced) Fail(folder, "cannot be put on the disk", error);
}

std::string HomeFolder() {
    // An empty `HOME` counts as unset. The user database comes next, and the current folder is the
    // last resort.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return ".";
}

} // namespace

// Turns "/data//" into "/data", since `PathOf` adds its own slash. A lone "/" is kept.
void SetFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    FolderSetting() = std::move(folder);
}

const std::string& Folder() { return FolderSetting(); }

std::string DefaultFolder() {
    // The convention ignores a relative setting, since it would depend on where the game was started.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const fs::path base =
        dataHome && fs::path(dataHome).is_absolute() ? fs::path(dataHome) : fs::path(HomeFolder()) / ".local/share";
    return base / kGameFolderName;
}

// False for a folder, and also when the file's status cannot be read. A bad name still throws.
bool Exists(std::string_view name) {
    std::error_code error;
    return fs::is_regular_file(PathOf(name), error);
}

Bytes Read(std::string_view name) {
    const std::string path = PathOf(name);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail(path, "cannot be read");
    Bytes content;
    std::uint8_t buffer[1 << 16];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        // Zero is the end of the file, and a negative count is a failure. Both close the
        // descriptor here.
        if (count <= 0) {
            const int error = errno;
            close(fd);
            if (count < 0) Fail(path, "cannot be read", error);
            return content;
        }
        content.insert(content.end(), buffer, buffer + count);
    }
}

// Gives bare file names, without the folder and without looking into subfolders. A folder that
// does not exist yields an empty list. Sorting is needed because the system lists entries in no
// particular order.
std::vector<std::string> List(std::string_view folder) {
    const std::string path = folder.empty() ? Folder() : PathOf(folder);
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(path, error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

void Write(std::string_view name, std::span<const std::uint8_t> content, Durability durability) {
    const std::string path = PathOf(name);
    Observe(name);
    WriteFile(path, content, durability);
}

// The temporary file lies in the same folder, so the rename is atomic: a reader finds either the
// old content or the new, never a part. With `OnDisk` the content is synced before the rename, so
// the name cannot come to stand for data that was not yet stored.
void Replace(std::string_view name, std::span<const std::uint8_t> content, Durability durability) {
    const std::string path = PathOf(name);
    const std::string temporaryName = std::string(name) + std::string(kTemporarySuffix);
    const std::string temporaryPath = path + std::string(kTemporarySuffix);
    try {
        Observe(temporaryName);
        WriteFile(temporaryPath, content, durability);
        Observe(name);
        if (std::rename(temporaryPath.c_str(), path.c_str()) != 0) Fail(path, "cannot be replaced");
    } catch (...) {
        std::error_code ignored;
        // An error in this removal is ignored, so that the caller gets the original one.
        fs::remove(temporaryPath, ignored);
        throw;
    }
    // By now the new content is in place, so a failure here throws although the file has been
    // replaced.
    if (durability == Durability::OnDisk) SyncFolderOf(path);
}

// A file already called `to` is overwritten. The observer hears only the new name.
void Rename(std::string_view from, std::string_view to) {
    const std::string fromPath = PathOf(from);
    const std::string toPath = PathOf(to);
    Observe(to);
    MakeParentOf(toPath);
    if (std::rename(fromPath.c_str(), toPath.c_str()) != 0) Fail(fromPath, fmt::format("cannot be renamed to {}", to));
}

void Delete(std::string_view name) {
    const std::string path = PathOf(name);
    Observe(name);
    // A file that is already gone counts as deleted, though the observer has been told all the
    // same.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail(path, "cannot be deleted");
}

void MakeFolder(std::string_view name) {
    const std::string path = PathOf(name);
    Observe(name);
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail(path, "cannot be made", error.value());
}

void SyncFolder() {
    if (Folder().empty()) throw FileError("no data folder has been set");
    // `SyncFolderOf` opens the parent of its path. The parent of "/data/." is "/data", the folder
    // itself, where plain "/data" would give "/".
    SyncFolderOf(Folder() + "/.");
}

void ObserveChanges(std::function<void(std::string_view name)> observer) {
    // There is one observer: a new one displaces the last, and an empty function ends the
    // observing.
    PerApp<ChangeObserver>().observe = std::move(observer);
}

} // namespace bw::Files
