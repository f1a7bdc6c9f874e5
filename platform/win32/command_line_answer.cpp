// The program's answer to its command line on Windows. A program of the desktop has no console
// of its own: its standard output and error lead somewhere only when the one who started it
// redirected them (a file, a pipe; under Wine also the terminal). What has nowhere to go is
// written to the console the program was started from, after a line break (the command prompt
// does not wait for a program of the desktop and has shown itself again already); started from
// Explorer or a shortcut there is no console, and a message box shows it.
#include "platform/win32/windows_api.h"

#include <string>

#include "platform/platform.h"
#include "platform/win32/wide_text.h"

namespace platform {

namespace {

// Windows' line ends, for the files and pipes Windows' tools read.
std::string WithWindowsLineEnds(std::string_view text) {
    std::string lines;
    for (const char c : text) {
        if (c == '\n') lines += '\r';
        lines += c;
    }
    return lines;
}

// Writes to the standard handle that the one who started the program gave it; false when there
// is none, or when it leads nowhere this program can write (a console it is not attached to).
bool WriteToStandard(DWORD standardHandle, std::string_view text) {
    if (text.empty()) return true;
    const HANDLE handle = GetStdHandle(standardHandle);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
    if (GetFileType(handle) == FILE_TYPE_UNKNOWN) return false;
    const std::string lines = WithWindowsLineEnds(text);
    DWORD written = 0;
    return WriteFile(handle, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr) &&
           written == lines.size();
}

bool WriteToParentConsole(std::string_view text) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    bool written = false;
    if (console != INVALID_HANDLE_VALUE) {
        const std::wstring wide = L"\n" + win32::WideOfGameText(text);
        DWORD count = 0;
        written = WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &count,
                                nullptr) != 0;
        CloseHandle(console);
    }
    FreeConsole();
    return written;
}

}  // namespace

void ShowCommandLineAnswer(std::string_view output, std::string_view error) {
    std::string unseen;
    if (!WriteToStandard(STD_OUTPUT_HANDLE, output)) unseen += output;
    if (!WriteToStandard(STD_ERROR_HANDLE, error)) unseen += error;
    if (unseen.empty() || WriteToParentConsole(unseen)) return;
    const UINT icon = error.empty() ? MB_ICONINFORMATION : MB_ICONERROR;
    MessageBoxW(nullptr, win32::WideOfGameText(unseen).c_str(), L"Tossaroo",
                MB_OK | MB_SETFOREGROUND | icon);
}

}  // namespace platform
