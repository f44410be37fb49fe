/*
 * Drives three table panels through real widgets: a message log, a jackpot display and a
 * gift-sending panel. For each, a scene struct builds the widgets, connects them to live models,
 * calls Init and runs a frame, so a test starts from a panel that is ready for use. Tests then
 * change a model or press a button and compare widget state, played sounds and model contents.
 * What the gift panel sends out is caught by listeners on a room dispatcher. Models and references
 * are set before Init, because the panels read them there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/behaviours/ScoreManager.h"
#include "common/models/MainUserModel.h"
#include "common/rooms/RoomModels.h"
#include "common/rooms/RoomUserListModel.h"
#include "economy/bank/BankModel.h"
#include "games/tienlen/models/TienLenGameModel.h"
#include "games/tienlen/models/TienLenMesssageModel.h"
#include "games/tienlen/models/TienLenPlayerModel.h"
#include "games/tienlen/models/TienLenProgressiveModel.h"
#include "games/tienlen/models/TienlenGiftModel.h"
#include "games/tienlen/views/panels/MobileTienLenMessageView.h"
#include "games/tienlen/views/panels/MobileTienlenGiftInGameView.h"
#include "games/tienlen/views/panels/TienLenMessageCellView.h"
#include "games/tienlen/views/panels/TienLenPanelClasses.h"
#include "games/tienlen/views/panels/TienLenProgressiveView.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "protocol/tienlen/TienLenCodes.h"
#include "tests/platform/ui/UiScene.h"
#include "tests/support/HeardSounds.h"

namespace quorva::games::tienlen {
namespace {

using ui::RectTransform;
using V = MobileTienLenMessageView;

// The log on a 200x100 viewport whose cells are 20 high (their text has no height).
struct Log : ui::testing::UiScene {
    // Members are initialised in the order written, and the references below are made from earlier
    // ones: the viewport needs the root, the list needs the viewport. Keep that order when adding
    // fields.
    std::shared_ptr<TienLenMesssageModel> messages = std::make_shared<TienLenMesssageModel>();
    std::shared_ptr<::quorva::testing::HeardSounds> sounds =
        std::make_shared<::quorva::testing::HeardSounds>();
    engine::GameObject& root = box(canvas, "Log", {0, 0, 400, 400}, false);
    engine::GameObject& viewport = box(root, "List", {0, 0, 200, 100});
    ui::ListView& list = viewport.addComponent<ui::ListView>();
    V& view = root.addComponent<V>();

    Log() {
        // Runs for every log and every gift panel built in this process, on one global registry,
        // so registering the same classes again has to be harmless.
        RegisterTienLenPanelClasses(ui::ClassRegistry::global());
        auto& content = viewport.createChild("Content");
        RectTransform& c = RectTransform::of(content);
        // Anchors and pivot pin the content to the top edge at full viewport width. It starts with
        // no height and grows downwards as cells are added.
        c.setAnchorMin({0, 1});
        c.setAnchorMax({1, 1});
        c.setPivot({0.5F, 1});
        c.setSizeDelta({0, 0});
        auto& area = viewport.addComponent<ui::ScrollArea>();
        area.setContent(&c);
        // With inertia off, the list stays where a test put it instead of gliding on during the
        // next frame.
        area.setInertia(false);
        list.setScrollArea(&area);
        // At 20 a cell, five cells fill the viewport of 100, so longer logs have to scroll.
        list.defaultItemHeight = 20;
        auto& row = box(root, std::string(V::kCellTemplate), {0, 0, 200, 20}, false);
        auto& cell = row.addComponent<TienLenMessageCellView>();
        cell.TxtMessage = &box(row, "Text", {0, 0, 200, 0}, false).addComponent<ui::Text>();
        // The row serves only as the template that cells are made from, so it must not be visible
        // itself. It is registered under the same constant the view uses to ask for a cell.
        row.setActive(false);
        list.setRowTemplate(std::string(V::kCellTemplate), &row);
        view.mLoopListView = &list;
        view.BtnClear = &box(root, "Clear", {0, 0, 10, 10}).addComponent<ui::Button>();
        view.messageModel = std::shared_ptr<ITienLenMessageModel>(messages);
        view.soundModel = std::shared_ptr<common::ISoundModel>(sounds);
        view.Init();
    }
    // The frame after UpdateView gives the list time to lay out its cells; the readers below would
    // otherwise see the state from before the line.
    void line(const std::string& text) {
        messages->Add(text);
        view.UpdateView();
        frame();
    }
    // Gives the model index of the topmost shown cell, or -1 when nothing is shown.
    int first() const { return list.shownCount() > 0 ? list.shownAt(0)->index() : -1; }
    int last() const {
        return list.shownCount() > 0 ? list.shownAt(list.shownCount() - 1)->index() : -1;
    }
    std::string shownText(int position) const {
        auto* cell = list.shownAt(position)->gameObject().getComponent<TienLenMessageCellView>();
        return cell->TxtMessage->text();
    }
};

TEST(MobileTienLenMessageView, NewLinesScrollIntoViewOnlyWhileTheReaderIsAtTheEnd) {
    Log l;
    // Twelve lines of 20 make 240, more than the viewport of 100, so the last lines can only be
    // shown if the list follows them.
    for (int i = 0; i < 12; ++i) {
        l.line("line " + std::to_string(i));
        EXPECT_EQ(l.last(), i) << "at the end: every new line shows";
    }
    EXPECT_GT(l.first(), 0) << "the list is longer than its viewport";
    EXPECT_EQ(l.shownText(l.list.shownCount() - 1), "line 11");

    // Item 1 at the top means an offset of 20, while the end lies at 240 - 100 = 140. The gap of
    // 120 is far above the tenth of the viewport, 10, within which the list follows.
    l.list.moveToItem(1);
    l.frame();
    l.line("line 12");
    EXPECT_EQ(l.list.itemCount(), 13);
    EXPECT_EQ(l.first(), 1) << "scrolled back by more than a tenth: the list only grows";

    l.list.scrollToEnd();
    l.frame();
    l.line("line 13");
    EXPECT_EQ(l.last(), 13);
    // The edge of the follow rule: within a tenth of the viewport of the end.
    EXPECT_TRUE(V::NearEnd(300, 191, 100));
    // The end offset is 300 - 100 = 200. An offset of 191 is 9 away and counts as near, 189 is 11
    // away and does not, with the limit at 10.
    EXPECT_FALSE(V::NearEnd(300, 189, 100));
}

TEST(MobileTienLenMessageView, ClearEmptiesTheModelAndTheListUntilTheNextLine) {
    Log l;
    l.line("<color=#ffcc00>Game Start</color>");
    l.line("Lan &lt;3 +500");
    // Clearing has to reach the model as well as the list. If the old lines stayed in the model,
    // the next update would bring them back and the count further down would be 3 instead of 1.
    l.view.OnClickClear();
    l.frame();
    EXPECT_TRUE(l.messages->MsgList().empty());
    EXPECT_EQ(l.list.itemCount(), 0);
    EXPECT_EQ(l.sounds->played, (std::vector<std::string>{"click"}));
    l.line("Lan &lt;3 +500");
    EXPECT_EQ(l.list.itemCount(), 1);
    // Lines are mark-up already: shown as they are, without a second escape.
    EXPECT_EQ(l.shownText(0), "Lan &lt;3 +500");
}

TEST(MobileTienLenMessageView, EmptyLinesAndIndicesOutsideTheModelMakeNoCell) {
    Log l;
    // Index 1 lies inside the model but its line is empty, while -1 and 2 lie just outside on
    // either side. For all three the view answers null, which means no cell.
    l.messages->MsgList({"a", ""});
    EXPECT_EQ(l.view.OnGetItemByIndex(l.list, -1), nullptr);
    EXPECT_EQ(l.view.OnGetItemByIndex(l.list, 1), nullptr);
    EXPECT_EQ(l.view.OnGetItemByIndex(l.list, 2), nullptr);
    EXPECT_NE(l.view.OnGetItemByIndex(l.list, 0), nullptr);
}

// The jackpot panel with its three buttons and a rich winner text.
struct Jackpot : ui::testing::UiScene {
    // Fields build on one another: the view needs the root and the panel hangs under it, so they
    // stay in this order. The two pointers at the end are filled by the constructor.
    std::shared_ptr<TienLenProgressiveModel> model = std::make_shared<TienLenProgressiveModel>();
    engine::GameObject& root = box(canvas, "Jackpot", {0, 0, 400, 400}, false);
    TienLenProgressiveView& view = root.addComponent<TienLenProgressiveView>();
    engine::GameObject& panel = box(root, "Panel", {0, 0, 300, 160});
    common::ScoreManager* prize = nullptr;
    ui::Text* winner = nullptr;

    Jackpot() {
        view.BtnBG = &box(root, "BG", {0, 0, 400, 400}).addComponent<ui::Button>();
        view.BtnOpen = &box(root, "Open", {0, 0, 10, 10}).addComponent<ui::Button>();
        // This button lies inside the panel and is hidden with it, whereas the backdrop and the
        // open button hang directly under the root.
        view.BtnBlock_1 = &box(panel, "Close", {0, 0, 10, 10}).addComponent<ui::Button>();
        view.PanelProgressive = &panel;
        auto& prizeBox = box(panel, "Prize", {0, 0, 200, 40}, false);
        auto& prizeText = prizeBox.addComponent<ui::Text>();
        prize = &prizeBox.addComponent<common::ScoreManager>();
        // The score counter and its text share one object, and the counter needs this link to have
        // somewhere to show its value.
        prize->txt = &prizeText;
        view.PrizeText = prize;
        view.SkelThunder = &box(panel, "Thunder", {0, 0, 10, 10}, false);
        winner = &box(panel, "Winner", {0, 0, 200, 20}, false).addComponent<ui::Text>();
        // With rich text on, a name containing tags would be read as mark-up. That makes the
        // escaping check below meaningful.
        winner->setRichText(true);
        view.TxtLastWinners = winner;
        view.tienLenProgressiveModel = std::shared_ptr<ITienLenProgressiveModel>(model);
        // Set before Init, so the winner's name can already be checked right after construction
        // without any update.
        model->Item({1000, std::string("Lan")});
        view.Init();
        frame();
    }
    // Ninety frames are enough for the count to reach its target, so a test reads the final value
    // and not one on the way.
    void update(std::int64_t prizeValue, std::string name) {
        model->Item({prizeValue, std::move(name)});
        view.UpdateView();
        frame(90);
    }
    bool open() const { return panel.activeSelf(); }
    // The backdrop is the background button's own object, so hiding it also removes the area that
    // can be clicked to close.
    bool backdrop() const { return view.BtnBG->gameObject().activeSelf(); }
};

TEST(TienLenProgressiveView, AnUpdateWhileClosedChangesOnlyTheWinnerAndOpeningCountsOn) {
    Jackpot j;
    EXPECT_FALSE(j.open());
    EXPECT_FALSE(j.backdrop());
    EXPECT_FALSE(j.view.SkelThunder->activeSelf());
    EXPECT_EQ(j.winner->text(), "Lan");
    j.view.BtnOpen->onClick();
    j.frame(90);
    EXPECT_EQ(j.prize->score, 1000);
    // The same handler opens and closes. The panel was open, so this call closes it before the
    // update arrives.
    j.view.OpenClick();
    j.update(5000, "<b>Mira</b>");
    EXPECT_EQ(j.prize->score, 1000) << "closed: the prize stays";
    EXPECT_EQ(j.winner->text(), "&lt;b&gt;Mira&lt;/b&gt;") << "a name is shown as plain text";
    // The handler is called directly, so it works although the button lies in a hidden panel, and
    // here it opens the panel. Three frames later the score is still between 1000 and 5000, which
    // shows that it counts up from the old value and does not jump or restart at zero.
    j.view.BtnBlock_1->onClick();
    j.frame(3);
    EXPECT_GT(j.prize->score, 1000) << "counts from the last shown value";
    EXPECT_LT(j.prize->score, 5000);
    j.frame(90);
    EXPECT_EQ(j.prize->score, 5000);
    j.update(7000, "Lan");
    EXPECT_EQ(j.prize->score, 7000) << "open: every update counts on";
}

TEST(TienLenProgressiveView, AnyButtonTogglesThePanelAndItsBackdropTogether) {
    Jackpot j;
    // Each button is pressed twice and so leaves the panel closed, which gives the next button the
    // same starting state.
    for (ui::Button* button : {j.view.BtnOpen.get(), j.view.BtnBG.get(), j.view.BtnBlock_1.get()}) {
        button->onClick();
        EXPECT_TRUE(j.open());
        EXPECT_TRUE(j.backdrop());
        button->onClick();
        EXPECT_FALSE(j.open()) << "two presses close it again";
        EXPECT_FALSE(j.backdrop());
    }
}

// The gift panel about "p1" at a table of three players, with one row of each kind.
struct GiftPanel : ui::testing::UiScene {
    std::shared_ptr<TienlenGiftModel> gifts = std::make_shared<TienlenGiftModel>();
    std::shared_ptr<common::MainUserModel> me = std::make_shared<common::MainUserModel>();
    std::shared_ptr<TienLenGameModel> game = std::make_shared<TienLenGameModel>();
    std::shared_ptr<economy::BankModel> bank = std::make_shared<economy::BankModel>();
    std::shared_ptr<common::RoomUserListModel> users =
        std::make_shared<common::RoomUserListModel>();
    std::shared_ptr<common::CurrentRoomUserInfo> shown =
        std::make_shared<common::CurrentRoomUserInfo>();
    // Actions and requests from the panel go to this dispatcher, apart from those given to the
    // user and game models.
    std::shared_ptr<ioc::EventDispatcher> room = std::make_shared<ioc::EventDispatcher>();
    std::shared_ptr<::quorva::testing::HeardSounds> sounds =
        std::make_shared<::quorva::testing::HeardSounds>();
    engine::GameObject& root = box(canvas, "GiftInGame", {0, 0, 800, 600}, false);
    MobileTienlenGiftInGameView& view = root.addComponent<MobileTienlenGiftInGameView>();
    engine::GameObject& panel = box(root, "GiftPanel", {0, 0, 600, 400});
    // Filled by the listeners set up in the constructor. Those keep a pointer to this object, so a
    // panel must be used where it was built and not copied or moved.
    std::vector<protocol::tienlen::UseGiftAction> sent;
    std::vector<std::string> heard;

    static protocol::tienlen::TienLenGiftItem gift(std::string id, std::int64_t price, bool vip) {
        protocol::tienlen::TienLenGiftItem g;
        g.GiftID = std::move(id);
        g.Price = price;
        g.VipOnly = vip;
        return g;
    }
    // Rows end up as children of the "Content" object, which is also where the rows helper looks
    // for them.
    ui::ScrollArea& scroll(const char* name) {
        auto& area = box(panel, name, {0, 0, 500, 80}).addComponent<ui::ScrollArea>();
        area.setContent(&RectTransform::of(area.gameObject().createChild("Content")));
        return area;
    }
    // Both templates carry the send-to-all button and the VIP mark. Which of the two a finished
    // row shows is thus the view's decision, not a difference between the templates.
    TienlenGiftInGameItem& row(const char* name) {
        auto& r = box(panel, name, {0, 0, 80, 70});
        auto& item = r.addComponent<TienlenGiftInGameItem>();
        item.TxtMoney = &box(r, "Price", {0, 0, 60, 20}, false).addComponent<ui::Text>();
        item.BtnSend = &box(r, "Send", {0, 0, 30, 20}).addComponent<ui::Button>();
        item.BtnSendAll = &box(r, "All", {0, 0, 30, 20}).addComponent<ui::Button>();
        item.VipObj = &box(r, "Vip", {0, 0, 10, 10}, false);
        r.setActive(false);
        return item;
    }

    // Passing false leaves the three gift lists empty, to check the panel without any rows.
    explicit GiftPanel(bool withGifts = true) {
        RegisterTienLenPanelClasses(ui::ClassRegistry::global());
        game->dispatcher = std::make_shared<ioc::EventDispatcher>();
        me->dispatcher = std::make_shared<ioc::EventDispatcher>();
        auto user = std::make_shared<protocol::UserItem>();
        user->UserKey = "me";
        me->UserItem(user);
        // Seats 0 to 2 hold "me", "p1" and "p2". A gift to everyone is charged for these three,
        // the sender included, so a price of 500 costs 1500.
        for (int s = 0; s < 3; ++s) {
            auto record = std::make_shared<protocol::tienlen::PlayerItem>();
            record->UserKey = s == 0 ? std::string("me") : "p" + std::to_string(s);
            auto seat = std::make_shared<TienLenPlayerModel>();
            seat->PlayerItem(record);
            game->UpdatePlayer(s, seat);
        }
        gifts->UserKey("p1");
        // The tags in the name are there to show that the panel escapes it before display.
        gifts->UserName("<i>Bao</i>");
        if (withGifts) {
            gifts->QuickGiftList({gift("gift_rose", 500, false)});
            gifts->StayGiftList({gift("gift_heart", 800, false), gift("gift_cake", 300, false)});
            gifts->VipGiftList({gift("vip_crown", 2000, true)});
        }
        view.GiftPanel = &panel;
        view.BtnBg = &box(root, "Bg", {0, 0, 800, 600}).addComponent<ui::Button>();
        // Spans the whole panel. Tests read it to see whether a send is under way: it is up after
        // an accepted send and down on a freshly opened panel.
        view.Cover = &box(panel, "Cover", {0, 0, 600, 400});
        view.TxtError = &box(panel, "Error", {0, 0, 300, 20}, false).addComponent<ui::Text>();
        auto& name = box(panel, "Name", {0, 0, 300, 20}, false).addComponent<ui::Text>();
        name.setRichText(true);
        view.UserName = &name;
        view.AvatarImage = box(panel, "Avatar", {0, 0, 50, 50}).getComponent<ui::Image>();
        view.BtnProfile = &box(panel, "Profile", {0, 0, 60, 20}).addComponent<ui::Button>();
        // There are two row templates for three lists, so the staying gifts share one of them.
        view.QuickGiftItemPrefab = &row("QuickRow");
        view.VipGiftItemPrefab = &row("VipRow");
        view.QuickGiftScroll = &scroll("Quick");
        view.StayGiftScroll = &scroll("Stay");
        view.VipGiftScroll = &scroll("Vip");
        view.GiftModel = std::shared_ptr<ITienlenGiftModel>(gifts);
        view.UserModel = std::shared_ptr<common::IMainUserModel>(me);
        view.GameModel = std::shared_ptr<ITienLenGameModel>(game);
        view.BankModel = std::shared_ptr<common::IBankModel>(bank);
        view.RoomSoundModel = std::shared_ptr<common::ISoundModel>(sounds);
        view.currentRoomUserInfo = std::shared_ptr<common::ICurrentRoomUserInfo>(shown);
        view.roomUserListModel = std::shared_ptr<common::IRoomUserListModel>(users);
        view.MediatorDispatch = room;
        // An action is recorded only if the event carries data of the expected type. Something
        // else sent under the same code would leave the list empty and fail the count.
        room->addListener(ioc::keyOf(protocol::tienlen::TienLenOperationCode::GiftInGame),
                          [this](const ioc::Event& e) {
                              if (const auto* a = e.dataAs<protocol::tienlen::UseGiftAction>()) {
                                  sent.push_back(*a);
                              }
                          });
        // Each of these events marks one outcome of the profile button. The name is captured as a
        // pointer to a string literal, which outlives the loop.
        for (const char* name : {"show_user_info", "quick_message", "prefab_add"}) {
            room->addListener(ioc::EventKeyView(name),
                              [this, name](const ioc::Event&) { heard.emplace_back(name); });
        }
        // Comes last because the rows are built here from the gift lists; a list changed
        // afterwards no longer affects them.
        view.Init();
        frame();
    }
    void coins(std::int64_t coin) {
        protocol::BankItem item;
        item.Coin = coin;
        bank->BankItem(item);
    }
    // Returns the rows in the order of the content's children, so index 0 is the first gift of the
    // list.
    std::vector<TienlenGiftInGameItem*> rows(ui::ScrollArea& area) {
        std::vector<TienlenGiftInGameItem*> out;
        auto& content = area.content()->gameObject();
        for (std::size_t i = 0; i < content.childCount(); ++i) {
            out.push_back(content.child(i)->getComponent<TienlenGiftInGameItem>());
        }
        return out;
    }
    // Needs both the panel and the background button to be active. A false result therefore only
    // says that at least one of them is hidden.
    bool open() const { return panel.activeSelf() && view.BtnBg->gameObject().activeSelf(); }
    std::string error() const { return view.TxtError->text(); }
};

TEST(MobileTienlenGiftInGameView, RowsAreBuiltOnceAndOnlyVipRowsLackSendToAll) {
    GiftPanel p;
    EXPECT_FALSE(p.open()) << "prepared hidden";
    const auto quick = p.rows(*p.view.QuickGiftScroll);
    const auto stay = p.rows(*p.view.StayGiftScroll);
    const auto vip = p.rows(*p.view.VipGiftScroll);
    ASSERT_EQ(quick.size(), 1u);
    ASSERT_EQ(stay.size(), 2u);
    ASSERT_EQ(vip.size(), 1u);
    EXPECT_EQ(quick[0]->TxtMoney->text(), "$500");
    EXPECT_EQ(vip[0]->TxtMoney->text(), "$2000");
    for (auto* row : {quick[0], stay[0], stay[1]}) {
        EXPECT_TRUE(row->BtnSendAll->gameObject().activeSelf());
        EXPECT_FALSE(row->VipObj->activeSelf());
    }
    EXPECT_FALSE(vip[0]->BtnSendAll->gameObject().activeSelf());
    EXPECT_TRUE(vip[0]->VipObj->activeSelf());
    // The list is emptied after Init and the row still stands, which is the rule tests must allow
    // for when they change gifts later.
    p.gifts->QuickGiftList({});
    EXPECT_EQ(p.rows(*p.view.QuickGiftScroll).size(), 1u) << "later lists are not reflected";
}

TEST(MobileTienlenGiftInGameView, CoinTestsAtTheirEdgesAndWhatIsSent) {
    struct Case {
        const char* what;
        std::int64_t coins;
        bool toAll;
        bool sends;
    };
    // Price 500 at a table of three seated players (the sender's own among them).
    const Case cases[] = {
        {"one, coins equal to the price", 500, false, true},
        {"one, a coin short", 499, false, false},
        {"all, coins equal to price x 3", 1500, true, true},
        {"all, a coin short of price x 3", 1499, true, false},
    };
    for (const auto& c : cases) {
        // A new panel for each case keeps sent actions, sounds and the error text from carrying
        // over.
        GiftPanel p;
        p.coins(c.coins);
        p.view.UpdateData();
        auto* row = p.rows(*p.view.QuickGiftScroll)[0];
        (c.toAll ? row->BtnSendAll : row->BtnSend)->onClick();
        EXPECT_TRUE(p.open()) << c.what;
        EXPECT_EQ(p.sent.size(), c.sends ? 1u : 0u) << c.what;
        EXPECT_EQ(p.error(), c.sends ? "" : "Not enough credit") << c.what;
        // The cover goes up only when something was really sent. After a refusal the panel stays
        // usable, so another gift can be chosen.
        EXPECT_EQ(p.view.Cover->activeSelf(), c.sends) << c.what;
        EXPECT_EQ(p.sounds->played, (std::vector<std::string>{"click"})) << c.what;
        if (!p.sent.empty()) {
            const auto& a = p.sent[0];
            ASSERT_TRUE(a.Gift) << c.what;
            EXPECT_EQ(a.Gift->GiftID.value_or(""), "gift_rose") << c.what;
            // The action carries the gift's id, and its price is left at 0 although the row shows
            // 500.
            EXPECT_EQ(a.Gift->Price, 0) << c.what;
            // An absent receiver list stands for everybody at the table, so it must not be
            // confused with an empty one. A single send names its target.
            EXPECT_EQ(a.receivers.has_value(), !c.toAll) << c.what;
            if (a.receivers) {
                EXPECT_EQ(*a.receivers, (std::vector<std::string>{"p1"})) << c.what;
            }
        }
    }
}

TEST(MobileTienlenGiftInGameView, ASendToAllPastTheRangeCountsAsUnaffordable) {
    EXPECT_EQ(MobileTienlenGiftInGameView::Cost(500, 3), 1500);
    // Three times half the largest value does not fit into 64 bits, so there is no cost to return.
    // A wrapped result could be negative and would pass the coin test.
    EXPECT_EQ(MobileTienlenGiftInGameView::Cost(INT64_MAX / 2, 3), std::nullopt);
    GiftPanel p;
    // No row exists for a gift added after Init, so the handler is called directly with the list
    // entry. Even the largest possible balance is refused.
    p.gifts->QuickGiftList({GiftPanel::gift("huge", INT64_MAX / 2, false)});
    p.coins(INT64_MAX);
    p.view.OnSendAllClick(p.gifts->QuickGiftList()[0]);
    EXPECT_TRUE(p.sent.empty());
    EXPECT_EQ(p.error(), "Not enough credit");
}

TEST(MobileTienlenGiftInGameView, OpensAndClosesAndOnlyTheOwnGiftClosesIt) {
    GiftPanel p;
    p.view.UpdateData();
    EXPECT_TRUE(p.open());
    EXPECT_FALSE(p.view.Cover->activeSelf());
    EXPECT_EQ(p.view.UserName->text(), "&lt;i&gt;Bao&lt;/i&gt;");
    common::ConvertUseGiftAction other;
    other.SenderUserKey = "p2";
    p.view.ReceiveGift(other);
    EXPECT_TRUE(p.open()) << "another player's gift";
    common::ConvertUseGiftAction own;
    own.SenderUserKey = "me";
    // The sender's key is compared with the user's own key, "me". The match is taken as the answer
    // to the own send and closes the panel, whereas the gift from "p2" above left it open.
    p.view.ReceiveGift(own);
    EXPECT_FALSE(p.open());
    // Opened again to check the second way of closing it, a press on the background.
    p.view.UpdateData();
    p.view.BtnBg->onClick();
    EXPECT_FALSE(p.open());
}

TEST(MobileTienlenGiftInGameView, EmptyListsStillOpenAndClose) {
    GiftPanel p(false);
    for (auto* area :
         {p.view.QuickGiftScroll.get(), p.view.StayGiftScroll.get(), p.view.VipGiftScroll.get()}) {
        EXPECT_TRUE(p.rows(*area).empty());
    }
    // Opening must not depend on there being a first row, as no list has one here.
    p.view.UpdateData();
    EXPECT_TRUE(p.open());
    p.view.OnClickClose();
    EXPECT_FALSE(p.open());
}

TEST(MobileTienlenGiftInGameView, TheProfileButtonByTarget) {
    struct Case {
        const char* what;
        const char* target;
        bool listed;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"the own profile", "me", false, {"show_user_info"}},
        {"a player not in the room", "p1", false, {"quick_message"}},
        {"a listed player's card", "p1", true, {"prefab_add"}},
    };
    // The target decides first: the own key asks for the user's own info. Another key is looked up
    // in the room's user list, which yields a card if it is found and a message if not.
    for (const auto& c : cases) {
        GiftPanel p;
        // The target is changed after Init, so the panel has to read it from the model when it
        // opens or when the button is pressed.
        p.gifts->UserKey(c.target);
        if (c.listed) {
            protocol::UserItem u;
            u.UserKey = std::string("p1");
            u.UserName = std::string("Bao");
            p.users->Users({u});
        }
        p.view.UpdateData();
        p.view.BtnProfile->onClick();
        EXPECT_FALSE(p.open()) << c.what;
        EXPECT_EQ(p.heard, c.heard) << c.what;
        // A user is stored for the card only in the case where the room list contains the target;
        // the other two leave the shared entry empty.
        EXPECT_EQ(p.shown->CurrentUserItem().has_value(), c.listed) << c.what;
    }
}

TEST(MobileTienlenGiftInGameView, AProfileUpdateOfTheTargetRefreshesTheHiddenPanel) {
    GiftPanel p;
    protocol::UserItem u;
    u.UserKey = std::string("p1");
    u.AvatarItem = protocol::AvatarItem{std::string("avatars/07"), std::nullopt};
    u.GenderTypeItem = protocol::GenderTypeItem{std::string("female"), std::nullopt};
    // A matching key copies avatar and gender into the gift model while the panel remains closed,
    // so the next opening has the new values.
    p.view.UpdateProfile(u);
    EXPECT_FALSE(p.open());
    EXPECT_EQ(p.gifts->AvatarKey(), "avatars/07");
    EXPECT_EQ(p.gifts->GenderKey(), "female");
    // The same record is reused with another key and another avatar. The model must keep
    // "avatars/07", otherwise a stranger's picture would appear beside the target's name.
    u.UserKey = std::string("p2");
    u.AvatarItem = protocol::AvatarItem{std::string("avatars/01"), std::nullopt};
    p.view.UpdateProfile(u);
    EXPECT_EQ(p.gifts->AvatarKey(), "avatars/07") << "another player's update";
}

}  // namespace
}  // namespace quorva::games::tienlen
