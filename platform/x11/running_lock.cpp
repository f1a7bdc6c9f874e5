// The running copy's lock on its data folder: flock() on ".running.lock", whose descriptor
// stays open (and so locked) until the program ends; children started later do not inherit it.
#include "platform/x11/running_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace platform {

RunningLock TakeRunningLock(const std::string& folder) {
    static int heldFd = -1;
    if (heldFd >= 0) return RunningLock::Taken;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + "/.running.lock";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return RunningLock::Unusable;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        heldFd = fd;
        return RunningLock::Taken;
    }
    const bool held = errno == EWOULDBLOCK;
    close(fd);
    return held ? RunningLock::HeldByAnother : RunningLock::Unusable;
}

std::string CanonicalFolder(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
    return error ? folder : canonical.string();
}

}  // namespace platform
