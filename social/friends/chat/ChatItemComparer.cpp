/*
 * Matches and hashes chat lines by id after lowering ASCII letters. Both operations share the same
 * folding, so two lines that compare equal also hash alike.
 */
#include "social/friends/chat/ChatItemComparer.h"

#include <functional>
#include <string>

namespace quorva::social {
namespace {

// Other bytes pass unchanged, so "Ab-1" becomes "ab-1" whatever the locale.
std::string folded(const std::string& text) {
    std::string out = text;
    for (auto& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

}  // namespace

bool ChatItemComparer::operator()(const protocol::ChatItem& a, const protocol::ChatItem& b) const {
    if (!a.Id || !b.Id || a.Id->empty() || b.Id->empty()) {
        return false;
    }
    return folded(*a.Id) == folded(*b.Id);
}

std::size_t ChatItemComparer::hash(const protocol::ChatItem& item) const {
    if (!item.Id || item.Id->empty()) {
        return 0;
    }
    return std::hash<std::string>{}(folded(*item.Id));
}

}  // namespace quorva::social
