// The mark of the copy of the game running on a data folder: a lock on a file in the folder,
// held until the program ends.
#pragma once

#include <string>

namespace platform {

enum class RunningLock {
    Taken,          // this program holds it now, until it ends
    HeldByAnother,  // another program (another copy of the game) holds it
    Unusable,       // the folder cannot hold the lock file
};

// Takes the lock of the folder (its ".running.lock" file, made with the folder when missing).
RunningLock TakeRunningLock(const std::string& folder);

// The folder's own path, links resolved, so that two names of one folder are one folder.
std::string CanonicalFolder(const std::string& folder);

}  // namespace platform
