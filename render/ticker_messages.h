// The texts of the scoreboard ticker: the intro lines and the numbered messages.
#pragma once

#include <string>

inline constexpr int kTickerRandomMessages = 11;  // numbers 0..10 come at random

// The first two lines of every run.
inline constexpr const char* kTickerWelcome = "Welcome to Tossaroo by MARBECK Inc.";
inline constexpr const char* kTickerMenuHint =
    "To activate the menu, right click on the BALL or NET";

// The text of message number n (0..10, 12, 13); empty for a number without a message.
std::string TickerMessageText(int number);
