// Reading a program's processor time, wake-ups and memory from /proc.
#include "e2e/support/process_use.h"

#include <dirent.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace e2e {

namespace {

// Takes a snapshot of a process by walking its threads in /proc, and turns two snapshots into
// rates. ReadProcessUse adds up the threads' processor time, keeps each one's name and voluntary
// switches, and reads memory for the process as a whole. Between then matches threads by id and
// divides the differences by the time that passed, so it needs two readings of the same process,
// the earlier one first.
std::string TaskFile(pid_t pid, pid_t tid, const char* name) {
    return "/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/" + name;
}

// The number after "Key:" in a status file, or -1.
long StatusField(const std::string& path, const std::string& key) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // The match is at the start of the line, so "nonvoluntary_ctxt_switches" does not pass for
        // "voluntary_ctxt_switches". atol skips the blanks and stops at the unit: "VmRSS:   1234
        // kB" gives 1234.
        if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
    }
    return -1;
}

std::vector<pid_t> Tasks(pid_t pid) {
    std::vector<pid_t> tasks;
    DIR* dir = opendir(("/proc/" + std::to_string(pid) + "/task").c_str());
    if (!dir) return tasks;
    while (const dirent* entry = readdir(dir)) {
        const int tid = std::atoi(entry->d_name);
        // atoi turns "." and ".." into 0, which drops them.
        if (tid > 0) tasks.push_back(tid);
    }
    closedir(dir);
    // The main thread (its id is the process's) first, then by id; thread ids wrap around
    // like process ids, so a later thread may have a smaller one.
    std::sort(tasks.begin(), tasks.end(), [pid](pid_t a, pid_t b) {
        // For process 900 with threads 905, 120 and 900 the order is 900, 120, 905.
        return a == pid ? b != pid : b == pid ? false : a < b;
    });
    return tasks;
}

long MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

}  // namespace

ProcessUse ReadProcessUse(pid_t pid) {
    ProcessUse use;
    use.monotonicMs = MonotonicMs();
    for (const pid_t tid : Tasks(pid)) {
        std::ifstream schedstat(TaskFile(pid, tid, "schedstat"));
        long long runNs = 0;
        // A thread can end between the listing and this read; it is then left out.
        if (!(schedstat >> runNs)) continue;
        ThreadUse thread;
        thread.tid = tid;
        std::ifstream comm(TaskFile(pid, tid, "comm"));
        std::getline(comm, thread.name);
        thread.wakeups = StatusField(TaskFile(pid, tid, "status"), "voluntary_ctxt_switches");
        use.cpuSeconds += runNs / 1e9;
        use.threads.push_back(thread);
    }
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    use.rssKb = StatusField(status, "VmRSS");
    use.peakRssKb = StatusField(status, "VmHWM");
    // A process that has gone yields no threads and -1 for memory, and either makes the reading
    // not ok.
    use.ok = !use.threads.empty() && use.rssKb >= 0;
    return use;
}

UseBetween Between(const ProcessUse& before, const ProcessUse& after) {
    UseBetween between;
    // Requiring later to be truly later also keeps the divisions below from dividing by zero.
    between.ok = before.ok && after.ok && after.monotonicMs > before.monotonicMs;
    if (!between.ok) return between;
    between.seconds = (after.monotonicMs - before.monotonicMs) / 1000.0;
    // Half a second of processor time in two seconds is 25; several busy threads together can pass
    // 100.
    between.percentOfCore = 100.0 * (after.cpuSeconds - before.cpuSeconds) / between.seconds;
    // Only threads alive at the second reading are listed, in its order, so the main thread stays
    // first.
    for (const ThreadUse& now : after.threads) {
        long long earlier = 0;
        for (const ThreadUse& then : before.threads) {
            if (then.tid == now.tid) earlier = then.wakeups;
        }
        ThreadWakeups thread{now.tid, now.name, now.wakeups - earlier, 0};
        thread.perSecond = thread.count / between.seconds;
        between.totalWakeups += thread.count;
        between.threads.push_back(thread);
    }
    return between;
}

}  // namespace e2e
