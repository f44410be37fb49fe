#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Tokenizer.h"

namespace quorva::json {

// How member names of the text are matched with declared field names.
enum class NameMatch : std::uint8_t {
    Exact,
    // The exact name first, else the first field equal without regard to
    // ASCII letter case.
    ExactThenCaseInsensitive,
};

struct ReadOptions {
    NameMatch names = NameMatch::ExactThenCaseInsensitive;
};

class Reader;
class Writer;
struct ObjectInfo;

// Type-erased reading and writing of one field type. Each handler gets the
// address of the field's storage; it returns false after reporting a failure
// on the reader.
struct Codec {
    const char* expected;
    bool (*onNull)(void*, Reader&);
    bool (*onBool)(void*, Reader&, bool);
    bool (*onNumber)(void*, Reader&, const Number&);
    bool (*onString)(void*, Reader&, std::string_view);
    bool (*onObject)(void*, Reader&);
    bool (*onArray)(void*, Reader&);
    void (*write)(const void*, Writer&);
};

// The state of one read, driven by the tokenizer's events.
class Reader {
  public:
    Reader(const Codec& root, void* target, const ReadOptions& options);
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Tokenizer events.
    bool null();
    bool boolean(bool v);
    bool number(const Number& n);
    bool string(std::string_view v);
    bool startObject();
    bool key(std::string_view k);
    bool endObject();
    bool startArray();
    bool endArray();
    bool syntaxError(std::string_view what);

    // Called by codecs when a value opens a container.
    bool pushObject(const ObjectInfo& info, void* target);
    bool pushArray(void* target, void* (*append)(void*), const Codec& element);
    bool pushKeyed(void* target, void* (*member)(void*, std::string&), const Codec& element);

    // Report a failure at the current member; they return false.
    bool mismatch(const char* expected, const char* got);
    bool fail(std::string_view what);

    const std::string& error() const { return error_; }

  private:
    struct Frame {
        enum class Kind : std::uint8_t { Object, Array, Keyed, Skip };
        explicit Frame(Kind k) : kind(k) {}
        Kind kind;
        void* target = nullptr;
        const ObjectInfo* info = nullptr;
        const void* field = nullptr;    // Object: the member being read (for messages)
        const void* pending = nullptr;  // Object: the field the next value fills
        std::size_t hint = 0;           // Object: where the next name is looked for first
        const Codec* element = nullptr;
        void* (*append)(void*) = nullptr;
        void* (*member)(void*, std::string&) = nullptr;
        std::string key;        // Keyed: the name of the next value
        std::size_t index = 0;  // Array: elements so far; Skip: depth
    };
    struct Slot {
        const Codec* codec;
        void* target;
    };

    Slot next();
    std::string path() const;

    const Codec& root_;
    void* rootTarget_;
    ReadOptions options_;
    std::vector<Frame> frames_;
    std::string error_;
};

// Appends JSON text to a string.
class Writer {
  public:
    explicit Writer(std::string& out) : out_(out) {}

    void raw(std::string_view s) { out_.append(s); }
    void raw(char c) { out_.push_back(c); }
    void null() { raw("null"); }
    void boolean(bool v) { raw(v ? std::string_view("true") : std::string_view("false")); }
    template <std::integral I>
    void integer(I v) {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr);
    }
    // Shortest form that reads back the same value; ".0" keeps whole values
    // floating; non-finite values are written as null.
    void floating(double v);
    void floating(float v);
    // Quoted and escaped; ill-formed UTF-8 is replaced by U+FFFD.
    void string(std::string_view s);
    void object(const ObjectInfo& info, const void* target);

  private:
    std::string& out_;
};

// Field type traits. Each specialisation provides `expected` (the type's
// name in messages), the event handlers it accepts and `write`.
template <class T>
struct Traits;

template <class T>
inline constexpr Codec codecOf{
    Traits<T>::expected,  &Traits<T>::onNull,   &Traits<T>::onBool,  &Traits<T>::onNumber,
    &Traits<T>::onString, &Traits<T>::onObject, &Traits<T>::onArray, &Traits<T>::write,
};

// Handlers that refuse every event; specialisations hide the ones they take.
template <class Self>
struct Refuse {
    static bool onNull(void*, Reader& r) { return r.mismatch(Self::expected, "null"); }
    static bool onBool(void*, Reader& r, bool) { return r.mismatch(Self::expected, "bool"); }
    static bool onNumber(void*, Reader& r, const Number&) {
        return r.mismatch(Self::expected, "number");
    }
    static bool onString(void*, Reader& r, std::string_view) {
        return r.mismatch(Self::expected, "text");
    }
    static bool onObject(void*, Reader& r) { return r.mismatch(Self::expected, "object"); }
    static bool onArray(void*, Reader& r) { return r.mismatch(Self::expected, "list"); }
};

namespace detail {

std::string numberText(const Number& n);

template <class I>
constexpr const char* integerName() {
    constexpr bool s = std::is_signed_v<I>;
    switch (sizeof(I)) {
        case 1:
            return s ? "i8" : "u8";
        case 2:
            return s ? "i16" : "u16";
        case 4:
            return s ? "i32" : "u32";
        default:
            return s ? "i64" : "u64";
    }
}

template <class I>
bool toInteger(const Number& n, I& out) {
    switch (n.kind) {
        case Number::Kind::Signed:
            if (!std::in_range<I>(n.i)) {
                return false;
            }
            out = static_cast<I>(n.i);
            return true;
        case Number::Kind::Unsigned:
            if (!std::in_range<I>(n.u)) {
                return false;
            }
            out = static_cast<I>(n.u);
            return true;
        case Number::Kind::Float: {
            // Whole values only, within [min, max + 1).
            constexpr double low = static_cast<double>(std::numeric_limits<I>::min());
            constexpr double high = std::is_signed_v<I>
                                        ? -static_cast<double>(std::numeric_limits<I>::min())
                                        : static_cast<double>(std::numeric_limits<I>::max()) + 1.0;
            if (!(n.d >= low && n.d < high) || std::trunc(n.d) != n.d) {
                return false;
            }
            out = static_cast<I>(n.d);
            return true;
        }
    }
    return false;
}

template <class I>
bool readInteger(I& out, Reader& r, const Number& n) {
    if (toInteger(n, out)) {
        return true;
    }
    return r.fail(numberText(n) + " is out of range for " + integerName<I>());
}

}  // namespace detail

