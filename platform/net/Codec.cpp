/*
 * Turns requests, responses and events into a compact big-endian byte form and back. Encoding runs
 * the same write templates twice, first with a Sizer that counts and applies the caps, then with a
 * Filler that stores into a buffer of that size. Decoding runs a Reader over the input, checks the
 * remaining length before each read and keeps the first reason for failure. Callers with their own
 * buffer must ask for the size first, then encode the same unchanged message into exactly that
 * many bytes. Both directions share the tags, the caps and the depth count, so a change to one
 * needs the same change in the other.
 */
#include "platform/net/Codec.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <type_traits>

namespace quorva::net {
namespace {

// These numbers are the wire format. writeValue() emits ValueType numbers while the Reader
// switches on Tag, so both enums must keep the same order; the assertion below compares only their
// last entries.
enum class Tag : std::uint8_t {
    Null = 0,
    Bool = 1,
    U8 = 2,
    I16 = 3,
    I32 = 4,
    I64 = 5,
    F32 = 6,
    F64 = 7,
    Text = 8,
    Bytes = 9,
    Array = 10,
    Table = 11,
};
// Must move along with a new last tag, or the Reader refuses it as unknown.
constexpr std::uint8_t kLastTag = 11;

static_assert(static_cast<int>(Tag::Table) == static_cast<int>(ValueType::Table));

// --- writing -----------------------------------------------------------------

// The same code writes through two writers: a Sizer counts the bytes and
// checks every cap, then a Filler stores them, with no further checks, into
// room of exactly that size.
class Sizer {
  public:
    void u8(std::uint8_t) { ++size_; }
    template <class T>
    void be(T) {
        size_ += sizeof(T);
    }
    void raw(const void*, std::size_t n) { size_ += n; }
    std::size_t size() const { return size_; }
    // Lets the table and array loops stop soon after the cap is passed instead of walking the rest
    // of a huge value.
    bool overLimit() const { return size_ > Limits::kMaxMessageBytes; }

  private:
    std::size_t size_ = 0;
};

class Filler {
  public:
    explicit Filler(std::uint8_t* out) : p_(out) {}

    void u8(std::uint8_t v) { *p_++ = v; }
    template <class T>
    void be(T v) {
        using U = std::make_unsigned_t<T>;
        // The unsigned copy keeps sign bits out of the shifts. An int16 of -2 becomes 0xFFFE:
        // shift 8 stores FF, then shift 0 stores FE.
        auto u = static_cast<U>(v);
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            p_[i] = static_cast<std::uint8_t>(u >> (8 * (sizeof(U) - 1 - i)));
        }
        p_ += sizeof(U);
    }
    void raw(const void* data, std::size_t n) {
        // An empty vector may return a null data(), which memcpy must not be given even for zero
        // bytes.
        if (n != 0) {
            std::memcpy(p_, data, n);
            p_ += n;
        }
    }
    const std::uint8_t* end() const { return p_; }
    // The Sizer checked every cap before.
    bool overLimit() const { return false; }

