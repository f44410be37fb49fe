/*
 * Checks the commands a room runs on events: ending rooms, moving to another room, changing the
 * game view, showing the buy-in, taking a gift and answering a buy-in request. Each test opens
 * rooms in a fresh fixture, dispatches on a room's or the lobby's dispatcher, and looks at the
 * placed screens, the models, the recorded events and the server's message count. Some effects are
 * visible as soon as the dispatch returns; ending a room and placing a new frame are checked after
 * further frames.
 */
#include <gtest/gtest.h>

#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::common::testing {
namespace {

// Adds nothing to its base but a type of its own, which openRoom takes as a template argument for
// the rooms of type 8.
class TexasHoldemContextView : public TestRoomView {};

// Counts exact name matches in the whole tree, the root included. A lookup by prefab name returns
// one object and could not reveal that a screen was placed twice.
int countNamed(const engine::GameObject& object, const std::string& name) {
    int n = object.name() == name ? 1 : 0;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        n += countNamed(*object.child(i), name);
    }
    return n;
}
// The same for rooms of type 5.
class TienLenContextView : public TestRoomView {};

TEST(RoomRemoveByType, EndsTheRoomOfThatKindWhateverTheIntegerWidth) {
    struct Row {
        const char* name;
        std::any kind;
        bool ends;
    };
    // A std::any gives its value back only under the exact type stored, so a handler that asked
    // for one integer width would miss the others. The text "5" is not converted and an empty
    // payload ends nothing.
    const Row rows[] = {
        {"u8", std::uint8_t{5}, true},
        {"i16", std::int16_t{5}, true},
        {"i32", std::int32_t{5}, true},
        {"i64", std::int64_t{5}, true},
        {"other kind", std::int32_t{4}, false},
        {"text", std::string("5"), false},
        {"none", std::any(), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Rooms t;
        auto& room = t.openRoom(roomItem("R1", 5));
        room.Dispatcher().dispatch(RoomEvent::REMOVE_BY_TYPE.key(), row.kind);
        t.s.frame();
        EXPECT_EQ(t.registered("R1"), !row.ends);
        // An ended room sends message 65 once; a payload that does not match sends none.
        EXPECT_EQ(t.server->count(65), row.ends ? 1 : 0);
    }
}

TEST(RoomDestroyAll, EveryOpenRoomEndsOnceAndPlainModulesStay) {
    Rooms t;
    t.openRoom(roomItem("R1", 5));
    t.openRoom(roomItem("R2", 8));
    auto& lobby = t.module("RoomListModule");
    // Sent from the lobby, so it has to reach rooms other than the sender. The lobby itself is no
    // room and must stay registered.
    lobby.Dispatcher().dispatch(QRContextEvent::DESTROY_ALL_ROOM);
    t.s.frame();
    EXPECT_FALSE(t.registered("R1"));
    EXPECT_FALSE(t.registered("R2"));
    EXPECT_TRUE(t.registered("RoomListModule"));
    EXPECT_EQ(t.server->count(65), 2);
    // Counts exact entries to show that R1 was not stopped a second time.
    EXPECT_EQ(std::count(t.heard.begin(), t.heard.end(), "R1:ROOM_STOP"), 1);
}

TEST(ForwardJoinRoom, LooksTheGameUpBeforeClosingTheOpenRooms) {
    struct Row {
        const char* name;
        protocol::RoomItem target;
        bool gameListed;
        const char* toast;  // null: none
        bool oldRoomEnds;
    };
    // R1 of type 5 is open in every row. The second row is why the lookup comes first: the game
    // for R2 is unknown, and closing R1 before finding that out would leave the player with no
    // room.
    const Row rows[] = {
        {"room already open", roomItem("R1", 5), true, "Already join room.", false},
        {"game not in the module list", roomItem("R2", 8), false,
         "This room cannot be opened right now.", false},
        {"another room of the same game", roomItem("R2", 5), true, nullptr, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Rooms t;
        protocol::ModuleItem game;
        game.id = "TienLenModule";
        // The unlisted case registers the module under 99, which matches no target's room type, so
        // the list is filled but the lookup fails.
        game.Code = static_cast<std::uint8_t>(row.gameListed ? row.target.RoomType : 99);
        game.IsEnable = true;
        t.modules->ADD(game);
        t.openRoom(roomItem("R1", 5));
        auto& lobby = t.module("RoomListModule");
        // The message is expected on the module that asked, hence the lobby's name in front of the
        // recorded entry.
        t.note(lobby, "quick_message");
        lobby.Dispatcher().dispatch(RoomEvent::FORWARD_JOIN, row.target);
        t.s.frame();
        EXPECT_EQ(t.registered("R1"), !row.oldRoomEnds);
        if (row.toast != nullptr) {
            EXPECT_TRUE(t.heardEntry("RoomListModule:quick_message=" + std::string(row.toast)));
            // A refused join must not start loading anything.
            EXPECT_TRUE(t.machine->loads.empty());
            continue;
        }
        ASSERT_EQ(t.machine->loads.size(), 1u);
        const auto& load = t.machine->loads[0];
        // The room's id becomes the new context's id, its type selects the module, and the room
        // record itself goes along as the start data.
        EXPECT_EQ(load.ContextId, "R2");
        EXPECT_EQ(load.ModuleCode, 5);
        EXPECT_EQ(load.ModuleId, "TienLenModule");
        EXPECT_EQ(std::any_cast<protocol::RoomItem>(load.DefaultData).RoomID, "R2");
    }
}

TEST(GameChangeView, PlacesTheFrameAgainAndOnlyTheScreensThatWentWithIt) {
    Rooms t;
    auto& room = t.openRoom(roomItem("R1", 5));
    auto change = [&](const char* id) {
        room.Dispatcher().dispatch(GameEvent::CHANGE_VIEW, *Rooms::variant(id));
    };
    change("phone");
    EXPECT_FALSE(Rooms::shows(room, "RoomFramePrefab")) << "the frame goes at once";
    // Placing the new frame takes several frames, so the screens are looked up after fifteen.
    t.s.frame(15);
    ASSERT_TRUE(Rooms::shows(room, "RoomFramePrefab"));
    ASSERT_TRUE(Rooms::shows(room, "GamePrefab"));
    // The two screens sit in different places: the chat inside the frame, the clock outside it.
    // Only the chat is lost when the frame is removed.
    auto* chat = Rooms::prefabs(room).Prefab("ChatPrefab");
    auto* clock = Rooms::prefabs(room).Prefab("ClockPrefab");
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(chat->parent()->name(), "FrameLayer");

    change("tablet");
    t.s.frame(15);
    EXPECT_EQ(Rooms::get<IViewModel>(room)->ActiveViewItem()->Id, "tablet");
    auto* newChat = Rooms::prefabs(room).Prefab("ChatPrefab");
    ASSERT_NE(newChat, nullptr) << "the screen inside the frame is placed anew";
    EXPECT_EQ(newChat->parent()->name(), "FrameLayer");
    // Comparing pointers shows that this is the same object and not an equal new one.
    EXPECT_EQ(Rooms::prefabs(room).Prefab("ClockPrefab"), clock)
        << "the screen outside the frame stays and is not placed twice";
    EXPECT_EQ(countNamed(room.gameObject(), "Clock"), 1);
    // Child 0 lies at the bottom, so a new frame added at the end would cover the clock that
    // stayed.
    EXPECT_EQ(room.gameObject().child(0), Rooms::prefabs(room).Prefab("RoomFramePrefab"))
        << "the new frame lies under the screens that stayed";
}

// A variant with another game screen replaces it, and the old variant's
// screens it does not list go; the same game screen stays.
TEST(GameChangeView, AnotherGameScreenReplacesTheOldOneAndItsUnlistedScreens) {
    Rooms t;
    t.builtIn("Rooms/DesktopGame");
    auto& room = t.openRoom(roomItem("R1", 5));
    auto desktop = Rooms::variant("desktop");
    auto& prefabs = *desktop->Prefabs;
    // The prefab name stays "GamePrefab" while the asset changes, so the command cannot tell from
    // the name alone that the screen must be replaced. The index relies on the game screen being
    // the variant's second entry.
    prefabs[1] = Rooms::screen("GamePrefab", "DesktopGame");
    // The name is dereferenced, so every entry of the variant must have one.
    std::erase_if(prefabs, [](const protocol::PrefabItem& p) { return *p.Name == "ClockPrefab"; });
    Rooms::get<IViewModel>(room)->ADD(desktop);
    auto change = [&](const ViewItemPtr& view) {
        room.Dispatcher().dispatch(GameEvent::CHANGE_VIEW, *view);
        t.s.frame(15);
    };
    change(Rooms::variant("phone"));
    auto* game = Rooms::prefabs(room).Prefab("GamePrefab");
    ASSERT_NE(game, nullptr);
    ASSERT_NE(Rooms::prefabs(room).Prefab("ClockPrefab"), nullptr);
    change(Rooms::variant("tablet"));
    EXPECT_EQ(Rooms::prefabs(room).Prefab("GamePrefab"), game) << "the same game screen stays";
    change(desktop);
    // Names are matched whole, so "DesktopGame" is not counted as "Game" and zero means that the
    // old screen is gone.
    EXPECT_EQ(countNamed(room.gameObject(), "Game"), 0);
    EXPECT_EQ(countNamed(room.gameObject(), "DesktopGame"), 1);
    EXPECT_EQ(Rooms::prefabs(room).Prefab("ClockPrefab"), nullptr);
    EXPECT_NE(Rooms::prefabs(room).Prefab("ChatPrefab"), nullptr);
}

TEST(RoomShowBuyIn, StoresCreditAndTheCardGameTypeAfterShowingTheScreen) {
    // The room is opened through a function because the view class differs from row to row and is
    // fixed at compile time.
    struct Row {
        const char* name;
        std::function<ModuleContextView&(Rooms&)> open;
        std::any credit;
        std::int64_t storedCredit;
        std::int32_t gameType;
        const char* logged = nullptr;  // what the log names as dropped
    };
    // Integers of either width are stored as 64 bits, so the 32-bit 20 becomes 20. Text "500" is
    // not parsed and 2.5 is not cut to 2: both store 0 and are logged, the text by its content and
    // the double by its type. A missing credit also stores 0 but logs nothing. The game type stays
    // at -1 in the plain room.
    const Row rows[] = {
        {"other room, no credit",
         [](Rooms& t) -> ModuleContextView& { return t.openRoom(roomItem("R1", 4)); }, std::any(),
         0, -1},
        {"hold'em",
         [](Rooms& t) -> ModuleContextView& {
             return t.openRoom<TexasHoldemContextView>(roomItem("R1", 8));
         },
         std::int64_t{500}, 500, 8},
        {"tien len",
         [](Rooms& t) -> ModuleContextView& {
             return t.openRoom<TienLenContextView>(roomItem("R1", 5));
         },
         std::int32_t{20}, 20, 5},
        {"credit as text",
         [](Rooms& t) -> ModuleContextView& {
             return t.openRoom<TexasHoldemContextView>(roomItem("R1", 8));
         },
         std::string("500"), 0, 8, "the buy-in credit is not a number (\"500\")"},
        {"credit of another kind",
         [](Rooms& t) -> ModuleContextView& {
             return t.openRoom<TexasHoldemContextView>(roomItem("R1", 8));
         },
         2.5, 0, 8, "the buy-in credit is not a number (double)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Rooms t;
        auto& room = row.open(t);
        auto model = Rooms::get<IRoomBuyInModel>(room);
        EXPECT_EQ(model->GameType(), -1);
        std::vector<std::string> dropped;
        {
            // The capture ends with this block; matching lines are copied out so that they can be
            // checked afterwards.
            Logged logged;
            room.Dispatcher().dispatch(RoomEvent::SHOW_BUYIN.key(), row.credit);
            for (const auto& [level, line] : logged.lines) {
                if (line.find("buy-in credit") != std::string::npos) {
                    dropped.push_back(line);
                }
            }
        }
        if (row.logged == nullptr) {
            // The message part is evaluated only when the check fails, so front() is never called
            // on an empty list.
            EXPECT_TRUE(dropped.empty()) << dropped.front();
        } else {
            ASSERT_EQ(dropped.size(), 1U) << "logged once";
            EXPECT_NE(dropped[0].find(row.logged), std::string::npos) << dropped[0];
        }
        // The screen is shown in all rows, including those whose credit was dropped.
        EXPECT_TRUE(Rooms::shows(room, "BuyInPrefab"));
        EXPECT_EQ(model->CurrentGameCredit(), row.storedCredit);
        EXPECT_EQ(model->GameType(), row.gameType);
        room.Dispatcher().dispatch(RoomEvent::HIDE_BUYIN);
        EXPECT_FALSE(Rooms::shows(room, "BuyInPrefab"));
    }
}

TEST(RoomPlayGift, OnlyThePlayersOwnGiftClosesTheUserListAndChat) {
    for (const char* senderId : {"someone", "me"}) {
        SCOPED_TRACE(senderId);
        Rooms t;
        auto& room = t.openRoom(roomItem("R1", 5));
        room.Dispatcher().dispatch(PrefabEvent::ADD, std::string("UserListAndChatPrefab"));
        ASSERT_TRUE(Rooms::shows(room, "UserListAndChatPrefab"));
        protocol::PlayGiftItem gift;
        gift.GiftId = "rose";
        gift.SenderId = std::string(senderId);
        room.Dispatcher().dispatch(RoomEvent::PLAY_GIFT, gift);
        // The gift is stored whoever sent it; the sender decides only whether the panel closes.
        EXPECT_EQ(Rooms::get<IRoomGiftModel>(room)->PlayGiftItem()->GiftId, "rose");
        EXPECT_EQ(Rooms::shows(room, "UserListAndChatPrefab"), std::string(senderId) != "me");
    }
}

TEST(RoomBuyInRequest, IsAnsweredAtOnceFromTheBankWithoutAServerMessage) {
    Rooms t;
    protocol::BankItem bank;
    bank.Coin = 1200;
    t.bank->BankItem(bank);
    auto& room = t.openRoom(roomItem("R1", 5));
    // Optional, so a request that gets no answer stays empty and cannot be mistaken for a balance
    // of zero.
    std::optional<std::int64_t> heardCoin;
    room.Dispatcher().addListener(
        RoomEvent::BUYIN_REQUEST_SUCCESS,
        [&](const std::optional<protocol::BankItem>& heard) { heardCoin = heard->Coin; });
    // Taken after the room has opened, so that messages sent while opening it do not count.
    const std::size_t before = t.server->sent.size();
    room.Dispatcher().dispatch(
        static_cast<std::int32_t>(protocol::RoomOperationCode::RoomBuyInRequest));
    // No frame is run in between, so the answer must arrive within the dispatch, carrying the 1200
    // coins stored in the bank above.
    EXPECT_EQ(heardCoin, 1200);
    EXPECT_EQ(t.server->sent.size(), before);
}

}  // namespace
}  // namespace quorva::common::testing
