// The texts of the scoreboard ticker: the intro lines and the numbered messages.
#include "render/ticker_messages.h"

#include "render/site_address.h"

// Looks up the text for a message number that LoadTickerMessage has already settled. That function
// turns 0 into a random draw, so case 0 is reached only when the draw itself gives 0. The draw is
// a remainder of kTickerRandomMessages, which keeps 12 and 13 out of the random rotation; they
// appear only on request.
std::string TickerMessageText(int number) {
    const std::string site(SiteHostName());
    switch (number) {
        case 0:
            return "To activate the menu, right click on the net or ball";
        case 1:
            return "You can change Wind and Gravity in the menus: GAME -> CUSTOMIZE";
        case 2:
            return "There are two theories to arguing with women. Neither one works.";
        case 3:
            return "Daily updates and the newest version: " + site;
        case 4:
            return "Ideas to make the game better? Tell us: " + site;
        case 5:
            return "High Scores are recorded for STANDARD games only";
        case 6:
            return "Transfer your high scores to " + site;
        case 7:
            return "No one ever says ''It's only a game'' when their team is winning.";
        case 8:
            return "I used to have a handle on life... but it broke.";
        case 9:
            return "Therapy is expensive, poppin' bubble wrap is cheap! You choose.";
        case 10:
            return "To improve your shot try cleaning your mouse and mouse pad.";
        case 12:
            return "- WOW!! NICE SHOT ...ALL NET";
        case 13:
            return "Hey you're only one away from tieing high score... Nervous?";
        // Number 11 also lands here, since it has no case, and yields an empty string. Raising
        // kTickerRandomMessages to 12 would let it be drawn.
        default:
            return {};
    }
}
