/*
 * Tests the chat output list: which row template a line gets, how freezing holds back new lines,
 * and how clearing works. ChatList wires the view to a list, a model and a fixed user, and passes
 * the model's freeze event on to the view. Tests fill the model first, call Init, and then compare
 * the list's item count and the template that MakeRow picks for an index. While frozen, the list
 * has one extra row at its end, and pressing its button releases the lines held back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/room_views/chat/ChatInstall.h"
#include "common/room_views/chat/MobileChatOutPutCellVO.h"
#include "common/room_views/chat/OutputChatView.h"
#include "common/rooms/RoomEvent.h"
#include "platform/ui/ClassRegistry.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::common::testing {
namespace {

// IsMe compares with the fixed key "me" and not with the stored user, so replacing the user does
// not change whose lines count as one's own.
class OneUser : public IMainUserModel {
  public:
    UserItemPtr user = std::make_shared<protocol::UserItem>();
    OneUser() { user->UserKey = "me"; }
    UserItemPtr UserItem() const override { return user; }
    void UserItem(UserItemPtr item) override { user = std::move(item); }
    bool IsMe(const std::string& key) const override { return key == "me"; }
    void UpdateGift(const protocol::PlayGiftItem&) override {}
    void UpdateBank(const protocol::BankItem&) override {}
};

// The list in a tall viewport with the four row templates; the model's
// freeze reaches the view as the mediator passes it on.
struct ChatList : ui::testing::UiScene {
    engine::GameObject& list = box(canvas, "List", {0, 0, 300, 600}, false);
    OutputChatView& view = list.addComponent<OutputChatView>();
    std::shared_ptr<RoomChatModel> model = std::make_shared<RoomChatModel>();
    std::shared_ptr<ioc::EventDispatcher> room = std::make_shared<ioc::EventDispatcher>();

    ChatList() {
        // Registers in the process-wide registry, so this runs again for each ChatList built.
        RegisterChatClasses(ui::ClassRegistry::global());
        auto& area = list.addComponent<ui::ScrollArea>();
        auto& content = list.createChild("Content");
        auto& c = ui::RectTransform::of(content);
        // Anchored to the top edge and stretched to the viewport's width, so the content grows
        // downwards from the top.
        c.setAnchorMin({0, 1});
        c.setAnchorMax({1, 1});
        c.setPivot({0.5F, 1});
        area.setContent(&c);
        auto& rows = list.addComponent<ui::ListView>();
        rows.setScrollArea(&area);
        rows.defaultItemHeight = 20;
        for (const auto name : {OutputChatView::ChatPrefab_Me, OutputChatView::ChatPrefab_Another,
                                OutputChatView::ChatPrefab_System}) {
            auto& row = box(canvas, std::string(name), {0, 0, 300, 20}, false);
            row.addComponent<MobileChatOutPutCellVO>();
            // The templates sit on the same canvas as the list, so they are switched off to keep
            // them from showing as rows themselves.
            row.setActive(false);
            rows.setRowTemplate(std::string(name), &row);
        }
        auto& freeze = box(canvas, "Freeze", {0, 0, 300, 20}, false);
        box(freeze, "Button", {0, 0, 300, 20}).addComponent<ui::Button>();
        freeze.setActive(false);
        rows.setRowTemplate(std::string(OutputChatView::ChatPrefab_Freeze), &freeze);
        view.mLoopListView = engine::Ref<ui::ListView>(&rows);
        view.roomChatModel = model;
        view.userModel = std::make_shared<OneUser>();
        model->dispatcher = room;
        // The listener captures this, so a ChatList must not be moved after it is built.
        room->addListener(RoomChatEvent::TRIGGER_FREEZE, [this] { view.TriggerFreeze(); });
    }
    ui::ListView& rows() { return *view.mLoopListView.get(); }
    std::string templateOf(int index) {
        // MakeRow gives null for an index without a row, which the tests read as "none".
        auto* row = view.MakeRow(rows(), index);
        return row != nullptr ? row->templateName() : "none";
    }
};

protocol::ChatItem from(std::optional<std::string> key,
                        protocol::ChatTypeCode type = protocol::ChatTypeCode::Room) {
    protocol::ChatItem item;
    item.Type = type;
    item.Text = "line";
    // Without a key SenderUserItem stays empty, which is a different case from a sender whose key
    // is empty.
    if (key) {
        item.SenderUserItem = protocol::UserItem{};
        item.SenderUserItem->UserKey = *key;
    }
    return item;
}

TEST(OutputChatView, FreezeRowHoldsNewLinesUntilPressed) {
    ChatList c;
    c.model->ChatMsgList(std::vector<protocol::ChatItem>(10, from("u1")));
    c.view.Init();
    EXPECT_EQ(c.rows().itemCount(), 10);
    c.model->IsFreeze(true);
    // Ten lines and the freeze row, which takes index 10, right after the last line.
    EXPECT_EQ(c.rows().itemCount(), 11);
    // The list needs a frame before the new row can be looked up among the shown ones.
    c.frame();
    auto* freezeRow = c.rows().shownByIndex(10);
    ASSERT_NE(freezeRow, nullptr);
    EXPECT_EQ(freezeRow->templateName(), OutputChatView::ChatPrefab_Freeze);
    // Both lines reach the model, but the count stays at 11 until the freeze ends.
    for (int i = 0; i < 2; ++i) {
        c.model->AddNewChat(from("u2"));
        c.view.AddMessage();
    }
    EXPECT_EQ(c.rows().itemCount(), 11);
    freezeRow->gameObject().getComponentInChildren<ui::Button>()->onClick();
    EXPECT_FALSE(c.model->IsFreeze());
    // The ten old lines and the two held back; the freeze row is gone, so index 12 is already past
    // the end.
    EXPECT_EQ(c.rows().itemCount(), 12);
    EXPECT_EQ(c.templateOf(12), "none");
}

TEST(OutputChatView, RowsByLineKindAndSender) {
    ChatList c;
    // The last two lines both lack a sender, so it is the type alone that gives the fourth the
    // system template.
    c.model->ChatMsgList({from("me"), from("u1"), from(std::nullopt),
                          from(std::nullopt, protocol::ChatTypeCode::System)});
    c.view.Init();
    EXPECT_EQ(c.templateOf(0), OutputChatView::ChatPrefab_Me);
    EXPECT_EQ(c.templateOf(1), OutputChatView::ChatPrefab_Another);
    EXPECT_EQ(c.templateOf(2), OutputChatView::ChatPrefab_Another);  // no sender
    EXPECT_EQ(c.templateOf(3), OutputChatView::ChatPrefab_System);
    EXPECT_EQ(c.templateOf(4), "none");  // the freeze row only while frozen
    EXPECT_EQ(c.templateOf(-1), "none");
    EXPECT_EQ(c.templateOf(9), "none");
}

TEST(OutputChatView, ClearEmptiesThisDevicesLines) {
    ChatList c;
    // The button has to be set before Init for its click to reach the view.
    c.view.BtnClear = engine::Ref<ui::Button>(
        &c.box(c.canvas, "Clear", {0, 0, 10, 10}).addComponent<ui::Button>());
    c.view.Init();
    // Init on an empty model leaves one line in the list, so there is something to clear.
    ASSERT_EQ(c.rows().itemCount(), 1);  // the help line
    c.view.BtnClear.get()->onClick();
    EXPECT_TRUE(c.model->ChatMsgList().empty());
    EXPECT_EQ(c.rows().itemCount(), 0);
}

}  // namespace
}  // namespace quorva::common::testing
