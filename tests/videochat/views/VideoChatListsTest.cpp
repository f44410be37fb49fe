// The settings screen's host list and room user list on a bare scene: rows
// from the model's own list, counted once, row presses, the typed-name rule
// and the panel each role sees.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/validation/UserHelper.h"
#include "platform/ui/ScrollArea.h"
#include "tests/platform/ui/UiScene.h"
#include "videochat/views/lists/ListClasses.h"
#include "videochat/views/lists/MCUserItemView.h"
#include "videochat/views/lists/McScrollListView.h"
#include "videochat/views/lists/VideoChatUserItemView.h"
#include "videochat/views/lists/VideoChatUsersScrollListView.h"

namespace quorva::videochat::testing {
namespace {

using protocol::videochat::McItem;

// A stand-alone user model that knows only who the user is; gift and bank updates are ignored, as
// the lists under test need just the key.
class Me final : public common::IMainUserModel {
  public:
    explicit Me(std::string key) {
        user_ = std::make_shared<protocol::UserItem>();
        user_->UserKey = std::move(key);
    }
    common::UserItemPtr UserItem() const override { return user_; }
    void UserItem(common::UserItemPtr item) override { user_ = std::move(item); }
    // A plain comparison, so a user with an empty key matches an empty key. The last row of the
    // role test depends on that.
    bool IsMe(const std::string& key) const override { return user_->UserKey == key; }
    void UpdateGift(const protocol::PlayGiftItem&) override {}
    void UpdateBank(const protocol::BankItem&) override {}

  private:
    common::UserItemPtr user_;
};

protocol::UserItem user(std::string name) {
    protocol::UserItem u;
    // The key is made before the name is moved away on the next line; the other order would leave
    // it without the name.
    u.UserKey = "u-" + name;
    u.UserName = std::move(name);
    return u;
}

// One list panel of either kind: its list, rows, input, error and button;
// what it raises is recorded.
struct Lists : ::testing::Test, ui::testing::UiScene {
    // Shared by every list a test builds, so hosts added once are seen by all of them.
    std::shared_ptr<MCUserModel> hosts = std::make_shared<MCUserModel>();
    std::shared_ptr<std::vector<protocol::UserItem>> users =
        std::make_shared<std::vector<protocol::UserItem>>();
    std::vector<std::string> raised;

    Lists() { RegisterListClasses(ui::ClassRegistry::global()); }

    // Returns the view before Init: the caller still has to set its action button and DataList,
    // then call Init. The defaults make the user a Mia who does not own the room.
    template <class View, class Cell>
    View& build(const char* rowName, std::string me = "u-Mia", std::string owner = "u-zed") {
        auto& root = box(canvas, "List", {0, 0, 400, 600}, false);
        auto& v = root.addComponent<View>();
        auto& panel = box(root, "Panel", {0, 0, 400, 600}, false);
        auto& listObject = box(panel, "Rows", {0, 200, 400, 400});
        auto& area = listObject.addComponent<ui::ScrollArea>();
        auto& content = listObject.createChild("Content");
        auto& c = ui::RectTransform::of(content);
        // Content is stretched across the top edge and hangs from its top centre, so it grows
        // downward as rows are added.
        c.setAnchorMin({0, 1});
        c.setAnchorMax({1, 1});
        c.setPivot({0.5F, 1});
        area.setContent(&c);
        auto& row = box(root, rowName, {0, 0, 400, 50}, false);
        auto& cell = row.addComponent<Cell>();
        cell.mText = &box(row, "Name", {0, 0, 400, 50}, false).template addComponent<ui::Text>();
        cell.clickButton = &row.addComponent<ui::Button>();
        // Hidden because it is only the pattern; the list makes its visible rows from it under
        // `rowName`.
        row.setActive(false);
        auto& list = listObject.addComponent<ui::ListView>();
        list.setScrollArea(&area);
        // Rows of 50 in an area 400 high leave room for eight, so the two or three rows of these
        // tests are all shown at once.
        list.defaultItemHeight = 50;
        list.setRowTemplate(rowName, &row);
        v.mLoopListView = &list;
        auto& fieldObject = box(panel, "Field", {0, 100, 400, 40});
        auto& field = fieldObject.addComponent<ui::InputField>();
        field.setTextComponent(
            &box(fieldObject, "Text", {0, 0, 400, 40}, false).addComponent<ui::Text>());
        v.InputField = &field;
        v.ErrorText = &box(panel, "Error", {0, 50, 400, 40}, false).addComponent<ui::Text>();
        v.ParentLayer = &panel;
        v.mcModel = hosts;
        v.mainUserModel = std::make_shared<Me>(std::move(me));
        protocol::RoomItem room;
        room.OwnerId = std::move(owner);
        v.RoomItem = room;
        // Both events are recorded whichever list is built, so one raised by the wrong list would
        // show up too.
        for (const auto key :
             {std::string(McScrollListView::MC_USER_UPDATE_EVENT.key().name()),
              std::string(VideoChatUsersScrollListView::FORCE_LEAVE_ROOM_EVENT.key().name())}) {
            // The key is captured by copy because the loop variable is gone by the time an event
            // arrives.
            v.viewDispatcher().addListener(key, [this, key](const ioc::Event& e) {
                raised.push_back(key + " " + std::string(e.text().value_or("")));
            });
        }
        return v;
    }

