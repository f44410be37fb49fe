#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ListView.h"
#include "platform/ui/Sprite.h"

namespace quorva::common::chat_input {

// Row `index` of a sticker grid of perRow keys per row, made from the row
// template (a GridChatStickerVO): positions past the last key are hidden, and a
// press on a sticker calls pick with its key. None past the last row.
ui::ListItem* MakeStickerRow(ui::ListView& list, int index, std::string_view rowTemplate,
                             const std::vector<std::string>& keys, std::int32_t perRow,
                             const ui::SpriteSource* sprites, const std::string& base,
                             std::function<void(const std::string&)> pick);

}  // namespace quorva::common::chat_input
