/*
 * Drives one seat's display from calls made by the table: occupancy, cards, action badge, win
 * banner and turn ring. Status codes go through two constant tables, one for the badge and one for
 * the whole look during a hand, and both end in UpdatePlayerAction. Card moves and the ring run on
 * a single tweener that advances only in onUpdate, so onCreate must run before any of them. A
 * provisional countdown can hand its ring fill to the real one, which makes the order of steps in
 * the timer methods matter.
 */
#include "games/texas/views/mobile/MobileTexasPlayerView.h"

#include <algorithm>
#include <array>
#include <optional>

#include "common/format/MoneyHelper.h"
#include "common/images/LoadRemoteImage.h"
#include "games/texas/views/parts/SeatCards.h"
#include "games/texas/views/parts/ViewRefs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/tween/UiTweens.h"

namespace quorva::games::texas {
namespace {

using V = MobileTexasPlayerView;

constexpr ui::Color kGreen{0, 1, 0, 1};
constexpr ui::Color kRed{1, 0, 0, 1};
constexpr float kRedSeconds = 1;

// The badge of a status code: its text and background.
struct Badge {
    std::int32_t state;
    const char* text;
    // A pointer to member, because the sprites belong to each seat while the table is constant and
    // shared; showBadge resolves it against its own seat.
    ui::SpritePtr V::*sprite;
};

// Every kHandLooks row marked Own needs a row here with the same code, since UpdateStateWhenOnGame
// uses the result without a null check.
constexpr std::array<Badge, 6> kBadges{{
    {1, "Fold", &V::ActionOrange},
    {2, "Bet", &V::ActionBlue},
    {3, "Raise", &V::ActionBlue},
    {6, "Check", &V::ActionGreen},
    {7, "Allin", &V::ActionYellow},
    {18, "Call", &V::ActionGreen},
}};

const Badge* badgeOf(std::int32_t state) {
    const auto* it = std::find_if(kBadges.begin(), kBadges.end(),
                                  [state](const Badge& b) { return b.state == state; });
    return it == kBadges.end() ? nullptr : it;
}

// The hand look of a status while the hand runs; none leaves a part as it is.
enum class BadgeLook { Hidden, Unchanged, Own };
// One row sets the blur, the badge and the small cards together, so a status leaves no part to
// chance except a badge marked Unchanged.
struct HandLook {
    std::int32_t state;
    bool dimmed;
    BadgeLook badge;
    bool smallCards;
};

// Codes 4 and 5 keep the last badge here, whereas UpdatePlayerByState hides it for them. Codes -1
// and 1 dim the avatar and hide the small cards.
constexpr std::array<HandLook, 10> kHandLooks{{
    {-1, true, BadgeLook::Hidden, false},
    {0, false, BadgeLook::Hidden, true},
    {1, true, BadgeLook::Own, false},
    {2, false, BadgeLook::Own, true},
    {3, false, BadgeLook::Own, true},
    {4, false, BadgeLook::Unchanged, true},
    {5, false, BadgeLook::Unchanged, true},
    {6, false, BadgeLook::Own, true},
    {7, false, BadgeLook::Own, true},
    {18, false, BadgeLook::Own, true},
}};

// Tested before the badge table, so these codes clear the badge while other codes without a row
// leave it alone.
constexpr std::array<std::int32_t, 4> kBadgeHidden{-1, 0, 4, 5};
constexpr std::int32_t kFold = 1;

}  // namespace

void MobileTexasPlayerView::onCreate() {
    // Made first, because dealing, returning cards and the timers dereference it without a check.
    tweens_ = std::make_shared<tween::Tweener>();
    PlayerName.clear();
    if (auto* button = BtnAvatar.get()) {
        button->onClick.add([this] { OnClickAvatar(); });
        button->setNavigation(ui::NavigationMode::None);
    }
    if (auto* gift = GiftEffecObj.get()) {
        gift->ClearAllGift();
    }
    // Puts a new view into the empty-seat state. The win banner is hidden separately, as
    // PlayerStandUp does not touch it.
    PlayerStandUp();
    HideWinInfo();
    show(ImgPlayerAction, false);
}

// All the seat's tweens move by the scene's frame time; without a scene they stand still.
void MobileTexasPlayerView::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweens_.get()) {
        tweens_->update(s->clock().deltaTime());
    }
}

void MobileTexasPlayerView::ShowAvatar(const std::string& avatarKey, const std::string& genderKey) {
    AvatarKey = avatarKey;
    show(AvatarHolder, true);
    if (auto* border = AvatarBorder.get()) {
        border->ChangeGender(genderKey);
    }
    // An empty key starts no download. Otherwise the earlier load is stopped first, so that a slow
    // older picture cannot replace the newer one.
    if (!avatarKey.empty()) {
        avatarLoad_.stop();
        avatarLoad_ = startRoutine(
            common::LoadRemoteImage::RealLoadImageSprite(avatarKey, AvatarImage, true));
    }
    show(SitObject, false);
}

