/*
 * Drives the VIP gift panel and the seat overlay frame by frame on a manual clock and checks what
 * is visible, for how long, and which sounds were asked for. Gifts go in through ShowGiftVip and
 * wait in the view's queue; stepping the scene takes them out, and the Panel fixture samples the
 * panel after each frame to build a list of shows with start, end and texts. The Seat fixture does
 * the same job for GiftEffectVO, without a log. Gifts and users are tied by user key, so a test
 * must use keys from the user list to get a gift shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/room_views/gifts/GiftEffectVO.h"
#include "common/room_views/gifts/VipGiftView.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ioc/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "tests/common/room_views/gifts/GiftScene.h"

namespace quorva::common {
namespace {

using testing::actSkeleton;

// One frame in seconds. Panel also sets it as the fixed tick, so a frame and a tick coincide and
// expected times can be given in multiples of it.
constexpr double kStep = 0.1;

protocol::UserItem member(std::string key, std::string name) {
    protocol::UserItem u;
    u.UserKey = std::move(key);
    u.UserName = std::move(name);
    return u;
}

// Builds a VipOnly gift. Receivers becomes a list even when `to` is empty; a null list has to be
// set by hand afterwards.
ConvertUseGiftAction vip(std::string gift, std::string from, std::vector<std::string> to) {
    ConvertUseGiftAction a;
    a.GiftId = std::move(gift);
    a.GiftType = ConvertUseGiftAction::ConvertGiftType::VipOnly;
    a.SenderUserKey = std::move(from);
    a.Receivers = std::make_shared<ConvertUseGiftAction::UserKeys>(std::move(to));
    return a;
}

// The panel on a stepped clock whose fixed tick is one frame; shows are
// noted as (start, end, receiver text, sender text).
struct Panel {
    // A show still in progress has `to` at -1; note() relies on that sign to tell an open entry
    // from a finished one.
    struct Show {
        double from;
        double to;
        std::string receiver;
        std::string sender;
    };

    // Declared before the scene, which is constructed from it.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    VipGiftView* view = nullptr;
    ui::Button* close = nullptr;
    ui::Text* receiver = nullptr;
    ui::Text* sender = nullptr;
    engine::GameObject* panel = nullptr;
    std::shared_ptr<RoomUserListModel> users = std::make_shared<RoomUserListModel>();
    std::shared_ptr<testing::FakeSpine> spine = std::make_shared<testing::FakeSpine>();
    std::shared_ptr<testing::SubSounds> sounds = std::make_shared<testing::SubSounds>();
    std::vector<Show> shows;

    Panel() {
        clock.setFixedDeltaTime(static_cast<float>(kStep));
        auto& root = scene.createObject("VipGiftPrefab");
        panel = &scene.createObject("Panel", &root);
        receiver = &scene.createObject("TxtReceiver", panel).addComponent<ui::Text>();
        sender = &scene.createObject("TxtSender", panel).addComponent<ui::Text>();
        close = &scene.createObject("BtnClose", panel).addComponent<ui::Button>();
        auto& graphic =
            scene.createObject("Animation", panel).addComponent<anim::SkeletonGraphic>();
        view = &root.addComponent<VipGiftView>();
        // The view's parts and models are set before Init(), so that it starts on a complete view.
        // Users and skeletons can follow later because they are looked up when a gift's turn
        // comes.
        view->Panel = panel;
        view->TxtReceiver = receiver;
        view->TxtSender = sender;
        view->BtnCloseCurrentView = close;
        view->SkelGraphic = &graphic;
        view->RoomUserListModel = std::shared_ptr<IRoomUserListModel>(users);
        view->soundModel = std::shared_ptr<ISoundModel>(sounds);
        view->SpineModel = std::shared_ptr<ISpineModel>(spine);
        view->Init();
        users->Users({member("a", "Ann"), member("b", "Bao"), member("c", "Chi")});
        // Two lengths on either side of the six-second minimum: 4 s is stretched, 9 s is kept. In
        // "long" the chime comes at 0.5 s and the boom at 1.0 s.
        spine->skeletons = {{"short", actSkeleton(4, {"chime"})},
                            {"long", actSkeleton(9, {"chime", "boom"})}};
    }

    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it a quotient such as 0.3 / 0.1, which
        // comes out just under 3, would be cut to 2 frames.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) {
            engine::runFrames(scene, clock, kStep);
            note();
        }
    }
    // Compares the panel with the last entry: active with no open entry starts a show, inactive
    // with an open one ends it. A panel that hides and shows again between two calls would look
    // like one long show, so a test that hides it outside run() calls this itself.
    void note() {
        const bool on = panel->activeSelf();
        const double now = clock.time();
        if (on && (shows.empty() || shows.back().to >= 0)) {
            shows.push_back({now, -1, receiver->text(), sender->text()});
        } else if (!on && !shows.empty() && shows.back().to < 0) {
            shows.back().to = now;
        }
    }
    std::vector<std::string> receivers() const {
        std::vector<std::string> names;
        for (const auto& s : shows) {
            names.push_back(s.receiver);
        }
        return names;
    }
};

TEST(VipGiftView, GiftsOfOneFrameShowOneAfterTheOtherForAtLeastSixSeconds) {
    Panel p;
    EXPECT_FALSE(p.panel->activeSelf());
    p.view->ShowGiftVip(vip("short", "a", {"b"}));
    p.view->ShowGiftVip(vip("long", "b", {"a"}));
    // Both shows need about 15.3 s with their gaps, so 20 s leaves the second one finished and its
    // `to` set.
    p.run(20);
    ASSERT_EQ(p.shows.size(), 2U);
    EXPECT_EQ(p.shows[0].receiver, "Bao");
    EXPECT_EQ(p.shows[0].sender, "Fr: Ann");
    EXPECT_EQ(p.shows[1].receiver, "Ann");
    EXPECT_EQ(p.shows[1].sender, "Fr: Bao");
    // "act" of 4 s keeps the panel 6 s (plus the frame that ends the second
    // wait); 9 s keeps it 9 s; the second starts on the first tick after.
    EXPECT_NEAR(p.shows[0].to - p.shows[0].from, 6.1, 1e-3);
    EXPECT_NEAR(p.shows[1].to - p.shows[1].from, 9.0, 1e-3);
    EXPECT_NEAR(p.shows[1].from - p.shows[0].to, kStep, 1e-3);
    EXPECT_FALSE(p.view->onShow());
}

TEST(VipGiftView, EachEventSoundsOncePerShowAcrossReinitialisation) {
    Panel p;
    p.view->ShowGiftVip(vip("long", "a", {"b"}));
    p.view->ShowGiftVip(vip("short", "b", {"c"}));
    p.view->ShowGiftVip(vip("long", "c", {"a"}));
    p.run(30);
    // Long, short, long gives two, one and two sounds. A handler left over from an earlier show
    // would add doubles, and one lost on the change of skeleton would leave a gap.
    EXPECT_EQ(p.sounds->sub, (std::vector<std::string>{"chime", "boom", "chime", "chime", "boom"}));
    EXPECT_EQ(p.view->trackLastSound(), "boom");
}

TEST(VipGiftView, CloseHidesAtOnceStopsTheSoundAndTheNextFollowsOnTheNextTick) {
    Panel p;
    p.view->ShowGiftVip(vip("long", "a", {"b"}));
    p.view->ShowGiftVip(vip("short", "b", {"c"}));
    // At 2 s the long gift is well inside its 9 s, so the press is what hides the panel.
    p.run(2);
    ASSERT_TRUE(p.panel->activeSelf());
    p.close->press();
    EXPECT_FALSE(p.panel->activeSelf());
    EXPECT_FALSE(p.view->onShow());
    EXPECT_EQ(p.sounds->sub.back(), "stop");
    // Closes the log entry by hand. The next frame already shows the second gift, so without this
    // call both would merge into one show.
    p.note();
    p.run(kStep);
    EXPECT_TRUE(p.panel->activeSelf());
    EXPECT_EQ(p.receiver->text(), "Chi");
    p.run(10);
    EXPECT_EQ(p.receivers(), (std::vector<std::string>{"Bao", "Chi"}));
    // The second gift gets its full time; nothing of the closed gift's wait carries over.
    EXPECT_NEAR(p.shows[1].to - p.shows[1].from, 6.1, 1e-3);
}

TEST(VipGiftView, AGiftThatCannotBeShownIsDroppedAndTheQueueGoesOn) {
    Panel p;
    p.spine->skeletons["noact"] = R"({"animations": {"wave": {"duration": 2}}})";
    p.spine->skeletons["broken"] = "{not json";
    p.spine->skeletons["mute"] = actSkeleton(4, {"no_such_clip"});
    // One gift per reason to drop it: no receivers, an unknown receiver, an unknown sender, an
    // empty gift id, a gift without a skeleton, a skeleton without "act", and a text that is not
    // JSON.
    const std::vector<ConvertUseGiftAction> dropped{
        vip("short", "a", {}),     vip("short", "a", {"zz"}),  vip("short", "zz", {"b"}),
        vip("", "a", {"b"}),       vip("unknown", "a", {"b"}), vip("noact", "a", {"b"}),
        vip("broken", "a", {"b"}),
    };
    for (const auto& gift : dropped) {
        SCOPED_TRACE(gift.GiftId + " from " + gift.SenderUserKey);
        // A fresh panel per case starts its clock and its show list from zero, so the start time
        // below can be compared exactly and a failed case does not disturb the next.
        Panel q;
        q.spine->skeletons = p.spine->skeletons;
        q.view->ShowGiftVip(gift);
        q.view->ShowGiftVip(vip("mute", "c", {"a"}));
        q.run(8);
        // Shown at the tick after the drop; the event naming no clip is only noted.
        EXPECT_EQ(q.receivers(), (std::vector<std::string>{"Ann"}));
        ASSERT_FALSE(q.shows.empty());
        // The first frame is spent on dropping the bad gift and the second shows the good one,
        // hence 0.2 s.
        EXPECT_NEAR(q.shows[0].from, 2 * kStep, 1e-3);
    }
    auto none = vip("short", "a", {"b"});
    // A null list differs from the empty one in the table: vip() cannot produce it, and reading
    // through it would crash.
    none.Receivers = nullptr;
    p.view->ShowGiftVip(none);
    p.run(1);
    EXPECT_TRUE(p.shows.empty());
}

TEST(VipGiftView, AReceiverWhoLeftBeforeTheTurnDropsTheGift) {
    Panel p;
    p.view->ShowGiftVip(vip("short", "a", {"b"}));
    p.view->ShowGiftVip(vip("short", "a", {"c"}));
    p.view->ShowGiftVip(vip("short", "b", {"a"}));
    p.run(1);
    // Chi leaves while the first gift is on show and hers is still waiting. Names are therefore
    // resolved at a gift's turn, not when it is queued: the second gift is dropped and the third
    // follows.
    p.users->Users({member("a", "Ann"), member("b", "Bao")});
    p.run(15);
    EXPECT_EQ(p.receivers(), (std::vector<std::string>{"Bao", "Ann"}));
}

TEST(VipGiftView, TheQueueIsBoundedOldestFirstAndNamesAreEscapedForMarkup) {
    Panel p;
    p.users->Users({member("a", "<b>Ann</b>"), member("b", "Bao")});
    p.receiver->setRichText(true);
    p.sender->setRichText(true);
    const std::size_t extra = 3;
    for (std::size_t i = 0; i < VipGiftView::kMaxWaiting + extra; ++i) {
        // The first three gifts go from b to a, the rest from a to b, so the texts of the next
        // show tell which end of the queue was cut.
        p.view->ShowGiftVip(vip("short", i < extra ? "b" : "a", {i < extra ? "a" : "b"}));
    }
    EXPECT_EQ(p.view->waiting(), VipGiftView::kMaxWaiting);
    // One frame takes the front of the queue. Had the newest gifts been refused instead, the
    // receiver would be Ann here.
    p.run(kStep);
    // The first gifts, sent by Bao, were the ones dropped.
    EXPECT_EQ(p.receiver->text(), "Bao");
    // With rich text on, the angle brackets in a user's name must appear as entities, or the name
    // could style the text.
    EXPECT_EQ(p.sender->text(), "Fr: &lt;b&gt;Ann&lt;/b&gt;");
}

// The event overload accepts data by its type: a string and an empty value leave the queue alone,
// while a gift action is queued. No frame is run, so waiting() still counts what was accepted.
TEST(VipGiftView, OtherDataUnderTheGiftEventIsNotQueued) {
    Panel p;
    const std::any text = std::string("crown");
    const std::any nothing;
    const std::any gift = vip("short", "a", {"b"});
    p.view->ShowGiftVip(ioc::Event("giftvip", text));
    p.view->ShowGiftVip(ioc::Event("giftvip", nothing));
    EXPECT_EQ(p.view->waiting(), 0U);
    p.view->ShowGiftVip(ioc::Event("giftvip", gift));
    EXPECT_EQ(p.view->waiting(), 1U);
}

// A seat's overlay on a stepped clock.
struct Seat {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    GiftEffectVO* vo = nullptr;
    ui::Image* blur = nullptr;
    anim::SkeletonGraphic* graphic = nullptr;
    engine::GameObject* stay = nullptr;
    ui::Image* stayImage = nullptr;

    Seat() {
        auto& root = scene.createObject("Seat");
        blur = &scene.createObject("Blur", &root).addComponent<ui::Image>();
        graphic = &scene.createObject("Effect", &root).addComponent<anim::SkeletonGraphic>();
        stay = &scene.createObject("Stay", &root);
        stayImage = &scene.createObject("Picture", stay).addComponent<ui::Image>();
        vo = &root.addComponent<GiftEffectVO>();
        vo->BlurImage = blur;
        vo->SkelGraphic = graphic;
        vo->StayGiftObj = stay;
        vo->StayGiftImage = stayImage;
        // Comes after the fields are set and puts the overlay in its empty state, so each test
        // starts with blur, effect and stay gift hidden.
        vo->ClearAllGift();
    }
    void run(double seconds) {
        engine::runFrames(scene, clock, kStep, static_cast<int>(seconds / kStep + 0.5));
    }
    bool blurred() const { return blur->gameObject().activeSelf(); }
};

TEST(GiftEffectVO, BlurLastsFourSecondsFromTheLatestCall) {
    Seat s;
    s.vo->RunBlurAvatar();
    s.run(3);
    s.vo->RunBlurAvatar();
    // At 6.9 s the first call's four seconds are long over, but the second call at 3 s has 0.1 s
    // left. Two more frames pass its end at 7 s.
    s.run(3.9);
    EXPECT_TRUE(s.blurred());
    s.run(0.2);
    EXPECT_FALSE(s.blurred());
}

TEST(GiftEffectVO, EffectLoopsUntilHiddenAndStayGiftFollowsItsSprite) {
    Seat s;
    const auto data = anim::SkeletonData::parse(actSkeleton(1, {"pop"}), "pop");
    ASSERT_NE(data, nullptr);
    int completions = 0;
    s.vo->ShowEffect(data);
    s.graphic->state()->onComplete([&](anim::TrackEntry&) { ++completions; });
    s.run(3.5);
    EXPECT_TRUE(s.graphic->gameObject().activeSelf());
    // A one-second loop completes at 1, 2 and 3 s within 3.5 s. An effect played once would give
    // 1.
    EXPECT_EQ(completions, 3);
    s.vo->HideEffect();
    EXPECT_FALSE(s.graphic->gameObject().activeSelf());

    auto sprite = std::make_shared<ui::Sprite>();
    s.vo->ShowStayGift(sprite);
    EXPECT_TRUE(s.stay->activeSelf());
    EXPECT_EQ(s.stayImage->sprite(), sprite);
    // A null sprite is the way to take the gift away: the object is hidden and the picture is
    // cleared, so the old sprite is not kept.
    s.vo->ShowStayGift(ui::SpritePtr());
    EXPECT_FALSE(s.stay->activeSelf());
    EXPECT_EQ(s.stayImage->sprite(), nullptr);

    // All three parts are turned on together so that the checks after ClearAllGift prove it resets
    // each of them.
    s.vo->ShowStayGift(sprite);
    s.vo->ShowEffect(data);
    s.vo->RunBlurAvatar();
    s.vo->ClearAllGift();
    EXPECT_FALSE(s.stay->activeSelf());
    EXPECT_FALSE(s.blurred());
    EXPECT_FALSE(s.graphic->gameObject().activeSelf());
}

}  // namespace
}  // namespace quorva::common
