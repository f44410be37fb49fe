/*
 * Lets the reader and writer handle JSON with no declared schema by building a tree of
 * ordered_json nodes. Scalars overwrite the target node; an object or array first resets it to an
 * empty container, then pushes a frame whose children use this same codec, so nesting recurses.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "platform/json/Codec.h"

namespace quorva::json {

// Loosely typed data: nested lists and text-keyed dictionaries with no
// record type; member order is kept.
using Loose = nlohmann::ordered_json;

template <>
struct Traits<Loose> {
    static constexpr const char* expected = "any";
    static Loose& at(void* t) { return *static_cast<Loose*>(t); }
    static void* append(void* t) {
        auto& j = at(t);
        // The null is a placeholder that the element's value then overwrites. The pointer holds
        // until the next append, and by then any frame opened on this element has been popped.
        j.push_back(nullptr);
        return &j.back();
    }
    // A repeated name finds the existing entry, so the last value wins.
    static void* member(void* t, std::string& name) { return &at(t)[std::move(name)]; }

    static bool onNull(void* t, Reader&) {
        at(t) = nullptr;
        return true;
    }
    static bool onBool(void* t, Reader&, bool v) {
        at(t) = v;
        return true;
    }
    static bool onNumber(void* t, Reader&, const Number& n) {
        // Integers stay integers instead of passing through a double, which keeps large values
        // exact.
        switch (n.kind) {
            case Number::Kind::Signed:
                at(t) = n.i;
                break;
            case Number::Kind::Unsigned:
                at(t) = n.u;
                break;
            case Number::Kind::Float:
                at(t) = n.d;
                break;
        }
        return true;
    }
    static bool onString(void* t, Reader&, std::string_view v) {
        at(t) = std::string(v);
        return true;
    }
    static bool onObject(void* t, Reader& r) {
        at(t) = Loose::object();
        return r.pushKeyed(t, &member, codecOf<Loose>);
    }
    static bool onArray(void* t, Reader& r) {
        at(t) = Loose::array();
        return r.pushArray(t, &append, codecOf<Loose>);
    }
    static void write(const void* t, Writer& w) {
        // Compact output with non-ASCII text left unescaped; invalid UTF-8 is replaced, where the
        // default handler would throw.
        w.raw(static_cast<const Loose*>(t)->dump(-1, ' ', false,
                                                 nlohmann::json::error_handler_t::replace));
    }
};

}  // namespace quorva::json