  private:
    std::uint8_t* p_;
};

// A 32-bit length and then the bytes: "hi" becomes 00 00 00 02 68 69. The cap is checked first, so
// the cast cannot lose bits.
template <class W>
bool writeBlob(W& w, const void* data, std::size_t n) {
    if (n > Limits::kMaxTextBytes) {
        return false;
    }
    w.be(static_cast<std::uint32_t>(n));
    w.raw(data, n);
    return true;
}

template <class W>
bool writeValue(W& w, const Value& v, std::size_t depth);

template <class W>
bool writeTable(W& w, const ParameterTable& t, std::size_t depth) {
    // The outermost table has depth 0 and each table or array inside adds one, so with kMaxDepth 8
    // the ninth nested level is refused.
    if (depth > Limits::kMaxDepth) {
        return false;
    }
    w.be(static_cast<std::uint16_t>(t.size()));
    // The Reader accepts only strictly ascending keys, so the order in which t is walked is part
    // of the format.
    for (const auto& [key, v] : t) {
        w.u8(key);
        if (!writeValue(w, v, depth) || w.overLimit()) {
            return false;
        }
    }
    return true;
}

// One tag byte, then the payload: an I32 of 5 is 04 00 00 00 05, and a Null is the tag alone. Each
// array element carries its own tag, so an array may mix types.
template <class W>
bool writeValue(W& w, const Value& v, std::size_t depth) {
    w.u8(static_cast<std::uint8_t>(v.type()));
    switch (v.type()) {
        case ValueType::Null:
            return true;
        case ValueType::Bool:
            w.u8(*v.get<bool>() ? 1 : 0);
            return true;
        case ValueType::U8:
            w.u8(*v.get<std::uint8_t>());
            return true;
        case ValueType::I16:
            w.be(*v.get<std::int16_t>());
            return true;
        case ValueType::I32:
            w.be(*v.get<std::int32_t>());
            return true;
        case ValueType::I64:
            w.be(*v.get<std::int64_t>());
            return true;
        case ValueType::F32:
            // Sends the bit pattern, not a converted number, so 1.0f travels as 3F 80 00 00 and a
            // negative zero keeps its sign.
            w.be(std::bit_cast<std::uint32_t>(*v.get<float>()));
            return true;
        case ValueType::F64:
            w.be(std::bit_cast<std::uint64_t>(*v.get<double>()));
            return true;
        case ValueType::Text: {
            const auto& s = *v.get<std::string>();
            return writeBlob(w, s.data(), s.size());
        }
        case ValueType::Bytes: {
            const auto& b = *v.get<Bytes>();
            return writeBlob(w, b.data(), b.size());
        }
        case ValueType::Array: {
            const auto& a = *v.get<ValueArray>();
            // The depth test comes before the elements, so even an empty array is refused one
            // level too deep.
            if (depth + 1 > Limits::kMaxDepth || a.size() > Limits::kMaxElements) {
                return false;
            }
            w.be(static_cast<std::uint32_t>(a.size()));
            for (const auto& e : a) {
                if (!writeValue(w, e, depth + 1) || w.overLimit()) {
                    return false;
                }
            }
            return true;
        }
        case ValueType::Table:
            return writeTable(w, *v.table(), depth + 1);
    }
    return false;
}

// Borrows the table instead of copying it into an OperationRequest; it must not outlive the
// parameters it refers to.
struct RequestRef {
    std::uint8_t code;
    const ParameterTable& parameters;
};

template <class W>
bool writeMessage(W& w, const RequestRef& m) {
    w.u8(static_cast<std::uint8_t>(MessageKind::Request));
    w.u8(m.code);
    return writeTable(w, m.parameters, 0);
}

template <class W>
bool writeMessage(W& w, const OperationResponse& m) {
    w.u8(static_cast<std::uint8_t>(MessageKind::Response));
    w.u8(m.code);
    w.be(m.returnCode);
    // The tag keeps a missing message apart from an empty one: missing is the single byte 00,
    // empty is 08 00 00 00 00.
    if (m.debugMessage) {
        w.u8(static_cast<std::uint8_t>(Tag::Text));
        if (!writeBlob(w, m.debugMessage->data(), m.debugMessage->size())) {
            return false;
        }
    } else {
        w.u8(static_cast<std::uint8_t>(Tag::Null));
    }
    // Without a parameter table the message cannot be encoded; sizeOf() then gives none and
    // nothing is written.
    return m.parameters && writeTable(w, *m.parameters, 0);
}

template <class W>
bool writeMessage(W& w, const EventData& m) {
    w.u8(static_cast<std::uint8_t>(MessageKind::Event));
    w.u8(m.code);
    return m.parameters && writeTable(w, *m.parameters, 0);
}

template <class M>
std::optional<std::size_t> sizeOf(const M& m) {
    Sizer s;
    if (!writeMessage(s, m) || s.size() > Limits::kMaxMessageBytes) {
        return std::nullopt;
    }
    return s.size();
}

// Ignores the result of writeMessage() because sizeOf() has already accepted this message. The
// Filler has no bounds check, and the assertion runs only after the bytes are stored and only in
// builds that keep assertions.
template <class M>
void fill(const M& m, std::span<std::uint8_t> out) {
    Filler f(out.data());
    writeMessage(f, m);
    assert(f.end() == out.data() + out.size());
}

template <class M>
bool append(const M& m, Bytes& out) {
    const auto size = sizeOf(m);
    if (!size) {
        return false;
    }
    // The size is known before out is touched, which is why a refused message leaves it unchanged.
    // The pointer is taken after resize(), since growing may move the buffer.
    const auto start = out.size();
    out.resize(start + *size);
    fill(m, std::span<std::uint8_t>(out.data() + start, *size));
    return true;
}

// --- reading -----------------------------------------------------------------

}  // namespace

