#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the room chat input bar does to a typed line before it is sent.
namespace quorva::common::chat_input {

// Removes, repeatedly, a leading run of line feeds, else one leading space,
// else a leading run of tabs. Carriage returns stay.
std::string StripStart(std::string_view text);

// Every run of three or more spaces becomes exactly three.
std::string LimitSpaces(std::string_view text);

// Every tag "<emoticon-A_B>" (A, B digit runs, possibly empty) becomes
// <sprite="emoticon-A" name="emoticon-A_B">; other text is unchanged.
std::string ReplaceStar(std::string_view text);

// The picture mark-up of one tag's inner text ("emoticon-A_B").
std::string EmoticonSprite(std::string_view digitsA, std::string_view digitsB);

// Whether "<name>" may be appended to a field of fieldLength characters:
// fieldLength < 102 - nameLength, in signed arithmetic.
bool CanAppendEmoticon(std::size_t fieldLength, std::size_t nameLength);

// Sticker keys 0 .. count - 1 written with at least two digits.
std::vector<std::string> StickerKeys(std::int32_t count);

// Rows of a grid of perRow keys per row.
std::int32_t StickerRows(std::size_t keys, std::int32_t perRow);

// The spam gap: an attempt passes when more than a second went by since the
// previous attempt (or since the gap was made); every attempt restarts it.
class SpamGap {
  public:
    static constexpr double kGapSeconds = 1.0;

    explicit SpamGap(double createdAt) : last_(createdAt) {}
    bool Check(double now);

  private:
    double last_;
};

}  // namespace quorva::common::chat_input
