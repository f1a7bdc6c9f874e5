// One copy per data folder on the Windows desktop. The copy that takes the lock on the folder's
// ".running.lock" file keeps a message-only window named after the folder; a later copy finds
// the lock held, lets that copy take the foreground and asks its window, by a message it waits
// for, to come to the front. The answer tells it that the request arrived.
#include "platform/win32/windows_api.h"

#include <cstdint>
#include <cstdio>
#include <cwctype>
#include <filesystem>
#include <string>

#include "platform/clock.h"
#include "platform/data_files.h"
#include "platform/running_copy.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_state.h"

namespace platform {

namespace {

using win32::State;

constexpr wchar_t kCopyClass[] = L"TossarooRunningCopy";
// A copy that has just taken the lock has its window a moment later.
constexpr std::uint32_t kOwnerAppearsMs = 3000;
constexpr UINT kAnswerMs = 5000;
constexpr LRESULT kArrived = 1;

struct RunningCopy {
    HANDLE lock = INVALID_HANDLE_VALUE;  // held until the program ends
    HWND window = nullptr;               // this copy's, once it holds its folder
    std::wstring name;                   // of the folder's window
    Window* listener = nullptr;
    bool requestWaiting = false;  // a request came before anything listened
};

RunningCopy& Copy() {
    static RunningCopy copy;
    return copy;
}

UINT FrontRequest() {
    static const UINT message = RegisterWindowMessageW(L"TossarooComeToFront");
    return message;
}

// The folder's window name: its full path, in one case (Windows' names know no case), hashed
// (FNV-1a).
std::wstring WindowNameOfFolder(const std::string& folder) {
    std::error_code error;
    std::wstring path = std::filesystem::weakly_canonical(win32::WideOfUtf8(folder), error);
    if (error || path.empty()) path = win32::WideOfUtf8(folder);
    std::uint64_t hash = 14695981039346656037ull;
    for (const wchar_t c : path) hash = (hash ^ std::towlower(c)) * 1099511628211ull;
    wchar_t name[40];
    swprintf(name, 40, L"TossarooCopy%016llx", static_cast<unsigned long long>(hash));
    return name;
}

enum class Lock { Taken, HeldByAnother, Unusable };

Lock TakeLock(const std::string& folder) {
    RunningCopy& copy = Copy();
    if (copy.lock != INVALID_HANDLE_VALUE) return Lock::Taken;
    std::error_code ignored;
    std::filesystem::create_directories(win32::WideOfUtf8(folder), ignored);
    const std::wstring path = win32::WideOfUtf8(folder) + L"\\.running.lock";
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Lock::Unusable;
    OVERLAPPED at{};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        copy.lock = file;
        return Lock::Taken;
    }
    const bool held = GetLastError() == ERROR_LOCK_VIOLATION;
    CloseHandle(file);
    return held ? Lock::HeldByAnother : Lock::Unusable;
}

void Request(RunningCopy& copy) {
    if (copy.listener && win32::LiveWindow(copy.listener)) {
        win32::Enqueue(Message{copy.listener, MessageType::BringToFront});
    } else {
        copy.requestWaiting = true;
    }
}

LRESULT CALLBACK CopyWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != FrontRequest()) return DefWindowProcW(hwnd, message, wParam, lParam);
    Request(Copy());
    return kArrived;
}

// This copy's window for the folder, which later copies find by its name.
void Own() {
    RunningCopy& copy = Copy();
    if (copy.window) return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = CopyWindowProc;
    windowClass.hInstance = State().instance;
    windowClass.lpszClassName = kCopyClass;
    RegisterClassExW(&windowClass);
    copy.window = CreateWindowExW(0, kCopyClass, copy.name.c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, State().instance, nullptr);
}

HWND FindOwner() {
    return FindWindowExW(HWND_MESSAGE, nullptr, kCopyClass, Copy().name.c_str());
}

// Asks the copy that keeps the folder's window to come to the front; it may take the
// foreground from this program, which the user just started.
bool AskOwnerToShow() {
    const std::uint32_t start = TickCount();
    HWND owner = FindOwner();
    while (!owner) {
        if (TickCount() - start >= kOwnerAppearsMs) return false;
        Sleep(50);
        owner = FindOwner();
    }
    DWORD ownerProcess = 0;
    GetWindowThreadProcessId(owner, &ownerProcess);
    AllowSetForegroundWindow(ownerProcess);
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(owner, FrontRequest(), 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &answer) !=
               0 &&
           answer == static_cast<DWORD_PTR>(kArrived);
}

}  // namespace

CopyClaim ClaimDataFolder() {
    const std::string folder = DataFolderPath();
    if (!State().started || folder.empty()) return CopyClaim::Claimed;
    Copy().name = WindowNameOfFolder(folder);
    switch (TakeLock(folder)) {
        case Lock::Taken:
            Own();
            return CopyClaim::Claimed;
        case Lock::HeldByAnother:
            return AskOwnerToShow() ? CopyClaim::OtherShown : CopyClaim::OtherSilent;
        case Lock::Unusable:
            // Without a lock only the desktop can tell: a copy that keeps the folder's window
            // is asked; otherwise this copy becomes the one that does.
            if (FindOwner() && AskOwnerToShow()) return CopyClaim::OtherShown;
            Own();
            return CopyClaim::Claimed;
    }
    return CopyClaim::Claimed;
}

void ListenForLaterCopies(WindowHandle window) {
    RunningCopy& copy = Copy();
    copy.listener = win32::LiveWindow(window);
    if (copy.requestWaiting && copy.listener) {
        copy.requestWaiting = false;
        Request(copy);
    }
}

}  // namespace platform
