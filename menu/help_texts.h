// The fixed texts of the help pages, line by line, at their heights on the page.
#pragma once

#include <span>

// One line of body text, drawn at the body text's left margin; trailing blanks belong to it.
struct HelpLine {
    int y;
    const char* text;
};

std::span<const HelpLine> HelpPlayLines();
std::span<const HelpLine> HelpShotLines();
std::span<const HelpLine> HelpInternetLines();
std::span<const HelpLine> HelpOptionsLines();
std::span<const HelpLine> HelpDisplayLines();
std::span<const HelpLine> HelpShotZoneLines();
