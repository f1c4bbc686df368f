/*
 * Turns the option lines of a help text into roff paragraphs in a single pass. RoffOptions reads
 * line by line and keeps one piece of state, whether the last option's paragraph is still open, to
 * decide if an indented line continues it. Text taken from the help goes through RoffEscaped
 * before it reaches the output.
 */
#include "RoffOptions.h"

#include <cctype>
#include <sstream>

namespace Orvane::ManPage {

namespace {
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first);
}

// An option's argument is written in capitals (FILE, N, WxH); its description starts in lower case.
bool IsArgument(const std::string& word) {
    // One capital anywhere is enough, so WxH passes despite its small x.
    for (const char c : word) {
        if (std::isupper(static_cast<unsigned char>(c))) return true;
    }
    return false;
}

// `text` safe inside a roff paragraph: backslashes and hyphens escaped, no line starting as a request.
std::string RoffEscaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\') escaped += "\\\\";
        else if (c == '-') escaped += "\\-";
        else escaped += c;
    }
    // \& prints nothing, but it moves the dot or quote off the line's start, where roff looks for
    // requests.
    if (!escaped.empty() && (escaped.front() == '.' || escaped.front() == '\'')) escaped.insert(0, "\\&");
    return escaped;
}
}  // namespace

std::string RoffOptions(const std::string& usage) {
    std::ostringstream roff;
    std::istringstream lines(usage);
    bool inOption = false;
    for (std::string line; std::getline(lines, line);) {
        if (StartsWith(line, "  --")) {
            std::istringstream words(line);
            std::string name, word;
            words >> name;
            roff << ".TP\n\\fB" << RoffEscaped(name) << "\\fR";
            std::string description;
            if (words >> word && IsArgument(word)) roff << " \\fI" << RoffEscaped(word) << "\\fR";
            else description = word;
            std::getline(words, word);
            description = Trimmed(description + word);
            roff << "\n" << RoffEscaped(description) << "\n";
            inOption = true;
        } else if (inOption && StartsWith(line, "    ") && !Trimmed(line).empty()) {
            // Escaped line by line, because each one starts a new output line.
            roff << RoffEscaped(Trimmed(line)) << "\n";
        } else {
            // A blank or unindented line closes the option, so indented text after it is dropped
            // until the next "  --" line.
            inOption = false;
        }
    }
    return roff.str();
}

}  // namespace Orvane::ManPage
