// The game's web site: its base address, in this one place, for the ticker and the menu links.
#pragma once

#include <string_view>

// The site's base address, without a trailing "/"; page addresses are base + "/" + page name.
inline constexpr std::string_view kSiteAddress = "https://www.tossaroo.example";

// The address as a player reads it in a message: the base address without its scheme.
constexpr std::string_view SiteHostName() {
    const std::string_view address = kSiteAddress;
    const auto scheme = address.find("://");
    return scheme == std::string_view::npos ? address : address.substr(scheme + 3);
}

// The site's pages under the base address.
inline constexpr std::string_view kWorldHighScoresPage = "HighScor.htm";
inline constexpr std::string_view kScoreTransferPage = "Transfer.htm";
inline constexpr std::string_view kFeedbackPage = "FeedTop.htm";

// The score transfer text: settings the site's decoder shares with the game.
// Three capital letters that follow the transfer text's leading "&".
inline constexpr std::string_view kTransferMarker = "TSR";
// Added to the 8-bit code of every name character.
inline constexpr int kTransferNameOffset = 4;
// Added to the 8-bit code of every score digit ("0" becomes "A").
inline constexpr int kTransferDigitOffset = 17;
