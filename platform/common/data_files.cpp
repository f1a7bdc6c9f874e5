// The data-file service on POSIX systems: the data folder, exclusive use and crash-safe saves.
//
// Exclusive use is an flock() lock on a companion lock file (".<name>.lock") that is never
// replaced, so that the lock outlives the renames of the saves. flock() locks belong to open
// file descriptions: a second copy of the game, and a second open in the same process, both
// find the file held.
//
// A data file whose name is a symbolic link is saved where the link leads: the temporary file
// is written in that folder and renamed over the file there, so the link itself stays.
#include "platform/data_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/common/data_files_shared.h"

namespace platform {

struct DataFile {
    std::string folder;
    std::string name;
    std::string path;
    int lockFd = -1;
};

namespace {

using data_files_shared::kLargestReadableFile;
// More links than this in a row are taken for a loop.
constexpr int kMostLinksFollowed = 40;

std::string NonEmptyVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// The lock file's descriptor, locked; -1 when another holder has it. Where no lock file can
// be made (a read-only folder) the data file itself is locked, if it exists.
bool TakeLock(DataFile& file) {
    const std::string lockPath = file.folder + "/." + file.name + ".lock";
    file.lockFd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file.lockFd < 0) file.lockFd = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file.lockFd < 0) {
        file.lockFd = open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file.lockFd < 0) return errno == ENOENT;  // nothing there to protect
    }
    if (flock(file.lockFd, LOCK_EX | LOCK_NB) == 0) return true;
    close(file.lockFd);
    file.lockFd = -1;
    return false;
}

// A file's folder and name, apart.
struct Place {
    std::string folder;
    std::string name;
};

Place PlaceOf(const std::string& path) {
    const std::filesystem::path split(path);
    return {split.parent_path().string(), split.filename().string()};
}

// Where the entry at path leads: links are followed, also to a file that does not exist yet.
// Empty for a loop of links.
std::string RealPath(const std::string& path) {
    std::string place = path;
    for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(place, error))) {
            return place;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(place, error);
        if (error) return {};
        place = target.is_absolute()
                    ? target.string()
                    : (std::filesystem::path(place).parent_path() / target).string();
    }
    return {};
}

bool InOwnGroups(gid_t group) {
    if (group == getegid()) return true;
    const int count = getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    const int got = getgroups(count, groups.data());
    return std::find(groups.begin(), groups.begin() + std::max(got, 0), group) !=
           groups.begin() + std::max(got, 0);
}

// The permission bits speak for the player even where the system would let the process write
// (it runs as the superuser): a file made read-only was pinned on purpose.
bool WritePermitted(const std::string& path, const struct stat& info) {
    mode_t bit = S_IWOTH;
    if (info.st_uid == geteuid()) {
        bit = S_IWUSR;
    } else if (InOwnGroups(info.st_gid)) {
        bit = S_IWGRP;
    }
    return (info.st_mode & bit) != 0 && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

bool ReadWhole(const std::string& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    if (data_files_shared::ReadsRefused()) return false;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool sound = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    std::uint8_t chunk[4096];
    while (sound) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            sound = got == 0;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
        sound = bytes.size() <= kLargestReadableFile;
    }
    close(fd);
    if (!sound) bytes.clear();
    return sound;
}

// Puts bytes at `into` all at once: a temporary file named after the data file that really
// lies at `real`, in its folder, written and flushed, then renamed to `into`. It gets the
// permissions of the file at `real` when there is one.
bool SaveAt(const std::string& real, const std::string& into, std::span<const std::uint8_t> bytes) {
    const Place file = PlaceOf(real);
    std::string temporary = file.folder + "/." + file.name + ".tmpXXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    struct stat model {};
    if (stat(real.c_str(), &model) == 0) fchmod(fd, model.st_mode & 07777);
    const auto writeAll = [fd](const std::uint8_t* data, std::size_t size) {
        return WriteAll(fd, data, size);
    };
    const bool written = data_files_shared::WriteTemporary(bytes, writeAll) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (data_files_shared::SaveCrashed())
        return false;  // a crash leaves the temporary file where it lies
    if (!written || !closed || rename(temporary.c_str(), into.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(file.folder);  // the rename is done; a failed folder sync cannot undo it
    return true;
}

}  // namespace

std::string DataFolderPath() {
    std::string folder = NonEmptyVariable("TOSSAROO_DATA_DIR");
    if (!folder.empty()) return folder;
    folder = NonEmptyVariable("XDG_DATA_HOME");
    if (folder.starts_with('/')) return folder + "/tossaroo";  // relative values are invalid
    folder = NonEmptyVariable("HOME");
    if (!folder.empty()) return folder + "/.local/share/tossaroo";
    return {};
}

std::string PathInDataFolder(std::string_view name) {
    const std::string folder = DataFolderPath();
    return folder.empty() ? std::string() : folder + "/" + std::string(name);
}

std::string_view DataFolderRule() {
    return "$TOSSAROO_DATA_DIR if it is set, otherwise\n"
           "in $XDG_DATA_HOME/tossaroo, otherwise in ~/.local/share/tossaroo";
}

DataFileHandle OpenDataFile(std::string_view name) {
    if (!IsPlainFileName(name)) return nullptr;
    auto file = std::make_unique<DataFile>();
    file->folder = DataFolderPath();
    if (file->folder.empty() || !data_files_shared::MakeFolder(file->folder)) return nullptr;
    file->name = std::string(name);
    file->path = file->folder + "/" + file->name;
    if (!TakeLock(*file)) return nullptr;
    data_files_shared::RemoveAbandonedTemporaries(file->path);
    const std::string real = RealPath(file->path);
    if (!real.empty() && real != file->path) data_files_shared::RemoveAbandonedTemporaries(real);
    return file.release();
}

bool DataFileExists(DataFileHandle file) {
    struct stat info {};
    return file != nullptr && stat(file->path.c_str(), &info) == 0;
}

std::string DataFilePath(DataFileHandle file) {
    return file != nullptr ? RealPath(file->path) : std::string();
}

bool DataFileReadOnly(DataFileHandle file) {
    const std::string real = DataFilePath(file);
    struct stat info {};
    return !real.empty() && stat(real.c_str(), &info) == 0 && !WritePermitted(real, info);
}

bool ReadDataFile(DataFileHandle file, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    return file != nullptr && ReadWhole(file->path, bytes);
}

bool ReplaceDataFile(DataFileHandle file, std::span<const std::uint8_t> bytes) {
    const std::string real = DataFilePath(file);
    if (real.empty() || DataFileReadOnly(file)) return false;
    return SaveAt(real, real, bytes);
}

bool KeepDataFileCopy(DataFileHandle file, std::string_view suffix) {
    const std::string real = DataFilePath(file);
    std::vector<std::uint8_t> bytes;
    if (real.empty() || !ReadWhole(real, bytes)) return false;
    return SaveAt(real, real + std::string(suffix), bytes);
}

void CloseDataFile(DataFileHandle file) {
    if (file == nullptr) return;
    if (file->lockFd >= 0) close(file->lockFd);
    delete file;
}

}  // namespace platform
