/*
 * Appends JSON text to out_: floating-point numbers, quoted strings and whole objects. object()
 * walks the field table of a type and hands each field's codec this same writer, so values land in
 * out_ in table order.
 */
#include <charconv>
#include <cmath>

#include "platform/json/Schema.h"
#include "platform/json/Utf8.h"

namespace quorva::json {
namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// A template so that a float gets the shortest digits that restore a float: 0.1f gives 0.1, where
// widening to double first would give 0.10000000149011612. JSON has no form for infinities and
// NaN, hence null.
template <class F>
void appendFloating(std::string& out, F v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    out += text;
    // Keeps whole values recognisable as floating point: 3 becomes 3.0, while 1e+20 is left alone.
    if (text.find_first_of(".eE") == std::string_view::npos) {
        out += ".0";
    }
}

}  // namespace

void Writer::floating(double v) {
    appendFloating(out_, v);
}
void Writer::floating(float v) {
    appendFloating(out_, v);
}

void Writer::string(std::string_view s) {
    out_.push_back('"');
    std::size_t run = 0;  // start of the bytes not yet copied
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            const std::size_t len = utf8::sequenceLength(s.data() + i, s.data() + s.size());
            if (len != 0) {
                i += len;
                continue;
            }
        }
        // Bytes that need no change are copied in one run, up to the one that must be replaced.
        out_.append(s.data() + run, i - run);
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out_ += "\\u00";
                    out_ += kHex[c >> 4];
                    out_ += kHex[c & 0xF];
                } else {
                    // Replaces one ill-formed byte and resumes at the next, so C0 80 yields two
                    // replacement characters.
                    out_ += kReplacement;
                }
        }
        run = ++i;
    }
    out_.append(s.data() + run, s.size() - run);
    out_.push_back('"');
}

void Writer::object(const ObjectInfo& info, const void* target) {
    out_.push_back('{');
    bool first = true;
    for (const FieldInfo& f : info.fields) {
        if (!first) {
            out_.push_back(',');
        }
        first = false;
        out_.push_back('"');
        // The name is written without the escaping of string(), so it must need none.
        out_.append(f.name);
        out_ += "\":";
        f.codec->write(f.view(target), *this);
    }
    out_.push_back('}');
}

}  // namespace quorva::json
