/*
 * Drives a read: tokens become events on a Reader, which routes each value to the codec of the
 * place it belongs. The Reader keeps a stack of frames, one per open container being filled, plus
 * one for a whole skipped subtree. A value event asks next() for its slot, and a codec that
 * accepts a container pushes a new frame through pushObject, pushArray or pushKeyed. The first
 * error is kept and ends the read.
 */
#include "platform/json/Json.h"
#include "platform/json/Tokenizer.h"

namespace quorva::json {

namespace detail {

std::string numberText(const Number& n) {
    switch (n.kind) {
        case Number::Kind::Signed:
            return std::to_string(n.i);
        case Number::Kind::Unsigned:
            return std::to_string(n.u);
        case Number::Kind::Float:
            break;
    }
    std::string out;
    // Goes through Writer so that the text matches what is written for the same value.
    Writer(out).floating(n.d);
    return out;
}

// Stops at the first event that returns false. The target is filled as tokens arrive, so whatever
// was stored before the failure stays there.
Status read(std::string_view text, const Codec& codec, void* target, const ReadOptions& options) {
    using Token = Tokenizer::Token;
    Reader reader(codec, target, options);
    Tokenizer tokens(text);
    for (;;) {
        bool ok = false;
        switch (tokens.next()) {
            case Token::Null:
                ok = reader.null();
                break;
            case Token::True:
                ok = reader.boolean(true);
                break;
            case Token::False:
                ok = reader.boolean(false);
                break;
            case Token::Number:
                ok = reader.number(tokens.number());
                break;
            case Token::String:
                ok = reader.string(tokens.text());
                break;
            case Token::Key:
                ok = reader.key(tokens.text());
                break;
            case Token::StartObject:
                ok = reader.startObject();
                break;
            case Token::EndObject:
                ok = reader.endObject();
                break;
            case Token::StartArray:
                ok = reader.startArray();
                break;
            case Token::EndArray:
                ok = reader.endArray();
                break;
            case Token::End:
                return Status();
            case Token::Error:
                // Excess depth is reported with the path to the value, other tokenizer faults with
                // the tokenizer's own error text.
                if (tokens.fault() == Tokenizer::Fault::TooDeep) {
                    reader.fail(tokens.what());
                } else {
                    reader.syntaxError(tokens.error());
                }
                break;
        }
        if (!ok) {
            // The fallback text covers a codec that refuses a value without recording a reason.
            return Status::failure(reader.error().empty() ? "invalid JSON" : reader.error());
        }
    }
}

}  // namespace detail

Reader::Reader(const Codec& root, void* target, const ReadOptions& options)
    : root_(root), rootTarget_(target), options_(options) {
    frames_.reserve(8);
}

// Picks where the coming value goes. It changes state (uses up the pending field, appends an array
// element), so it must be called once per value. A null codec means the value is to be ignored.
Reader::Slot Reader::next() {
    if (frames_.empty()) {
        return {&root_, rootTarget_};
    }
    Frame& f = frames_.back();
    switch (f.kind) {
        case Frame::Kind::Object: {
            const auto* field = static_cast<const FieldInfo*>(f.pending);
            // Cleared so that one key serves one value; `field` stays set for path().
            f.pending = nullptr;
            if (!field) {
                return {nullptr, nullptr};
            }
            return {field->codec, field->access(f.target)};
        }
        case Frame::Kind::Array:
            // Counts elements begun, so the current one is at index - 1.
            ++f.index;
            return {f.element, f.append(f.target)};
        case Frame::Kind::Keyed:
            return {f.element, f.member(f.target, f.key)};
        case Frame::Kind::Skip:
            break;
    }
    return {nullptr, nullptr};
}

bool Reader::null() {
    const Slot s = next();
    // With no codec the value is dropped and counts as success.
    return !s.codec || s.codec->onNull(s.target, *this);
}

bool Reader::boolean(bool v) {
    const Slot s = next();
    return !s.codec || s.codec->onBool(s.target, *this, v);
}

bool Reader::number(const Number& n) {
    const Slot s = next();
    return !s.codec || s.codec->onNumber(s.target, *this, n);
}

bool Reader::string(std::string_view v) {
    const Slot s = next();
    return !s.codec || s.codec->onString(s.target, *this, v);
}

bool Reader::startObject() {
    // Inside a skipped subtree `index` is the nesting depth. For an unknown member holding
    // {"a":[1]} it goes 1 at the brace, 2 at the bracket, back to 1, then 0, and the frame is
    // popped.
    if (!frames_.empty() && frames_.back().kind == Frame::Kind::Skip) {
        ++frames_.back().index;
        return true;
    }
    const Slot s = next();
    if (!s.codec) {
        frames_.emplace_back(Frame::Kind::Skip).index = 1;
        return true;
    }
    return s.codec->onObject(s.target, *this);
}

bool Reader::startArray() {
    if (!frames_.empty() && frames_.back().kind == Frame::Kind::Skip) {
        ++frames_.back().index;
        return true;
    }
    const Slot s = next();
    if (!s.codec) {
        frames_.emplace_back(Frame::Kind::Skip).index = 1;
        return true;
    }
    return s.codec->onArray(s.target, *this);
}

bool Reader::key(std::string_view k) {
    // Needs an open frame. In a skipped subtree the key is ignored.
    Frame& f = frames_.back();
    if (f.kind == Frame::Kind::Object) {
        const FieldInfo* field = f.info->find(k, options_.names, f.hint);
        f.pending = field;
        f.field = field;
        if (!field) {
            // An unknown name is kept only so that path() can show it.
            f.key = k;
        }
    } else if (f.kind == Frame::Kind::Keyed) {
        f.key = k;
    }
    return true;
}

bool Reader::endObject() {
    Frame& f = frames_.back();
    // Only the end that brings the depth to 0 closes a skipped subtree. Other frames close at
    // once, without a check of their kind, so start and end events must arrive balanced.
    if (f.kind == Frame::Kind::Skip && --f.index != 0) {
        return true;
    }
    frames_.pop_back();
    return true;
}

bool Reader::endArray() {
    return endObject();
}

// Called from a codec's onObject. The frame keeps plain pointers, so `target` and `info` must stay
// in place until the object ends.
bool Reader::pushObject(const ObjectInfo& info, void* target) {
    Frame& f = frames_.emplace_back(Frame::Kind::Object);
    f.target = target;
    f.info = &info;
    return true;
}

// `append` adds an element to the target and returns its address, which next() hands to the
// `element` codec.
bool Reader::pushArray(void* target, void* (*append)(void*), const Codec& element) {
    Frame& f = frames_.emplace_back(Frame::Kind::Array);
    f.target = target;
    f.append = append;
    f.element = &element;
    return true;
}

bool Reader::pushKeyed(void* target, void* (*member)(void*, std::string&), const Codec& element) {
    Frame& f = frames_.emplace_back(Frame::Kind::Keyed);
    f.target = target;
    f.member = member;
    f.element = &element;
    return true;
}

// Builds the location for error messages from the outermost frame inwards. The type name is used
// only at the start: a failing Price in the second of an Order's Items reads Order.Items[1].Price.
std::string Reader::path() const {
    std::string out;
    for (const Frame& f : frames_) {
        switch (f.kind) {
            case Frame::Kind::Object:
                if (out.empty()) {
                    out = f.info->type;
                }
                out += '.';
                if (f.field) {
                    out += static_cast<const FieldInfo*>(f.field)->name;
                } else {
                    out += f.key;
                }
                break;
            case Frame::Kind::Array:
                // Before the first element the count is 0, which is shown as [0] instead of
                // wrapping below zero.
                out += '[' + std::to_string(f.index == 0 ? 0 : f.index - 1) + ']';
                break;
            case Frame::Kind::Keyed:
                out += '.' + f.key;
                break;
            case Frame::Kind::Skip:
                break;
        }
    }
    return out;
}

// Returns false, like fail(), so a codec can return the call directly.
bool Reader::mismatch(const char* expected, const char* got) {
    return fail(std::string("expected ") + expected + ", got " + got);
}

bool Reader::fail(std::string_view what) {
    // A later failure does not replace the first message. The path is taken now, while the frames
    // still describe the failing spot.
    if (error_.empty()) {
        const std::string where = path();
        error_ = where.empty() ? std::string(what) : where + ": " + std::string(what);
    }
    return false;
}

bool Reader::syntaxError(std::string_view what) {
    if (error_.empty()) {
        error_ = "invalid JSON at " + std::string(what);
    }
    return false;
}

}  // namespace quorva::json
