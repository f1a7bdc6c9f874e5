// Pages of the game's web site, opened in the player's browser.
#include "menu/site_pages.h"

#include <string>

#include "platform/web.h"
#include "render/site_address.h"

void OpenSitePage(std::string_view pageName) {
    std::string address(kSiteAddress);
    if (!pageName.empty()) {
        address += '/';
        address += pageName;
    }
    // Only http and https addresses leave the game; the result is of no use to the player.
    platform::OpenWebAddress(address);
}