    McScrollListView& hostList(std::string me = "u-Mia", std::string owner = "u-zed") {
        auto& v =
            build<McScrollListView, MCUserItemView>("MCUserItem", std::move(me), std::move(owner));
        v.UpdateButton = &box(v.gameObject(), "Update", {0, 0, 100, 40}).addComponent<ui::Button>();
        // This pointer shares ownership of the whole model while pointing at the list inside it.
        // The model stays alive with the view, and later changes to it are seen without a copy.
        v.DataList = std::shared_ptr<const std::vector<McItem>>(hosts, &hosts->UserList());
        return v;
    }
    VideoChatUsersScrollListView& userList() {
        auto& v =
            build<VideoChatUsersScrollListView, VideoChatUserItemView>("VideoChatUserItemCell");
        v.ForceLeaveRoomButton =
            &box(v.gameObject(), "Force", {0, 0, 100, 40}).addComponent<ui::Button>();
        // The same vector the fixture holds, so a test fills it by assigning to `*users`.
        v.DataList = users;
        return v;
    }

    // Reads the rows on display, from the top down, and not the model; the caller names the cell
    // type, since it cannot be deduced.
    template <class Cell>
    std::vector<std::string> shownNames(ui::ListView& list) {
        std::vector<std::string> names;
        for (int i = 0; i < list.shownCount(); ++i) {
            names.push_back(list.shownAt(i)->gameObject().getComponent<Cell>()->mText->text());
        }
        return names;
    }
};

TEST_F(Lists, RowsShowTheModelsNamesInItsOrderEscapedAndCut) {
    hosts->ADD(McItem{"Mia", "u-Mia"});
    hosts->ADD(McItem{"<b>Zed</b>", "u-zed"});
    hosts->ADD(McItem{std::string(10000, 'n'), "u-long"});
    auto& v = hostList();
    v.Init();
    frame();
    const auto names = shownNames<MCUserItemView>(*v.mLoopListView);
    ASSERT_EQ(names.size(), 3U);
    EXPECT_EQ(names[0], "Mia");
    EXPECT_EQ(names[1], "&lt;b&gt;Zed&lt;/b&gt;");
    EXPECT_LT(names[2].size(), 100U);
    // A long name is cut and the cut is marked with three dots.
    EXPECT_EQ(names[2].substr(names[2].size() - 3), "...");
}

TEST_F(Lists, AnEmptyListShowsNoRowAndAListIsCountedOnce) {
    auto& empty = userList();
    empty.Init();
    frame();
    EXPECT_EQ(empty.mLoopListView->shownCount(), 0);

    hosts->ADD(McItem{"Mia", "u-Mia"});
    hosts->ADD(McItem{"Kai", "u-Kai"});
    auto& v = hostList();
    v.Init();
    frame();
    EXPECT_EQ(v.mLoopListView->itemCount(), 2);
    // The model now holds Mia, Zed and Ana, but the list keeps the count of two it took at Init. A
    // refresh therefore shows Zed in Kai's old place and leaves Ana out.
    hosts->REMOVE("u-Kai");
    hosts->ADD(McItem{"Zed", "u-zed"});
    hosts->ADD(McItem{"Ana", "u-ana"});
    v.mLoopListView->refreshShownItems();
    frame();
    EXPECT_EQ(v.mLoopListView->itemCount(), 2);
    EXPECT_EQ(shownNames<MCUserItemView>(*v.mLoopListView),
              (std::vector<std::string>{"Mia", "Zed"}));
    hosts->CLEAR();
    // Index 0 is still within the counted two but past the end of the emptied model, so the view
    // must check the model itself and hand back no row.
    EXPECT_EQ(v.OnGetItemByIndex(*v.mLoopListView, 0), nullptr);
    EXPECT_EQ(v.OnGetItemByIndex(*v.mLoopListView, -1), nullptr);
}

TEST_F(Lists, ARowPressFillsTheInputAndSendsNothing) {
    *users = {user("Kai"), user("Rude_One")};
    auto& v = userList();
    v.Init();
    frame();
    auto* second = v.mLoopListView->shownAt(1)->gameObject().getComponent<VideoChatUserItemView>();
    second->OnClick();
    EXPECT_EQ(v.InputField->text(), "Rude_One");
    // The press only copies the name into the field; sending is left to the button.
    EXPECT_TRUE(raised.empty());
}

TEST_F(Lists, BothActionsTakeOnlyANameTheUserNameRuleAccepts) {
    std::string form;
    // Fetches the rule's own message by validating an empty name, so the test does not repeat its
    // wording. Every refused name below is expected to give this same text.
    common::UserHelper::ValidateUsername("", form);
    struct Row {
        const char* typed;
        bool sent;
    };
    // Two underscores in a row are refused while a single one is accepted.
    const Row rows[] = {{"", false}, {"   ", false}, {"a__b", false}, {"Rude_One", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        // Each pass builds fresh lists that record into the same vector, so the events of the pass
        // before must go first.
        raised.clear();
        auto& h = hostList();
        h.Init();
        h.InputField->setText(row.typed);
        h.UpdateButton->onClick();
        auto& u = userList();
        u.Init();
        u.InputField->setText(row.typed);
        u.ForceLeaveRoomButton->onClick();
        if (row.sent) {
            // The order is fixed by the presses: the host list's button comes first, then the user
            // list's.
            EXPECT_EQ(raised, (std::vector<std::string>{
                                  std::string("MC_USER_UPDATE_EVENT ") + row.typed,
                                  std::string("FORCE_LEAVE_ROOM_EVENT ") + row.typed}));
            EXPECT_EQ(h.ErrorText->text(), "");
        } else {
            EXPECT_TRUE(raised.empty());
            EXPECT_EQ(h.ErrorText->text(), form);
            EXPECT_EQ(u.ErrorText->text(), form);
        }
    }
}

TEST_F(Lists, OnlyAHostOrTheOwnerSeesThePanels) {
    hosts->ADD(McItem{"Mia", "u-Mia"});
    struct Row {
        const char* me;
        const char* owner;
        bool shown;
    };
    // Mia is the only host. Kai in someone else's room sees nothing, Mia there sees the panel as a
    // host, and Kai in his own room sees it as the owner. In the last row user and owner keys are
    // both empty and so equal, yet that must not count as owning the room.
    const Row rows[] = {{"u-Kai", "u-zed", false},
                        {"u-Mia", "u-zed", true},
                        {"u-Kai", "u-Kai", true},
                        {"u-Mia", "u-Mia", true},
                        {"", "", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.me) + " in a room of " + row.owner);
        auto& h = hostList(row.me, row.owner);
        h.Init();
        EXPECT_EQ(h.ParentLayer->activeSelf(), row.shown);
    }
}

}  // namespace
}  // namespace quorva::videochat::testing
