/*
 * Draws one seat from a player record and runs its turn timer, avatar loading and card effect. A
 * player model first has its credit and money box written, then its record goes to the second
 * UpdatePlayer, which redraws the rest; a missing record ends in ClearData. _playerKey tells the
 * waiting avatar lookup whether its player still sits here, so it is set before a lookup starts.
 * The ring's fill and colour tweens live in tweens_, which onUpdate advances, and stopTimer hands
 * a predicted fill to StartCountDown through lastFillAmount.
 */
#include "games/tienlen/views/mobile/TienLenSlotMobileView.h"

#include <algorithm>

#include "common/format/MoneyHelper.h"
#include "common/images/LoadRemoteImage.h"
#include "games/tienlen/models/PlayerModelExt.h"
#include "games/tienlen/views/objects/BlurCanvasEffect.h"
#include "platform/engine/Scene.h"
#include "platform/tween/UiTweens.h"

namespace quorva::games::tienlen {
namespace {

constexpr ui::Color kGreen{0, 1, 0, 1};
constexpr ui::Color kRed{1, 0, 0, 1};
constexpr std::int32_t kStatePlay = 2;
constexpr std::int64_t kTimerLead = 2;

void show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) {
        object->setActive(visible);
    }
}

template <class C>
void show(const engine::Ref<C>& component, bool visible) {
    if (component) {
        component->gameObject().setActive(visible);
    }
}

void write(const engine::Ref<ui::Text>& text, std::string value) {
    if (text) {
        text->setText(std::move(value));
    }
}

}  // namespace

void TienLenSlotMobileView::onCreate() {
    // Both countdown methods dereference tweens_ without a check, so it has to exist before either
    // is called.
    tweens_ = std::make_shared<tween::Tweener>();
}

void TienLenSlotMobileView::onStart() {
    MediatedView::onStart();
    if (CardEffect) {
        // Kept so that _applyCardEffect can put the template's sprite back after a showing.
        defaultCardEffect = CardEffect->sprite();
    }
}

void TienLenSlotMobileView::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweens_) {
        tweens_->update(s->clock().deltaTime());
    }
}

void TienLenSlotMobileView::PlayerKey(const std::string& key) {
    // Only a different key marks the seat dirty, and reading IsDirty clears the mark, so repeated
    // records for one player do not raise it again.
    if (key != _playerKey) {
        _isDirty = true;
    }
    _playerKey = key;
    if (key.empty()) {
        PlayerName.clear();
    }
}

void TienLenSlotMobileView::setBlur(bool isBlur) {
    if (PlayerAvatar) {
        PlayerAvatar->gameObject().getOrAddComponent<BlurCanvasEffect>().SetBlur(isBlur);
    }
}

void TienLenSlotMobileView::UpdatePlayer(const ITienLenPlayerModel* playerModel) {
    if (playerModel == nullptr || !playerModel->PlayerItem()) {
        ClearData();
        return;
    }
    const PlayerItemPtr record = playerModel->PlayerItem();
    const auto& buyIn = playerModel->BuyInInfo();
    // The buy-in information wins over the record's own BuyInCredit, which serves only when there
    // is none.
    SetPlayerCredit(buyIn ? buyIn->Credit : record->BuyInCredit);
    SetHoldCredit(record->HoldCredit, record->isOnGame);
    UpdatePlayer(record);
}

