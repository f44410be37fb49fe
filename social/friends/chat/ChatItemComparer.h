#pragma once

#include <cstddef>

#include "protocol/shared/ChatItem.h"

namespace quorva::social {

// Equality of two chat lines for merging history: both ids present, not
// empty and equal ignoring case. A line without an id equals nothing, itself
// included; it hashes to a fixed value.
struct ChatItemComparer {
    bool operator()(const protocol::ChatItem& a, const protocol::ChatItem& b) const;
    std::size_t hash(const protocol::ChatItem& item) const;
};

}  // namespace quorva::social
