// The shared record of the data files: the number field every stored number passes through.
#pragma once

#include <cstdint>

struct FilesRecord {
    char numberField[6] = {'0', '0', '0', '0', '0', 0};
    std::int32_t numberValue = 0;
};
extern FilesRecord Files;