void TienLenSlotMobileView::UpdatePlayer(const PlayerItemPtr& playerItem) {
    if (!playerItem) {
        ClearData();
        return;
    }
    const std::string userKey = playerItem->UserKey.value_or("");
    if (userKey != _playerKey) {
        // Somebody else sits here now: the previous holder's picture never
        // lands; the template's picture stands in until the new one is there.
        stopAvatar();
        // Without this, a new holder whose address equals the last one would stop at the
        // comparison in LoadAvatarThread and keep the template's picture.
        _AvatarKey.clear();
        if (PlayerAvatar) {
            rememberTemplateAvatar();
            PlayerAvatar->setSprite(defaultAvatar_);
        }
    }
    PlayerKey(userKey);
    PlayerName = playerItem->UserName.value_or("");
    // Names are plain text, never mark-up.
    if (NameText) {
        NameText->setRichText(false);
    }
    write(NameText, PlayerName);
    show(SitImage, false);
    show(Info, true);
    show(AvatarDisplay, true);
    if (gameModel) {
        UpdateHoldMoney(gameModel->HoldInfo());
    }
    show(PlayerAvatar, true);
    LoadAvatar(userKey);
    if (BorderVO) {
        BorderVO->ChangeGender(playerItem->GenderKey.value_or(""));
    }
    if (GiftVO) {
        GiftVO->ShowStayGift(ui::SpritePtr());
    }
    // The true keeps a predicted timer's flag and fill, which StartCountDown below picks up.
    stopTimer(true);
    if (gameModel && gameModel->GameState() == kStatePlay && playerItem->isOnGame) {
        // A time outside 1 to ThinkingTime draws no ring. Values 1 and 2 pass here, but
        // StartCountDown finds nothing left after its lead and leaves the ring empty.
        if (playerItem->RemainTime >= 1 && playerItem->RemainTime <= playerItem->ThinkingTime) {
            StartCountDown(playerItem);
        }
        // A record with no cards left changes neither the skip mark nor the greying.
        if (playerItem->RemainCards != 0) {
            const bool inRound = playerItem->isOnLine || playerItem->isOnLineByHotCard;
            write(SkipText, inRound ? "" : "Skip");
            setBlur(!inRound);
        }
    }
    // The badge is drawn from the sprite of the picture the packs hold.
    ui::SpritePtr badge;
    if (assetBundleModel && sprites &&
        PlayerModelExt::GetWinSprite(playerItem.get(), *assetBundleModel)) {
        badge = sprites->sprite(
            PlayerModelExt::WinSpriteName(static_cast<std::int32_t>(playerItem->Status)));
    }
    if (Position) {
        if (badge) {
            Position->setSprite(badge);
        }
        // Without a badge the image is only hidden and keeps its last sprite, so the active flag
        // alone decides what is seen.
        Position->gameObject().setActive(badge != nullptr);
    }
    show(ObjChipInfo, mainUserModel && mainUserModel->IsMe(userKey));
}

// Clears the marks of play but keeps the player, name, credit and picture; ClearData begins with
// it and then empties those too.
void TienLenSlotMobileView::Refresh() {
    write(SkipText, "");
    StopCountDownCoroutine();
    setBlur(false);
    show(CardStack, false);
    if (HoldInfo) {
        HoldInfo->Hide();
    }
}

void TienLenSlotMobileView::ClearData() {
    Refresh();
    StopCountDownCoroutine();
    PlayerKey("");
    write(NameText, "");
    write(SkipText, "");
    write(PlayerBalance, "");
    if (ChipInfoBox) {
        write(ChipInfoBox->Holding, "");
        write(ChipInfoBox->TxtWinAmount, "");
        ChipInfoBox->gameObject().setActive(false);
    }
    UpdateHoldMoney("");
    if (GiftVO) {
        GiftVO->ClearAllGift();
    }
    show(ObjPlayed, false);
    show(SitImage, true);
    show(Info, false);
    show(AvatarDisplay, false);
    show(Position, false);
    stopAvatar();
    _AvatarKey.clear();
    if (PlayerAvatar) {
        rememberTemplateAvatar();
        PlayerAvatar->setSprite(nullptr);
    }
}

// The template's picture, taken before anything replaces or clears it: a
// new holder without a picture of their own shows it.
void TienLenSlotMobileView::rememberTemplateAvatar() {
    if (!defaultAvatarTaken_ && PlayerAvatar) {
        defaultAvatar_ = PlayerAvatar->sprite();
        defaultAvatarTaken_ = true;
    }
}

void TienLenSlotMobileView::SetPlayerCredit(std::int64_t credit) {
    write(PlayerBalance, credit == 0 ? "0" : common::MoneyHelper::ConvertMoneyWithComma(credit));
}

void TienLenSlotMobileView::SetHoldCredit(std::int64_t holdCredit, bool isOnGame) {
    if (!ChipInfoBox) {
        return;
    }
    if (!isOnGame) {
        ChipInfoBox->gameObject().setActive(false);
        return;
    }
    ChipInfoBox->gameObject().setActive(true);
    write(ChipInfoBox->Holding, common::MoneyHelper::ConvertMoney_3(BaseHold));
    // The second text is the difference to BaseHold: with a BaseHold of 1000, a hold of 1500 gives
    // 500 and a hold of 800 gives -200. BaseHold therefore has to be set before this call.
    write(ChipInfoBox->TxtWinAmount, common::MoneyHelper::ConvertMoney_3(holdCredit - BaseHold));
}

