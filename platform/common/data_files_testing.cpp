// Test controls of the data-file service: holding a data file from a second process.
#include "platform/common/data_files_testing.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/data_files.h"

namespace platform::data_files_testing {

// The child reports over one pipe whether it got the file, then blocks on the other until the
// destructor closes it; the constructor returns only after that report, so Held() is settled.
HeldByAnotherProcess::HeldByAnotherProcess(std::string_view name) {
    int ready[2];
    int release[2];
    if (pipe(ready) != 0) return;
    if (pipe(release) != 0) {
        close(ready[0]);
        close(ready[1]);
        return;
    }
    const pid_t child = fork();
    process_ = child;
    if (child == 0) {
        close(ready[0]);
        // With its own copy of the write end open, the child would never read end of file.
        close(release[1]);
        DataFileHandle file = OpenDataFile(name);
        const char held = file != nullptr ? 1 : 0;
        (void)!write(ready[1], &held, 1);
        char ignored;
        while (read(release[0], &ignored, 1) > 0) {
        }
        CloseDataFile(file);
        std::_Exit(0);
    }
    // Otherwise the read below would hang if the child died before reporting.
    close(ready[1]);
    close(release[0]);
    releasePipe_ = release[1];
    char held = 0;
    held_ = process_ > 0 && read(ready[0], &held, 1) == 1 && held == 1;
    close(ready[0]);
}

HeldByAnotherProcess::~HeldByAnotherProcess() {
    // Must precede waitpid: the child exits only once this end closes.
    if (releasePipe_ >= 0) close(static_cast<int>(releasePipe_));
    if (process_ > 0) waitpid(static_cast<pid_t>(process_), nullptr, 0);
}

}  // namespace platform::data_files_testing
