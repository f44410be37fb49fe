#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorva::json {

// A JSON number as the tokenizer delivered it: integers without a fraction
// or exponent that fit 64 bits are exact (non-negative ones unsigned), every
// other number is the nearest double.
struct Number {
    enum class Kind : std::uint8_t { Signed, Unsigned, Float };
    Kind kind = Kind::Signed;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
};

// Splits one JSON text (RFC 8259) into tokens, checking the grammar as it
// goes: exact literals and number forms, escapes including surrogate pairs,
// well-formed UTF-8 in strings, a single top-level value with nothing but
// white space after it, and at most kMaxDepth nested containers. A leading
// byte order mark is skipped. Numbers too large for a double are refused;
// ones too small become zero.
class Tokenizer {
  public:
    enum class Token : std::uint8_t {
        Null,
        True,
        False,
        Number,
        String,
        Key,  // a member name; its value follows
        StartObject,
        EndObject,
        StartArray,
        EndArray,
        End,  // the text is complete and valid
        Error,
    };
    enum class Fault : std::uint8_t { None, Syntax, TooDeep };
    static constexpr std::size_t kMaxDepth = 256;

    explicit Tokenizer(std::string_view text);
    Tokenizer(const Tokenizer&) = delete;
    Tokenizer& operator=(const Tokenizer&) = delete;

    // The next token. After End or Error every further call repeats it.
    Token next();

    // The unescaped text of the last String or Key: a view into the input
    // when it had no escapes, else into a scratch buffer. Valid until the
    // next call.
    std::string_view text() const { return text_; }
    // The value of the last Number.
    const Number& number() const { return number_; }

    Fault fault() const { return fault_; }
    // What is wrong, without the position.
    std::string_view what() const { return what_; }
    // What is wrong and where: "line 1, column 9: ill-formed UTF-8 in a string".
    std::string error() const;

  private:
    enum class State : std::uint8_t { Value, FirstValue, Key, FirstKey, After, Done, Failed };

    Token value();
    Token key();
    Token after();
    Token open(bool object);
    Token close();
    Token literal(std::string_view word, Token token);
    Token scanNumber();
    bool scanString();
    bool escaped(const char* start, const char* p);
    const char* escape(const char* p);
    Token fail(const char* what, const char* where, Fault fault = Fault::Syntax);
    void skipSpace();

    const char* begin_;
    const char* p_;
    const char* end_;
    State state_ = State::Value;
    std::size_t depth_ = 0;
    std::array<bool, kMaxDepth> objects_;  // per open container: an object (else a list)
    std::string_view text_;
    std::string scratch_;
    Number number_;
    Fault fault_ = Fault::None;
    const char* what_ = "";
    const char* where_ = nullptr;
};

}  // namespace quorva::json
