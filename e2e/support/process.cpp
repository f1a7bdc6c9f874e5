// Starting, talking to and stopping a test's programs with posix_spawnp, pipes and pids.
#include "e2e/support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

// Starts a child program with its standard streams on pipes, files or /dev/null, exchanges text
// with it, and collects its exit status. ReadLine and ReadAll share one buffer, so text that one
// has read but not returned is still there for the other. Wait is the one place that reaps the
// child; Running and Stop go through it, and the status it stores keeps later calls away from a
// process id the system may have reused. The destructor stops the child before it closes the
// pipes.
extern char** environ;

namespace e2e {

namespace {

// The monotonic clock keeps deadlines right when the wall clock is set during a test.
long NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

// Inherited entries come first, without the names that are replaced or removed. Removal touches
// inherited entries only: a name that is both removed and given in setup.environment is still set.
std::vector<std::string> Environment(const ProcessOptions& setup) {
    std::vector<std::string> result;
    auto overridden = [&](const std::string& entry) {
        const std::string name = entry.substr(0, entry.find('='));
        for (const auto& e : setup.environment) {
            if (e.substr(0, e.find('=')) == name) return true;
        }
        return std::find(setup.removedEnvironment.begin(), setup.removedEnvironment.end(), name) !=
               setup.removedEnvironment.end();
    };
    for (char** e = environ; *e; ++e) {
        if (!overridden(*e)) result.emplace_back(*e);
    }
    // Of two settings of one name, the later wins.
    for (std::size_t i = 0; i < setup.environment.size(); ++i) {
        const std::string& e = setup.environment[i];
        // The name keeps its '=', so a later "PATHS=x" is not taken for a second setting of
        // "PATH=".
        const std::string name = e.substr(0, e.find('=') + 1);
        const bool later = std::any_of(setup.environment.begin() + static_cast<long>(i) + 1,
                                       setup.environment.end(),
                                       [&](const std::string& f) { return f.rfind(name, 0) == 0; });
        if (!later) result.push_back(e);
    }
    return result;
}

// The pointers lead into the strings' own buffers, so the strings must outlive them unchanged; the
// null at the end is how exec finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Process::Process(const ProcessOptions& setup) {
    int in[2] = {-1, -1}, out[2] = {-1, -1};
    // Close-on-exec keeps the original pipe ends out of the child; the copies dup2 makes on 0 and
    // 1 do not carry the flag. A child holding the write end of its own input would never see that
    // input end.
    if (setup.pipeStdin && pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    if (setup.pipeStdout && pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (setup.pipeStdin) {
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    } else {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    }
    if (setup.pipeStdout) {
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    const std::string errPath = setup.stderrPath.empty() ? "/dev/null" : setup.stderrPath;
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<std::string> args = setup.argv, env = Environment(setup);
    std::vector<char*> argv = Pointers(args), envp = Pointers(env);
    const int rc = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (setup.pipeStdin) {
        close(in[0]);
        stdin_ = in[1];
    }
    if (setup.pipeStdout) {
        // While this process held the write end too, reading would never report the end of the
        // output.
        close(out[1]);
        stdout_ = out[0];
    }
    // A failed spawn leaves the id unspecified, so it is reset; started, Running and Wait all take
    // an id of 0 or less as no process.
    if (rc != 0) pid_ = -1;
}

Process::~Process() {
    Stop();
    if (stdin_ >= 0) close(stdin_);
    if (stdout_ >= 0) close(stdout_);
}

void Process::Write(const std::string& text) {
    if (stdin_ < 0) return;
    std::size_t done = 0;
    while (done < text.size()) {
        // A pipe may take only part of the text, so the loop goes on from the first byte not yet
        // sent.
        const ssize_t n = write(stdin_, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

std::optional<std::string> Process::ReadLine(int timeoutMs) {
    const long deadline = NowMs() + timeoutMs;
    for (;;) {
        // Buffered text is served before the clock is checked. With "ab\ncd" buffered, "ab" is
        // returned and "cd" waits for its newline; if the output ends first, only ReadAll hands it
        // out.
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        const long left = deadline - NowMs();
        if (stdout_ < 0 || left <= 0) return std::nullopt;
        pollfd descriptor{stdout_, POLLIN, 0};
        if (poll(&descriptor, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(stdout_, buffer, sizeof buffer);
        // Zero bytes mean the program closed its output. Setting the descriptor to -1 ends this
        // loop on its next pass and stops later reads from polling it.
        if (n <= 0) {
            close(stdout_);
            stdout_ = -1;
            continue;
        }
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string Process::ReadAll(int timeoutMs) {
    const long deadline = NowMs() + timeoutMs;
    while (stdout_ >= 0 && NowMs() < deadline) {
        pollfd descriptor{stdout_, POLLIN, 0};
        if (poll(&descriptor, 1, static_cast<int>(deadline - NowMs())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(stdout_, buffer, sizeof buffer);
        if (n <= 0) {
            close(stdout_);
            stdout_ = -1;
        } else {
            pending_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    std::string all;
    // The swap empties the buffer, so no text is returned twice; after a timeout a later call
    // carries on with what comes next.
    all.swap(pending_);
    return all;
}

std::optional<int> Process::Wait(int timeoutMs) {
    // A child can be reaped only once, so later calls answer from the stored status.
    if (status_) return status_;
    if (pid_ <= 0) return std::nullopt;
    const long deadline = NowMs() + timeoutMs;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // Death by a signal is reported the way a shell does it: SIGKILL, 9, becomes 137.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return status_;
        }
        // The deadline is checked after waitpid, so a timeout of 0 still makes one check, which
        // Running relies on.
        if (done < 0 || NowMs() >= deadline) return std::nullopt;
        const timespec pause{0, 5000000};
        nanosleep(&pause, nullptr);
    }
}

bool Process::Running() {
    // This asks whether there is a status, not what it is, so exit status 0 also counts as ended.
    return pid_ > 0 && !status_ && !Wait(0);
}

void Process::Stop() {
    if (!Running()) return;
    kill(pid_, SIGTERM);
    if (Wait(1000)) return;
    kill(pid_, SIGKILL);
    // SIGKILL cannot be caught, but the child still has to be reaped or it stays behind as a
    // zombie.
    Wait(5000);
}

}  // namespace e2e
