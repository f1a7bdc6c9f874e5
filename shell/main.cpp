// The program's entry: answer the command line, or bring the desktop up, run the game and
// bring it down.
#include "platform/platform.h"
#include "shell/command_line.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    const CommandLineAnswer answer = AnswerCommandLine(argc, argv);
    if (!answer.play) {
        platform::ShowCommandLineAnswer(answer.output, answer.error);
        return answer.exitStatus;
    }
    if (!platform::StartPlatform()) return 1;
    const int code = GameMain();
    platform::StopPlatform();
    return code;
}