// The sit object and the avatar holder are shown in turn, never both by these two methods. The
// blur is removed too, so the next player does not start dimmed.
void MobileTexasPlayerView::HideAvatar() {
    show(SitObject, true);
    show(AvatarHolder, false);
    BlurAvatar(false);
}

void MobileTexasPlayerView::ShowInfo(const std::string& name, std::int64_t money) {
    // Kept besides the label because OnClickAvatar reports this name.
    PlayerName = name;
    SeatCards::ShowInfo(TxtName, TxtMoney, PlayerInfoObj, name, money);
}

void MobileTexasPlayerView::HideInfo() {
    PlayerName.clear();
    SeatCards::HideInfo(TxtName, TxtMoney, PlayerInfoObj);
    show(ImgPlayerAction, false);
}

void MobileTexasPlayerView::UpdatePlayerMoney(std::int64_t money) {
    write(TxtMoney, common::MoneyHelper::ConvertMoneyWithComma(money));
}

void MobileTexasPlayerView::BlurAvatar(bool isBlur) {
    show(BlurObj, isBlur);
}

// Clears the player, the cards and the gifts; the turn ring and the win banner have their own
// calls, EndTimeTurn and HideWinInfo.
void MobileTexasPlayerView::PlayerStandUp() {
    HideAvatar();
    HideInfo();
    HideMiniCard();
    HideBigCard();
    if (auto* gift = GiftEffecObj.get()) {
        gift->ClearAllGift();
    }
}

// The card buttons lie over the avatar: each takes taps only while its cards show.
void MobileTexasPlayerView::ShowMiniCard() {
    showAll(MiniCard, true);
    show(BtnSmallCard, true);
}

void MobileTexasPlayerView::HideMiniCard() {
    showAll(MiniCard, false);
    show(BtnSmallCard, false);
}

// Refuses a first card of 0 and does nothing while the first card is already visible, so repeated
// calls do not flip the hand again. To show another hand, call HideBigCard first.
void MobileTexasPlayerView::ShowBigCard(std::int32_t card_1, std::int32_t card_2) {
    if (card_1 == 0 || BigCard.empty() || !BigCard[0]) {
        return;
    }
    if (BigCard[0]->gameObject().activeInHierarchy()) {
        return;
    }
    const std::array<std::int32_t, 2> ids{card_1, card_2};
    // Bounded by both lists, so a layout with one card flips only that one.
    for (std::size_t i = 0; i < BigCard.size() && i < ids.size(); ++i) {
        if (auto* card = BigCard[i].get()) {
            card->FlipCardToValue(ids[i]);
        }
    }
    show(BtnBigCard, true);
}

// Shows the cards without setting their values, unlike the overload with two ids.
void MobileTexasPlayerView::ShowBigCard() {
    showAll(BigCard, true);
    show(BtnBigCard, true);
}

void MobileTexasPlayerView::HideBigCard() {
    SeatCards::Reset(BigCard);
    show(BtnBigCard, false);
}

void MobileTexasPlayerView::blurBigCards() {
    SeatCards::Blur(BigCard);
}

void MobileTexasPlayerView::DealCard(std::int32_t cardIndex, float time, engine::Vector3 from) {
    SeatCards::Deal(*tweens_, MiniCard, cardIndex, time, from);
}

void MobileTexasPlayerView::ReturnCard(float time, engine::Vector3 to) {
    SeatCards::Return(*tweens_, MiniCard, time, to);
}

// Empty text hides the badge and ignores the sprite.
void MobileTexasPlayerView::UpdatePlayerAction(const std::string& action, ui::SpritePtr sprite) {
    if (action.empty()) {
        show(ImgPlayerAction, false);
        return;
    }
    if (auto* t = TxtPlayerAction.get()) {
        t->setText(action);
        // Compared with the exact text in kBadges; changing "Allin" there alone would turn this
        // label white.
        t->setColor(action == "Allin" ? ui::Color{0, 0, 0, 1} : ui::Color::white());
    }
    if (auto* image = ImgPlayerAction.get()) {
        image->setSprite(std::move(sprite));
    }
    show(ImgPlayerAction, true);
}

void MobileTexasPlayerView::showBadge(const std::string& text, ui::SpritePtr V::*sprite) {
    UpdatePlayerAction(text, this->*sprite);
}

// Changes the badge for a single action and leaves the small cards alone. Only a fold goes
// further, blurring the hole cards and the avatar; no other status removes that blur here.
void MobileTexasPlayerView::UpdatePlayerByState(std::int32_t state) {
    if (std::find(kBadgeHidden.begin(), kBadgeHidden.end(), state) != kBadgeHidden.end()) {
        UpdatePlayerAction("", nullptr);
        return;
    }
    const Badge* badge = badgeOf(state);
    if (badge == nullptr) {
        return;
    }
    showBadge(badge->text, badge->sprite);
    if (state == kFold) {
        blurBigCards();
        BlurAvatar(true);
    }
}

