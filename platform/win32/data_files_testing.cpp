// Test controls of the data-file service on Windows: holding a data file from a second
// process. The second process is this same program, started with the file's name in
// TOSSAROO_HOLD_DATA_FILE: before anything else runs it opens the file, says whether it got
// it (one byte on its output) and holds it until its input closes.
#include "platform/win32/windows_api.h"

#include <cstdlib>
#include <string>

#include "platform/common/data_files_testing.h"
#include "platform/data_files.h"
#include "platform/win32/wide_text.h"

namespace platform::data_files_testing {

namespace {

constexpr const wchar_t* kHoldVariable = L"TOSSAROO_HOLD_DATA_FILE";

void HoldUntilReleased(const std::wstring& name) {
    DataFileHandle file = OpenDataFile(win32::Utf8OfWide(name));
    const char held = file != nullptr ? 1 : 0;
    DWORD count = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), &held, 1, &count, nullptr);
    char ignored;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &ignored, 1, &count, nullptr) && count > 0) {
    }
    CloseDataFile(file);
    std::_Exit(0);
}

// Runs as the program starts, before main.
const bool kHolding = [] {
    wchar_t name[MAX_PATH] = {};
    if (GetEnvironmentVariableW(kHoldVariable, name, MAX_PATH) > 0) HoldUntilReleased(name);
    return false;
}();

bool StartHolder(std::string_view name, HANDLE input, HANDLE output, PROCESS_INFORMATION& child) {
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    SetEnvironmentVariableW(kHoldVariable, win32::WideOfUtf8(name).c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
    const bool started = CreateProcessW(program, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &child) != 0;
    SetEnvironmentVariableW(kHoldVariable, nullptr);
    return started;
}

}  // namespace

HeldByAnotherProcess::HeldByAnotherProcess(std::string_view name) {
    (void)kHolding;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readyRead = nullptr, readyWrite = nullptr, releaseRead = nullptr, releaseWrite = nullptr;
    if (!CreatePipe(&readyRead, &readyWrite, &inherit, 0)) return;
    if (!CreatePipe(&releaseRead, &releaseWrite, &inherit, 0)) {
        CloseHandle(readyRead);
        CloseHandle(readyWrite);
        return;
    }
    // Only the child's ends are inherited.
    SetHandleInformation(readyRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(releaseWrite, HANDLE_FLAG_INHERIT, 0);
    PROCESS_INFORMATION child{};
    const bool started = StartHolder(name, releaseRead, readyWrite, child);
    CloseHandle(readyWrite);
    CloseHandle(releaseRead);
    releasePipe_ = reinterpret_cast<std::intptr_t>(releaseWrite);
    if (!started) {
        CloseHandle(readyRead);
        return;
    }
    CloseHandle(child.hThread);
    process_ = reinterpret_cast<std::intptr_t>(child.hProcess);
    char held = 0;
    DWORD count = 0;
    held_ = ReadFile(readyRead, &held, 1, &count, nullptr) && count == 1 && held == 1;
    CloseHandle(readyRead);
}

HeldByAnotherProcess::~HeldByAnotherProcess() {
    if (releasePipe_ != -1) CloseHandle(reinterpret_cast<HANDLE>(releasePipe_));
    if (process_ != -1) {
        HANDLE process = reinterpret_cast<HANDLE>(process_);
        WaitForSingleObject(process, INFINITE);
        CloseHandle(process);
    }
}

}  // namespace platform::data_files_testing
