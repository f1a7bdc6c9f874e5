// The memory pages that running programs touch, from the accessed marks the kernel keeps for
// each page: how much memory a wake-up after a sleep finds cold. Unlike processor time, the
// count is the same on a quiet machine and a busy one. It is not the cost itself: halving it
// with a huge page left the cost of a frame where it was.
#pragma once

#include <sys/types.h>

#include <vector>

namespace bench {

// Clears the accessed marks of each program's pages, waits `ms`, and counts for each the pages
// of its own that it touched meanwhile: its anonymous memory (heap, stacks, shared memory
// segments) and its executable file, a huge page counting as one. -1 for a program that /proc would
// not tell of. Shared libraries are left out: the kernel also marks their pages when other programs
// use them. Clearing the marks costs the programs a refill of their address translations, so this
// is done outside the windows in which processor time is measured.
std::vector<long> TouchedPages(const std::vector<pid_t>& programs, long ms);

}  // namespace bench
