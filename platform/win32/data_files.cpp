// The data-file service on Windows: the data folder, exclusive use and crash-safe saves, with
// every name in UTF-16 so that any user name works.
//
// Exclusive use is a LockFileEx lock on a hidden companion file (".<name>.lock") that is never
// replaced, so the lock outlives the saves' renames. Locks belong to file handles: a second
// copy of the game, and a second open in the same process, both find the file held.
//
// A data file whose name is a symbolic link is saved where the link leads, so the link stays;
// a read-only file is never replaced.
#include "platform/win32/windows_api.h"

#include <shlobj.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/common/data_files_shared.h"
#include "platform/data_files.h"
#include "platform/win32/wide_text.h"

namespace platform {

struct DataFile {
    std::wstring folder;
    std::wstring name;
    std::wstring path;
    HANDLE lock = INVALID_HANDLE_VALUE;
};

namespace {

using data_files_shared::kLargestReadableFile;

std::wstring Variable(const wchar_t* name) {
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size <= 1) return {};
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), size));
    return value;
}

// The roaming application-data folder, where %APPDATA% is not set.
std::wstring KnownApplicationData() {
    wchar_t path[MAX_PATH] = {};
    if (SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK)
        return {};
    return path;
}

std::wstring DataFolder() {
    std::wstring folder = Variable(L"TOSSAROO_DATA_DIR");
    if (!folder.empty()) return folder;
    folder = Variable(L"APPDATA");
    if (folder.empty()) folder = KnownApplicationData();
    return folder.empty() ? std::wstring() : folder + L"\\Tossaroo";
}

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

HANDLE OpenShared(const std::wstring& path, DWORD access, DWORD disposition, DWORD attributes) {
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, disposition, attributes, nullptr);
}

