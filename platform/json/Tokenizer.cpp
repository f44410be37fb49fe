/*
 * Turns one JSON text into tokens on demand, without building a tree. Each next() skips white
 * space and dispatches on state_, which records what the grammar allows at p_; the scanner it
 * reaches moves p_ past the token and sets the state for the following call. objects_ and depth_
 * form a stack of open containers, which decides what may follow a finished value. Strings and
 * numbers leave their result in text_ and number_. A fault goes through fail(), and error() works
 * out its position later from the input, so the text must outlive the tokenizer.
 */
#include "platform/json/Tokenizer.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/json/Utf8.h"

namespace quorva::json {
namespace {

// Bytes a string may hold as they are: printable ASCII but the quote and
// the backslash.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> t{};
    // The loop runs through 0x7F, so DEL counts as plain, as it does in plain8(); bytes from 0x80
    // up stay false and go to the UTF-8 check.
    for (int c = 0x20; c < 0x80; ++c) {
        t[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    }
    return t;
}();

bool plain(char c) {
    return kPlain[static_cast<unsigned char>(c)];
}

// Whether all eight bytes at p are plain (a word at a time).
bool plain8(const char* p) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHigh = 0x8080808080808080;
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    // Non-zero exactly when some byte of x is zero: taking 1 from 0x00 borrows into its high bit,
    // and ~x drops bytes whose high bit was already set. XOR with a repeated character turns that
    // character into 0x00, so a quote is found as 0x22 ^ 0x22.
    const auto zeroByte = [](std::uint64_t x) { return (x - kOnes) & ~x & kHigh; };
    // The third term finds bytes below 0x20 by the same borrow, the fourth those from 0x80 up. A
    // borrow may also mark the byte above a real hit, which does not change the yes-or-no answer.
    const std::uint64_t special = zeroByte(w ^ (kOnes * '"')) | zeroByte(w ^ (kOnes * '\\')) |
                                  ((w - kOnes * 0x20) & ~w & kHigh) | (w & kHigh);
    return special == 0;
}

// Moves p past the plain bytes that follow it.
const char* skipPlain(const char* p, const char* end) {
    // The length test comes first because plain8() reads eight bytes; the byte loop then finds the
    // exact stop within a word or the short tail.
    while (end - p >= 8 && plain8(p)) {
        p += 8;
    }
    while (p != end && plain(*p)) {
        ++p;
    }
    return p;
}

bool digit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The four hex digits at p, or -1.
long hex4(const char* p, const char* end) {
    if (end - p < 4) {
        return -1;
    }
    long v = 0;
    for (int k = 0; k < 4; ++k) {
        const int h = hexValue(p[k]);
        if (h < 0) {
            return -1;
        }
        v = v * 16 + h;
    }
    return v;
}

// Each continuation byte carries six bits: 0x20AC becomes E2 82 AC. escape() keeps lone surrogates
// away from here, so the output stays well-formed.
void appendUtf8(std::string& out, unsigned long cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// For a well-formed number whose double is out of range: whether it is at
// least 1 in magnitude (too large) rather than below the smallest double.
bool tooLarge(const char* p, const char* end) {
    if (*p == '-') {
        ++p;
    }
    const char* integer = p;
    while (p != end && digit(*p)) {
        ++p;
    }
    // One less than the count of integer digits, 2 for 123.4. For 0.001 it is replaced below by
    // -3, as two zeros follow the point.
    long lead =
        static_cast<long>(p - integer) - 1;  // decimal exponent of the first significant digit
    if (p != end && *p == '.') {
        const char* fraction = ++p;
        while (p != end && *p == '0') {
            ++p;
        }
        if (*integer == '0') {
            lead = -static_cast<long>(p - fraction) - 1;
        }
        while (p != end && digit(*p)) {
            ++p;
        }
    }
    long exponent = 0;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negative = *p == '-';
        if (*p == '-' || *p == '+') {
            ++p;
        }
        for (; p != end && digit(*p); ++p) {
            // Stops growing once past a million, so a long run of exponent digits cannot overflow.
            if (exponent < 1'000'000) {
                exponent = exponent * 10 + (*p - '0');
            }
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    // 1e400 gives 0 + 400 and is too large; 0.001e-400 gives -3 - 400 and is too small.
    return lead + exponent >= 0;
}

}  // namespace

Tokenizer::Tokenizer(std::string_view text)
    : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {
    // begin_ stays in front of the mark, so error() counts its three bytes in the columns of the
    // first line.
    if (text.starts_with("\xEF\xBB\xBF")) {
        p_ += 3;
    }
}

void Tokenizer::skipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) {
        ++p_;
    }
}

