// The high-score lists that a new or damaged score file starts from.
#pragma once

// Fills the three lists with the default entries; entries 5 to 9 get random colours.
void FillDefaultLists();