// The lock file, locked; false when another holder has it. Where no lock file can be made (a
// read-only folder) the data file itself is locked, if it exists.
bool TakeLock(DataFile& file) {
    const std::wstring lockPath = file.folder + L"\\." + file.name + L".lock";
    file.lock =
        OpenShared(lockPath, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN);
    if (file.lock == INVALID_HANDLE_VALUE) {
        file.lock = OpenShared(file.path, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
        if (file.lock == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
    }
    OVERLAPPED at{};
    if (LockFileEx(file.lock, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return true;
    CloseHandle(file.lock);
    file.lock = INVALID_HANDLE_VALUE;
    return false;
}

// A fresh temporary file beside the file at `real`: its prefix and six characters of its own.
HANDLE CreateTemporary(const std::wstring& real, std::wstring& path) {
    static unsigned counter = GetTickCount() ^ GetCurrentProcessId();
    const std::filesystem::path place(real);
    const std::wstring stem = (place.parent_path() / data_files_shared::TemporaryPrefix(place));
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t suffix[8];
        swprintf(suffix, 8, L"%06X", (++counter * 2654435761u) & 0xFFFFFF);
        path = stem + suffix;
        HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return handle;
    }
    return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE handle, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 20));
        DWORD written = 0;
        if (!WriteFile(handle, data, chunk, &written, nullptr) || written == 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

// Where the name leads: a symbolic link (a reparse point) to a file is followed to the file,
// as Windows itself names it; any other name is the file itself.
std::wstring RealPath(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    const HANDLE handle =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return path;
    std::wstring final(32768, L'\0');
    const DWORD length =
        GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()), 0);
    CloseHandle(handle);
    if (length == 0 || length >= final.size()) return path;
    final.resize(length);
    // "\\?\C:\..." and "\\?\UNC\server\..." as the ordinary names they stand for.
    if (final.starts_with(L"\\\\?\\UNC\\")) return L"\\\\" + final.substr(8);
    if (final.starts_with(L"\\\\?\\")) return final.substr(4);
    return final;
}

bool ReadWhole(const std::wstring& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    if (data_files_shared::ReadsRefused()) return false;
    HANDLE handle = OpenShared(path, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (handle == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size{};
    bool sound = GetFileSizeEx(handle, &size) && GetFileType(handle) == FILE_TYPE_DISK &&
                 size.QuadPart <= static_cast<LONGLONG>(kLargestReadableFile);
    std::uint8_t chunk[4096];
    while (sound) {
        DWORD got = 0;
        if (!ReadFile(handle, chunk, sizeof chunk, &got, nullptr)) {
            sound = false;
            break;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
        sound = bytes.size() <= kLargestReadableFile;
    }
    CloseHandle(handle);
    if (!sound) bytes.clear();
    return sound;
}

// Puts bytes at `into` all at once: a temporary file named after the data file that really
// lies at `real`, in its folder, written and flushed, then moved over `into`.
bool SaveAt(const std::wstring& real, const std::wstring& into,
            std::span<const std::uint8_t> bytes) {
    std::wstring temporary;
    HANDLE handle = CreateTemporary(real, temporary);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const auto writeAll = [handle](const std::uint8_t* data, std::size_t size) {
        return WriteAll(handle, data, size);
    };
    const bool written =
        data_files_shared::WriteTemporary(bytes, writeAll) && FlushFileBuffers(handle);
    const bool closed = CloseHandle(handle) != 0;
    // A crash leaves the temporary file where it lies.
    if (data_files_shared::SaveCrashed()) return false;
    if (!written || !closed ||
        !MoveFileExW(temporary.c_str(), into.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

// The read-only attribute is how a player pins a file on Windows; a file the player's rights
// do not let this program write counts the same.
bool WriteRefused(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    if (attributes & FILE_ATTRIBUTE_READONLY) return true;
    HANDLE handle = OpenShared(path, GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (handle == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_ACCESS_DENIED;
    CloseHandle(handle);
    return false;
}

}  // namespace

std::string DataFolderPath() {
    return win32::Utf8OfWide(DataFolder());
}

std::string PathInDataFolder(std::string_view name) {
    const std::wstring folder = DataFolder();
    return folder.empty() ? std::string()
                          : win32::Utf8OfWide(folder + L"\\" + win32::WideOfUtf8(name));
}

std::string_view DataFolderRule() {
    return "%TOSSAROO_DATA_DIR% if it is set, otherwise\nin %APPDATA%\\Tossaroo";
}

DataFileHandle OpenDataFile(std::string_view name) {
    if (!IsPlainFileName(name)) return nullptr;
    auto file = std::make_unique<DataFile>();
    file->folder = DataFolder();
    if (file->folder.empty() || !data_files_shared::MakeFolder(file->folder)) return nullptr;
    file->name = win32::WideOfUtf8(name);
    file->path = file->folder + L"\\" + file->name;
    if (!TakeLock(*file)) return nullptr;
    data_files_shared::RemoveAbandonedTemporaries(file->path);
    const std::wstring real = RealPath(file->path);
    if (!real.empty() && real != file->path) data_files_shared::RemoveAbandonedTemporaries(real);
    return file.release();
}

bool DataFileExists(DataFileHandle file) {
    return file != nullptr && GetFileAttributesW(file->path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string DataFilePath(DataFileHandle file) {
    return file != nullptr ? win32::Utf8OfWide(RealPath(file->path)) : std::string();
}

bool DataFileReadOnly(DataFileHandle file) {
    if (file == nullptr) return false;
    const std::wstring real = RealPath(file->path);
    return !real.empty() && WriteRefused(real);
}

bool ReadDataFile(DataFileHandle file, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    return file != nullptr && ReadWhole(file->path, bytes);
}

bool ReplaceDataFile(DataFileHandle file, std::span<const std::uint8_t> bytes) {
    if (file == nullptr) return false;
    const std::wstring real = RealPath(file->path);
    if (real.empty() || WriteRefused(real)) return false;
    return SaveAt(real, real, bytes);
}

bool KeepDataFileCopy(DataFileHandle file, std::string_view suffix) {
    if (file == nullptr) return false;
    const std::wstring real = RealPath(file->path);
    std::vector<std::uint8_t> bytes;
    if (real.empty() || !ReadWhole(real, bytes)) return false;
    return SaveAt(real, real + win32::WideOfUtf8(suffix), bytes);
}

void CloseDataFile(DataFileHandle file) {
    if (file == nullptr) return;
    if (file->lock != INVALID_HANDLE_VALUE) CloseHandle(file->lock);
    delete file;
}

}  // namespace platform
