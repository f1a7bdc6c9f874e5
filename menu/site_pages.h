// Pages of the game's web site, opened in the player's browser.
#pragma once

#include <string_view>

// Opens base address + "/" + pageName; an empty name opens the site's home page. A page that
// cannot be opened is ignored.
void OpenSitePage(std::string_view pageName);
