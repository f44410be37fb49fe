#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Geometry.h"

namespace quorva::ui {

// A stretch of text with one look. A sprite run carries no text.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0: the text's own size
    std::optional<Color> color;
    std::string spriteAsset;  // set for an inline sprite
    std::string spriteName;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Mark-up: <b>, <i>, <size=N>, <color=#RRGGBB[AA]> or <color=name> (optionally quoted), each
// closed by </b>, </i>, </size>, </color>; <sprite="asset" name="name"> or <sprite=N>;
// entities &lt; &gt; &amp;. Anything else, including malformed or unmatched tags, is literal.
std::vector<TextRun> parseRichText(std::string_view markup);

// The visible text of mark-up (tags removed, entities decoded, sprites left out).
std::string stripRichText(std::string_view markup);

// Makes untrusted text (chat lines, names, descriptions) show literally inside mark-up.
std::string escapeRichText(std::string_view text);

// The inverse of escapeRichText: decodes &lt; &gt; &amp; in one left-to-right pass and leaves
// everything else, tags included, as it stands.
std::string unescapeRichText(std::string_view text);

}  // namespace quorva::ui
