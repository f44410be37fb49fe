#pragma once

#include <string_view>
#include <vector>

#include "platform/json/Codec.h"

namespace quorva::json {

// One declared field: its JSON member name, where it lives in the object
// and how its type is read and written.
struct FieldInfo {
    std::string_view name;
    void* (*access)(void*);
    const void* (*view)(const void*);
    const Codec* codec;
};

// The declared fields of a type, in declaration order (the order in which
// they are written).
struct ObjectInfo {
    std::string_view type;
    std::vector<FieldInfo> fields;

    // Looks for the name starting at `hint` (members usually arrive in
    // declaration order); moves the hint past the field found.
    const FieldInfo* find(std::string_view name, NameMatch match, std::size_t& hint) const;
};

namespace detail {
template <class P>
struct MemberOf;
template <class C, class M>
struct MemberOf<M C::*> {
    using Class = C;
    using Type = M;
};
}  // namespace detail

// field<&Type::Member>("Name"): a field whose JSON name differs from the
// member's, or that is declared without QUORVA_JSON.
template <auto Member>
FieldInfo field(std::string_view name) {
    using C = typename detail::MemberOf<decltype(Member)>::Class;
    using M = typename detail::MemberOf<decltype(Member)>::Type;
    return FieldInfo{
        name,
        [](void* o) -> void* { return &(static_cast<C*>(o)->*Member); },
        [](const void* o) -> const void* { return &(static_cast<const C*>(o)->*Member); },
        &codecOf<M>,
    };
}

// A type is an object when `quorvaJsonSchema(const T*)` is found for it by
// argument-dependent lookup (QUORVA_JSON declares it next to the type).
template <class T>
concept HasSchema = requires(const T* p) {
    { quorvaJsonSchema(p) } -> std::same_as<const ObjectInfo&>;
};

template <class T>
const ObjectInfo& schemaOf() {
    return quorvaJsonSchema(static_cast<const T*>(nullptr));
}

template <HasSchema T>
struct Traits<T> : Refuse<Traits<T>> {
    static constexpr const char* expected = "object";
    static bool onObject(void* t, Reader& r) { return r.pushObject(schemaOf<T>(), t); }
    static void write(const void* t, Writer& w) { w.object(schemaOf<T>(), t); }
};

}  // namespace quorva::json

#define QUORVA_JSON_PARENS ()
#define QUORVA_JSON_EXPAND(...) \
    QUORVA_JSON_EXPAND3(QUORVA_JSON_EXPAND3(QUORVA_JSON_EXPAND3(QUORVA_JSON_EXPAND3(__VA_ARGS__))))
#define QUORVA_JSON_EXPAND3(...) \
    QUORVA_JSON_EXPAND2(QUORVA_JSON_EXPAND2(QUORVA_JSON_EXPAND2(QUORVA_JSON_EXPAND2(__VA_ARGS__))))
#define QUORVA_JSON_EXPAND2(...) \
    QUORVA_JSON_EXPAND1(QUORVA_JSON_EXPAND1(QUORVA_JSON_EXPAND1(QUORVA_JSON_EXPAND1(__VA_ARGS__))))
#define QUORVA_JSON_EXPAND1(...) __VA_ARGS__
#define QUORVA_JSON_EACH(m, t, ...) \
    __VA_OPT__(QUORVA_JSON_EXPAND(QUORVA_JSON_EACH_STEP(m, t, __VA_ARGS__)))
#define QUORVA_JSON_EACH_STEP(m, t, a, ...) \
    m(t, a) __VA_OPT__(QUORVA_JSON_EACH_AGAIN QUORVA_JSON_PARENS(m, t, __VA_ARGS__))
#define QUORVA_JSON_EACH_AGAIN() QUORVA_JSON_EACH_STEP
#define QUORVA_JSON_FIELD(T, name) ::quorva::json::field<&T::name>(#name),

// QUORVA_JSON(Type, Member, ...): declares the JSON fields of Type, named
// exactly as the members and in the order given. Place it at namespace scope
// in Type's namespace, after every type the members use is complete.
#define QUORVA_JSON(T, ...)                                               \
    inline const ::quorva::json::ObjectInfo& quorvaJsonSchema(const T*) { \
        static const ::quorva::json::ObjectInfo info{                     \
            #T, {QUORVA_JSON_EACH(QUORVA_JSON_FIELD, T, __VA_ARGS__)}};   \
        return info;                                                      \
    }
