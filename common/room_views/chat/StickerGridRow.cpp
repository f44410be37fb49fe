/*
 * Fills one list row with the stickers that fall to it from a flat list of keys. The row's index
 * and the column give the position in that list, and every button gets a handler carrying its own
 * key. Rows may be reused, so visibility, picture and handler are all set again on each call.
 */
#include "common/room_views/chat/StickerGridRow.h"

#include <cstddef>
#include <utility>

#include "common/room_views/chat/ChatInputText.h"
#include "common/room_views/chat/GridChatStickerVO.h"
#include "platform/ui/ScrollArea.h"

namespace quorva::common::chat_input {

ui::ListItem* MakeStickerRow(ui::ListView& list, int index, std::string_view rowTemplate,
                             const std::vector<std::string>& keys, std::int32_t perRow,
                             const ui::SpriteSource* sprites, const std::string& base,
                             std::function<void(const std::string&)> pick) {
    if (index < 0 || index >= StickerRows(keys.size(), perRow)) {
        return nullptr;
    }
    auto* row = list.newItem(rowTemplate);
    if (row == nullptr) {
        return nullptr;
    }
    auto* grid = row->gameObject().getComponent<GridChatStickerVO>();
    if (grid == nullptr) {
        return row;
    }
    // Init runs once per row object, not on each reuse.
    if (!row->initDone) {
        row->initDone = true;
        grid->Init();
    }
    const auto columns = static_cast<std::size_t>(perRow);
    // A row template with fewer buttons shows the positions it has.
    for (std::size_t c = 0; c < columns && c < grid->ListSticker.size(); ++c) {
        auto* sticker = grid->ListSticker[c].get();
        if (sticker == nullptr) {
            continue;
        }
        // With 4 per row, row 2 and column 1 give position 9; with 9 keys that is past the end, so
        // the sticker is hidden.
        const std::size_t at = static_cast<std::size_t>(index) * columns + c;
        if (at >= keys.size()) {
            sticker->gameObject().setActive(false);
            continue;
        }
        // Undoes the hiding a reused row may carry from an earlier use as the last row.
        sticker->gameObject().setActive(true);
        const std::string key = keys[at];
        sticker->SetData(key, sprites, base);
        if (auto* button = sticker->BtnClick.get()) {
            // The handler holds copies of pick and key, so it does not depend on the caller's list
            // staying alive.
            button->onClick.replace([pick, key] { pick(key); });
        }
    }
    return row;
}

}  // namespace quorva::common::chat_input
