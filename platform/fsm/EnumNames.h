#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace quorva::fsm {

// Name table of an enumeration whose members run 0, 1, 2, ... without gaps.
// Specialise it next to the enumeration:
//
//   template <> struct EnumNames<RoomTrigger> {
//       static constexpr std::array<std::string_view, 2> value{"room_state_initialize", ...};
//   };
template <class E>
struct EnumNames;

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
