// A program started by a test: its input as a pipe, its output read line by line, its error
// output in a file; stopped by its process id.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct ProcessOptions {
    std::vector<std::string> argv;                // argv[0] is looked up in PATH
    std::vector<std::string> environment;         // NAME=value, added to (or replacing) ours
    std::vector<std::string> removedEnvironment;  // names taken out of ours
    std::string stderrPath;                       // empty: /dev/null
    bool pipeStdin = false;
    bool pipeStdout = false;
};

class Process {
  public:
    explicit Process(const ProcessOptions& setup);
    ~Process();  // stops the program if it still runs
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    bool started() const { return pid_ > 0; }
    void Write(const std::string& text);
    // The next line of output, or nothing when none came within the timeout.
    std::optional<std::string> ReadLine(int timeoutMs);
    // Everything the program writes until it closes its output (or the timeout passes).
    std::string ReadAll(int timeoutMs);
    // Waits for the program to end on its own; its exit status, or nothing on timeout.
    std::optional<int> Wait(int timeoutMs);
    // SIGTERM, then SIGKILL if it does not end within a second.
    void Stop();
    bool Running();

  private:
    pid_t pid_ = -1;
    int stdin_ = -1;
    int stdout_ = -1;
    std::string pending_;
    std::optional<int> status_;
};

}  // namespace e2e
