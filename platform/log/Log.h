#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quorva::log {

enum class Level { Info, Warning, Error };

// Receives every line that is written. The default sink prints to stderr.
using Sink = std::function<void(Level, std::string_view)>;

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

// Replaces the sink; an empty function restores the default one.
void setSink(Sink sink);
// When off, lines are still produced (and redacted) but not written.
void setEnabled(bool enabled);
bool enabled();

}  // namespace quorva::log
