#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorva::client {

// Text made safe for the terminal: every control character (C0, DEL and the
// C1 range) becomes '?', so no escape sequence passes, and the text is cut to
// `cap` bytes at a character boundary, marked by "...".
std::string TerminalText(std::string_view text, std::size_t cap = 400);

}  // namespace quorva::client
