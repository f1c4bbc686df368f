#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogRecord {
    LogLevel level;
    std::string category;
    std::string message;
};

// The one logger of the program. Lines go to stderr (from the minimum level up, warnings by default, and only for the
// categories not switched off) and to every capture, which sees every line whatever the filter.
class Log {
public:
    static void Write(LogLevel level, std::string_view category, std::string_view message);
    static void Debug(std::string_view category, std::string_view message) { Write(LogLevel::Debug, category, message); }
    static void Info(std::string_view category, std::string_view message) { Write(LogLevel::Info, category, message); }
    static void Warning(std::string_view category, std::string_view message) { Write(LogLevel::Warning, category, message); }
    static void Error(std::string_view category, std::string_view message) { Write(LogLevel::Error, category, message); }

    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    // "debug", "info", "warning" or "error"; none for anything else.
    static std::optional<LogLevel> ParseLevel(std::string_view name);
    // A switched-off category prints nothing, whatever the level (the service configuration's log categories).
    static void SetCategoryEnabled(std::string_view category, bool enabled);
    static bool IsCategoryEnabled(std::string_view category);
    // Whether a line of this level and category reaches the console.
    static bool Prints(LogLevel level, std::string_view category);
    // Silences stderr output entirely (captures still receive every record).
    static void SetConsoleEnabled(bool enabled);
};

// Records every log line written while it is alive; tests use it to check messages.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& Records() const { return _records; }
    bool Contains(std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear() { _records.clear(); }

private:
    friend class Log;
    std::vector<LogRecord> _records;
};

}  // namespace Orvane::Platform
