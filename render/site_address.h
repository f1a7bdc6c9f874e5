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
