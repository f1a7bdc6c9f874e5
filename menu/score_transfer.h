// The score transfer: the best entry of each high-score list as one scrambled line of text,
// put on the clipboard for the player to paste into the site's transfer page.
#pragma once

#include <string>

// The transfer text of the lists as they stand now; each call draws fresh filler characters.
std::string BuildTransferText();
// Builds the transfer text and puts it on the clipboard in place of what it held.
void BuildAndCopyTransferText();
