#include "platform/net/Codec.h"

#include <bit>
#include <cstring>
#include <type_traits>

namespace quorva::net {
namespace {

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
constexpr std::uint8_t kLastTag = 11;

static_assert(static_cast<int>(Tag::Table) == static_cast<int>(ValueType::Table));

// --- writing -----------------------------------------------------------------

class Writer {
  public:
    explicit Writer(Bytes& out) : out_(out) {}

    void u8(std::uint8_t v) { out_.push_back(v); }
    template <class T>
    void be(T v) {
        using U = std::make_unsigned_t<T>;
        auto u = static_cast<U>(v);
        std::uint8_t b[sizeof(U)];
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            b[i] = static_cast<std::uint8_t>(u >> (8 * (sizeof(U) - 1 - i)));
        }
        out_.insert(out_.end(), b, b + sizeof(U));
    }
    void raw(const void* data, std::size_t n) {
        auto p = static_cast<const std::uint8_t*>(data);
        out_.insert(out_.end(), p, p + n);
    }

    bool text(const std::string& s) {
        if (s.size() > Limits::kMaxTextBytes) {
            return false;
        }
        be(static_cast<std::uint32_t>(s.size()));
        raw(s.data(), s.size());
        return true;
    }

    bool value(const Value& v, std::size_t depth);
    bool table(const ParameterTable& t, std::size_t depth);

  private:
    Bytes& out_;
};

bool Writer::table(const ParameterTable& t, std::size_t depth) {
    if (depth > Limits::kMaxDepth) {
        return false;
    }
    be(static_cast<std::uint16_t>(t.size()));
    for (const auto& [key, v] : t) {
        u8(key);
        if (!value(v, depth)) {
            return false;
        }
    }
    return true;
}

bool Writer::value(const Value& v, std::size_t depth) {
    u8(static_cast<std::uint8_t>(v.type()));
    switch (v.type()) {
        case ValueType::Null:
            return true;
        case ValueType::Bool:
            u8(*v.get<bool>() ? 1 : 0);
            return true;
        case ValueType::U8:
            u8(*v.get<std::uint8_t>());
            return true;
        case ValueType::I16:
            be(*v.get<std::int16_t>());
            return true;
        case ValueType::I32:
            be(*v.get<std::int32_t>());
            return true;
        case ValueType::I64:
            be(*v.get<std::int64_t>());
            return true;
        case ValueType::F32:
            be(std::bit_cast<std::uint32_t>(*v.get<float>()));
            return true;
        case ValueType::F64:
            be(std::bit_cast<std::uint64_t>(*v.get<double>()));
            return true;
        case ValueType::Text:
            return text(*v.get<std::string>());
        case ValueType::Bytes: {
            const auto& b = *v.get<Bytes>();
            if (b.size() > Limits::kMaxTextBytes) {
                return false;
            }
            be(static_cast<std::uint32_t>(b.size()));
            raw(b.data(), b.size());
            return true;
        }
        case ValueType::Array: {
            const auto& a = *v.get<ValueArray>();
            if (depth + 1 > Limits::kMaxDepth || a.size() > Limits::kMaxElements) {
                return false;
            }
            be(static_cast<std::uint32_t>(a.size()));
            for (const auto& e : a) {
                if (!value(e, depth + 1)) {
                    return false;
                }
            }
            return true;
        }
        case ValueType::Table:
            return table(*v.table(), depth + 1);
    }
    return false;
}

bool finish(Bytes& out, std::size_t start, bool ok) {
    if (!ok || out.size() - start > Limits::kMaxMessageBytes) {
        out.resize(start);
        return false;
    }
    return true;
}

// --- reading -----------------------------------------------------------------

class Reader {
  public:
    Reader(std::span<const std::uint8_t> in, std::string& error) : in_(in), error_(error) {}

    bool fail(const char* why) {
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
            u = static_cast<U>((u << 8) | in_[pos_++]);
        }
        v = static_cast<T>(u);
        return true;
    }
    template <class C>
    bool blob(C& out) {
        std::uint32_t n = 0;
        if (!be(n)) {
            return false;
        }
        if (n > Limits::kMaxTextBytes) {
            return fail("text too long");
        }
        if (n > left()) {
            return fail("truncated");
        }
        auto p = in_.data() + pos_;
        if constexpr (std::is_same_v<C, std::string>) {
            out.assign(reinterpret_cast<const char*>(p), n);
        } else {
            out.assign(p, p + n);
        }
        pos_ += n;
        return true;
    }

    bool value(Value& out, std::size_t depth);
    bool table(ParameterTable& out, std::size_t depth);

  private:
    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
    std::string& error_;
};

