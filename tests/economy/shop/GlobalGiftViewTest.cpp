/*
 * Plays gifts through GlobalGiftView on a hand-stepped clock and checks panels, timing, flight
 * path, sound and turn-taking. A gift added to the real PlayGiftModel is dispatched as PLAY_GIFT,
 * which the fixture passes to the view; the view looks up product, settings and skeleton, shows
 * the big or the small panel, and tells the queue when it is done so the next gift can start.
 * Skeletons, sounds and settings are fakes the tests fill in. Time moves only in run(), so
 * whatever is checked straight after ADD happened within that call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/models/MainUserModel.h"
#include "economy/shop/ShopModel.h"
#include "economy/shop/gifts/PlayGiftModel.h"
#include "economy/shop/gifts/views/GlobalGiftView.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/settings/MemoryKeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "tests/common/room_views/gifts/GiftScene.h"

namespace quorva::economy {
namespace {

using Strings = std::vector<std::string>;
// Seconds per simulated frame. Panels are sampled once per frame, so measured times are exact only
// to one step, which is why the duration checks allow kStep plus a little.
constexpr double kStep = 0.1;

// A gift skeleton: "act" of `act` seconds with one sound event, and "throw"
// unless `flight` is false.
std::string giftSkeleton(float act, bool flight = true) {
    // The sound event sits at 0.2 seconds, early enough to fire in every show that is left to run.
    std::string anims = R"("act": {"duration": )" + std::to_string(act) +
                        R"(, "events": [{"time": 0.2, "name": "pop"}]})";
    if (flight) {
        anims += R"(, "throw": {"duration": 0.3})";
    }
    return R"({"animations": {)" + anims + "}}";
}

// The key and the tags are what vary between test products; the category is always global_gift.
protocol::ProductItem product(std::string key, std::string tags) {
    protocol::ProductItem p;
    p.Key = key;
    p.Description = std::move(tags);
    p.ProductCatItem = protocol::ProductCatItem{std::string("global_gift"), std::nullopt};
    return p;
}

protocol::PlayGiftItem gift(std::string key, std::string skel, std::string from, std::string to) {
    protocol::PlayGiftItem g;
    g.ProductKey = std::move(key);
    // GiftId names the skeleton to load, so a test pairs any product with any animation length.
    g.GiftId = std::move(skel);
    g.SenderId = from;
    // The angle brackets are there on purpose: a sender name shown unescaped would be read as
    // mark-up.
    g.SenderName = "<" + from + ">";
    g.RecipientId = to;
    g.RecipientName = "name-" + to;
    return g;
}

// The player on a stepped clock, fed by the real queue; each presentation
// is noted as (panel, start, end).
struct Player {
    // One stretch of time during which a panel was visible, in clock seconds. While it is still
    // open, to is -1.
    struct Show {
        std::string panel;
        double from;
        double to;
    };
    engine::ManualClock clock;
    engine::Scene scene{clock};
    GlobalGiftView* view = nullptr;
    ui::Button* close = nullptr;
    engine::GameObject* big = nullptr;
    engine::GameObject* small = nullptr;
    engine::GameObject* myAvatar = nullptr;
    engine::GameObject* otherHolder = nullptr;
    engine::GameObject* nameHolder = nullptr;
    ui::Image* otherAvatar = nullptr;
    ui::Text* sender = nullptr;
    ui::Text* receiver = nullptr;
    ui::Text* otherName = nullptr;
    anim::SkeletonGraphic* bigSkel = nullptr;
    anim::SkeletonGraphic* smallSkel = nullptr;
    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::shared_ptr<common::testing::FakeSpine> spine =
        std::make_shared<common::testing::FakeSpine>();
    std::shared_ptr<common::testing::SubSounds> sounds =
        std::make_shared<common::testing::SubSounds>();
    std::shared_ptr<common::testing::GiftSettings> settings =
        std::make_shared<common::testing::GiftSettings>();
    std::shared_ptr<ShopModel> shop = std::make_shared<ShopModel>();
    std::shared_ptr<PlayGiftModel> queue = std::make_shared<PlayGiftModel>();
    std::shared_ptr<settings::MemoryKeyValueStore> prefs =
        std::make_shared<settings::MemoryKeyValueStore>();
    std::shared_ptr<protocol::UserItem> me = std::make_shared<protocol::UserItem>();
    std::vector<Show> shows;

    Player() {
        auto& root = scene.createObject("GlobalGiftPrefab");
        close = &scene.createObject("BtnClose", &root).addComponent<ui::Button>();
        big = &scene.createObject("BigPanel", &root);
        sender = &scene.createObject("TxtSender", big).addComponent<ui::Text>();
        receiver = &scene.createObject("TxtReceiver", big).addComponent<ui::Text>();
        bigSkel = &scene.createObject("Anim", big).addComponent<anim::SkeletonGraphic>();
        small = &scene.createObject("SmallPanel", &root);
        myAvatar = &scene.createObject("MyAvatar", small);
        // The two avatars sit at x -300 and 300, so the sign of the x position tells which end of
        // the flight a gift is at.
        myAvatar->setPosition({-300, 200, 0});
        otherHolder = &scene.createObject("ObjAvatarHolder", small);
        otherAvatar = &scene.createObject("ImgOtherAvatar", otherHolder).addComponent<ui::Image>();
        otherAvatar->gameObject().setPosition({300, -100, 0});
        nameHolder = &scene.createObject("ObjOtherNameHolder", small);
        otherName = &scene.createObject("TxtOtherName", nameHolder).addComponent<ui::Text>();
        smallSkel = &scene.createObject("Anim", small).addComponent<anim::SkeletonGraphic>();
        view = &root.addComponent<GlobalGiftView>();
        view->BtnClose = close;
        view->BigPanel = big;
        view->TxtSender = sender;
        view->TxtReceiver = receiver;
        view->BigSkelGraphic = bigSkel;
        view->SmallPanel = small;
        view->MyAvatar = myAvatar;
        view->ObjAvatarHolder = otherHolder;
        view->ImgOtherAvatar = otherAvatar;
        view->ObjOtherNameHolder = nameHolder;
        view->TxtOtherName = otherName;
        view->SmallSkelGraphic = smallSkel;
        me->UserKey = std::string("me");
        queue->dispatcher = dispatcher;
        view->spineModel = std::shared_ptr<common::ISpineModel>(spine);
        view->soundModel = std::shared_ptr<common::ISoundModel>(sounds);
        view->settingModel = std::shared_ptr<common::ISettingModel>(settings);
        view->shopModel = std::shared_ptr<common::IShopModel>(shop);
        view->playGiftModel = std::shared_ptr<IPlayGiftModel>(queue);
        view->prefs = std::shared_ptr<settings::IKeyValueStore>(prefs);
        view->myUserItem = me;
        // Init runs after all references and models are assigned and before the listener is added,
        // so no gift can reach a half-wired view.
        view->Init();
        dispatcher->addListener(IPlayGiftModel::PLAY_GIFT,
                                [this](const protocol::PlayGiftItem& g) { view->PlayGift(g); });
        // The products cover each show tag, both together, the x2 size and none. The key
        // "unknown", used by one test, is left out on purpose.
        shop->ProductList({product("big", "itembig showbig"), product("bigx2", "showbig x2"),
                           product("both", "showbig showsmall"), product("small", "showsmall"),
                           product("plain", "itemnone")});
        // "nothrow" lacks the flight and "noact" the main animation, so each breaks a different
        // requirement; "missing" is not listed, so it has no skeleton at all.
        spine->skeletons = {{"act4", giftSkeleton(4)},
                            {"act9", giftSkeleton(9)},
                            {"act7", giftSkeleton(7)},
                            {"act2", giftSkeleton(2)},
                            {"nothrow", giftSkeleton(2, false)},
                            {"noact", R"({"animations": {"throw": {"duration": 1}}})"}};
    }

    // Compares each panel with the last recorded show: a panel newly on opens an entry, one newly
    // off closes it. Calling it again without a change adds nothing.
    void note() {
        for (auto* panel : {big, small}) {
            const bool on = panel->activeSelf();
            const std::string name = panel == big ? "big" : "small";
            const bool open = !shows.empty() && shows.back().to < 0 && shows.back().panel == name;
            if (on && !open) {
                shows.push_back({name, clock.time(), -1});
            } else if (!on && open) {
                shows.back().to = clock.time();
            }
        }
    }
    void run(double seconds) {
        // Samples before the first step, so a show started by ADD gets the time of the call and
        // not one frame later.
        note();
        // Adding 0.5 rounds to the nearest whole number of steps. 0.3 / 0.1 comes out just under 3
        // in floating point and would otherwise be cut to 2.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) {
            engine::runFrames(scene, clock, kStep);
            note();
        }
    }
};

// The show lasts max(6, act): act4 is held for 6 seconds and act9 runs its full 9. The x2 tag
// gives a scale of 3, and a product with both show tags uses the big panel.
TEST(GlobalGiftView, BigGiftsLastTheLongerOfSixSecondsAndActAtTheirScale) {
    struct Row {
        const char* product;
        const char* skeleton;
        double seconds;
        float scale;
    };
    for (const Row& row : {Row{"big", "act4", 6, 1}, Row{"big", "act9", 9, 1},
                           Row{"bigx2", "act4", 6, 3}, Row{"both", "act4", 6, 1}}) {
        SCOPED_TRACE(std::string(row.product) + " " + row.skeleton);
        Player p;
        p.queue->ADD(gift(row.product, row.skeleton, "ann", "bao"));
        EXPECT_FLOAT_EQ(p.bigSkel->gameObject().localScale().x, row.scale);
        EXPECT_EQ(p.sender->text(), "Fr: &lt;ann&gt;");  // names are escaped for mark-up
        EXPECT_EQ(p.receiver->text(), "name-bao");
        // Longer than the longest show of 9 seconds, so every row has closed by the time it is
        // measured.
        p.run(12);
        ASSERT_EQ(p.shows.size(), 1u);
        EXPECT_EQ(p.shows[0].panel, "big");
        EXPECT_NEAR(p.shows[0].to - p.shows[0].from, row.seconds, kStep + 1e-3);
        EXPECT_FALSE(p.queue->OnShow());
        // One "pop" shows that the act is not repeated when a short one is held for six seconds;
        // "stop" comes when the show ends.
        EXPECT_EQ(p.sounds->sub, (Strings{"pop", "stop"}));
    }
}

// The flight takes half a second even though the throw animation is 0.3 seconds long. The act is
// then cut at four: act7 gives 0.5 + 4 = 4.5 seconds in all, act2 gives 0.5 + 2 = 2.5.
TEST(GlobalGiftView, SmallGiftsFlyHalfASecondThenActForAtMostFourSeconds) {
    for (const auto& [skeleton, act] : {std::pair{"act7", 4.0}, std::pair{"act2", 2.0}}) {
        SCOPED_TRACE(skeleton);
        Player p;
        // Neither party is the player here, so the player's avatar position stands in for the
        // recipient and the other one for the sender.
        p.queue->ADD(gift("small", skeleton, "ann", "bao"));  // between two others
        const auto start = p.smallSkel->gameObject().position();
        EXPECT_FLOAT_EQ(start.x, 300);  // from the sender's avatar
        EXPECT_EQ(p.otherName->text(), "&lt;ann&gt;");
        p.run(0.3);
        const auto mid = p.smallSkel->gameObject().position();
        EXPECT_LT(mid.x, 300);
        EXPECT_GT(mid.x, -300);
        // Brings the total to 0.5 seconds, the moment the flight ends.
        p.run(0.2);
        EXPECT_FLOAT_EQ(p.smallSkel->gameObject().position().x, -300);  // landed at mine
        p.run(6);
        ASSERT_EQ(p.shows.size(), 1u);
        EXPECT_NEAR(p.shows[0].to - p.shows[0].from, 0.5 + act, kStep + 1e-3);
    }
}

TEST(GlobalGiftView, TheThreeAvatarCasesPlaceTheFlightAndTheOtherParty) {
    struct Row {
        const char* from;
        const char* to;
        float startX;
        float endX;
        bool otherShown;
        const char* name;
    };
    // A gift to oneself stays at -300 with the other party hidden. Otherwise the flight runs from
    // sender to recipient, and the label names whoever is not the player: the recipient when the
    // player sends, the sender when the player receives.
    for (const Row& row :
         {Row{"me", "me", -300, -300, false, ""}, Row{"me", "bao", -300, 300, true, "name-bao"},
          Row{"ann", "me", 300, -300, true, "<ann>"}}) {
        SCOPED_TRACE(std::string(row.from) + " to " + row.to);
        Player p;
        p.otherName->setRichText(true);
        p.queue->ADD(gift("small", "act2", row.from, row.to));
        EXPECT_FLOAT_EQ(p.smallSkel->gameObject().position().x, row.startX);
        EXPECT_EQ(p.otherHolder->activeSelf(), row.otherShown);
        EXPECT_EQ(p.nameHolder->activeSelf(), row.otherShown);
        if (row.otherShown) {
            EXPECT_EQ(p.otherName->text(), ui::escapeRichText(row.name));
        }
        // Just past the half-second flight and well inside the two-second act, so the gift is
        // resting at its end point.
        p.run(0.6);
        EXPECT_FLOAT_EQ(p.smallSkel->gameObject().position().x, row.endX);
    }
}

TEST(GlobalGiftView, CloseMidShowStopsTheSoundAndStartsTheNextGift) {
    Player p;
    p.queue->ADD(gift("big", "act9", "ann", "bao"));
    p.queue->ADD(gift("small", "act2", "ann", "cat"));
    // Two seconds into a nine-second show: the sound has already fired and the second gift is
    // waiting.
    p.run(2);
    p.close->press();
    // No frame runs between the press and these checks, so closing the big panel, stopping its
    // sound and opening the small one all happen inside the press.
    EXPECT_FALSE(p.big->activeSelf());
    EXPECT_TRUE(p.small->activeSelf());
    EXPECT_EQ(p.sounds->sub, (Strings{"pop", "stop"}));
    // Enough for the second gift's 0.5 + 2 seconds, after which the queue must be idle.
    p.run(5);
    EXPECT_FALSE(p.small->activeSelf());
    EXPECT_FALSE(p.queue->OnShow());
}

// Whatever the obstacle, the view has to give the turn back itself; a gift it silently ignored
// would block every later one.
TEST(GlobalGiftView, UnplayableGiftsEndAtOnceAndHandTheTurnOn) {
    struct Row {
        const char* product;
        const char* skeleton;
        bool fullscreen;
        bool mini;
    };
    // In order: fullscreen off for a big gift, mini off for a small one, no show tag, an unknown
    // product, no skeleton, a skeleton without "act", and a small gift whose skeleton has no
    // "throw".
    for (const Row& row : {Row{"big", "act4", false, true}, Row{"small", "act2", true, false},
                           Row{"plain", "act2", true, true}, Row{"unknown", "act2", true, true},
                           Row{"big", "missing", true, true}, Row{"big", "noact", true, true},
                           Row{"small", "nothrow", true, true}}) {
        SCOPED_TRACE(std::string(row.product) + " " + row.skeleton);
        Player p;
        p.settings->fullscreenGift = row.fullscreen;
        p.settings->miniGift = row.mini;
        p.queue->ADD(gift(row.product, row.skeleton, "ann", "bao"));
        // Checked before any frame runs, so the turn was returned during the ADD call itself.
        EXPECT_FALSE(p.queue->OnShow());
        EXPECT_FALSE(p.big->activeSelf());
        EXPECT_FALSE(p.small->activeSelf());
    }
}

TEST(GlobalGiftView, TheOfflineGiftPlaysOnceInTheStoredFormAndNeverWhenSentByThePlayer) {
    const auto at = json::DateTime::parse("2026-12-27T09:15:42.5678Z");
    ASSERT_TRUE(at.has_value());
    struct Row {
        const char* sender;
        std::optional<std::string> stored;
        int plays;
    };
    // Uses the model's own formatter, so the stored value is compared in exactly the form the
    // application writes.
    const std::string same = common::MainUserModel::GiftTimeText(*at);
    // Only a time equal to the stored one suppresses the gift; a different time or none at all
    // lets it play. The player's own gift is not played even with nothing stored.
    for (const Row& row : {Row{"ann", same, 0}, Row{"ann", std::string("01/01/2020 00:00:00"), 1},
                           Row{"ann", std::nullopt, 1}, Row{"me", std::nullopt, 0}}) {
        SCOPED_TRACE(std::string(row.sender) + " " + row.stored.value_or("none"));
        Player p;
        int plays = 0;
        // Counts dispatches from the queue, next to the fixture's listener that still plays the
        // gift.
        p.dispatcher->addListener(IPlayGiftModel::PLAY_GIFT, [&] { ++plays; });
        if (row.stored) {
            p.prefs->set(common::MainUserModel::PlayerPrefs_PlayGiftData, *row.stored);
        }
        auto last = gift("small", "act2", row.sender, "me");
        last.CreatedAt = *at;
        // The view holds the same user object, so a gift set here is the one PlayOfflineGift
        // finds.
        p.me->PlayGiftItem = last;
        p.view->PlayOfflineGift();
        // Outlasts the 2.5-second show, so the queue is free again and a wrong second play would
        // be dispatched and counted.
        p.run(3);
        p.view->PlayOfflineGift();  // the next catalogue load
        p.run(3);
        EXPECT_EQ(plays, row.plays);
        // The time ends up stored in every row, including the gift the player sent and did not
        // see. That stored time is what keeps the second call from playing the gift again.
        EXPECT_EQ(p.prefs->get(common::MainUserModel::PlayerPrefs_PlayGiftData), same);
    }
}

}  // namespace
}  // namespace quorva::economy
