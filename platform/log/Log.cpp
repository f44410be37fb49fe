/*
 * Sends log lines of three levels through one write(), which drops information lines when logging
 * is off, redacts the rest and hands them to the current sink.
 */
#include "platform/log/Log.h"

#include <cstdio>

namespace quorva::log {
namespace {

const char* levelName(Level level) {
    switch (level) {
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "?";
}

void defaultSink(Level level, std::string_view line) {
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(line.size()),
                 line.data());
}

struct State {
    Sink sink = defaultSink;
    bool enabled = true;
};

State& state() {
    // Built on first use, so logging works during static initialisation too.
    static State s;
    return s;
}

void write(Level level, std::string_view line) {
    auto& s = state();
    if (!s.enabled && level == Level::Info) {
        return;
    }
    // The redacted string is a temporary that ends with this statement; a sink that keeps the line
    // must copy it.
    s.sink(level, redact(line));
}

}  // namespace

void info(std::string_view line) {
    write(Level::Info, line);
}
void warning(std::string_view line) {
    write(Level::Warning, line);
}
void error(std::string_view line) {
    write(Level::Error, line);
}

void setSink(Sink sink) {
    state().sink = sink ? std::move(sink) : Sink(defaultSink);
}
void setEnabled(bool enabled) {
    state().enabled = enabled;
}
bool enabled() {
    return state().enabled;
}

}  // namespace quorva::log
