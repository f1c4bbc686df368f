// Writes the game's sound effects and music as 16-bit mono WAV files:
//   orvane_soundgen [resources folder]   (default: the source tree's resources/)
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Sounds.h"
#include "platform/audio/WavFile.h"

namespace {
namespace fs = std::filesystem;

// Returns false on failure instead of ending the program, so the caller can go on with other
// clips.
bool Save(const fs::path& folder, const Orvane::Platform::AudioClip& clip) {
    const std::vector<uint8_t> bytes = Orvane::Platform::WavFile::Write(clip);
    const fs::path file = folder / (clip.name() + ".wav");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One check covers opening and writing, since a stream that failed to open stays failed
    // through write.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    // Two levels above the clip's folder is the resources root, so the line shows
    // Sounds/Effects/Tick.wav. Saving at another depth would change what is printed.
    std::printf("%-40s %6.2f s %7zu bytes\n", fs::relative(file, folder.parent_path().parent_path()).c_str(),
                clip.length(), bytes.size());
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::path(ORVANE_RESOURCES_DIR);
    const fs::path effects = root / "Sounds" / "Effects";
    const fs::path musics = root / "Sounds" / "Musics";
    std::error_code error;
    fs::create_directories(effects, error);
    fs::create_directories(musics, error);
    if (error) {
        std::fprintf(stderr, "cannot create the sound folders under %s: %s\n", root.c_str(), error.message().c_str());
        return 1;
    }
    bool ok = true;
    // Save stands left of && so that it runs even after an earlier failure; with ok first, one bad
    // file would skip the rest.
    for (const auto& clip : Orvane::SoundGen::MakeEffects()) ok = Save(effects, *clip) && ok;
    ok = Save(musics, *Orvane::SoundGen::MakeMusic()) && ok;
    // A single failed clip makes the exit code 1, though the others were still written.
    return ok ? 0 : 1;
}
