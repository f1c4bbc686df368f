#pragma once

#include <string>

namespace Orvane::ManPage {

// The option lines of the game's --help text ("  --size WxH        window size ...", continued on lines indented
// further) as the tagged paragraphs of a manual page's OPTIONS section.
std::string RoffOptions(const std::string& usage);

}  // namespace Orvane::ManPage
