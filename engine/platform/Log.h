#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string message;
};

/// The debug log. Messages are written exactly as given; sinks add nothing to the text
/// a test reads back from a capture.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    /// Everything goes to stderr when true; warnings and errors only when false (the default).
    static void SetVerbose(bool verbose);
    /// Appends every line to the file at `path` from now on; an empty path closes it.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    /// Silences stderr (tests keep their output readable); the file and captures still get lines.
    static void SetStderrEnabled(bool enabled);
};

/// Collects every log line written while it lives, or only the latest ones when limited.
/// Captures nest; each sees all lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    /// True when some line of the level holds `text` (exact match when `exact`).
    bool Contains(std::string_view text, bool exact = false) const;
    bool Contains(LogLevel level, std::string_view text, bool exact = false) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }
    /// Keeps at least the last `lines` lines and at most twice that, so a capture that lives
    /// as long as the game holds bounded memory; 0 (the default) keeps every line.
    void KeepLast(std::size_t lines) { keepLast_ = lines; }

private:
    friend class Log;
    void Add(LogLine line);

    std::vector<LogLine> lines_;
    std::size_t keepLast_ = 0;
};

}  // namespace engine