Tokenizer::Token Tokenizer::next() {
    skipSpace();
    switch (state_) {
        case State::Value:
            return value();
        // Right after '[' a ']' may close the empty list. After a comma, after() goes straight to
        // value(), which refuses ']', so [] passes and [1,] fails. FirstKey does the same for
        // objects.
        case State::FirstValue:
            if (p_ != end_ && *p_ == ']') {
                return close();
            }
            return value();
        case State::FirstKey:
            if (p_ != end_ && *p_ == '}') {
                return close();
            }
            return key();
        case State::Key:
            return key();
        case State::After:
            return after();
        case State::Done:
            return Token::End;
        case State::Failed:
            break;
    }
    return Token::Error;
}

Tokenizer::Token Tokenizer::value() {
    if (p_ == end_) {
        return fail("unexpected end of text", p_);
    }
    switch (*p_) {
        case '{':
            return open(true);
        case '[':
            return open(false);
        case '"':
            ++p_;
            if (!scanString()) {
                return Token::Error;
            }
            state_ = State::After;
            return Token::String;
        case 't':
            return literal("true", Token::True);
        case 'f':
            return literal("false", Token::False);
        case 'n':
            return literal("null", Token::Null);
        default:
            if (*p_ == '-' || digit(*p_)) {
                return scanNumber();
            }
            return fail("expected a value", p_);
    }
}

Tokenizer::Token Tokenizer::key() {
    if (p_ == end_) {
        return fail("unexpected end of text", p_);
    }
    if (*p_ != '"') {
        return fail("expected a member name", p_);
    }
    ++p_;
    if (!scanString()) {
        return Token::Error;
    }
    // Skipping the space before the colon leaves text_ alone, so the name is still there for the
    // caller.
    skipSpace();
    if (p_ == end_ || *p_ != ':') {
        return fail(p_ == end_ ? "unexpected end of text" : "expected ':'", p_);
    }
    ++p_;
    state_ = State::Value;
    return Token::Key;
}

Tokenizer::Token Tokenizer::after() {
    // With no container open the top-level value is complete, and nothing but the end of the text
    // may follow.
    if (depth_ == 0) {
        if (p_ != end_) {
            return fail("text after the value", p_);
        }
        state_ = State::Done;
        return Token::End;
    }
    if (p_ == end_) {
        return fail("unexpected end of text", p_);
    }
    const bool object = objects_[depth_ - 1];
    if (*p_ == ',') {
        // The comma is no token of its own: the same call goes on to return what follows it.
        ++p_;
        skipSpace();
        if (object) {
            return key();
        }
        return value();
    }
    if (*p_ == (object ? '}' : ']')) {
        return close();
    }
    return fail(object ? "expected ',' or '}'" : "expected ',' or ']'", p_);
}

Tokenizer::Token Tokenizer::open(bool object) {
    // Checked before the write, since objects_ has kMaxDepth entries: level 256 goes in at index
    // 255, and one more is refused.
    if (depth_ == kMaxDepth) {
        return fail("nested deeper than 256 levels", p_, Fault::TooDeep);
    }
    objects_[depth_++] = object;
    ++p_;
    state_ = object ? State::FirstKey : State::FirstValue;
    return object ? Token::StartObject : Token::StartArray;
}

// Pops the innermost container. Callers come here with one open, so depth_ is at least 1; state
// After then treats the container as a finished value of its parent.
Tokenizer::Token Tokenizer::close() {
    ++p_;
    state_ = State::After;
    return objects_[--depth_] ? Token::EndObject : Token::EndArray;
}

