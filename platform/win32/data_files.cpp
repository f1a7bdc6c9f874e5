// The data-file service on Windows: the data folder, exclusive use and crash-safe saves, with
// every name in UTF-16 so that any user name works.
//
// Exclusive use is a LockFileEx lock on a hidden companion file (".<name>.lock") that is never
// replaced, so the lock outlives the saves' renames. Locks belong to file handles: a second
// copy of the game, and a second open in the same process, both find the file held.
#include "platform/win32/windows_api.h"

#include <shlobj.h>

#include <algorithm>
#include <cstdlib>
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

std::wstring TemporaryPrefix(const DataFile& file) {
    return L"." + file.name + L".tmp";
}

// A fresh temporary file beside the data file: the prefix and six characters of its own.
HANDLE CreateTemporary(const DataFile& file, std::wstring& path) {
    static unsigned counter = GetTickCount() ^ GetCurrentProcessId();
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t suffix[8];
        swprintf(suffix, 8, L"%06X", (++counter * 2654435761u) & 0xFFFFFF);
        path = file.folder + L"\\" + TemporaryPrefix(file) + suffix;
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

}  // namespace

std::string DataFolderPath() {
    return win32::Utf8OfWide(DataFolder());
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
    data_files_shared::RemoveAbandonedTemporaries(file->folder, TemporaryPrefix(*file));
    return file.release();
}

bool DataFileExists(DataFileHandle file) {
    return file != nullptr && GetFileAttributesW(file->path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool ReadDataFile(DataFileHandle file, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    if (file == nullptr || data_files_shared::ReadsRefused()) return false;
    HANDLE handle = OpenShared(file->path, GENERIC_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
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

bool ReplaceDataFile(DataFileHandle file, std::span<const std::uint8_t> bytes) {
    if (file == nullptr) return false;
    std::wstring temporary;
    HANDLE handle = CreateTemporary(*file, temporary);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const bool written =
        data_files_shared::WriteTemporary(bytes,
                                          [handle](const std::uint8_t* data, std::size_t size) {
                                              return WriteAll(handle, data, size);
                                          }) &&
        FlushFileBuffers(handle);
    const bool closed = CloseHandle(handle) != 0;
    if (data_files_shared::SaveCrashed())
        return false;  // a crash leaves the temporary file where it lies
    if (!written || !closed ||
        !MoveFileExW(temporary.c_str(), file->path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

void CloseDataFile(DataFileHandle file) {
    if (file == nullptr) return;
    if (file->lock != INVALID_HANDLE_VALUE) CloseHandle(file->lock);
    delete file;
}

}  // namespace platform
