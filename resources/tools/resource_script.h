// Reading the resource script: one resource a line, "NAME KIND FILE"; '#' starts a comment.
#pragma once

#include <string>
#include <vector>

namespace art {

struct ScriptEntry {
    std::string name, kind, file;
};

// The entries of the script; false (with a message on standard error) when it cannot be
// read or a line is malformed.
bool ReadResourceScript(const std::string& path, std::vector<ScriptEntry>& entries);

}  // namespace art
