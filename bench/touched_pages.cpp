#include "bench/touched_pages.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/side_by_side.h"

namespace bench {

namespace {

std::string ProcPath(pid_t pid, const char* entry) {
    return "/proc/" + std::to_string(pid) + "/" + entry;
}

bool ClearAccessedMarks(pid_t pid) {
    std::ofstream out(ProcPath(pid, "clear_refs"));
    out << "1\n";
    return static_cast<bool>(out.flush());
}

std::string Executable(pid_t pid) {
    char path[4096];
    const ssize_t length = readlink(ProcPath(pid, "exe").c_str(), path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

// A mapping of the program's own: anonymous (no file, or the heap, a stack, a named anonymous
// area), a System V shared memory segment, or the executable.
bool OwnMapping(const std::string& name, unsigned long inode, const std::string& executable) {
    if (name == "[vdso]" || name == "[vvar]" || name == "[vsyscall]") return false;
    if (inode == 0) return true;
    return name.rfind("/SYSV", 0) == 0 || (!executable.empty() && name == executable);
}

// The pages a mapping's referenced memory spans: a huge page counts once, as the processor
// finds it through one entry. The kernel tells how much of the mapping is in huge pages, not
// which were referenced, so those are taken to be referenced first.
long PagesOf(long referencedKb, long hugeKb) {
    const long pageKb = sysconf(_SC_PAGESIZE) / 1024;
    constexpr long kHugeKb = 2048;
    const long hugeReferencedKb = std::min(referencedKb, hugeKb) / kHugeKb * kHugeKb;
    return (referencedKb - hugeReferencedKb) / pageKb + hugeReferencedKb / kHugeKb;
}

long CountTouched(pid_t pid) {
    std::ifstream smaps(ProcPath(pid, "smaps"));
    if (!smaps) return -1;
    const std::string executable = Executable(pid);
    long pages = 0, referencedKb = 0, hugeKb = 0;
    bool own = false;
    const auto endMapping = [&] {
        if (own) pages += PagesOf(referencedKb, hugeKb);
        referencedKb = hugeKb = 0;
    };
    std::string line;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first == "Referenced:") {
            fields >> referencedKb;
        } else if (first == "AnonHugePages:") {
            fields >> hugeKb;
        } else if (first.find('-') != std::string::npos && first.back() != ':') {
            // A mapping's header: range, permissions, offset, device, inode, name.
            endMapping();
            std::string permissions, offset, device, name;
            unsigned long inode = 0;
            fields >> permissions >> offset >> device >> inode;
            std::getline(fields >> std::ws, name);
            own = OwnMapping(name, inode, executable);
        }
    }
    endMapping();
    return pages;
}

}  // namespace

std::vector<long> TouchedPages(const std::vector<pid_t>& programs, long ms) {
    std::vector<bool> cleared;
    for (pid_t pid : programs) cleared.push_back(ClearAccessedMarks(pid));
    PauseMs(ms);
    std::vector<long> pages;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        pages.push_back(cleared[i] ? CountTouched(programs[i]) : -1);
    }
    return pages;
}

}  // namespace bench
