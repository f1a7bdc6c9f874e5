// Test controls of the data-file service: interrupting saves, holding a file from a second
// process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::data_files_testing {

enum class Interruption {
    Failure,  // the write fails (a full disk): the temporary file is removed, false returned
    Crash,    // the process stops dead: the temporary file is left behind, false returned
    Exit,     // the process really ends there (std::_Exit), for tests in a child process
};

// Every later save stops after writing `bytes` bytes of its temporary file, before the
// temporary file takes the old one's place; nullopt lets saves run normally again.
void InterruptSavesAfter(std::optional<std::size_t> bytes,
                         Interruption how = Interruption::Failure);

// While set, reading a data file fails as an unreadable file's would.
void RefuseReads(bool refuse);

// A second process that opens the named data file through this service and holds it until
// the object is destroyed. Held() is false when that process could not open the file.
class HeldByAnotherProcess {
  public:
    explicit HeldByAnotherProcess(std::string_view name);
    ~HeldByAnotherProcess();
    HeldByAnotherProcess(const HeldByAnotherProcess&) = delete;
    HeldByAnotherProcess& operator=(const HeldByAnotherProcess&) = delete;
    bool Held() const { return held_; }

  private:
    // The process and the pipe whose closing releases it: ids on POSIX, handles on Windows.
    std::intptr_t process_ = -1;
    std::intptr_t releasePipe_ = -1;
    bool held_ = false;
};

}  // namespace platform::data_files_testing
