/*
 * Drives the room dialogs directly on small UI scenes: the phone buy-in, the join, error and leave
 * dialogs, and the clock text. A test of a live view fills in the widgets, data and models it
 * works with, listens on the view's own dispatcher, calls its handlers and reads back texts,
 * widget states and recorded events. The buy-in tests share the BuyIn fixture because that view
 * needs many parts and a running clock; the others wire just what they touch. Views with an init
 * step get it after the wiring, since it works on those references. Key and markup rules are
 * checked through static functions, without a scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/room_views/screens/CountDownClockView.h"
#include "common/room_views/screens/RoomErrorView.h"
#include "common/room_views/screens/RoomJoinView.h"
#include "common/room_views/screens/RoomMobileBuyInView.h"
#include "common/room_views/screens/RoomMobileLeaveView.h"
#include "common/room_views/screens/RoomScreensInstall.h"
#include "common/rooms/RoomModels.h"
#include "platform/ui/ClassRegistry.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::common {
namespace {

using ui::testing::UiScene;

// Counts the sounds asked for by name.
class CountingSound : public ISoundModel {
  public:
    // Only Play writes here, in call order. Sub-sounds and loops are ignored, so an empty list
    // means that Play was not called, not that nothing was asked for.
    std::vector<std::string> played;
    void Play(const std::string& name, bool, float) override { played.push_back(name); }
    void PlaySubSound(const std::string&) override {}
    void StopSubSound() override {}
    void PlayLoop(const std::string&) override {}
    void StopLoopSound(const std::string&) override {}
    bool IsSoundOn() const override { return true; }
    void IsSoundOn(bool) override {}
    float Volume() const override { return 1; }
    void Volume(float) override {}
    VolumeChange& OnVolumeChange() override { return change; }
    void Init() override {}
    std::map<std::string, ClipPtr>& ClipDict() override { return clips; }
    // Kept as a member because OnVolumeChange hands out a reference to it; nothing in this class
    // invokes it.
    VolumeChange change;
    std::map<std::string, ClipPtr> clips;
};

// Makes a named child of root that carries a T and returns a reference ready to assign to a view's
// field. Names may repeat, as with the five buttons of BuyIn, because each widget is assigned
// rather than looked up.
template <class T>
engine::Ref<T> part(UiScene& s, engine::GameObject& root, const std::string& name) {
    return engine::Ref<T>(&UiScene::box(root, name, {0, 0, 40, 40}, false).addComponent<T>());
}

// The phone buy-in dialog on a bare scene, with what it raises recorded.
struct BuyIn : UiScene {
    // The order of these members matters: the box hangs on the canvas of the base class, and the
    // view is added to the box. The listeners set up below capture this, so a BuyIn must stay
    // where it was built; pass it by pointer, as the loop over the locked dialogs does.
    engine::GameObject& root = box(canvas, "BuyIn", {0, 0, 700, 500}, false);
    RoomMobileBuyInView& view = root.addComponent<RoomMobileBuyInView>();
    std::shared_ptr<RoomBuyInModel> model = std::make_shared<RoomBuyInModel>();
    std::shared_ptr<CountingSound> sound = std::make_shared<CountingSound>();
    int closes = 0;
    std::vector<std::int64_t> buys;

    // The default game of -1 starts no countdown, even without credit, so tests about amounts do
    // not depend on how much time passes.
    BuyIn(std::int64_t coin, std::int64_t credit, std::int64_t min, std::int64_t max,
          std::int32_t game = -1) {
        for (auto* b :
             {&view.BtnBG, &view.BtnClose, &view.BuyButton, &view.BtnPlus, &view.BtnMinus}) {
            *b = part<ui::Button>(*this, root, "Button");
        }
        for (auto* t : {&view.ErrorText, &view.BankText, &view.SliderValueText}) {
            *t = part<ui::Text>(*this, root, "Text");
        }
        view.Slider = part<ui::Slider>(*this, root, "Slider");
        view.ImgTimeCounter = part<ui::Image>(*this, root, "Counter");
        view.CoverObj = engine::Ref<engine::GameObject>(&box(root, "Cover", {0, 0, 10, 10}));
        // Pure green and pure red let the countdown test tell the two colours apart by one channel
        // each.
        view.CountdownColor = ui::Color{0, 1, 0, 1};
        view.CountdownEndColor = ui::Color{1, 0, 0, 1};
        protocol::RoomItem room;
        room.WithdrawMin = min;
        room.WithdrawMax = max;
        view.roomItem = room;
        protocol::BankItem bank;
        bank.Coin = coin;
        view.bankItem = bank;
        model->CurrentGameCredit(credit);
        model->GameType(game);
        view.roomBuyInModel = model;
        view.roomSoundModel = sound;
        // Both listeners are added before init and UpdateView, so an event raised during setup
        // would be recorded too and would break the exact counts.
        view.viewDispatcher().addListener(RoomMobileBuyInView::CLOSE_CLICK_EVENT,
                                          [this] { ++closes; });
        view.viewDispatcher().addListener(RoomMobileBuyInView::BUYIN_CLICK_EVENT,
                                          [this](const std::int64_t& v) { buys.push_back(v); });
        // Comes after every widget, item and model is assigned, because the expected texts and
        // slider range are already in place when the constructor returns.
        view.init();
        view.UpdateView();
    }
    std::string text(const engine::Ref<ui::Text>& t) const { return t.get()->text(); }
    ui::Slider& slider() { return *view.Slider.get(); }
    ui::Image& counter() { return *view.ImgTimeCounter.get(); }
    // Steps the clock in quarter-second frames, so pass multiples of 0.25; the cast drops any
    // remainder. For example, 0.25 runs one frame and 23.5 runs 94.
    void seconds(double s) { engine::runFrames(scene, clock, 0.25, static_cast<int>(s * 4)); }
};

TEST(RoomMobileBuyInView, RefreshShowsTheAmountTheBankAndLocksOnRefusals) {
    // The table leaves room for 50,000 - 4,000 = 46,000, and the slider is a percentage of that.
    // The minimum still lacks 6,000, about 13.04 percent, so the range is 13 to 100 and starts in
    // the middle at 56.5. The amount uses whole percents: 56 percent of 46,000 is 25,760, which
    // leaves 74,240 in the bank.
    BuyIn open(100000, 4000, 10000, 50000);
    EXPECT_FLOAT_EQ(open.slider().minValue(), 13);
    EXPECT_FLOAT_EQ(open.slider().maxValue(), 100);
    EXPECT_FLOAT_EQ(open.slider().value(), 56.5f);
    EXPECT_EQ(open.view.currentValue, 25760);
    EXPECT_EQ(open.text(open.view.SliderValueText), "25,760");
    EXPECT_EQ(open.text(open.view.BankText), "74,240");
    EXPECT_TRUE(open.view.BuyButton.get()->interactable());

    // A table of one buy-in: that amount, and the bank what it leaves.
    BuyIn fixed(4201500000, 0, 20000, 20000);
    // The bank here is larger than a signed 32-bit integer can hold (2,147,483,647), so this also
    // fails if an amount is narrowed on its way to the text.
    EXPECT_EQ(fixed.text(fixed.view.SliderValueText), "20,000");
    EXPECT_EQ(fixed.text(fixed.view.BankText), "4,201,480,000");
    EXPECT_TRUE(fixed.view.BuyButton.get()->interactable());

    // Reaching the minimum takes 6,000 more and the bank holds 5,000, so the purchase is refused.
    // The message names the table's full minimum, not the missing part.
    BuyIn poor(5000, 4000, 10000, 50000);
    EXPECT_EQ(poor.text(poor.view.ErrorText), "Minimum Requirement is 10,000.");
    EXPECT_EQ(poor.text(poor.view.BankText), "0");
    // The credit already equals the table maximum, so there is nothing left to buy, although the
    // bank could pay.
    BuyIn full(100000, 50000, 10000, 50000);
    EXPECT_EQ(full.text(full.view.ErrorText), "Already buy in max");
    EXPECT_EQ(full.text(full.view.BankText), "100,000");
    // Both refusals lock everything that changes or confirms the amount, while the close button
    // has to stay usable or the player could not leave the dialog.
    for (BuyIn* locked : {&poor, &full}) {
        EXPECT_FALSE(locked->slider().interactable());
        EXPECT_FALSE(locked->view.BuyButton.get()->interactable());
        EXPECT_FALSE(locked->view.BtnPlus.get()->interactable());
        EXPECT_FALSE(locked->view.BtnMinus.get()->interactable());
        EXPECT_TRUE(locked->view.BtnClose.get()->interactable());
    }
}

TEST(RoomMobileBuyInView, SliderAndStepButtonsMoveTheAmount) {
    BuyIn d(100000, 0, 10000, 50000);  // range 20 to 100, at 60
    // The fraction is cut off, not rounded: 37.9 counts as 37 percent of 50,000, which is 18,500.
    d.slider().setValue(37.9f);
    EXPECT_EQ(d.text(d.view.SliderValueText), "18,500");
    d.slider().setValue(60);
    // A step is a tenth of the slider's range, not of its value: (100 - 20) / 10 = 8, so 60 goes
    // to 52, and 52 percent of 50,000 is 26,000. Each step that moves the slider plays one sound.
    d.view.OnClickMinus();
    EXPECT_FLOAT_EQ(d.slider().value(), 52);
    EXPECT_EQ(d.view.currentValue, 26000);
    d.view.OnClickPlus();
    EXPECT_FLOAT_EQ(d.slider().value(), 60);
    EXPECT_EQ(d.sound->played.size(), 2U);

    // An empty bank with credit already above the minimum is not a refusal. The steps have nowhere
    // to go and stay silent, yet buying remains allowed and raises an amount of 0.
    BuyIn empty(0, 20000, 10000, 50000);  // range 0 to 0
    empty.view.OnClickMinus();
    empty.view.OnClickPlus();
    EXPECT_TRUE(empty.sound->played.empty());
    EXPECT_EQ(empty.view.currentValue, 0);
    EXPECT_TRUE(empty.view.BuyButton.get()->interactable());
    empty.view.OnBuyInClick();
    EXPECT_EQ(empty.buys, std::vector<std::int64_t>{0});
}

TEST(RoomMobileBuyInView, TheCountdownTurnsRedAndClosesAfterThirtySecondsUnlessBuyStopsIt) {
    struct Row {
        std::int32_t game;
        std::int64_t credit, min;
        bool counts;
    };
    // The first two rows sit on either side of the limit: with a minimum of 3,000, a credit of
    // 1,999 starts the countdown and 2,000 does not. The last row shows that a low credit alone is
    // not enough; the game type decides as well.
    const Row rows[] = {
        {BuyInArithmetic::TienLen, 1999, 3000, true},
        {BuyInArithmetic::TienLen, 2000, 3000, false},
        {BuyInArithmetic::TexasHoldem, 99, 1000, true},
        {-1, 0, 3000, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.game) + "/" + std::to_string(row.credit));
        BuyIn d(100000, row.credit, row.min, 50000, row.game);
        // One frame is run first so that the counter's visibility reflects the decision; this
        // quarter second is part of the 30.
        d.seconds(0.25);
        EXPECT_EQ(d.counter().gameObject().activeSelf(), row.counts);
        if (!row.counts) {
            d.seconds(31);
            EXPECT_EQ(d.closes, 0);
            continue;
        }
        // 0.25 + 23.5 = 23.75 seconds have passed and the counter is still green. The next half
        // second takes it past the colour change, which lies between 6.25 and 5.75 seconds left.
        d.seconds(23.5);  // 6.25 s left
        EXPECT_EQ(d.counter().color().g, 1);
        d.seconds(0.5);  // 5.75 s left
        EXPECT_EQ(d.counter().color().r, 1);
        EXPECT_NEAR(d.counter().fillAmount(), 5.75 / 30, 0.01);
        EXPECT_EQ(d.closes, 0);
        // This reaches 30.25 seconds, just past the end. An exact count of one also catches a
        // close event repeated on later frames.
        d.seconds(6);
        EXPECT_EQ(d.closes, 1);
        EXPECT_EQ(d.counter().fillAmount(), 0);
    }
    // Waits 10 + 25 = 35 seconds in all, longer than the countdown, so a timer left running after
    // the buy would show up as a close.
    BuyIn stopped(100000, 0, 3000, 50000, BuyInArithmetic::TienLen);
    stopped.seconds(10);
    stopped.view.OnBuyInClick();
    stopped.seconds(25);
    EXPECT_EQ(stopped.closes, 0);
    EXPECT_EQ(stopped.buys.size(), 1U);
}

TEST(RoomJoinView, TheKeyRuleAndTheTitle) {
    struct Row {
        std::string key;
        bool accepted;
    };
    // An empty key passes; otherwise 3 to 15 characters are needed, counted as characters and not
    // bytes. The last row proves it: 8 letters and 3 three-byte characters make 11 characters but
    // 17 bytes, which a byte count would refuse.
    const Row rows[] = {{"", true},
                        {"ab", false},
                        {"abc", true},
                        {std::string(15, 'k'), true},
                        {std::string(16, 'k'), false},
                        {"\xC3\xA9\xC3\xA9\xC3\xA9", true},  // three characters, six bytes
                        {std::string(8, 'k') + "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(RoomJoinView::KeyAccepted(row.key), row.accepted);
    }
    protocol::RoomItem room;
    room.Name = std::string("<b>Night</b>");
    EXPECT_EQ(RoomJoinView::Title(room).find("<b>"), std::string::npos);
}

TEST(RoomJoinView, RefusedKeysStayInTheDialogAndPublicRoomsLeaveOnAnError) {
    UiScene s;
    auto& root = UiScene::box(s.canvas, "Join", {0, 0, 600, 400}, false);
    auto& view = root.addComponent<RoomJoinView>();
    auto& fieldObject = UiScene::box(root, "Field", {0, 0, 300, 40});
    auto& field = fieldObject.addComponent<ui::InputField>();
    field.setTextComponent(
        &UiScene::box(fieldObject, "T", {0, 0, 300, 40}, false).addComponent<ui::Text>());
    view.m_MaterialInputField = engine::Ref<ui::InputField>(&field);
    view.ErrorText = part<ui::Text>(s, root, "Error");
    protocol::RoomItem room;
    room.IsPrivate = true;
    room.OwnerId = std::string("owner");
    view.RoomItem = room;
    std::vector<std::string> joins;
    int cancels = 0;
    view.viewDispatcher().addListener(RoomJoinView::ONCLICK_JOIN,
                                      [&](const std::string& k) { joins.push_back(k); });
    view.viewDispatcher().addListener(RoomJoinView::ONCLICK_CANCEL, [&] { ++cancels; });
    EXPECT_TRUE(view.NeedsKey());

    // A key that breaks the rule is stopped in the dialog, so no join event goes out. The next
    // valid attempt must also clear the old message.
    field.setText("ab");
    view.OnJoinRoomClick();
    EXPECT_TRUE(joins.empty());
    EXPECT_EQ(view.ErrorText.get()->text(), RoomJoinView::KEY_REFUSED);
    field.setText("abc");
    view.OnJoinRoomClick();
    EXPECT_EQ(joins, std::vector<std::string>{"abc"});
    EXPECT_EQ(view.ErrorText.get()->text(), "");

    // An error on a private room keeps the dialog open for another key. On a public room there is
    // nothing to correct, so the same call raises cancel.
    view.showErrorMessage("Wrong <i>key</i>");
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(view.ErrorText.get()->text().find("<i>"), std::string::npos);
    // Changes the view's own item; NeedsKey follows at once, without a refresh.
    view.RoomItem->IsPrivate = false;
    EXPECT_FALSE(view.NeedsKey());
    view.showErrorMessage("Full");
    EXPECT_EQ(cancels, 1);
}

TEST(RoomErrorView, OpensWithTheErrorSoundAndClosesWithTheClick) {
    UiScene s;
    auto& root = UiScene::box(s.canvas, "Error", {0, 0, 600, 300}, false);
    auto& view = root.addComponent<RoomErrorView>();
    view.ErrorText = part<ui::Text>(s, root, "Text");
    view.BtnOk = part<ui::Button>(s, root, "Ok");
    view.BtnBG = part<ui::Button>(s, root, "Bg");
    auto sound = std::make_shared<CountingSound>();
    view.roomSoundModel = sound;
    int closes = 0;
    view.viewDispatcher().addListener(RoomErrorView::CLICK_CLOSE, [&] { ++closes; });
    view.Init();
    view.ShowErrorMessage("Table <b>closed</b>");
    EXPECT_EQ(view.ErrorText.get()->text().find("<b>"), std::string::npos);
    // An empty message still counts as an error being shown: it clears the text and plays the
    // sound again, hence two error sounds before the click below.
    view.ShowErrorMessage("");
    EXPECT_EQ(view.ErrorText.get()->text(), "");
    view.OnClickClose();
    EXPECT_EQ(closes, 1);
    const std::vector<std::string> played = {"bao_loi", "bao_loi", "click"};
    EXPECT_EQ(sound->played, played);
}

TEST(RoomMobileLeaveView, TitleWithTheDescriptionOnASecondLineAndTheLockOfPrivateRooms) {
    struct Row {
        const char* name;
        const char* description;
        std::string shown;
    };
    const Row rows[] = {
        {"Lucky Seven", "", "Lucky Seven"},
        {"Morning Table", "calm games", "Morning Table\n <i><size=30>calm games</size></i>"},
    };
    for (const auto& row : rows) {
        protocol::RoomItem room;
        room.Name = std::string(row.name);
        room.Description = std::string(row.description);
        EXPECT_EQ(RoomMobileLeaveView::NameMarkup(room), row.shown);
    }
    // Room names and descriptions are typed by players, so their tags must not reach the rich text
    // as live markup. The check looks for tags that the view does not add itself; searching for
    // the closing italic tag would match the view's own.
    protocol::RoomItem hostile;
    hostile.Name = std::string("<size=300>big");
    hostile.Description = std::string("</i><b>x");
    const std::string shown = RoomMobileLeaveView::NameMarkup(hostile);
    EXPECT_EQ(shown.find("<size=300>"), std::string::npos);
    EXPECT_EQ(shown.find("<b>"), std::string::npos);

    UiScene s;
    auto& root = UiScene::box(s.canvas, "Leave", {0, 0, 600, 100}, false);
    auto& view = root.addComponent<RoomMobileLeaveView>();
    view.NameText = part<ui::Text>(s, root, "Name");
    view.LockObject = engine::Ref<engine::GameObject>(&UiScene::box(root, "Lock", {0, 0, 10, 10}));
    protocol::RoomItem room;
    room.Name = std::string("Night");
    view.roomItem = room;
    view.Init();
    EXPECT_FALSE(view.LockObject.get()->activeSelf());
    // Changing the item alone does not touch the widget; UpdateView has to run for the lock to
    // follow.
    view.roomItem->IsPrivate = true;
    view.UpdateView();
    EXPECT_TRUE(view.LockObject.get()->activeSelf());
    int left = 0;
    view.viewDispatcher().addListener(RoomMobileLeaveView::CLOSE_BUTTON_CLICK, [&] { ++left; });
    view.OnXClick();
    EXPECT_EQ(left, 1);
}

TEST(CountDownClockView, ShowsThePlainSecondsWithTheirSign) {
    UiScene s;
    auto& root = UiScene::box(s.canvas, "Clock", {0, 0, 100, 40}, false);
    auto& view = root.addComponent<CountDownClockView>();
    view.TimeText = part<ui::Text>(s, root, "Time");
    // The rows pin down that there is no leading zero, no minutes format and no clamping at zero,
    // up to the largest 32-bit value.
    const std::pair<std::int32_t, const char*> rows[] = {
        {45, "45"}, {9, "9"}, {0, "0"}, {-3, "-3"}, {2147483647, "2147483647"}};
    for (const auto& [seconds, shown] : rows) {
        view.currentTime = seconds;
        view.ViewUpdate();
        EXPECT_EQ(view.TimeText.get()->text(), shown);
    }
}

}  // namespace
}  // namespace quorva::common