// Applies the full look of a status, including taking the blur away: code 2 clears the avatar,
// shows "Bet" and brings the small cards back. An unknown code returns before anything changes.
void MobileTexasPlayerView::UpdateStateWhenOnGame(std::int32_t state) {
    const auto* look = std::find_if(kHandLooks.begin(), kHandLooks.end(),
                                    [state](const HandLook& l) { return l.state == state; });
    if (look == kHandLooks.end()) {
        return;
    }
    BlurAvatar(look->dimmed);
    if (look->badge == BadgeLook::Hidden) {
        UpdatePlayerAction("", nullptr);
    } else if (look->badge == BadgeLook::Own) {
        const Badge* badge = badgeOf(state);
        showBadge(badge->text, badge->sprite);
    }
    if (look->smallCards) {
        ShowMiniCard();
    } else {
        HideMiniCard();
    }
}

// An amount of 0 or less changes nothing, so a banner already shown stays until HideWinInfo. With
// isShowWin false only the amount appears.
void MobileTexasPlayerView::ShowWinInfo(std::int64_t winValue, bool isShowWin) {
    if (winValue <= 0) {
        return;
    }
    show(WinObj, isShowWin);
    show(WinValueObj, true);
    write(TxtWinValue, "+" + common::MoneyHelper::ConvertMoneyUnit(winValue));
}

void MobileTexasPlayerView::HideWinInfo() {
    show(WinObj, false);
    show(WinValueObj, false);
    write(TxtWinValue, "");
}

void MobileTexasPlayerView::stopTimer() {
    if (auto* ring = TimeCountdown.get()) {
        ring->setFillAmount(0);
    }
    _fillTweener.kill(false);
    _colorTweener.kill(false);
}

void MobileTexasPlayerView::StartTimeCountDownThread(float remainTime, float totalTime) {
    // A provisional timer still running hands its fill on; one stopped by
    // EndTimeTurn left nothing.
    std::optional<float> carried;
    // The fill has to be read before EndTimeTurn, which clears the flag and empties the ring.
    if (triggerFakeCountDown && TimeCountdown) {
        carried = TimeCountdown->fillAmount();
    }
    EndTimeTurn();
    auto* ring = TimeCountdown.get();
    if (ring == nullptr) {
        return;
    }
    ring->setColor(kGreen);
    float fill = 1;
    if (carried) {
        fill = *carried;
    } else if (totalTime > 1) {
        // The ring runs one second short of the given time: 10 of 20 seconds left gives a fill of
        // 9/19, about 0.47. A total of 1 or less keeps the ring full and avoids dividing by zero.
        fill = (remainTime - 1) / (totalTime - 1);
    }
    ring->setFillAmount(fill);
    // Never negative: with half a second left the run is 0.
    const float run = std::max(remainTime - 1, 0.0F);
    // Turning red takes one second and begins after three quarters of the run: a run of 9 seconds
    // starts it at 6.75.
    _colorTweener = tween::colorTo(*tweens_, *ring, kRed, kRedSeconds,
                                   tween::Options{}.withDelay(kRedShare * run));
    _fillTweener =
        tween::fillTo(*tweens_, *ring, 0, run, tween::Options{}.withEase(tween::Ease::Linear));
}

void MobileTexasPlayerView::RunTimeTurn(float runTime, float totalTime) {
    StartTimeCountDownThread(runTime, totalTime);
}

// Shows a full ring that drains in 20 seconds and starts to redden after 15. If the real timer
// comes after 5 seconds, it takes over at a fill of 0.75 and drains that in its own time.
void MobileTexasPlayerView::RunFakeTimeTurn() {
    auto* ring = TimeCountdown.get();
    if (ring == nullptr) {
        return;
    }
    // Old tweens are ended first, or they would go on changing the same ring's fill and colour
    // alongside the new ones.
    _fillTweener.kill(false);
    _colorTweener.kill(false);
    ring->setColor(kGreen);
    triggerFakeCountDown = true;
    ring->setFillAmount(1);
    _fillTweener = tween::fillTo(*tweens_, *ring, 0, kFakeSeconds,
                                 tween::Options{}.withEase(tween::Ease::Linear));
    _colorTweener =
        tween::colorTo(*tweens_, *ring, kRed, kRedSeconds,
                       tween::Options{}.withEase(tween::Ease::Linear).withDelay(kFakeRedAfter));
}

// Clearing the flag is what keeps the next StartTimeCountDownThread from carrying over an old
// fill, so stopTimer alone is not enough.
void MobileTexasPlayerView::EndTimeTurn() {
    triggerFakeCountDown = false;
    lastFillAmount = 0;
    stopTimer();
}

// Reports the shown name rather than a position; on an empty seat it is an empty string.
void MobileTexasPlayerView::OnClickAvatar() {
    PlayerActionView(EVENT_CLICK_AVATAR, std::any(PlayerName));
}

}  // namespace quorva::games::texas
