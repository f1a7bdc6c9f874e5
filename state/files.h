// The shared record of the data files: the number field every stored number passes through,
// and which files the game keeps its hands off.
#pragma once

#include <cstdint>

struct FilesRecord {
    char numberField[6] = {'0', '0', '0', '0', '0', 0};
    std::int32_t numberValue = 0;
    // Set while a data file holds what the game could not read (it was held by another program
    // or could not be read, or it is damaged and no copy of it could be kept): the game then
    // never writes over it.
    bool scoreFileWithheld = false;
    bool optionsFileWithheld = false;
};
extern FilesRecord Files;
