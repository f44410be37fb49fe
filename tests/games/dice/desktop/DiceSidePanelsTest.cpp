/*
 * Tests the panels around the desktop dice table: the two dealer panels, the rolling dice, the
 * history list and the message board. Each screen is made from a template in a dice room; the test
 * then changes a model or the game state and reads the texts, rotations, pictures or rows. The
 * history and the board share listUnder(), which builds the scrolling list they fill. Fake picture
 * sources give each sprite its requested name, so a test can tell which picture a row chose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "games/dice/layouts/desktop/DiceDealerView.h"
#include "games/dice/layouts/desktop/DiceHistoryView.h"
#include "games/dice/layouts/desktop/DiceMessageBoardView.h"
#include "games/dice/layouts/desktop/DiceRollView.h"
#include "games/dice/layouts/desktop/HistoryCellView.h"
#include "games/dice/layouts/desktop/MessageCellView.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "games/dice/models/IDiceHistoryModel.h"
#include "games/dice/models/IDiceMessageModel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"
#include "tests/common/screens/ScreensFixture.h"
#include "tests/games/dice/desktop/DesktopTableFixture.h"

namespace quorva::games::dice::testing {
namespace {

// Packs holding every picture the history asks for.
struct AllPictures : common::testing::FakeAssetBundleModel {
    // Mutable because loadImage is const and still has to note the name.
    mutable std::vector<std::string> images;
    common::SpritePtr loadImage(const std::string& name) const override {
        images.push_back(name);
        return std::make_shared<assets::Sprite>();
    }
};

// Sprites by name, each carrying its name.
struct NamedSprites : ui::SpriteSource {
    ui::SpritePtr sprite(std::string_view name) const override {
        // A sprite is returned for any name at all, so an empty icon in a test means that the cell
        // chose to show nothing.
        auto s = std::make_shared<ui::Sprite>();
        s->name = std::string(name);
        return s;
    }
};

bool same(const engine::Quaternion& a, const engine::Quaternion& b) {
    // The parts are compared one by one within 0.0001, so q and -q count as different although
    // they turn an object the same way.
    const auto near = [](float p, float q) { return std::abs(p - q) < 1e-4F; };
    return near(a.x, b.x) && near(a.y, b.y) && near(a.z, b.z) && near(a.w, b.w);
}

std::string spriteName(const engine::Ref<ui::Image>& image) {
    return image->sprite() ? image->sprite()->name : std::string("<none>");
}

DiceDealerView& dealerPanel(DesktopRoom& t, DealerType type) {
    return t.screen<DiceDealerView>([type](engine::GameObject& o, DiceDealerView& v) {
        // The type is set on the template, so the copy knows which dealer it follows when it is
        // made.
        v.dealerType = type;
        v.DealerNameText = &o.createChild("Name").addComponent<ui::Text>();
        v.DealerCreditText = &o.createChild("Credit").addComponent<ui::Text>();
    });
}

TEST(DiceDealerView, EachPanelFollowsOnlyItsOwnDealersEvent) {
    DesktopRoom t;
    auto& dealers = *t.model<IDiceDealerModel>();
    auto& house = dealerPanel(t, DealerType::Server);
    auto& player = dealerPanel(t, DealerType::Player);
    auto record = [](std::string name, std::int64_t credit, std::int64_t total) {
        auto d = std::make_shared<DealerItem>();
        d->UserName = std::move(name);
        d->Credit = credit;
        d->TotalBetAmount = total;
        return d;
    };
    dealers.UpdateServerDealerItem(record("Quorva", 5000, 1200));
    EXPECT_EQ(house.DealerNameText->text(), "Quorva $5000");
    EXPECT_EQ(house.DealerCreditText->text(), "$1200");
    // The server dealer's update has not reached this panel: it still shows an empty name, the
    // space and a zero credit.
    EXPECT_EQ(player.DealerNameText->text(), " $0");
    dealers.UpdatePlayerDealerItem(record("<i>Kai</i>", -5, 1000000));
    EXPECT_EQ(player.DealerNameText->text(), "<i>Kai</i> $-5");
    EXPECT_FALSE(player.DealerNameText->richText());
    EXPECT_EQ(player.DealerCreditText->text(), "$1000000");
    EXPECT_EQ(house.DealerNameText->text(), "Quorva $5000");
    // A record with no name.
    dealers.UpdateServerDealerItem(record("", 0, 0));
    EXPECT_EQ(house.DealerNameText->text(), " $0");
}

TEST(DiceRollView, HiddenOnEntryThenStoppedInOrderKeptThroughTheSettlement) {
    DesktopRoom t;
    // The player arrives in the middle of a draw, with the results already known, and the dice
    // must still stay hidden.
    t.state(6);
    t.dice(4, 2, 6);
    auto& roll = t.screen<DiceRollView>([](engine::GameObject& o, DiceRollView& v) {
        v.DiceRoll1 = &o.createChild("Die1");
        v.DiceRoll2 = &o.createChild("Die2");
        v.DiceRoll3 = &o.createChild("Die3");
    });
    auto shown = [&](int die) { return roll.die(die)->gameObject().activeSelf(); };
    for (int die = 1; die <= 3; ++die) {
        ASSERT_NE(roll.die(die), nullptr);
        EXPECT_FALSE(shown(die)) << die;
    }
    // State 4 sets all three dice rolling. State 5 then stops the first alone, and state 7 finds
    // all of them stopped even though state 6 was skipped.
    t.state(4);
    EXPECT_TRUE(roll.die(1)->isAnimation && roll.die(2)->isAnimation && roll.die(3)->isAnimation);
    t.state(5);
    EXPECT_FALSE(roll.die(1)->isAnimation);
    EXPECT_TRUE(roll.die(2)->isAnimation);
    t.state(7);
    for (int die = 1; die <= 3; ++die) {
        EXPECT_TRUE(shown(die)) << die;
        EXPECT_FALSE(roll.die(die)->isAnimation) << die;
    }
    // The second die was given a 2, so it has to rest on that face.
    EXPECT_TRUE(same(roll.die(2)->gameObject().rotation(), AnimationDice::faceRotation(2)));
    // The dice stay in view after the draw, until state 3 opens the next round and hides them.
    t.state(9);
    EXPECT_TRUE(shown(1) && shown(2) && shown(3));
    t.state(3);
    EXPECT_FALSE(shown(1) || shown(2) || shown(3));
    // A face outside 1 to 6 keeps the die's orientation.
    t.state(4);
    t.dice(0, 2, 6);
    // No frame runs between this reading and the stop, so rolling cannot turn the die. A
    // difference would have to come from the face 0.
    const auto before = roll.die(1)->gameObject().rotation();
    t.state(5);
    EXPECT_TRUE(same(roll.die(1)->gameObject().rotation(), before));
}

// A recycling list 400 units tall under o, its rows in "Content".
ui::Scroller& listUnder(engine::GameObject& o) {
    auto& list = o.createChild("List");
    // A fixed height of 400 gives the scroller a known window to fill with rows.
    ui::RectTransform::of(list).setSizeDelta({200, 400});
    auto& area = list.addComponent<ui::ScrollArea>();
    auto& content = list.createChild("Content");
    ui::RectTransform& box = ui::RectTransform::of(content);
    // The content spans the full width and hangs from the top edge, with its pivot there too, so
    // added height extends it downwards.
    box.setAnchorMin({0, 1});
    box.setAnchorMax({1, 1});
    box.setPivot({0.5f, 1});
    box.setSizeDelta({0, 0});
    area.setContent(&box);
    // Without inertia a position set by a test does not drift in later frames.
    area.setInertia(false);
    return list.addComponent<ui::Scroller>();
}

struct HistoryScreen {
    std::shared_ptr<AllPictures> packs = std::make_shared<AllPictures>();
    DiceHistoryView* view = nullptr;

    explicit HistoryScreen(DesktopRoom& t) {
        auto& in = t.room.Context()->injector();
        // Both fakes are bound before the screen is made, so the view and its cells resolve these
        // instead of real asset packs.
        in.bindValue<common::IAssetBundleModel>(packs);
        in.bindValue<ui::SpriteSource>(std::make_shared<NamedSprites>());
        view = &t.screen<DiceHistoryView>([](engine::GameObject& o, DiceHistoryView& v) {
            v.myScroller = &listUnder(o);
            auto& cell = o.createChild("Cell");
            // Rows are 50 tall, so eight fit in the 400 of the list and the few used here are all
            // visible.
            ui::RectTransform::of(cell).setSizeDelta({200, 50});
            auto& c = cell.addComponent<HistoryCellView>();
            for (auto* icon : {&c.DiceIcon1, &c.DiceIcon2, &c.DiceIcon3}) {
                *icon = &cell.createChild("Icon").addComponent<ui::Image>();
            }
            v.DiceHistoryCellViewPrefab = &cell;
        });
    }
    std::vector<HistoryCellView*> cells() {
        std::vector<HistoryCellView*> out;
        // Rows are read from the live list. Children without a cell view and inactive ones are
        // skipped, and a missing "Content" gives an empty result.
        auto* content = view->myScroller->gameObject().findChild("Content");
        for (std::size_t i = 0; content != nullptr && i < content->childCount(); ++i) {
            auto* row = content->child(i)->getComponent<HistoryCellView>();
            if (row != nullptr && row->gameObject().activeSelf()) {
                out.push_back(row);
            }
        }
        return out;
    }
};

TEST(DiceHistoryView, RowsShowTheFacesPicturesAndFollowTheGamesAtTheDrawsEnd) {
    DesktopRoom t;
    auto& history = *t.model<IDiceHistoryModel>();
    // The first figure is the game's id and the other three are the faces 6, 1 and 3.
    history.Add(std::make_shared<HistoryItem>(HistoryItem{1, 6, 1, 3}));
    HistoryScreen h(t);
    auto rows = h.cells();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(spriteName(rows[0]->DiceIcon1), "Image/Dice/dice_6");
    EXPECT_EQ(spriteName(rows[0]->DiceIcon2), "Image/Dice/dice_1");
    EXPECT_EQ(spriteName(rows[0]->DiceIcon3), "Image/Dice/dice_3");
    // A game played after arriving: its row shows once the draw is done.
    history.Add(std::make_shared<HistoryItem>(HistoryItem{2, 0, 7, 5}));
    // State 7 leaves the list at one row, so the new result is not given away before the draw ends
    // in state 8.
    t.state(7);
    EXPECT_EQ(h.cells().size(), 1u);
    t.state(8);
    rows = h.cells();
    ASSERT_EQ(rows.size(), 2u);
    // The test does not depend on which end new rows join: it finds game 2 by its id.
    HistoryCellView* newest = rows[0]->historyItem()->GameId == 2 ? rows[0] : rows[1];
    // Faces 0 and 7 have no picture, so those icons stay empty while the valid 5 is still drawn.
    EXPECT_EQ(spriteName(newest->DiceIcon1), "<none>");
    EXPECT_EQ(spriteName(newest->DiceIcon2), "<none>");
    EXPECT_EQ(spriteName(newest->DiceIcon3), "Image/Dice/dice_5");
}

TEST(DiceMessageBoardView, ShowsTheActivityRowsInOrderAndReloadsOnClear) {
    DesktopRoom t;
    auto& rows = *t.model<IDiceMessageModel>();
    // Added before the board exists, so the first check shows that it loads the rows already held.
    rows.AddAll(DiceActivityItemData(1, "first"));
    auto& board =
        t.screen<DiceMessageBoardView>([](engine::GameObject& o, DiceMessageBoardView& v) {
            v.myScroller = &listUnder(o);
            auto& cell = o.createChild("Cell");
            ui::RectTransform::of(cell).setSizeDelta({200, DiceMessageBoardView::kRowSize});
            cell.addComponent<MessageCellView>().message = &cell.addComponent<ui::Text>();
            v.MessageCellViewPrefab = &cell;
        });
    EXPECT_EQ(board.messages, std::vector<std::string>{"first"});
    rows.AddAll(DiceActivityItemData(1, "second"));
    EXPECT_EQ(board.messages, (std::vector<std::string>{"first", "second"}));
    rows.AddMy(DiceActivityItemData(1, "mine"));
    // The player's own rows are kept apart from the shared ones, so the board still has two.
    EXPECT_EQ(board.messages.size(), 2u);
    // A full board scrolled down, then cleared: empty and back at its start.
    for (int i = 0; i < 20; ++i) {
        rows.AddAll(DiceActivityItemData(1, "row " + std::to_string(i)));
    }
    // A frame passes before scrolling so that the list can take up the twenty new rows.
    t.s.frame();
    board.myScroller->setScrollPosition(300);
    t.s.frame();
    // Makes sure the board really did scroll; otherwise the final position of 0 would prove
    // nothing.
    ASSERT_GT(board.myScroller->scrollPosition(), 0);
    rows.RemoveAll();
    t.s.frame();
    EXPECT_TRUE(board.messages.empty());
    EXPECT_EQ(board.myScroller->scrollPosition(), 0);
}

}  // namespace
}  // namespace quorva::games::dice::testing
