// What a running program has used, read from /proc: processor time over all its threads, each
// thread's voluntary context switches (the times it went to sleep and was woken) and memory.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace e2e {

struct ThreadUse {
    pid_t tid = 0;
    std::string name;
    long long wakeups = 0;  // voluntary context switches
};

struct ProcessUse {
    bool ok = false;
    double cpuSeconds = 0;  // on a processor, all threads (schedstat)
    long rssKb = 0;
    long peakRssKb = 0;
    long monotonicMs = 0;  // when it was read
    std::vector<ThreadUse> threads;
};

ProcessUse ReadProcessUse(pid_t pid);

// One thread's wake-ups between two readings; a thread that started in between counts from 0.
struct ThreadWakeups {
    pid_t tid = 0;
    std::string name;
    long long count = 0;
    double perSecond = 0;
};

struct UseBetween {
    bool ok = false;
    double seconds = 0;
    double percentOfCore = 0;
    std::vector<ThreadWakeups> threads;  // main thread first
    long long totalWakeups = 0;
    double WakeupsPerSecond() const { return seconds > 0 ? totalWakeups / seconds : 0; }
};

UseBetween Between(const ProcessUse& before, const ProcessUse& after);

}  // namespace e2e