// Decoded values are built where they end up: in their table's node, with
// texts copied once from the buffer.
struct CodecAccess {
    static auto& of(Value& v) { return v.v_; }
    static auto& of(ParameterTable& t) { return t.entries_; }
};

namespace {

// Reads compare against left() before they advance, so pos_ never passes the end and left() cannot
// wrap. Neither the input nor the error string is copied; both must outlive the Reader.
class Reader {
  public:
    Reader(std::span<const std::uint8_t> in, std::string& error) : in_(in), error_(error) {}

    bool fail(const char* why) {
        // The first reason stays, so an outer level cannot overwrite the cause found deeper down.
        if (error_.empty()) {
            error_ = why;
        }
        return false;
    }
    std::size_t left() const { return in_.size() - pos_; }
    bool atEnd() const { return pos_ == in_.size(); }

    bool u8(std::uint8_t& v) {
        if (left() < 1) {
            return fail("truncated");
        }
        v = in_[pos_++];
        return true;
    }
    template <class T>
    bool be(T& v) {
        using U = std::make_unsigned_t<T>;
        if (left() < sizeof(U)) {
            return fail("truncated");
        }
        U u = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            u = static_cast<U>((u << 8) | in_[pos_ + i]);
        }
        pos_ += sizeof(U);
        // Going through the unsigned type restores the sign: FF FE builds 0xFFFE, which becomes -2
        // as an int16.
        v = static_cast<T>(u);
        return true;
    }
    // The bytes of one length-prefixed text or byte string, left in the buffer.
    bool blob(std::span<const std::uint8_t>& out) {
        std::uint32_t n = 0;
        if (!be(n)) {
            return false;
        }
        if (n > Limits::kMaxTextBytes) {
            return fail("text too long");
        }
        // Compares n with what is left rather than adding it to pos_, so a large length cannot
        // overflow the check.
        if (n > left()) {
            return fail("truncated");
        }
        out = in_.subspan(pos_, n);
        pos_ += n;
        return true;
    }

    bool value(Value& out, std::size_t depth);
    bool table(ParameterTable& out, std::size_t depth);

  private:
    template <class T>
    bool scalar(Value& out) {
        T v{};
        if (!be(v)) {
            return false;
        }
        CodecAccess::of(out).emplace<T>(v);
        return true;
    }
    template <class T, class Bits>
    bool floating(Value& out) {
        Bits bits{};
        if (!be(bits)) {
            return false;
        }
        CodecAccess::of(out).emplace<T>(std::bit_cast<T>(bits));
        return true;
    }
    bool array(Value& out, std::size_t depth);

    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
    std::string& error_;
};

