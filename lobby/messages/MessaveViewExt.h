#pragma once

#include <string>
#include <string_view>

namespace quorva::lobby {

// Parts of the message box's mark-up.
struct MessaveViewExt {
    // What stands between the first `left` that has a `right` after it on its own line and
    // the last `right` on that line; empty when nothing pairs. Tags are matched as they are.
    static std::string Between(std::string_view source, std::string_view left,
                               std::string_view right);
};

}  // namespace quorva::lobby
