/*
 * Runs the room chat from the input bar over a loopback server and back into the output list.
 * ChatRoad installs the chat and its templates, starts the scripted server and connects the game
 * and a second plain client to it. joinedRoom then takes a room through its states and adds the
 * chat screen, after which a test types lines or clicks stickers and pumps both connections until
 * the replies arrive. The results are read at three places: the requests the server received, the
 * events the second client got, and the text of the shown rows. A second test checks that a line
 * typed before the join stays in the field.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/config/ConfigModel.h"
#include "common/room_views/chat/ChatInstall.h"
#include "common/room_views/chat/GridChatStickerVO.h"
#include "common/room_views/chat/InputChatView.h"
#include "common/room_views/chat/MobileChatOutPutCellVO.h"
#include "common/room_views/chat/OutputChatView.h"
#include "main/chat/ChatRows.h"
#include "platform/net/ClientPeer.h"
#include "platform/net/Value.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/common/rooms/RoomsFixture.h"
#include "tests/support/ContentTheme.h"
#include "tests/support/LoopbackRoad.h"

namespace quorva::common::testing {
namespace {

// A dice room: status, join (a third user comes and goes after it), user
// list; room lines go to everyone in the room, public lines to everyone.
constexpr const char* kScenario = R"({"application": "QuorvaGame", "operations": {
  "70": {"returnCode": 0, "parameters": {"0": {"request": 0}, "64": {"request": 64},
         "60": {"json": {"RoomID": "R1", "RoomType": 4, "Name": "Dice"}}}},
  "64": {"returnCode": 0, "parameters": {"0": {"request": 0}, "64": {"request": 64},
         "60": {"json": {"RoomID": "R1", "RoomType": 4, "Name": "Dice"}}},
         "events": [
           {"event": 86, "delayMs": 300, "parameters": {"64": {"request": 64},
            "66": {"json": {"UserKey": "u3", "UserName": "Cat"}}}},
           {"event": 87, "delayMs": 600, "parameters": {"64": {"request": 64},
            "66": {"json": {"UserKey": "u3", "UserName": "Cat"}}}}]},
  "69": {"returnCode": 0, "parameters": {"0": {"request": 0}, "64": {"request": 64},
         "67": {"json": [{"UserKey": "me", "UserName": "Me"}]}}},
  "76": {"returnCode": 0, "parameters": {"64": {"request": 64}},
         "events": [{"event": 89, "broadcast": true,
                     "parameters": {"64": {"request": 64}, "73": {"request": 73}}}]},
  "38": {"returnCode": 0, "parameters": {"42": {"request": 42}},
         "events": [{"event": 212, "broadcast": true, "parameters": {"35": {"request": 73}}}]},
  "65": {"returnCode": 0, "parameters": {"64": {"request": 64}}}}})";

// A second player in the room: a plain protocol client.
struct Peer : net::PeerListener {
    // Kept in order of arrival, which the test uses to tell the first broadcast from the second.
    std::vector<net::EventData> events;
    bool connected = false;
    void debugReturn(net::DebugLevel, const std::string&) override {}
    void onOperationResponse(const net::OperationResponse&) override {}
    void onStatusChanged(net::StatusCode s) override {
        // Follows the latest status, so any status other than Connected sets it back to false.
        connected = s == net::StatusCode::Connected;
    }
    void onEvent(const net::EventData& e) override { events.push_back(e); }
};

// Member order matters for teardown: link goes first, then peerLink, then the peer it reports to,
// and the rooms last. The pump callback and the client therefore never outlive what they point to.
struct ChatRoad {
    Rooms t;
    Peer peer;
    std::unique_ptr<net::ClientPeer> peerLink;
    ::quorva::testing::LoopbackRoad link;

    // The ASSERTs in here only leave start itself, so a caller has to check HasFatalFailure before
    // going on.
    void start() {
        InstallRoomChat(*t.s.setup);
        main::InstallChatRows(*t.s.setup);
        t.s.mainObject.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        ui::TemplateLibrary library;
        library.setTheme(::quorva::testing::contentTheme(QUORVA_SOURCE_DIR "/content"));
        const std::filesystem::path packs = QUORVA_SOURCE_DIR "/content/packs/common/templates";
        // The returned list has to be empty; comparing it with an empty vector prints its entries
        // when the test fails.
        ASSERT_EQ(library.addFolder(packs), std::vector<std::string>{});
        library.publish(*t.resources, "Rooms/");
        auto config = std::make_shared<ConfigModel>();
        config->ChatConfig(std::make_shared<ChatConfigItem>(ChatConfigItem{20}));
        t.s.main.Context()->injector().bindCrossContextValue<IConfigModel>(config);
        // Public lines are for players with gems, so the user begins with three; the test later
        // takes them away and gives them back.
        protocol::BankItem bank;
        bank.Gem = 3;
        t.bank->BankItem(bank);

        ASSERT_TRUE(link.start(kScenario));
        peerLink = std::make_unique<net::ClientPeer>(peer);
        ASSERT_TRUE(peerLink->connect(link.server->address(), "QuorvaGame"));
        // The second client has its own connection, which the link does not service by itself.
        // Without this hook its events would never come in and waiting for them would run out.
        link.alsoPump = [this] { peerLink->service(); };
        // Succeeds only once the second client is connected too, so no broadcast is sent before it
        // can hear it.
        ASSERT_TRUE(link.connect(t, [this] { return peer.connected; }));
    }
    bool pumpUntil(const std::function<bool()>& done) { return link.pumpUntil(done); }
    ModuleContextView& joinedRoom() {
        auto& room = t.makeRoom(roomItem("R1", 4));
        // The address is filled in and the load reported by hand, in this order, so that the room
        // moves on to room_join without loading assets.
        Rooms::get<IViewModel>(room)->PrefabItem("ChatPrefab")->Url = std::string("ChatPrefab");
        room.Dispatcher().dispatch("module_state_load_asset_success");
        // The join may only be asked for in this state; the wait lets the status reply from the
        // server arrive first.
        EXPECT_TRUE(pumpUntil([&] { return Rooms::state(room) == RoomStates::room_join; }));
        RoomJoinItem item{"R1", 4, ""};
        room.Dispatcher().dispatch(static_cast<std::int32_t>(protocol::RoomOperationCode::RoomJoin),
                                   item);
        // The state changes when the join reply is in. The chat screen is added after that, so its
        // bar belongs to a joined room.
        EXPECT_TRUE(pumpUntil([&] { return Rooms::state(room) == RoomStates::room_joined; }));
        // As a table does when it sets up.
        room.Dispatcher().dispatch(PrefabEvent::ADD, std::string("ChatPrefab"));
        t.s.frame();
        // The stand-in frame's layers fill the screen.
        for (auto* up = chat(room).parent(); up != nullptr && up != &t.s.mainObject;
             up = up->parent()) {
            // Anchors from corner to corner with no size delta make each layer as large as its
            // parent. The walk covers the layers between the chat and the main object, which
            // carries the canvas.
            auto& r = ui::RectTransform::of(*up);
            r.setAnchorMin({0, 0});
            r.setAnchorMax({1, 1});
            r.setSizeDelta({0, 0});
        }
        return room;
    }
    static engine::GameObject& chat(ModuleContextView& room) {
        auto* screen = Rooms::prefabs(room).Prefab("ChatPrefab");
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // What the shown rows say, newest first.
    static std::vector<std::string> shownLines(ModuleContextView& room) {
        // A visible picture wins over the text, so a sticker reads as "[picture]". A row without a
        // chat cell or text gives an empty string and still keeps its place in the result.
        std::vector<std::string> out;
        auto* list = chat(room).getComponent<OutputChatView>()->mLoopListView.get();
        for (int i = 0; i < list->shownCount(); ++i) {
            auto* cell = list->shownAt(i)->gameObject().getComponent<MobileChatOutPutCellVO>();
            auto* text = cell != nullptr ? cell->MsgText.get() : nullptr;
            const bool picture = cell != nullptr && cell->MsgPic.get() != nullptr &&
                                 cell->MsgPic.get()->gameObject().activeSelf();
            out.push_back(picture ? "[picture]" : text != nullptr ? text->text() : "");
        }
        return out;
    }
    static std::optional<protocol::ChatItem> sentLine(const devserver::ReceivedRequest& r) {
        // Parameter 73 carries the line as JSON. When it is missing, an empty string is decoded
        // instead, and the caller skips requests that give no item.
        return json::decode<protocol::ChatItem>(r.text(73).value_or(""));
    }
};

TEST(RoomChatRoad, LinesStickersAndOtherPlayersInADiceRoom) {
    ChatRoad road;
    road.start();
    // Stops here when start failed, since the steps below need the server and both connections.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto& room = road.joinedRoom();
    auto& bar = *ChatRoad::chat(room).getComponent<InputChatView>();
    auto* field = bar.InputFieldText.get();
    auto* send = bar.BtnSend.get();
    EXPECT_EQ(bar.TxtTittle.get()->text(), "Room Chat - Users: 1");

    // Another user comes and goes: two system lines.
    ASSERT_TRUE(road.pumpUntil([&] {
        // The newest line is at the front. The leave event is scripted at 600 ms and the join
        // event at 300 ms, so once the goodbye is there the welcome is below it.
        return Rooms::get<IRoomChatModel>(room)->ChatMsgList().front().Text == "Bye Bye Cat!";
    }));
    // Frames pass before each send because the bar refuses lines that follow the last attempt too
    // closely.
    road.t.s.frame(60);
    field->setText("hello <b>all</b>");
    send->onClick();
    ASSERT_TRUE(road.pumpUntil([&] { return road.link.server->requests().size() >= 4; }));
    // Without gems a public line is refused and stays in the field.
    road.t.s.frame(60);
    protocol::BankItem noGems;
    road.t.bank->BankItem(noGems);
    field->setText("!everyone");
    send->onClick();
    // The refusal is shown as a quick message for this room, and no request is made: the server
    // later counts only one public line.
    EXPECT_TRUE(road.t.heardEntry("R1:quick_message=Gem Players Only."));
    EXPECT_EQ(field->text(), "!everyone");
    protocol::BankItem gems;
    gems.Gem = 3;
    road.t.bank->BankItem(gems);
    road.t.s.frame(60);
    // The blanks are stripped before the first character is looked at, so this still goes out as
    // the public line "!everyone".
    field->setText("  !everyone");
    send->onClick();
    EXPECT_EQ(field->text(), "");
    // Events with data of the wrong kind change nothing.
    auto* lines = ChatRoad::chat(room).getComponent<OutputChatView>()->mLoopListView.get();
    // Taken before the wrongly typed events so that a row added or removed by any of them shows
    // up.
    const int rows = lines->itemCount();
    for (const auto key :
         {RoomChatEvent::RECEIVE_CHAT.key(), RoomChatEvent::TRIGGER_FREEZE.key(),
          RoomChatEvent::APPEND_EMOTICON.key(), RoomChatEvent::ROOM_CHAT_UPDATE_USER.key()}) {
        room.Dispatcher().dispatch(key, std::string("not the data"));
    }
    EXPECT_EQ(lines->itemCount(), rows);
    EXPECT_EQ(field->text(), "");
    road.t.s.frame(60);
    // Opens the sticker panel, so that the grid has rows to click in.
    bar.OnBtnEmoticon();
    auto* grid = bar.mLoopListView.get();
    ASSERT_GT(grid->shownCount(), 0);
    // Row 0, position 3. Keys count from "00", so this click sends sticker "03", which is checked
    // below.
    grid->shownByIndex(0)
        ->gameObject()
        .getComponent<GridChatStickerVO>()
        ->ListSticker[3]
        .get()
        ->BtnClick.get()
        ->onClick();
    // The sticker is not in the list until the server's broadcast brings it back, so the test
    // waits for it as the newest line before the other player speaks.
    ASSERT_TRUE(road.pumpUntil([&] {
        return Rooms::get<IRoomChatModel>(room)->ChatMsgList().front().Type ==
               protocol::ChatTypeCode::Icon;
    }));

    // The second player says something with mark-up in it.
    protocol::ChatItem hostile;
    hostile.Type = protocol::ChatTypeCode::Room;
    hostile.Text = "<color=#FF0000>red</color>";
    hostile.SenderUserItem = protocol::UserItem{};
    hostile.SenderUserItem->UserKey = "u2";
    hostile.SenderUserItem->UserName = "<b>Bob</b>";
    // Sent past the input bar, so nothing strips or rewrites the line. The server script copies 64
    // and 73 from this request into the broadcast event 89.
    road.peerLink->sendOperationRequest(76, {{0, net::Value(std::int32_t{4})},
                                             {64, net::Value("R1")},
                                             {73, net::Value(json::write(hostile))}});
    // Six lines are the help line, welcome, goodbye, hello, sticker and this one. The four events
    // at the second client are hello, the public line, the sticker and its own line. The two
    // connections receive independently, so both counts are awaited.
    ASSERT_TRUE(road.pumpUntil([&] {
        return Rooms::get<IRoomChatModel>(room)->ChatMsgList().size() >= 6 &&
               road.peer.events.size() >= 4;
    })) << Rooms::get<IRoomChatModel>(room)->ChatMsgList().size()
        << " lines, " << road.peer.events.size() << " events, "
        << road.link.server->requests().size() << " requests";
    // Gives the list time to build its rows from the new lines before their text is read.
    road.t.s.frame(30);

    std::vector<protocol::ChatItem> sent;
    // The server notes requests from both clients, so the four lines include the one the second
    // player sent.
    for (const auto& r : road.link.server->requests()) {
        if (r.code() == 76 || r.code() == 38) {
            if (auto line = ChatRoad::sentLine(r)) {
                sent.push_back(*line);
            }
        }
    }
    ASSERT_EQ(sent.size(), 4U);
    EXPECT_EQ(sent[0].Text, "hello <b>all</b>");
    EXPECT_EQ(sent[0].Type, protocol::ChatTypeCode::Room);
    EXPECT_EQ(sent[1].Text, "!everyone");
    EXPECT_EQ(sent[1].Type, protocol::ChatTypeCode::Public);
    // Looked up by type and not by position. A sticker carries its key in GiftID and leaves Text
    // unset.
    const auto sticker = std::find_if(sent.begin(), sent.end(), [](const protocol::ChatItem& c) {
        return c.Type == protocol::ChatTypeCode::Icon;
    });
    ASSERT_NE(sticker, sent.end());
    EXPECT_EQ(sticker->GiftID, "03");
    EXPECT_EQ(sticker->Text, std::nullopt);
    // Event 89 is the room line and 212 the public one. The scripted join and leave events are not
    // broadcast, so the second client does not count them.
    EXPECT_EQ(road.peer.events[0].code, 89);
    EXPECT_EQ(road.peer.events[1].code, 212);

    // Newest first. The colour and italic tags come from the view, while what a player typed is
    // escaped inside them, so typed tags appear as plain characters. The public line is not among
    // the rows.
    EXPECT_EQ(ChatRoad::shownLines(room),
              (std::vector<std::string>{"&lt;color=#FF0000&gt;red&lt;/color&gt;", "[picture]",
                                        "<color=#000000FF>hello &lt;b&gt;all&lt;/b&gt;</color>",
                                        "<i><color=#000000>Bye Bye Cat!</color></i>",
                                        "<i><color=#0091C5>Welcome Cat!</color></i>",
                                        "<color=#808080><b>!</b> [text] to chat global.</color>"}));
    auto* list = ChatRoad::chat(room).getComponent<OutputChatView>()->mLoopListView.get();
    auto* bob = list->shownAt(0)->gameObject().getComponent<MobileChatOutPutCellVO>();
    // Finding the text at position 0 makes this a prefix check: only the escaped name and the
    // comma are fixed, and what follows may vary.
    EXPECT_EQ(bob->UserNameText.get()->text().rfind("&lt;b&gt;Bob&lt;/b&gt;, ", 0), 0U);
}

TEST(RoomChatRoad, ALineBeforeTheRoomIsJoinedIsNotSentAndStays) {
    ChatRoad road;
    road.start();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto& room = road.t.makeRoom(roomItem("R1", 4));
    Rooms::get<IViewModel>(room)->PrefabItem("ChatPrefab")->Url = std::string("ChatPrefab");
    room.Dispatcher().dispatch("module_state_load_asset_success");
    // Stops one step short of joinedRoom: the room is ready to join, but RoomJoin is never
    // dispatched.
    ASSERT_TRUE(road.pumpUntil([&] { return Rooms::state(room) == RoomStates::room_join; }));
    room.Dispatcher().dispatch(PrefabEvent::ADD, std::string("ChatPrefab"));
    // Lets the spam gap pass first, so that the line is held back by the missing join and not for
    // coming too soon.
    road.t.s.frame(60);
    auto& bar = *ChatRoad::chat(room).getComponent<InputChatView>();
    bar.InputFieldText.get()->setText("too early");
    bar.BtnSend.get()->onClick();
    bar.SendGift("01");
    road.t.s.frame(5);
    EXPECT_EQ(bar.InputFieldText.get()->text(), "too early");
    EXPECT_EQ(road.t.server->count(76), 0);
}

}  // namespace
}  // namespace quorva::common::testing
