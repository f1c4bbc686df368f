// Writes the game's manual page from its template, with the OPTIONS section taken from the game's own --help text
// so that the two never disagree:
//   orvane_manpage TEMPLATE OUTPUT   (the template's line "@OPTIONS@" becomes the options, "@VERSION@" the version)
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "RoffOptions.h"
#include "app/CommandLine.h"
#include "platform/base/BuildInfo.h"

namespace {
void ReplaceAll(std::string& text, const std::string& marker, const std::string& replacement) {
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + replacement.size())) {
        text.replace(at, marker.size(), replacement);
    }
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvane_manpage TEMPLATE OUTPUT\n");
        return 2;
    }
    std::ifstream input(argv[1]);
    if (!input) {
        std::fprintf(stderr, "orvane_manpage: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream page;
    page << input.rdbuf();
    std::string text = page.str();
    ReplaceAll(text, "@OPTIONS@\n", Orvane::ManPage::RoffOptions(Orvane::App::UsageText()));
    ReplaceAll(text, "@VERSION@", Orvane::Platform::GAME_VERSION);
    std::ofstream output(argv[2], std::ios::trunc);
    output << text;
    if (!output) {
        std::fprintf(stderr, "orvane_manpage: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
