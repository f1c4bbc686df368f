/*
 * Hands each log line first to the live captures and then, if it passes the filters, to stderr.
 * The console switch, minimum level, disabled categories and capture list sit in one process-wide
 * state that the static methods read and change directly. Captures enter that list when
 * constructed and leave it when destroyed, so their lifetime decides which lines they hold.
 */
#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>

namespace Orvane::Platform {

namespace {
struct LoggerState {
    // A player's terminal shows what went wrong, not the play-by-play.
    LogLevel minimum = LogLevel::Warning;
    bool console = true;
    std::vector<std::string> disabledCategories;
    // Not owned: each entry points at a LogCapture that removes itself in its destructor, so no
    // pointer outlives its object.
    std::vector<LogCapture*> captures;
};

// Never destroyed, so destructors of other statics can still log at exit.
LoggerState& State() {
    static LoggerState* const state = new LoggerState;
    return *state;
}

// Used both for printing and by ParseLevel, so changing a name here also changes which text is
// accepted as a level.
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view category, std::string_view message) {
    LoggerState& state = State();
    for (LogCapture* capture : state.captures) {
        capture->_records.push_back({level, std::string(category), std::string(message)});
    }
    if (Log::Prints(level, category)) {
        // The views need not end in a zero byte, so each is printed with its length as the
        // precision.
        std::fprintf(stderr, "[%s] %.*s: %.*s\n", LevelName(level), static_cast<int>(category.size()),
                     category.data(), static_cast<int>(message.size()), message.data());
    }
}

void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }
LogLevel Log::MinimumLevel() { return State().minimum; }
void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }

// The match is exact and case-sensitive: "info" gives Info, while "Info" gives none.
std::optional<LogLevel> Log::ParseLevel(std::string_view name) {
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error})
        if (name == LevelName(level)) return level;
    return std::nullopt;
}

// A category is listed at most once, which is why erasing a single entry is enough to enable it
// again; repeated calls with the same value change nothing.
void Log::SetCategoryEnabled(std::string_view category, bool enabled) {
    auto& disabled = State().disabledCategories;
    const auto found = std::find(disabled.begin(), disabled.end(), category);
    if (enabled && found != disabled.end()) disabled.erase(found);
    else if (!enabled && found == disabled.end()) disabled.emplace_back(category);
}

bool Log::IsCategoryEnabled(std::string_view category) {
    const auto& disabled = State().disabledCategories;
    return std::find(disabled.begin(), disabled.end(), category) == disabled.end();
}

bool Log::Prints(LogLevel level, std::string_view category) {
    const LoggerState& state = State();
    return state.console && level >= state.minimum && IsCategoryEnabled(category);
}

LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() {
    auto& captures = State().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts records rather than occurrences: a message holding the text twice adds one. Only the
// message is searched, not the category.
size_t LogCapture::Count(std::string_view text) const {
    return static_cast<size_t>(std::count_if(_records.begin(), _records.end(), [&](const LogRecord& record) {
        return record.message.find(text) != std::string::npos;
    }));
}

}  // namespace Orvane::Platform
