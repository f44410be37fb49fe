#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/json/Utf8.h"
#include "platform/ui/RichText.h"

namespace quorva::videochat {

// A player's name as the room's lists and effects show it: cut after
// kMostShown characters (an ellipsis marks the cut; an ill-formed byte ends
// the name) and escaped, so mark-up in it shows literally.
struct ShownName {
    static constexpr std::size_t kMostShown = 32;

    // The name cut for display, not escaped (for texts that escape it).
    static std::string Cut(std::string_view name) {
        const char* p = name.data();
        const char* end = p + name.size();
        std::size_t count = 0;
        while (p < end && count < kMostShown) {
            const std::size_t len = json::utf8::sequenceLength(p, end);
            if (len == 0) {
                break;
            }
            p += len;
            ++count;
        }
        std::string kept(name.data(), static_cast<std::size_t>(p - name.data()));
        if (p < end) {
            kept += "...";
        }
        return kept;
    }
    static std::string Of(std::string_view name) { return ui::escapeRichText(Cut(name)); }
};

}  // namespace quorva::videochat