void TienLenSlotMobileView::UpdateHoldMoney(const std::string& text) {
    if (HoldInfo) {
        // The text is only stored; the panel takes it at the next press, so one already open keeps
        // the old text.
        HoldInfo->infoText = text;
    }
}

void TienLenSlotMobileView::UpdateProfile(const std::string& avatarKey,
                                          const std::string& genderKey) {
    // The picture is fetched only while the seat is active in the hierarchy; the border changes
    // either way.
    if (PlayerAvatar && gameObject().activeInHierarchy()) {
        startRoutine(common::LoadRemoteImage::RealLoadImageSprite(avatarKey, PlayerAvatar, true));
    }
    if (BorderVO) {
        BorderVO->ChangeGender(genderKey);
    }
}

void TienLenSlotMobileView::stopAvatar() {
    // The lookup and the download it starts are separate routines. Stopping only the lookup would
    // let a running download still set the picture.
    avatarThread_.stop();
    corLoadAvatar.stop();
}

void TienLenSlotMobileView::LoadAvatar(const std::string& userKey) {
    if (userKey.empty() || !gameObject().activeInHierarchy()) {
        return;
    }
    // One routine per seat: the previous seat holder's lookup ends here.
    avatarThread_.stop();
    // A running download is left alone here: a repeated record for the same holder finds its
    // address already in _AvatarKey, and the picture on its way must not be cut off.
    avatarThread_ = startRoutine(LoadAvatarThread(userKey));
}

// The key is taken by value because the routine outlives the call, and a reference could dangle
// across the wait.
engine::Routine TienLenSlotMobileView::LoadAvatarThread(std::string userKey) {
    const protocol::UserItem* user = nullptr;
    // The user list may not know the player yet, so the lookup repeats every 2 s until it does or
    // until the seat's key changes. The pointer is fetched anew after each wait and never carried
    // across one.
    while ((user = UserListModel ? UserListModel->GetUserItem(userKey) : nullptr) == nullptr) {
        co_await engine::waitSeconds(kRetrySeconds);
        if (userKey != _playerKey) {
            co_return;
        }
    }
    if (!user->AvatarItem) {
        co_return;
    }
    const std::string address = user->AvatarItem->AvatarUrl.value_or("");
    if (address == _AvatarKey) {
        co_return;
    }
    _AvatarKey = address;
    corLoadAvatar.stop();
    corLoadAvatar =
        startRoutine(common::LoadRemoteImage::RealLoadImageSprite(address, PlayerAvatar, true));
}

void TienLenSlotMobileView::StopCountDownCoroutine() {
    stopTimer(false);
}

// The order matters: whether the ring runs is read before the kill, and its fill before the reset
// to 0, or there would be nothing left to continue.
void TienLenSlotMobileView::stopTimer(bool keepPrediction) {
    // Only a running ring has a fill worth continuing.
    const bool running = _fillTweener.active();
    _fillTweener.kill(false);
    _colorTweener.kill(false);
    if (CountDown) {
        if (running) {
            lastFillAmount = CountDown->fillAmount();
        }
        CountDown->setFillAmount(0);
    }
    if (!keepPrediction) {
        // A predicted timer stopped without being continued leaves no trace.
        triggerFakeCountDown = false;
        lastFillAmount = 0;
    }
}

void TienLenSlotMobileView::StartFakeCountDown() {
    stopTimer(false);
    // Set after stopTimer(false), which would clear it again.
    triggerFakeCountDown = true;
    if (!CountDown) {
        return;
    }
    CountDown->setFillAmount(1);
    _fillTweener = tween::fillTo(*tweens_, *CountDown, 0, kFakeSeconds,
                                 tween::Options{}.withEase(tween::Ease::Linear));
    CountDown->setColor(kGreen);
    // The turn to red starts after 30 - 7 = 23 s and takes one second.
    _colorTweener = tween::colorTo(*tweens_, *CountDown, kRed, 1,
                                   tween::Options{}
                                       .withEase(tween::Ease::Linear)
                                       .withDelay(std::max(kFakeSeconds - kFakeRedSeconds, 0.0F)));
}