Tokenizer::Token Tokenizer::literal(std::string_view word, Token token) {
    // The length is compared first so that memcmp stays inside the text. Letters that run on, as
    // in nullx, pass here and fail in after() on the next call.
    if (static_cast<std::size_t>(end_ - p_) < word.size() ||
        std::memcmp(p_, word.data(), word.size()) != 0) {
        return fail("expected a value", p_);
    }
    p_ += word.size();
    state_ = State::After;
    return token;
}

Tokenizer::Token Tokenizer::scanNumber() {
    const char* start = p_;
    const char* p = p_;
    const bool negative = *p == '-';
    if (negative) {
        ++p;
    }
    if (p == end_ || !digit(*p)) {
        return fail(p == end_ ? "unexpected end of text" : "expected a digit", p);
    }
    // The largest value that can take any further digit, and the last digit it can take:
    // 18446744073709551615 stays exact, 18446744073709551616 does not. magnitude may wrap after
    // that, but its value is no longer used.
    constexpr std::uint64_t kTenth = std::numeric_limits<std::uint64_t>::max() / 10;
    constexpr unsigned kLast = std::numeric_limits<std::uint64_t>::max() % 10;
    std::uint64_t magnitude = 0;
    bool exact = true;  // an integer that fits 64 bits so far
    if (*p == '0') {
        ++p;
        if (p != end_ && digit(*p)) {
            return fail("leading zero in a number", start);
        }
    } else {
        for (; p != end_ && digit(*p); ++p) {
            const auto d = static_cast<unsigned>(*p - '0');
            if (magnitude > kTenth || (magnitude == kTenth && d > kLast)) {
                exact = false;
            }
            magnitude = magnitude * 10 + d;
        }
    }
    if (p != end_ && *p == '.') {
        ++p;
        if (p == end_ || !digit(*p)) {
            return fail(p == end_ ? "unexpected end of text" : "expected a digit", p);
        }
        while (p != end_ && digit(*p)) {
            ++p;
        }
        // A fraction or an exponent makes a Float even of a whole value, such as 1.0 or 1e2.
        exact = false;
    }
    if (p != end_ && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end_ && (*p == '+' || *p == '-')) {
            ++p;
        }
        if (p == end_ || !digit(*p)) {
            return fail(p == end_ ? "unexpected end of text" : "expected a digit", p);
        }
        while (p != end_ && digit(*p)) {
            ++p;
        }
        exact = false;
    }
    constexpr std::uint64_t kMinMagnitude = std::uint64_t{1} << 63;
    if (exact && !negative) {
        number_.kind = Number::Kind::Unsigned;
        number_.u = magnitude;
    } else if (exact && magnitude <= kMinMagnitude) {
        number_.kind = Number::Kind::Signed;
        // -9223372036854775808 has no positive counterpart in int64_t, so casting and negating it
        // would overflow; it is mapped directly. A plain -0 becomes a Signed 0.
        number_.i = magnitude == kMinMagnitude ? std::numeric_limits<std::int64_t>::min()
                                               : -static_cast<std::int64_t>(magnitude);
    } else {
        double d = 0;
        const auto r = std::from_chars(start, p, d);
        // from_chars reports overflow and underflow alike and leaves d unset, so tooLarge() tells
        // them apart: 1e400 fails, -1e-400 becomes -0.0.
        if (r.ec == std::errc::result_out_of_range) {
            if (tooLarge(start, p)) {
                return fail("number out of range", start);
            }
            d = negative ? -0.0 : 0.0;
        } else if (r.ec != std::errc{} || r.ptr != p) {
            return fail("malformed number", start);
        }
        number_.kind = Number::Kind::Float;
        number_.d = d;
    }
    p_ = p;
    state_ = State::After;
    return Token::Number;
}

// Reads a string whose opening quote has been taken.
bool Tokenizer::scanString() {
    const char* start = p_;
    const char* p = p_;
    for (;;) {
        p = skipPlain(p, end_);
        if (p == end_) {
            fail("unexpected end of text", p);
            return false;
        }
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') {
            text_ = std::string_view(start, static_cast<std::size_t>(p - start));
            p_ = p + 1;
            return true;
        }
        if (c == '\\') {
            return escaped(start, p);
        }
        if (c < 0x20) {
            fail("control character in a string", p);
            return false;
        }
        const std::size_t n = utf8::sequenceLength(p, end_);
        if (n == 0) {
            fail("ill-formed UTF-8 in a string", p);
            return false;
        }
        p += n;
    }
}

