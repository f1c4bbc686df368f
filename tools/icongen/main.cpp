// Draws the game's icon at every size of the desktop's icon theme:
//   orvane_icongen FOLDER NAME   writes FOLDER/<size>x<size>/apps/NAME.png
#include <cstdio>
#include <filesystem>
#include <string>

#include "DieIcon.h"
#include "platform/render/PngFile.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvane_icongen FOLDER NAME\n");
        // Exit code 2 means a wrong argument count, 1 a failure to write and 0 that the whole set
        // was written.
        return 2;
    }
    const fs::path folder = argv[1];
    // The first failure ends the run; sizes written before it stay on disk.
    for (const int size : Orvane::IconGen::ICON_SIZES) {
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const fs::path apps = folder / sizeName / "apps";
        std::error_code created;
        // A folder that already exists sets no error, so the tool can run again over its own
        // output.
        fs::create_directories(apps, created);
        std::string error;
        const fs::path file = apps / (std::string(argv[2]) + ".png");
        // When the folder could not be made, the || skips drawing and writing, so the message is
        // taken from `created`.
        if (created || !Orvane::Platform::PngFile::Write(file, size, size, Orvane::IconGen::DrawDieIcon(size), error)) {
            std::fprintf(stderr, "orvane_icongen: cannot write %s: %s\n", file.c_str(),
                         created ? created.message().c_str() : error.c_str());
            return 1;
        }
    }
    return 0;
}
