/*
 * Fills sixteen bytes from a generator seeded once per process, stamps the version and variant
 * bits over them, and prints them as lower-case hex.
 */
#include "platform/base/Guid.h"

#include <array>
#include <cstdio>
#include <random>

namespace Orvane::Platform {

std::string NewGuid() {
    static std::mt19937_64 generator{std::random_device{}()};
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 8) {
        const uint64_t bits = generator();
        for (size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<uint8_t>(bits >> (8 * k));
    }
    // The high nibble of byte 6 becomes 4, so 0xAB turns into 0x4B; the top two bits of byte 8
    // become 10, so the fourth group starts with 8, 9, a or b.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    char text[37];
    std::snprintf(text, sizeof(text), "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

}  // namespace Orvane::Platform