// The rest of a string from its first escape at p, unescaped into scratch_.
bool Tokenizer::escaped(const char* start, const char* p) {
    // The prefix has been checked, so it is copied as it stands. p is on the backslash, so the
    // first round of the loop goes straight to escape().
    scratch_.assign(start, p);
    for (;;) {
        const char* run = p;
        p = skipPlain(p, end_);
        scratch_.append(run, p);
        if (p == end_) {
            fail("unexpected end of text", p);
            return false;
        }
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') {
            // Taken after the last append, since an append may move the buffer and leave an
            // earlier view dangling.
            text_ = scratch_;
            p_ = p + 1;
            return true;
        }
        if (c == '\\') {
            p = escape(p);
            if (!p) {
                return false;
            }
            continue;
        }
        if (c < 0x20) {
            fail("control character in a string", p);
            return false;
        }
        const std::size_t n = utf8::sequenceLength(p, end_);
        if (n == 0) {
            fail("ill-formed UTF-8 in a string", p);
            return false;
        }
        scratch_.append(p, n);
        p += n;
    }
}

// Appends the escape at p (a backslash) to scratch_; returns what follows
// it, or null after a fault.
const char* Tokenizer::escape(const char* p) {
    if (end_ - p < 2) {
        fail("unexpected end of text", end_);
        return nullptr;
    }
    // Stays 0 for the u case, which is handled below the switch; no short escape stands for a zero
    // byte.
    char simple = 0;
    switch (p[1]) {
        case '"':
        case '\\':
        case '/':
            simple = p[1];
            break;
        case 'b':
            simple = '\b';
            break;
        case 'f':
            simple = '\f';
            break;
        case 'n':
            simple = '\n';
            break;
        case 'r':
            simple = '\r';
            break;
        case 't':
            simple = '\t';
            break;
        case 'u':
            break;
        default:
            fail("invalid escape", p);
            return nullptr;
    }
    if (simple != 0) {
        scratch_.push_back(simple);
        return p + 2;
    }
    const long unit = hex4(p + 2, end_);
    if (unit < 0) {
        fail("invalid \\u escape", p);
        return nullptr;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
        fail("low surrogate without a high one", p);
        return nullptr;
    }
    if (unit < 0xD800 || unit > 0xDBFF) {
        appendUtf8(scratch_, static_cast<unsigned long>(unit));
        return p + 6;
    }
    // The length test guards p[6] and p[7]; hex4() checks the room for its digits itself. A
    // missing or malformed second half gives -1, which fails the range test below.
    const long low = end_ - p >= 8 && p[6] == '\\' && p[7] == 'u' ? hex4(p + 8, end_) : -1;
    if (low < 0xDC00 || low > 0xDFFF) {
        fail("high surrogate without a low one", p);
        return nullptr;
    }
    // Each half carries ten bits: D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600.
    appendUtf8(scratch_, 0x10000 + ((static_cast<unsigned long>(unit) - 0xD800) << 10) +
                             (static_cast<unsigned long>(low) - 0xDC00));
    return p + 12;
}

// Returns Error so that callers can pass it on in one statement. The pointer in what is kept, not
// its text, so callers pass string literals.
Tokenizer::Token Tokenizer::fail(const char* what, const char* where, Fault fault) {
    state_ = State::Failed;
    fault_ = fault;
    what_ = what;
    where_ = where;
    return Token::Error;
}

std::string Tokenizer::error() const {
    if (fault_ == Fault::None) {
        return {};
    }
    std::size_t line = 1;
    const char* lineStart = begin_;
    // Lines are counted here, on request, so scanning does not pay for it. Columns count bytes,
    // not characters; where_ may be the end of the text, which is not read.
    for (const char* p = begin_; p != where_; ++p) {
        if (*p == '\n') {
            ++line;
            lineStart = p + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(where_ - lineStart + 1) +
           ": " + what_;
}

}  // namespace quorva::json
