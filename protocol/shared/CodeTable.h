#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace quorva::protocol {

template <class E>
struct CodeMember {
    std::string_view name;
    E value;
};

// Names of the members of a code enumeration, in declaration order.
// Specialised by QUORVA_CODE_TABLE.
template <class E>
struct CodeTable;

// The first member's name declared with this number; empty when the number
// names no member.
template <class E>
constexpr std::string_view codeName(E value) {
    for (const auto& m : CodeTable<E>::members) {
        if (m.value == value) {
            return m.name;
        }
    }
    return {};
}

// The member's name, or the number in decimal when it names no member
// (for log lines and trigger keys).
template <class E>
std::string codeText(E value) {
    const std::string_view name = codeName(value);
    if (!name.empty()) {
        return std::string(name);
    }
    return std::to_string(static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

// The member with exactly this name (case-sensitive).
template <class E>
constexpr std::optional<E> codeFromName(std::string_view name) {
    for (const auto& m : CodeTable<E>::members) {
        if (m.name == name) {
            return m.value;
        }
    }
    return std::nullopt;
}

template <class E>
constexpr bool isMember(E value) {
    return !codeName(value).empty();
}

}  // namespace quorva::protocol

#define QUORVA_CODE_ENUMERATOR(name, value) name = value,
#define QUORVA_CODE_MEMBER(name, value) {#name, Enum::name},

// QUORVA_CODE_TABLE(Name, Underlying, LIST): declares `enum class Name` from
// LIST(X), a list of X(member, number), together with its name table. Use it
// inside namespace quorva::protocol.
#define QUORVA_CODE_TABLE(Name, Underlying, LIST)                                 \
    enum class Name : Underlying { LIST(QUORVA_CODE_ENUMERATOR) };                \
    template <>                                                                   \
    struct CodeTable<Name> {                                                      \
        using Enum = Name;                                                        \
        static constexpr std::string_view type = #Name;                           \
        static constexpr CodeMember<Name> members[] = {LIST(QUORVA_CODE_MEMBER)}; \
    };

// QUORVA_CODE_TABLE_IN(Space, Name, Underlying, LIST): as QUORVA_CODE_TABLE,
// with the enumeration declared in the nested namespace Space (a game's codes
// whose simple names another game's codes share). Use it inside namespace
// quorva::protocol.
#define QUORVA_CODE_TABLE_IN(Space, Name, Underlying, LIST)                              \
    namespace Space {                                                                    \
    enum class Name : Underlying { LIST(QUORVA_CODE_ENUMERATOR) };                       \
    }                                                                                    \
    template <>                                                                          \
    struct CodeTable<Space::Name> {                                                      \
        using Enum = Space::Name;                                                        \
        static constexpr std::string_view type = #Name;                                  \
        static constexpr CodeMember<Space::Name> members[] = {LIST(QUORVA_CODE_MEMBER)}; \
    };
