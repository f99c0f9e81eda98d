#pragma once
// Engine log: three levels, printed to stderr and to the log file while one is open
// (log_file.h), and a capture that tests install to read what was said.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LogFile;

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
  public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    /// Messages below this level are neither printed nor written to the log file (they are
    /// still captured). Default Info.
    static void SetPrintLevel(LogLevel level);

  private:
    friend class LogFile;
    static LogFile* file_;
};

/// Collects every log entry while it exists; nests (the innermost capture sees them).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    /// True when some entry of at least `level` contains `text`.
    bool Contains(std::string_view text, LogLevel level = LogLevel::Info) const;
    void Clear() { entries_.clear(); }

  private:
    friend class Log;
    std::vector<LogEntry> entries_;
    LogCapture* outer_;
};

}  // namespace engine
