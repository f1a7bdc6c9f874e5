// The program's entry: bring the desktop up, run the game, bring it down.
#include "platform/platform.h"
#include "shell/startup.h"

int main() {
    if (!platform::StartPlatform()) return 1;
    const int code = GameMain();
    platform::StopPlatform();
    return code;
}
