#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace quorva::fsm {

// Name table of an enumeration whose members run 0, 1, 2, ... without gaps.
// Declare the enumeration and its table at once with QUORVA_FSM_ENUM below.
template <class E>
struct EnumNames;

namespace detail {
// A member's name without the trailing underscore that lets a keyword be a
// member (`register_` is "register").
constexpr std::string_view bare(std::string_view name) {
    return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
}
}  // namespace detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::value.size() } -> std::convertible_to<std::size_t>;
};

// The member's name; empty for a value outside the table.
template <NamedEnum E>
constexpr std::string_view enumName(E e) {
    using Underlying = std::underlying_type_t<E>;
    const auto index = static_cast<Underlying>(e);
    if constexpr (std::is_signed_v<Underlying>) {
        if (index < 0) {
            return {};
        }
    }
    const auto position = static_cast<std::size_t>(index);
    return position < EnumNames<E>::value.size() ? EnumNames<E>::value[position]
                                                 : std::string_view{};
}

}  // namespace quorva::fsm

#define QUORVA_FSM_ENUMERATOR(name) name,
#define QUORVA_FSM_NAME(name) ::quorva::fsm::detail::bare(#name),

// QUORVA_FSM_ENUM(Space, Name, LIST): declares `enum class Space::Name` from
// LIST(X), a list of X(member), together with its name table, so that no
// name is written twice. Use it at global scope:
//
//   #define QUORVA_ROOM_TRIGGERS(X) X(room_state_initialize) X(room_state_status)
//   QUORVA_FSM_ENUM(quorva::common, RoomTrigger, QUORVA_ROOM_TRIGGERS)
#define QUORVA_FSM_ENUM(Space, Name, LIST)                        \
    namespace Space {                                             \
    enum class Name { LIST(QUORVA_FSM_ENUMERATOR) };              \
    }                                                             \
    template <>                                                   \
    struct quorva::fsm::EnumNames<Space::Name> {                  \
        static constexpr std::array value{LIST(QUORVA_FSM_NAME)}; \
    };
