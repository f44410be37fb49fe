#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Codec.h"
#include "platform/json/DateTime.h"
#include "platform/json/Schema.h"
#include "platform/json/Status.h"

namespace quorva::json {

// Field types of message objects: an absent text, list or object is none
// and is written as null.
using Text = std::optional<std::string>;
template <class T>
using List = std::optional<std::vector<T>>;

namespace detail {
Status read(std::string_view text, const Codec& codec, void* target, const ReadOptions& options);
}

// Reads `text` into `target`. Members the text lacks keep their current
// value (a fresh object keeps its defaults); null sets none; unknown members
// are ignored. On failure the target may be partly filled.
template <class T>
Status read(std::string_view text, T& target, const ReadOptions& options = {}) {
    return detail::read(text, codecOf<T>, &target, options);
}

// Reads a fresh T; none (with the reason in `error`) when the text is not
// valid JSON or a member does not fit its field.
template <class T>
std::optional<T> decode(std::string_view text, std::string* error = nullptr,
                        const ReadOptions& options = {}) {
    std::optional<T> out{std::in_place};
    const Status status = read(text, *out, options);
    if (!status) {
        if (error) {
            *error = status.error();
        }
        out.reset();
    }
    return out;
}

// Appends the JSON text of `value`: every field, in declaration order.
template <class T>
void writeTo(std::string& out, const T& value) {
    Writer w(out);
    Traits<T>::write(&value, w);
}

template <class T>
std::string write(const T& value) {
    std::string out;
    writeTo(out, value);
    return out;
}

}  // namespace quorva::json