bool Reader::table(ParameterTable& out, std::size_t depth) {
    if (depth > Limits::kMaxDepth) {
        return fail("nested too deeply");
    }
    std::uint16_t n = 0;
    if (!be(n)) {
        return false;
    }
    // Keys are single bytes, so more than 256 entries could not all differ.
    if (n > 256) {
        return fail("too many keys");
    }
    auto& entries = CodecAccess::of(out);
    // An entry takes at least two bytes, its key and its tag, so the claimed count is trusted only
    // as far as the input could hold it: 256 claimed with 10 bytes left reserves 5.
    entries.reserve(entries.size() + std::min<std::size_t>(n, left() / 2));
    // Starts below the smallest key so that 0 can come first. Since an equal key is refused too, a
    // table read here holds no duplicates.
    int previous = -1;
    for (std::uint16_t i = 0; i < n; ++i) {
        std::uint8_t key = 0;
        if (!u8(key)) {
            return false;
        }
        if (key <= previous) {
            return fail("keys out of order");
        }
        previous = key;
        // Keys ascend, so each one goes at the end.
        auto& entry = entries.emplace_back(key, Value());
        // The reference stays valid because value() fills this entry and adds nothing to the
        // surrounding table.
        if (!value(entry.second, depth)) {
            return false;
        }
    }
    return true;
}

bool Reader::array(Value& out, std::size_t depth) {
    if (depth + 1 > Limits::kMaxDepth) {
        return fail("nested too deeply");
    }
    std::uint32_t n = 0;
    if (!be(n)) {
        return false;
    }
    if (n > Limits::kMaxElements) {
        return fail("too many elements");
    }
    // The smallest element is a lone Null tag, so a count above the bytes left cannot be met.
    // Checking before resize() means 4000 elements claimed in 20 bytes fail without an allocation.
    if (n > left()) {
        return fail("truncated");
    }
    auto& a = CodecAccess::of(out).emplace<ValueArray>();
    a.resize(n);
    for (auto& e : a) {
        if (!value(e, depth + 1)) {
            return false;
        }
    }
    return true;
}

// Builds the value directly in out, so a failure can leave it half filled; decode() then discards
// the whole message. Depth goes to array() unchanged because that adds its own level, while a
// table is passed depth + 1.
bool Reader::value(Value& out, std::size_t depth) {
    std::uint8_t tag = 0;
    if (!u8(tag)) {
        return false;
    }
    if (tag > kLastTag) {
        return fail("unknown tag");
    }
    auto& v = CodecAccess::of(out);
    switch (static_cast<Tag>(tag)) {
        case Tag::Null:
            v.emplace<std::monostate>();
            return true;
        case Tag::Bool: {
            std::uint8_t b = 0;
            if (!u8(b)) {
                return false;
            }
            // Only 0 and 1 pass, so each bool has a single encoding.
            if (b > 1) {
                return fail("bad bool");
            }
            v.emplace<bool>(b == 1);
            return true;
        }
        case Tag::U8: {
            std::uint8_t b = 0;
            if (!u8(b)) {
                return false;
            }
            v.emplace<std::uint8_t>(b);
            return true;
        }
        case Tag::I16:
            return scalar<std::int16_t>(out);
        case Tag::I32:
            return scalar<std::int32_t>(out);
        case Tag::I64:
            return scalar<std::int64_t>(out);
        case Tag::F32:
            return floating<float, std::uint32_t>(out);
        case Tag::F64:
            return floating<double, std::uint64_t>(out);
        case Tag::Text: {
            std::span<const std::uint8_t> b;
            if (!blob(b)) {
                return false;
            }
            v.emplace<std::string>(reinterpret_cast<const char*>(b.data()), b.size());
            return true;
        }
        case Tag::Bytes: {
            std::span<const std::uint8_t> b;
            if (!blob(b)) {
                return false;
            }
            v.emplace<Bytes>(b.begin(), b.end());
            return true;
        }
        case Tag::Array:
            return array(out, depth);
        case Tag::Table: {
            // The table is filled while still mutable and becomes shared and const only once it
            // has been read completely.
            auto t = std::make_shared<ParameterTable>();
            if (!table(*t, depth + 1)) {
                return false;
            }
            v.emplace<std::shared_ptr<const ParameterTable>>(std::move(t));
            return true;
        }
    }
    return fail("unknown tag");
}

}  // namespace

