#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>

namespace quorva::common {

// A compiled regular expression with a bounded match: a backtracking limit
// stops hostile input early, and a match that still takes longer than its
// time limit counts as exceeded.
class Pattern {
  public:
    enum class Options : std::uint8_t {
        Bytes,    // ASCII classes over bytes
        Unicode,  // UTF-8 with Unicode properties (\w, \s cover every script)
    };
    enum class Result : std::uint8_t { Match, NoMatch, LimitExceeded };

    Pattern(std::string_view pattern, Options options);
    ~Pattern();
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    // An invalid pattern never matches.
    Result match(std::string_view subject,
                 std::chrono::milliseconds limit = std::chrono::milliseconds{250}) const;

  private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
};

// Empty, or only white space of any script.
bool isBlank(std::string_view text);

}  // namespace quorva::common
