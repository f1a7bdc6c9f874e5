// The fixed texts of the help pages, line by line, at their heights on the page.
#include "menu/help_texts.h"

namespace {

// How to play.
constexpr HelpLine kPlayLines[] = {
    {5, "Tossaroo is a Basketball shooting"},      {19, "game designed around a real life"},
    {33, "physics model incorporating wind,"},     {47, "gravity and accurate collision"},
    {61, "detection. The object of Tossaroo"},     {75, "is to make baskets. You start by"},
    {89, "left clicking on the basketball."},      {103, "Drag the ball into the SHOT ZONE"},
    {117, "and aim the ball toward the hoop."},    {131, "You must release the ball before"},
    {145, "leaving the shot zone. If you "},       {159, "make a basket, your score increases."},
    {173, "You need to accomplish the goals"},     {187, "provided by the type of GAME you"},
    {201, "select. At any time you can transfer"}, {215, "your high scores to our web site,"},
    {229, "which keeps a top world wide"},         {243, "list. GOOD LUCK!"},
};

// Improving the shot.
constexpr HelpLine kShotLines[] = {
    {5, "There are several things you can"},
    {19, "do to improve your shot:"},
    {37, "1. Clean your mouse: remove the"},
    {51, "   ball underneath the mouse and"},
    {65, "   clean the rollers of debree."},
    {83, "2. Enter the OPTIONS menu and"},
    {97, "   experiment with the mouse slider"},
    {111, "   Change the mouse sensitivity to"},
    {125, "   one that suits YOU."},
    {143, "3. Clean your mouse pad (this can"},
    {157, "   make a big difference)."},
    {175, "4. Minimize large programs, they"},
    {189, "   tend to do things while you play"},
    {203, "   altering your 'shooting rythm'."},
    {221, "5. Practice, practice practice!"},
};

// The internet menu.
constexpr HelpLine kInternetLines[] = {
    {5, "If one of your high scores in any "}, {19, "of the 3 games is better than the "},
    {33, "lowest score on our internet "},     {47, "World Wide High Score list you "},
    {61, "can transfer your high scores to "}, {75, "our web site by clicking on "},
    {89, "'TRANSFER YOUR HIGH SCORES' from"},  {103, "the INTERNET menu. "},
};

// The options and customize menus.
constexpr HelpLine kOptionsLines[] = {
    {5, "The OPTIONS menu choice allows"},
    {19, "you to configure sound, whether"},
    {33, "you want to be prompted for your"},
    {47, "name and what key to press to hide"},
    {61, "or make Tossaroo invisible. The"},
    {75, "GAMES -> CUSTOMIZE menu allows"},
    {89, "you to customize: gravity, wind"},
    {103, "the size of the ball, the height"},
    {117, "of the net, the shot zone and the"},
    {131, "speed of the ball. Moving the"},
    {145, "slider to the right increases"},
    {159, "the value and left decreases it."},
    {173, "In the case of wind, the slider"},
    {187, "direction reflects the wind"},
    {201, "direction."},
};

// The display settings and a desktop icon.
constexpr HelpLine kDisplayLines[] = {
    {5, "Tossaroo supports any setting of"},
    {19, "over 256 colors and 800x600. To"},
    {33, "change your settings, right click"},
    {47, "on the desktop and press the display"},
    {61, "tab. If your resolution is less than"},
    {75, "800x600 you won't be able to make"},
    {89, "the 3 point shots. If the colors"},
    {103, "are set at 256 or less the ball"},
    {117, "will look washed out."},
    {145, "To make a Desktop Icon, right click"},
    {159, "on your Desktop. Select NEW "},
    {173, "followed by SHORTCUT. Select"},
    {187, "BROWSE and find the directory you "},
    {201, "stored Tossaroo then press NEXT"},
    {215, "and finally press FINISH. Your icon"},
    {229, "will appear where you right clicked."},
};

// The shot zones.
constexpr HelpLine kShotZoneLines[] = {
    {5, "You can find the shot zones by "},
    {19, "dragging the ball around the outer"},
    {33, "perimeter of the screen. When a red"},
    {47, "line appears over the ball, this"},
    {61, "indicates the 2 point zone. When"},
    {75, "a blue line appears this shows the"},
    {89, "3 point line. If you make a shot "},
    {103, "when RELEASING the ball behind"},
    {117, "one of the lines you score the"},
    {131, "points equal to the line you"},
    {145, "were behind."},
};

}  // namespace

// The span views a constexpr array of static lifetime, so a caller may keep it without copying.
// This is the longest text: 18 lines, 14 apart, put the last at 5 + 17 * 14 = 243, and the body
// height of 17 takes it to 260, where the OK button is placed. A further line would run into the
// button.
std::span<const HelpLine> HelpPlayLines() {
    return kPlayLines;
}
// Lines within a numbered point are 14 apart and a new point starts 18 below the last, as from 65
// to 83. Heights are absolute, so a line put in the middle means raising the y of every line after
// it.
std::span<const HelpLine> HelpShotLines() {
    return kShotLines;
}
// Like its siblings, this takes no arguments and returns a span because kPages in the text pages
// stores a pointer to it and calls it at each paint. A null pointer there selects the about text
// instead.
std::span<const HelpLine> HelpInternetLines() {
    return kInternetLines;
}
// The span takes its length from the array, so a line added to the table is drawn without a count
// to update. The 15 lines here run evenly from 5 to 5 + 14 * 14 = 201.
std::span<const HelpLine> HelpOptionsLines() {
    return kOptionsLines;
}
// The step of 28 from 117 to 145 leaves one line blank between the display settings and the
// desktop icon; the gap comes from the y values alone, with no empty entry in the table.
std::span<const HelpLine> HelpDisplayLines() {
    return kDisplayLines;
}
// Nothing wraps the text: each entry is drawn by one DrawHelpText call at its own y, so a reworded
// sentence has to be broken again by hand to fit the panel's width of 305.
std::span<const HelpLine> HelpShotZoneLines() {
    return kShotZoneLines;
}