bool encodeRequest(std::uint8_t code, const ParameterTable& parameters, Bytes& out) {
    return append(RequestRef{code, parameters}, out);
}

bool encode(const OperationRequest& m, Bytes& out) {
    return encodeRequest(m.code, m.parameters, out);
}

bool encode(const OperationResponse& m, Bytes& out) {
    return append(m, out);
}

bool encode(const EventData& m, Bytes& out) {
    return append(m, out);
}

bool encode(const Message& message, Bytes& out) {
    // Picks the overload for the held type. A new Message alternative needs its own overload,
    // since otherwise it would convert back to Message and this function would call itself.
    return std::visit([&](const auto& m) { return encode(m, out); }, message);
}

std::optional<std::size_t> encodedRequestSize(std::uint8_t code, const ParameterTable& parameters) {
    return sizeOf(RequestRef{code, parameters});
}

std::optional<std::size_t> encodedSize(const OperationResponse& message) {
    return sizeOf(message);
}

std::optional<std::size_t> encodedSize(const EventData& message) {
    return sizeOf(message);
}

// Expects out to have exactly the size encodedRequestSize() gave for the same code and parameters;
// the two encodeTo() functions depend on encodedSize() in the same way.
void encodeRequestTo(std::uint8_t code, const ParameterTable& parameters,
                     std::span<std::uint8_t> out) {
    fill(RequestRef{code, parameters}, out);
}

void encodeTo(const OperationResponse& message, std::span<std::uint8_t> out) {
    fill(message, out);
}

void encodeTo(const EventData& message, std::span<std::uint8_t> out) {
    fill(message, out);
}

std::optional<Message> decode(std::span<const std::uint8_t> bytes, std::string& error) {
    error.clear();
    Reader r(bytes, error);
    if (bytes.size() > Limits::kMaxMessageBytes) {
        r.fail("message too large");
        return std::nullopt;
    }
    std::uint8_t kind = 0;
    std::uint8_t code = 0;
    if (!r.u8(kind) || !r.u8(code)) {
        return std::nullopt;
    }
    // Set only after a whole table has been read, so each break on a failure returns none with the
    // reason already in error.
    std::optional<Message> result;
    switch (kind) {
        case static_cast<std::uint8_t>(MessageKind::Request): {
            OperationRequest m{code, {}};
            if (r.table(m.parameters, 0)) {
                result = std::move(m);
            }
            break;
        }
        case static_cast<std::uint8_t>(MessageKind::Response): {
            OperationResponse m;
            m.code = code;
            std::uint8_t tag = 0;
            if (!r.be(m.returnCode) || !r.u8(tag)) {
                break;
            }
            if (tag == static_cast<std::uint8_t>(Tag::Text)) {
                std::span<const std::uint8_t> b;
                if (!r.blob(b)) {
                    break;
                }
                m.debugMessage.emplace(reinterpret_cast<const char*>(b.data()), b.size());
            } else if (tag != static_cast<std::uint8_t>(Tag::Null)) {
                r.fail("bad debug message tag");
                break;
            }
            // A new response already owns a table, which is filled in place.
            if (r.table(*m.parameters, 0)) {
                result = std::move(m);
            }
            break;
        }
        case static_cast<std::uint8_t>(MessageKind::Event): {
            EventData m;
            m.code = code;
            if (r.table(*m.parameters, 0)) {
                result = std::move(m);
            }
            break;
        }
        default:
            r.fail("unknown message kind");
            break;
    }
    // An event with an empty table is exactly four bytes: kind, code and a two-byte count of zero.
    // A fifth byte makes the whole message invalid.
    if (result && !r.atEnd()) {
        r.fail("trailing bytes");
        result.reset();
    }
    return result;
}

}  // namespace quorva::net