template <class T>
bool readScalar(Reader& r, Value& out) {
    T v{};
    if (!r.be(v)) {
        return false;
    }
    out = Value(v);
    return true;
}

template <class T, class Bits>
bool readFloat(Reader& r, Value& out) {
    Bits bits{};
    if (!r.be(bits)) {
        return false;
    }
    out = Value(std::bit_cast<T>(bits));
    return true;
}

bool Reader::table(ParameterTable& out, std::size_t depth) {
    if (depth > Limits::kMaxDepth) {
        return fail("nested too deeply");
    }
    std::uint16_t n = 0;
    if (!be(n)) {
        return false;
    }
    if (n > 256) {
        return fail("too many keys");
    }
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
        Value v;
        if (!value(v, depth)) {
            return false;
        }
        out.set(key, std::move(v));
    }
    return true;
}

bool Reader::value(Value& out, std::size_t depth) {
    std::uint8_t tag = 0;
    if (!u8(tag)) {
        return false;
    }
    if (tag > kLastTag) {
        return fail("unknown tag");
    }
    switch (static_cast<Tag>(tag)) {
        case Tag::Null:
            out = Value();
            return true;
        case Tag::Bool: {
            std::uint8_t b = 0;
            if (!u8(b)) {
                return false;
            }
            if (b > 1) {
                return fail("bad bool");
            }
            out = Value(b == 1);
            return true;
        }
        case Tag::U8: {
            std::uint8_t b = 0;
            if (!u8(b)) {
                return false;
            }
            out = Value(b);
            return true;
        }
        case Tag::I16:
            return readScalar<std::int16_t>(*this, out);
        case Tag::I32:
            return readScalar<std::int32_t>(*this, out);
        case Tag::I64:
            return readScalar<std::int64_t>(*this, out);
        case Tag::F32:
            return readFloat<float, std::uint32_t>(*this, out);
        case Tag::F64:
            return readFloat<double, std::uint64_t>(*this, out);
        case Tag::Text: {
            std::string s;
            if (!blob(s)) {
                return false;
            }
            out = Value(std::move(s));
            return true;
        }
        case Tag::Bytes: {
            Bytes b;
            if (!blob(b)) {
                return false;
            }
            out = Value(std::move(b));
            return true;
        }
        case Tag::Array: {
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
            if (n > left()) {
                return fail("truncated");
            }
            ValueArray a;
            a.reserve(n);
            for (std::uint32_t i = 0; i < n; ++i) {
                a.emplace_back();
                if (!value(a.back(), depth + 1)) {
                    return false;
                }
            }
            out = Value(std::move(a));
            return true;
        }
        case Tag::Table: {
            ParameterTable t;
            if (!table(t, depth + 1)) {
                return false;
            }
            out = Value(std::move(t));
            return true;
        }
    }
    return fail("unknown tag");
}

}  // namespace

bool encodeRequest(std::uint8_t code, const ParameterTable& parameters, Bytes& out) {
    auto start = out.size();
    Writer w(out);
    w.u8(static_cast<std::uint8_t>(MessageKind::Request));
    w.u8(code);
    return finish(out, start, w.table(parameters, 0));
}

bool encode(const OperationRequest& m, Bytes& out) {
    return encodeRequest(m.code, m.parameters, out);
}

bool encode(const OperationResponse& m, Bytes& out) {
    auto start = out.size();
    Writer w(out);
    w.u8(static_cast<std::uint8_t>(MessageKind::Response));
    w.u8(m.code);
    w.be(m.returnCode);
    bool ok = true;
    if (m.debugMessage) {
        w.u8(static_cast<std::uint8_t>(Tag::Text));
        ok = w.text(*m.debugMessage);
    } else {
        w.u8(static_cast<std::uint8_t>(Tag::Null));
    }
    ok = ok && m.parameters && w.table(*m.parameters, 0);
    return finish(out, start, ok);
}

bool encode(const EventData& m, Bytes& out) {
    auto start = out.size();
    Writer w(out);
    w.u8(static_cast<std::uint8_t>(MessageKind::Event));
    w.u8(m.code);
    return finish(out, start, m.parameters && w.table(*m.parameters, 0));
}

bool encode(const Message& message, Bytes& out) {
    return std::visit([&](const auto& m) { return encode(m, out); }, message);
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
                std::string s;
                if (!r.blob(s)) {
                    break;
                }
                m.debugMessage = std::move(s);
            } else if (tag != static_cast<std::uint8_t>(Tag::Null)) {
                r.fail("bad debug message tag");
                break;
            }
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
    if (result && !r.atEnd()) {
        r.fail("trailing bytes");
        result.reset();
    }
    return result;
}

}  // namespace quorva::net
