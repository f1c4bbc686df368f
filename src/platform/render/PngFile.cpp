/*
 * Saves and loads PNG images through the stb libraries, with four bytes per pixel in memory in
 * both directions.
 */
#include "platform/render/PngFile.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace Orvane::Platform {

bool PngFile::Write(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba,
                    std::string& error) {
    // Multiplying as size_t avoids int overflow for large images; a longer buffer is accepted.
    if (width < 1 || height < 1 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "no image to write";
        return false;
    }
    // A failure here is not reported by itself, since the write below then fails and gives the
    // error.
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    if (stbi_write_png(path.string().c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool PngFile::Read(const std::filesystem::path& path, int& width, int& height, std::vector<uint8_t>& rgba) {
    int channels = 0;
    // The final 4 asks stb for RGBA whatever channels the file has.
    unsigned char* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) return false;
    rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return true;
}

}  // namespace Orvane::Platform
