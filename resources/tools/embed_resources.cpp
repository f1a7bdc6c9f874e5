// Writes the C++ source of the program's resource table: one byte array per resource named
// in the resource script, read from the folder of generated files.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "resources/tools/resource_script.h"

namespace {

// Loads every file named in the script into memory, then writes one array per entry and a table
// that refers to them. The position in the script ties these together: data[i], the array numbered
// i and table row i belong to one resource. Because loading comes first, an unreadable file ends
// the run before the output is opened.
const std::map<std::string, std::string> kKinds = {
    {"bitmap", "Bitmap"}, {"cursor", "Cursor"}, {"icon", "Icon"}, {"sound", "Sound"}};

// An empty file counts as a failure too, since WriteArray would make it an array without elements,
// which C++ does not allow.
bool ReadBytes(const std::string& path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !bytes.empty();
}

void WriteArray(std::FILE* out, std::size_t index, const std::vector<unsigned char>& bytes) {
    std::fprintf(out, "alignas(4) const std::uint8_t kData%zu[] = {", index);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        std::fprintf(out, "%s%u,", i % 24 == 0 ? "\n" : "", unsigned(bytes[i]));
    std::fprintf(out, "\n};\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: embed_resources SCRIPT INPUT_FOLDER OUTPUT.cpp\n");
        return 2;
    }
    std::vector<art::ScriptEntry> entries;
    if (!art::ReadResourceScript(argv[1], entries)) return 1;
    std::vector<std::vector<unsigned char>> data(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string path = std::string(argv[2]) + "/" + entries[i].file;
        if (!ReadBytes(path, data[i])) {
            std::fprintf(stderr, "embed_resources: cannot read %s\n", path.c_str());
            return 1;
        }
    }
    std::FILE* out = std::fopen(argv[3], "w");
    if (!out) {
        std::fprintf(stderr, "embed_resources: cannot write %s\n", argv[3]);
        return 1;
    }
    std::fprintf(out, "// Generated from the resource script: the program's resources.\n");
    std::fprintf(out,
                 "#include \"platform/common/embedded.h\"\n\nnamespace platform {\nnamespace {\n");
    // The arrays must precede the table, whose rows use their names and sizeof.
    for (std::size_t i = 0; i < entries.size(); ++i) WriteArray(out, i, data[i]);
    std::fprintf(out, "}  // namespace\n\nconst EmbeddedResource kEmbeddedResources[] = {\n");
    // A new resource kind needs an entry in kKinds, because at throws for a key it does not find.
    for (std::size_t i = 0; i < entries.size(); ++i)
        std::fprintf(out, "    {\"%s\", ResourceKind::%s, kData%zu, sizeof kData%zu, true},\n",
                     entries[i].name.c_str(), kKinds.at(entries[i].kind).c_str(), i, i);
    std::fprintf(
        out, "};\nconst std::size_t kEmbeddedResourceCount = %zu;\n\n}  // namespace platform\n",
        entries.size());
    // Closing flushes buffered output, so a write error such as a full disk may show up only here.
    const bool ok = std::fclose(out) == 0;
    return ok ? 0 : 1;
}
