#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Orvane::Platform {

// PNG images on disk, 4 bytes a pixel, rows from the top.
class PngFile {
public:
    // False, with the reason in `error`, when the file cannot be written.
    static bool Write(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba,
                      std::string& error);
    // False when the file is missing or not an image.
    static bool Read(const std::filesystem::path& path, int& width, int& height, std::vector<uint8_t>& rgba);
};

}  // namespace Orvane::Platform
