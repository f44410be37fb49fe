/*
 * Tests the sticker grid of the chat input bar: how a sticker count is split into rows, which
 * positions are hidden, and what a click sends. StickerBar adds a list with a row template to the
 * InputBar, sets the count in the config and then starts the bar, which fills the list. Tests read
 * the shown rows back as short strings, or click one sticker and look at the event raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/room_views/chat/ChatInputText.h"
#include "tests/common/room_views/chat/ChatScene.h"

namespace quorva::common::testing {
namespace {

// The bar with a sticker list whose row template holds `buttons` stickers.
struct StickerBar : InputBar {
    explicit StickerBar(int buttons, int count) {
        // At 2000 high the viewport has room for 22 rows of 90, so even the 15 rows of the largest
        // case are all shown and can be counted.
        auto& list = box(root, "Stickers", {0, 0, 700, 2000});
        auto& area = list.addComponent<ui::ScrollArea>();
        auto& content = list.createChild("Content");
        auto& c = ui::RectTransform::of(content);
        c.setAnchorMin({0, 1});
        c.setAnchorMax({1, 1});
        c.setPivot({0.5F, 1});
        area.setContent(&c);
        auto& row = box(root, "GridStickerPrefab", {0, 0, 700, 90}, false);
        auto& grid = row.addComponent<GridChatStickerVO>();
        for (int i = 0; i < buttons; ++i) {
            // Buttons stand 90 apart and are 80 wide, so seven of them end at 620 and fit the
            // row's 700.
            auto& b = box(row, "S" + std::to_string(i), {i * 90.0F, 0, 80, 80});
            b.addComponent<ui::Button>();
            auto& sticker = b.addComponent<ChatStickerVO>();
            sticker.ImgSticker = engine::Ref<ui::Image>(b.getComponent<ui::Image>());
            grid.ListSticker.emplace_back(&sticker);
        }
        row.setActive(false);
        auto& view = list.addComponent<ui::ListView>();
        view.setScrollArea(&area);
        view.setRowTemplate("GridStickerPrefab", &row);
        view.defaultItemHeight = 90;
        // The local view is the list and hides the member of that name, so the bar's view needs
        // this.
        this->view.mLoopListView = engine::Ref<ui::ListView>(&view);
        // Set before start, because the rows are made from the count when the bar starts.
        config->StickerCount = count;
        start();
    }
    // Per shown row, the keys shown ("-" for a hidden position).
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        auto& list = *view.mLoopListView.get();
        for (int r = 0; r < list.shownCount(); ++r) {
            std::string line;
            for (const auto& s :
                 list.shownAt(r)->gameObject().getComponent<GridChatStickerVO>()->ListSticker) {
                // "k" is a visible sticker with its button set, "?" a visible one that lacks it,
                // so a missing button shows up in the comparison.
                line += s.get()->gameObject().activeSelf()
                            ? s.get()->BtnClick.get() != nullptr ? "k" : "?"
                            : "-";
            }
            out.push_back(line);
        }
        return out;
    }
};

TEST(StickerGrid, KeysRowsAndHiddenPositions) {
    struct Row {
        int count;
        int buttons;
        int rows;
        std::string lastRow;
    };
    // A row always stands for seven stickers, rounded up: 101 gives 14 full rows for 98 and a
    // fifteenth with 3. With five buttons 10 stickers still take two rows, and the second holds
    // the 3 left after seven, not five.
    const Row table[] = {
        {0, 7, 0, ""},           {10, 7, 2, "kkk----"}, {15, 7, 3, "k------"},
        {101, 7, 15, "kkk----"}, {10, 5, 2, "kkk--"},  // a short row template shows the positions
                                                       // it has
    };
    for (const auto& t : table) {
        SCOPED_TRACE(std::to_string(t.count) + " stickers, " + std::to_string(t.buttons));
        StickerBar bar(t.buttons, t.count);
        auto& list = *bar.view.mLoopListView.get();
        EXPECT_EQ(list.itemCount(), t.rows);
        // One past the last row and -1 are both outside the list and must give no row.
        EXPECT_EQ(bar.view.MakeStickerRow(list, t.rows), nullptr);
        EXPECT_EQ(bar.view.MakeStickerRow(list, -1), nullptr);
        const auto rows = bar.rows();
        ASSERT_EQ(static_cast<int>(rows.size()), t.rows);
        if (t.rows > 0) {
            EXPECT_EQ(rows.back(), t.lastRow);
            // Every row but the last is full, so the first shows all its buttons unless it is also
            // the last.
            EXPECT_EQ(rows.front(), t.rows > 1
                                        ? std::string(static_cast<std::size_t>(t.buttons), 'k')
                                        : t.lastRow);
        }
    }
}

TEST(StickerGrid, KeysHaveAtLeastTwoDigitsAndAClickSendsOne) {
    // Keys are the index padded with a zero to two digits; 100 is simply longer and is not cut.
    const auto keys = chat_input::StickerKeys(101);
    EXPECT_EQ(keys.front(), "00");
    EXPECT_EQ(keys[9], "09");
    EXPECT_EQ(keys[10], "10");
    EXPECT_EQ(keys[99], "99");
    EXPECT_EQ(keys[100], "100");

    StickerBar bar(7, 15);
    auto& list = *bar.view.mLoopListView.get();
    // Row 2 begins at 2 * 7 = 14, the last of the 15 stickers, so its first button sends "14".
    auto* third = list.shownByIndex(2)->gameObject().getComponent<GridChatStickerVO>();
    third->ListSticker[0].get()->BtnClick.get()->onClick();
    ASSERT_FALSE(bar.raised.empty());
    EXPECT_EQ(bar.raised.back().key, InputChatView::SEND_STICKER_CLICKED);
    EXPECT_EQ(bar.raised.back().text, "14");
    // Choosing a sticker also closes the panel.
    EXPECT_FALSE(bar.view.IconPanel.get()->activeSelf());
}

}  // namespace
}  // namespace quorva::common::testing
