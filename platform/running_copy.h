// One copy of the game per data folder: a copy started while another runs on the same folder
// hands over to it instead of playing on the same files.
#pragma once

#include "platform/types.h"

namespace platform {

enum class CopyClaim {
    Claimed,      // this copy is the one on its data folder, for as long as it runs
    OtherShown,   // another copy runs on the folder and was asked to show itself in front
    OtherSilent,  // another copy holds the folder but could not be reached (or did not answer)
};

// Claims the data folder (platform/data_files.h) for this copy, before it makes any window.
// A folder that cannot be used at all is nobody's: the copy is told it claimed it.
CopyClaim ClaimDataFolder();
// From now on the requests of later copies reach the window as BringToFront (one that came
// before this call arrives now).
void ListenForLaterCopies(WindowHandle window);

}  // namespace platform
