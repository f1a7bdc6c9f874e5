// The resource script reader shared by the embedding tool and the contact sheet.
#include "resources/tools/resource_script.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace art {

namespace {

// Names become C++ string literals and files are looked up in one folder: keep both plain.
bool Plain(const std::string& text, bool dotAllowed) {
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || (dotAllowed && c == '.');
        if (!ok) return false;
    }
    return !text.empty() && text[0] != '.';
}

}  // namespace

bool ReadResourceScript(const std::string& path, std::vector<ScriptEntry>& entries) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read the resource script %s\n", path.c_str());
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        ScriptEntry entry;
        if (!(fields >> entry.name)) continue;  // blank or comment
        std::string extra;
        if (!(fields >> entry.kind >> entry.file) || (fields >> extra) ||
            (entry.kind != "bitmap" && entry.kind != "cursor" && entry.kind != "icon" &&
             entry.kind != "sound") ||
            !Plain(entry.name, false) || !Plain(entry.file, true)) {
            std::fprintf(stderr, "%s:%d: expected NAME KIND FILE\n", path.c_str(), number);
            return false;
        }
        entries.push_back(entry);
    }
    return true;
}

}  // namespace art