void TienLenSlotMobileView::StartCountDown(const PlayerItemPtr& playerItem) {
    if (!playerItem) {
        return;
    }
    const std::int64_t remain = playerItem->RemainTime - kTimerLead;
    const std::int64_t think = playerItem->ThinkingTime - kTimerLead;
    const bool continuesFake = triggerFakeCountDown;
    // UpdatePlayer has already stopped the ring by the time it calls this method, so this second
    // stop finds no running tween and leaves the saved lastFillAmount as it is.
    stopTimer(true);
    // A player who is out of the game, has won or lost, or is out of the round gets no timer; the
    // ring stays at 0 from the stop above.
    if (!playerItem->isOnGame || PlayerModelExt::IsWin(playerItem.get()) ||
        PlayerModelExt::IsLose(playerItem.get()) ||
        !(playerItem->isOnLine || playerItem->isOnLineByHotCard)) {
        return;
    }
    float fill = 1;
    // The real timer goes on from the predicted fill so that the ring does not jump: 3 s into the
    // 30 s prediction it stands at 0.9 and from there runs to 0 in the real remaining time. The
    // saved fill is used once.
    if (continuesFake) {
        fill = lastFillAmount;
        lastFillAmount = 0;
        triggerFakeCountDown = false;
    } else if (think > 0) {
        // Thinking times of 2 s or less start full instead of dividing by zero.
        fill = std::clamp(static_cast<float>(remain) / static_cast<float>(think), 0.0F, 1.0F);
    }
    if (!CountDown || remain <= 0) {
        return;
    }
    CountDown->setFillAmount(fill);
    const double started = scene() ? scene()->clock().time() : 0.0;
    // The weak pointer keeps the tween from holding the record alive; once the record is gone, the
    // ring still runs but writes nothing back.
    std::weak_ptr<protocol::tienlen::PlayerItem> record = playerItem;
    engine::Ref<TienLenSlotMobileView> self(this);
    _fillTweener = tween::fillTo(
        *tweens_, *CountDown, 0, static_cast<double>(remain),
        tween::Options{}.withEase(tween::Ease::Linear).withUpdate([self, record, remain, started] {
            auto item = record.lock();
            if (!item || !self || self->scene() == nullptr) {
                return;
            }
            // Elapsed time is cut to whole seconds, so the record changes by full seconds: a
            // remain of 13 reads 11 after 2.7 s.
            const auto elapsed = static_cast<std::int64_t>(self->scene()->clock().time() - started);
            if (item->RemainTime != remain - elapsed) {
                item->RemainTime = remain - elapsed;
            }
        }));
    CountDown->setColor(kGreen);
    // Red begins when a quarter of the thinking time is left: 13 - 0.25 * 18 = 8.5 s. With only 4
    // s left the result would be negative, so it is held at 0 and the turn starts at once.
    const double redAfter =
        std::max(static_cast<double>(remain) - 0.25 * static_cast<double>(think), 0.0);
    _colorTweener =
        tween::colorTo(*tweens_, *CountDown, kRed, 1,
                       tween::Options{}.withEase(tween::Ease::Linear).withDelay(redAfter));
}

void TienLenSlotMobileView::ApplyCardEffect() {
    if (gameObject().activeInHierarchy()) {
        startRoutine(_applyCardEffect());
    }
}

engine::Routine TienLenSlotMobileView::_applyCardEffect() {
    if (!CardEffect) {
        co_return;
    }
    if (!CardEffect->gameObject().activeSelf()) {
        CardEffect->gameObject().setAsLastSibling();
        CardEffect->gameObject().setActive(true);
    }
    co_await engine::waitSeconds(kEffectSeconds);
    // Checked again because the image may have gone during the 3 s wait.
    if (CardEffect) {
        CardEffect->gameObject().setActive(false);
        // A sprite set from outside lasts for one showing; the next starts from the template's
        // again.
        CardEffect->setSprite(defaultCardEffect);
    }
}

}  // namespace quorva::games::tienlen
