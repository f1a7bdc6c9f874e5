// The command line: the game plays without arguments, prints its help or version when asked,
// and refuses anything else with a clear message and status 2.
#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "shell/command_line.h"

namespace {

// Builds the argument array as main receives it, with the program name at index 0, so Answer({})
// passes a count of 1. The vector is taken by value, and the insertion leaves the caller's case
// untouched. No null pointer follows the last argument, so AnswerCommandLine has to go by the
// count.
CommandLineAnswer Answer(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "tossaroo");
    return AnswerCommandLine(int(arguments.size()), arguments.data());
}

TEST(CommandLineTest, NoArgumentsPlay) {
    const CommandLineAnswer answer = Answer({});
    EXPECT_TRUE(answer.play);
    EXPECT_TRUE(answer.output.empty() && answer.error.empty());
}

TEST(CommandLineTest, HelpAndVersionArePrintedWithStatusZero) {
    struct Case {
        std::vector<const char*> arguments;
        const char* output;  // a pattern for the whole of standard output
    };
    // In these patterns [\s\S]* stands for any text across lines, because a dot does not match a
    // line break.
    const Case cases[] = {
        {{"--help"}, "Usage: tossaroo \\[--help \\| --version\\]\n[\\s\\S]*--version[\\s\\S]*"},
        {{"-h"}, "Usage: tossaroo [\\s\\S]*"},
        {{"/?"}, "Usage: tossaroo [\\s\\S]*"},
        {{"--version"}, "tossaroo [0-9]+\\.[0-9]+\\.[0-9]+\n"},
        // The first argument decides, as in the common tools.
        {{"--version", "--help"}, "tossaroo [0-9.]+\n"},
        {{"--help", "--bogus"}, "Usage: [\\s\\S]*"},
    };
    for (const Case& c : cases) {
        const CommandLineAnswer answer = Answer(c.arguments);
        EXPECT_FALSE(answer.play) << c.arguments[0];
        EXPECT_EQ(answer.exitStatus, 0) << c.arguments[0];
        // regex_match has to cover the whole text, so a version line with anything after its line
        // break fails.
        EXPECT_TRUE(std::regex_match(answer.output, std::regex(c.output))) << answer.output;
        EXPECT_EQ(answer.error, "");
    }
}

// Each desktop's build names its own data folder.
TEST(CommandLineTest, TheHelpEndsWithWhereTheFilesAreKept) {
#ifdef _WIN32
    const std::string folder =
        "kept in %TOSSAROO_DATA_DIR% if it is set, otherwise\nin %APPDATA%\\Tossaroo.\n";
#else
    const std::string folder =
        "kept in $TOSSAROO_DATA_DIR if it is set, otherwise\n"
        "in $XDG_DATA_HOME/tossaroo, otherwise in ~/.local/share/tossaroo.\n";
#endif
    const std::string help = Answer({"--help"}).output;
    // The text before the folder may change freely, but nothing may follow it, not even an extra
    // line break.
    EXPECT_TRUE(help.ends_with(folder)) << help;
}

TEST(CommandLineTest, EverythingElseIsRefusedWithStatusTwo) {
    struct Case {
        std::vector<const char*> arguments;
        const char* firstLine;
    };
    // A leading dash with something after it makes an option; a plain word, a lone dash and an
    // empty string are arguments. Options must match in full, so --help=all is not taken as
    // --help, and -- has no special meaning. The first argument decides here too: --bogus is
    // refused before --help is seen.
    const Case cases[] = {
        {{"--frobnicate"}, "tossaroo: unknown option '--frobnicate'"},
        {{"-x"}, "tossaroo: unknown option '-x'"},
        {{"--help=all"}, "tossaroo: unknown option '--help=all'"},
        {{"--"}, "tossaroo: unknown option '--'"},
        {{"court"}, "tossaroo: unexpected argument 'court'"},
        {{"-"}, "tossaroo: unexpected argument '-'"},
        {{""}, "tossaroo: unexpected argument ''"},
        {{"--bogus", "--help"}, "tossaroo: unknown option '--bogus'"},
    };
    for (const Case& c : cases) {
        const CommandLineAnswer answer = Answer(c.arguments);
        EXPECT_FALSE(answer.play) << c.firstLine;
        EXPECT_EQ(answer.exitStatus, 2) << c.firstLine;
        EXPECT_EQ(answer.output, "");
        // The whole error text is compared, so the hint has to follow the first line directly.
        EXPECT_EQ(answer.error,
                  std::string(c.firstLine) + "\nTry 'tossaroo --help' for more information.\n");
    }
}

}  // namespace