template <>
struct Traits<bool> : Refuse<Traits<bool>> {
    static constexpr const char* expected = "bool";
    static bool onBool(void* t, Reader&, bool v) {
        *static_cast<bool*>(t) = v;
        return true;
    }
    static void write(const void* t, Writer& w) { w.boolean(*static_cast<const bool*>(t)); }
};

template <std::integral I>
struct Traits<I> : Refuse<Traits<I>> {
    static constexpr const char* expected = detail::integerName<I>();
    static bool onNumber(void* t, Reader& r, const Number& n) {
        return detail::readInteger(*static_cast<I*>(t), r, n);
    }
    static void write(const void* t, Writer& w) { w.integer(*static_cast<const I*>(t)); }
};

// Enumerations travel as their numbers; a number that names no member is
// kept as it is.
template <class E>
requires std::is_enum_v<E>
struct Traits<E> : Refuse<Traits<E>> {
    using U = std::underlying_type_t<E>;
    static constexpr const char* expected = detail::integerName<U>();
    static bool onNumber(void* t, Reader& r, const Number& n) {
        U v{};
        if (!detail::readInteger(v, r, n)) {
            return false;
        }
        *static_cast<E*>(t) = static_cast<E>(v);
        return true;
    }
    static void write(const void* t, Writer& w) {
        w.integer(static_cast<U>(*static_cast<const E*>(t)));
    }
};

template <std::floating_point F>
struct Traits<F> : Refuse<Traits<F>> {
    static constexpr const char* expected = sizeof(F) == 4 ? "f32" : "f64";
    static bool onNumber(void* t, Reader& r, const Number& n) {
        const double v = n.kind == Number::Kind::Float      ? n.d
                         : n.kind == Number::Kind::Unsigned ? static_cast<double>(n.u)
                                                            : static_cast<double>(n.i);
        if (std::abs(v) > static_cast<double>(std::numeric_limits<F>::max())) {
            return r.fail(detail::numberText(n) + " is out of range for " + expected);
        }
        *static_cast<F*>(t) = static_cast<F>(v);
        return true;
    }
    static void write(const void* t, Writer& w) { w.floating(*static_cast<const F*>(t)); }
};

template <>
struct Traits<std::string> : Refuse<Traits<std::string>> {
    static constexpr const char* expected = "text";
    static bool onString(void* t, Reader&, std::string_view v) {
        static_cast<std::string*>(t)->assign(v);
        return true;
    }
    static void write(const void* t, Writer& w) { w.string(*static_cast<const std::string*>(t)); }
};

template <>
struct Traits<DateTime> : Refuse<Traits<DateTime>> {
    static constexpr const char* expected = "date-time";
    static bool onString(void* t, Reader& r, std::string_view v) {
        auto parsed = DateTime::parse(v);
        if (!parsed) {
            return r.fail("'" + std::string(v) + "' is not an ISO 8601 date-time");
        }
        *static_cast<DateTime*>(t) = std::move(*parsed);
        return true;
    }
    static void write(const void* t, Writer& w) {
        w.string(static_cast<const DateTime*>(t)->text());
    }
};

// None is written and read as null; any other value fills a fresh X.
template <class X>
struct Traits<std::optional<X>> {
    using O = std::optional<X>;
    static constexpr const char* expected = Traits<X>::expected;
    static X& fresh(void* t) { return static_cast<O*>(t)->emplace(); }
    static bool onNull(void* t, Reader&) {
        static_cast<O*>(t)->reset();
        return true;
    }
    static bool onBool(void* t, Reader& r, bool v) { return Traits<X>::onBool(&fresh(t), r, v); }
    static bool onNumber(void* t, Reader& r, const Number& n) {
        return Traits<X>::onNumber(&fresh(t), r, n);
    }
    static bool onString(void* t, Reader& r, std::string_view v) {
        return Traits<X>::onString(&fresh(t), r, v);
    }
    static bool onObject(void* t, Reader& r) { return Traits<X>::onObject(&fresh(t), r); }
    static bool onArray(void* t, Reader& r) { return Traits<X>::onArray(&fresh(t), r); }
    static void write(const void* t, Writer& w) {
        const auto& o = *static_cast<const O*>(t);
        if (o) {
            Traits<X>::write(&*o, w);
        } else {
            w.null();
        }
    }
};

template <class X>
struct Traits<std::vector<X>> : Refuse<Traits<std::vector<X>>> {
    static_assert(!std::is_same_v<X, bool>, "a list of bools has no addressable elements");
    using V = std::vector<X>;
    static constexpr const char* expected = "list";
    static void* append(void* t) { return &static_cast<V*>(t)->emplace_back(); }
    static bool onArray(void* t, Reader& r) {
        static_cast<V*>(t)->clear();
        return r.pushArray(t, &append, codecOf<X>);
    }
    static void write(const void* t, Writer& w) {
        w.raw('[');
        bool first = true;
        for (const X& e : *static_cast<const V*>(t)) {
            if (!first) {
                w.raw(',');
            }
            first = false;
            Traits<X>::write(&e, w);
        }
        w.raw(']');
    }
};

}  // namespace quorva::json
