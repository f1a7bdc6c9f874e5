// Draws every picture, cursor and the icon and synthesizes every sound of the game, writing
// each as a file of the output folder: NAME.bmp, NAME.cur, NAME.ico, NAME.wav.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/raster/bmp.h"
#include "resources/gen/artwork.h"
#include "resources/gen/sounds.h"

namespace {

// Runs the generators in turn, encodes what they return in memory and writes one file per item
// into the folder given as the only argument. A failed write is reported and remembered in ok, but
// the run goes on to the next file. The exit code tells the outcome: 0 when every write succeeded,
// 1 when one failed, 2 for wrong usage.
bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffered bytes, so an error that shows up only then is still seen by the
    // test below, as is a failed open or write.
    out.close();
    if (!out) std::fprintf(stderr, "make_resources: cannot write %s\n", path.c_str());
    return bool(out);
}

bool WriteArtwork(const std::filesystem::path& folder, const art::Artwork& artwork) {
    std::unique_ptr<platform::Bitmap> bitmap(artwork.kind == art::Artwork::Kind::Mask
                                                 ? art::ToMonoMask(artwork.canvas)
                                                 : art::ToPicture(artwork.canvas));
    return WriteFile(folder / (artwork.name + ".bmp"), platform::EncodeBmp(*bitmap));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_resources OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // Given an error code, this call reports failure without throwing; if the folder cannot be
    // made, the writes into it fail and are reported there.
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    using Generator = std::vector<art::Artwork> (*)();
    for (Generator make : {art::MakeBallSheet, art::MakeNetWindow, art::MakeNetFrames,
                           art::MakeDigits, art::MakeLights, art::MakeTitle, art::MakeButtons,
                           art::MakeSliderParts, art::MakeSmallPictures, art::MakeHeading}) {
        // The &= evaluates its right side even when ok is already false, where && would skip the
        // remaining files.
        for (const art::Artwork& artwork : make()) ok &= WriteArtwork(folder, artwork);
    }
    for (const art::NamedCursor& cursor : art::MakeCursors())
        ok &= WriteFile(folder / (cursor.name + ".cur"), platform::EncodeCursor(cursor.image));
    ok &= WriteFile(folder / "BALL.ico", platform::EncodeIcon(art::MakeIcon()));
    for (const art::NamedSound& sound : art::MakeSounds())
        ok &= WriteFile(folder / (sound.name + ".wav"), art::EncodeWav(sound.samples));
    return ok ? 0 : 1;
}
