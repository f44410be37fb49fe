/*
 * Runs the shipped table template inside a Tien Len room and checks what its mediator does with
 * clicks and server events. TableRoom loads the template, adds it as the game prefab and collects
 * the messages shown to the player. The tests then send a snapshot, advance frames, click seats
 * through the view's dispatcher and read the requests that went out. Clicks name screen seats
 * while requests name server seats, and the two differ once the player's own seat is not 0.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/context/EventNames.h"
#include "common/room_views/gifts/GiftsInstall.h"
#include "common/room_views/screens/RoomScreensInstall.h"
#include "common/view_objects/ViewObjectClasses.h"
#include "games/tienlen/views/mobile/TienLenMobileView.h"
#include "games/tienlen/views/mobile/TienLenViewClasses.h"
#include "games/tienlen/views/panels/TienLenPanelClasses.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/games/tienlen/room/TienLenRoomFixture.h"
#include "tests/support/ContentTheme.h"

namespace quorva::games::tienlen {
namespace {

using namespace testing;

// Reads the template from the source tree, so the tests run on the table that ships and not on a
// copy. The build has to define QUORVA_SOURCE_DIR as a string literal, because it is also joined
// to another literal below.
std::string shippedTable() {
    std::ifstream in(std::string(QUORVA_SOURCE_DIR) +
                     "/content/packs/tienlen/templates/RoomView/Prefabs/"
                     "TienLenGamePrefab.prefab.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped phone table in a Tien Len room, its mediator bound by the room.
struct TableRoom : TienLenRoom {
    // Stays null if the prefab or its component was not made, which is why the tests assert on it
    // before anything else.
    TienLenMobileView* view = nullptr;
    // Takes both quick messages and dialog messages, in the order they are heard.
    std::vector<std::string> messages;

    // The order matters. The view classes are registered and the theme is set before the template
    // is added, and the template is published before the prefab is asked for. The listeners come
    // before that request too, so that messages raised while the table is built are caught. The
    // frame lets the prefab appear before it is looked up.
    TableRoom() {
        common::RegisterViewObjectClasses(s.setup->classes());
        common::RegisterRoomScreenClasses(s.setup->classes());
        RegisterTienLenViewClasses(s.setup->classes());
        common::RegisterRoomGiftClasses(s.setup->classes());
        RegisterTienLenPanelClasses(s.setup->classes());
        ui::TemplateLibrary library;
        library.setTheme(::quorva::testing::contentTheme(QUORVA_SOURCE_DIR "/content"));
        EXPECT_EQ(library.add(shippedTable()), "");
        library.publish(*resources, "Rooms/");
        room.Dispatcher().addListener(common::MessageEvent::QUICK_MESSAGE,
                                      [this](const std::string& m) { messages.push_back(m); });
        room.Dispatcher().addListener(
            common::MessageEvent::MESSAGE,
            [this](const common::MessageItem& m) { messages.push_back(m.Message); });
        room.Dispatcher().dispatch(common::PrefabEvent::ADD_ITEM,
                                   screen("GamePrefab", "TienLenGamePrefab"));
        s.frame();
        if (auto* made = prefabs(room).Prefab("GamePrefab")) {
            view = made->getComponent<TienLenMobileView>();
        }
    }
    int sentOf(std::uint8_t code) const {
        int n = 0;
        for (const auto& r : server->sent) {
            n += r.code == code ? 1 : 0;
        }
        return n;
    }
    // Searches from the newest request backwards and returns the JSON of the last sit or stand
    // request, or nothing if none was sent.
    std::optional<std::string> lastSit() const {
        for (auto r = server->sent.rbegin(); r != server->sent.rend(); ++r) {
            if (r->code == 105) {
                return r->text(107);
            }
        }
        return std::nullopt;
    }
};

TEST(TienLenTableMediator, AsksForTheStatusOnceAndSeatsThroughTheServerSeat) {
    TableRoom t;
    ASSERT_NE(t.view, nullptr);
    // The test has not dispatched 101 itself, so this request comes from the table coming up. The
    // same count after the reply shows that the answer does not trigger another one.
    EXPECT_EQ(t.sentOf(101), 1);
    // Own seat 2: screen seat 1 is server seat 3.
    t.answer(101, statusReply(statusJson(1, "[" + seatJson("p1", "P1") + ", null, " +
                                                seatJson("me", "Me") + ", null]")));
    t.s.frame();
    EXPECT_EQ(t.view->DeTranslatePosition(1), 3);
    EXPECT_EQ(t.sentOf(101), 1);
    // Seated: an empty seat does nothing; a player missing from the user list is a toast.
    t.view->viewDispatcher().dispatch(TienLenMobileView::SLOT_CLICKED, 1);
    EXPECT_EQ(t.sentOf(105), 0);
    // The seats turn by the player's own seat: screen seat 2 is (2 + 2) mod 4 = server seat 0,
    // where p1 sits. The click before it went to server seat 3, which is empty.
    t.view->viewDispatcher().dispatch(TienLenMobileView::SLOT_CLICKED, 2);
    EXPECT_EQ(t.messages, (std::vector<std::string>{"Player not found."}));
}

TEST(TienLenTableMediator, StandingUpStartsTheWaitAndThenSendsTheServerSeat) {
    TableRoom t;
    ASSERT_NE(t.view, nullptr);
    t.answer(101, statusReply(statusJson(1, "[" + seatJson("p1", "P1") + ", null, " +
                                                seatJson("me", "Me") + ", null]")));
    t.s.frame();
    // The player's own stand up event is what starts the five second wait.
    t.push(127, R"({"sitDownInfo": {"UserKey": "me", "UserName": "Me", "index": 2,
                   "isSitDown": false, "BuyInCredit": 0}})");
    // 125 frames make 2.5 s, so a frame is 20 ms. The 2.5 s still left are shown as 3 in the
    // message.
    for (int i = 0; i < 125; ++i) {  // 2.5 s
        t.s.frame();
    }
    t.view->viewDispatcher().dispatch(TienLenMobileView::SLOT_CLICKED, 1);
    ASSERT_FALSE(t.messages.empty());
    EXPECT_EQ(t.messages.back(), "Wait <color=red>3</color> second to sit again");
    EXPECT_EQ(t.sentOf(105), 0);
    // Together with the 125 frames before, this makes 275 frames or 5.5 s, beyond the end of the
    // wait.
    for (int i = 0; i < 150; ++i) {  // past 5 s
        t.s.frame();
    }
    t.view->viewDispatcher().dispatch(TienLenMobileView::SLOT_CLICKED, 1);
    ASSERT_EQ(t.sentOf(105), 1);
    EXPECT_NE(t.lastSit()->find(R"("index":3)"), std::string::npos) << *t.lastSit();
}

// An accepted sit whose seat event names no seat of the table is undone: the
// player is not seated, Stand up, Sort, Skip and Play stay off, the wait ends
// and the room's error dialog says why.
TEST(TienLenTableMediator, ASitWhoseSeatEventNamesNoSeatIsUndone) {
    // One value below the range, the first one past its end and one far outside it.
    for (const int seat : {-1, static_cast<int>(protocol::tienlen::kSeatCount), 99'999}) {
        SCOPED_TRACE(seat);
        TableRoom t;
        ASSERT_NE(t.view, nullptr);
        t.answer(101,
                 statusReply(statusJson(1, "[" + seatJson("p1", "P1") + ", null, null, null]")));
        t.s.frame();
        t.view->viewDispatcher().dispatch(TienLenMobileView::SLOT_CLICKED, 1);
        ASSERT_EQ(t.sentOf(105), 1);
        ASSERT_TRUE(Rooms::shows(t.room, "WaitingPrefab"));
        // The reply only accepts the request. The seat itself comes with the event that follows,
        // which is where the bad index arrives.
        t.answer(105, Texts{{64, "T1"}});
        t.push(127, R"({"sitDownInfo": {"UserKey": "me", "UserName": "Me", "index": )" +
                        std::to_string(seat) + R"(, "isSitDown": true, "BuyInCredit": 0}})");
        t.s.frame();
        EXPECT_FALSE(Rooms::shows(t.room, "WaitingPrefab"));
        EXPECT_TRUE(Rooms::shows(t.room, "RoomErrorPrefab"));
        EXPECT_EQ(t.model<ITienLenGameModel>()->GetPlayer(std::string("me")), nullptr);
        for (auto* button : {t.view->UnSitButton.get(), t.view->SortCardButton.get(),
                             t.view->SkipMoveButton.get()}) {
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(button->interactable()) << button->gameObject().name();
        }
        // Play is hidden as a whole object, so it is checked by its active flag and not by
        // interactable like the three buttons above.
        ASSERT_NE(t.view->PlayButton.get(), nullptr);
        EXPECT_FALSE(t.view->PlayButton->gameObject().activeSelf());
    }
}

// At the end of a game a seat below the hold amount is offered the buy-in when
// bank and table money reach the room minimum, equality included; below it the
// player reads the minimum and stands up.
TEST(TienLenTableMediator, TheEndOfAGameOffersTheBuyInFromTheMinimumOn) {
    for (const std::int64_t shortBy : {0, 1}) {
        SCOPED_TRACE(shortBy);
        TableRoom t;
        ASSERT_NE(t.view, nullptr);
        const std::int64_t minimum = t.get<protocol::RoomItem>(t.room)->WithdrawMin;
        protocol::BankItem bank;
        // The seat holds 5, so bank and table money add up to the minimum less shortBy. With a
        // minimum of 1000, a bank of 995 gives exactly 1000 and the offer, while 994 gives 999 and
        // no offer.
        bank.Coin = minimum - 5 - shortBy;
        t.bank->BankItem(bank);
        int offers = 0;
        t.room.Dispatcher().addListener("show_buyin", [&offers] { ++offers; });
        // The credit of 5 lies below the hold amount of 7 that statusJson writes, which makes this
        // seat one that needs more money.
        t.answer(101, statusReply(statusJson(2, "[" + seatJson("me", "Me", 5) + ", " +
                                                    seatJson("p1", "P1") + ", null, null]")));
        t.s.frame();
        t.push(123, R"({"LatestCards": null, "TableState": 5})");
        EXPECT_EQ(offers, shortBy == 0 ? 1 : 0);
        // Standing up goes out under the same code as sitting down, so the case without an offer
        // shows as one request 105.
        EXPECT_EQ(t.sentOf(105), shortBy == 0 ? 0 : 1);
        if (shortBy != 0) {
            ASSERT_FALSE(t.messages.empty());
            // Searching from position 0 only tests that the message starts with these words; the
            // amount after them is left open.
            EXPECT_EQ(t.messages.back().rfind("Minimum requirement is ", 0), 0u);
        }
    }
}

}  // namespace
}  // namespace quorva::games::tienlen
