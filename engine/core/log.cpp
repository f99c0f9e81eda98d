/*
 * Sends each message through Write, which offers it to the innermost capture, then drops it if it
 * is below the print level, then passes it to the open log file and to stderr. The current
 * capture, file and print level are shared by the whole process.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/log_file.h"

namespace engine {
namespace {
LogCapture* gCapture = nullptr;
LogLevel gPrintLevel = LogLevel::Info;
// Tests capture so much that echoing it all would bury real failures.
bool gQuietWhileCaptured = true;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

LogFile* Log::file_ = nullptr;

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Log::SetPrintLevel(LogLevel level) {
    gPrintLevel = level;
}

void Log::Write(LogLevel level, std::string_view message) {
    // Stored before the level test, so a capture also sees what is not printed.
    if (gCapture) gCapture->entries_.push_back({level, std::string(message)});
    if (level < gPrintLevel) return;
    // The file keeps what a test's capture keeps off the terminal.
    if (file_) file_->Append(LevelName(level), message);
    if (gCapture && gQuietWhileCaptured) return;
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
}

LogCapture::LogCapture() : outer_(gCapture) {
    gCapture = this;
}
// Restores the capture that was current before, so captures must end in the reverse order of their
// creation.
LogCapture::~LogCapture() {
    gCapture = outer_;
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    for (const auto& e : entries_)
        if (e.level >= level && e.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
