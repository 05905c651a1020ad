/*
 * Sends each message to up to three kinds of sink: stderr, an optional file and the live
 * LogCaptures. The sinks and their switches sit in one process-wide state. Captures enter
 * themselves there when constructed and leave when destroyed, and Write hands them lines in
 * between.
 */
#include "engine/platform/Log.h"

#include <algorithm>
#include <fstream>
#include <iostream>

namespace engine {
namespace {

struct LogState {
    bool verbose = false;
    bool stderrEnabled = true;
    std::ofstream file;
    // Not owned: each capture removes its own pointer in its destructor.
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // Verbosity filters stderr alone; an Info line hidden there still reaches the file and the
    // captures.
    if (s.stderrEnabled && (s.verbose || level != LogLevel::Info)) {
        std::cerr << "[" << LevelName(level) << "] " << message << '\n';
    }
    if (s.file.is_open()) {
        s.file << "[" << LevelName(level) << "] " << message << '\n';
        // Flushed line by line, so lines already logged aren't lost in the buffer if the process
        // dies.
        s.file.flush();
    }
    for (LogCapture* capture : s.captures) capture->Add({level, std::string(message)});
}

// With keepLast_ 3, the seventh line finds 6 held: 6 - 3 + 1 = 4 are erased, 2 stay, and the new
// one makes 3.
void LogCapture::Add(LogLine line) {
    // Dropping the older half at a time keeps adding a line cheap.
    if (keepLast_ > 0 && lines_.size() >= 2 * keepLast_)
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(lines_.size() - keepLast_ + 1));
    lines_.push_back(std::move(line));
}

void Log::SetVerbose(bool verbose) { State().verbose = verbose; }
void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    // Closing a stream that isn't open sets its fail state; a successful open clears it again.
    s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void Log::CloseFile() { State().file.close(); }

LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() {
    auto& captures = State().captures;
    // Removes by value, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view text, bool exact) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return exact ? l.message == text : l.message.find(text) != std::string::npos;
    });
}

bool LogCapture::Contains(LogLevel level, std::string_view text, bool exact) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && (exact ? l.message == text : l.message.find(text) != std::string::npos);
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace engine
