/*
 * Decides which skill the panel offers for the selected player and whether it can be used now.
 * Updating the data compares the selected key with the own key and keeps the answer in _isMe,
 * which the later game updates and both skill checks read. A click that passes its checks asks for
 * the skill's screen through the view dispatcher and then hides the panel.
 */
#include "games/texas/views/extras/MobileTexasExtensionView.h"

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"

namespace quorva::games::texas {
namespace {

using protocol::texas::KeyStatusPlayer;
using protocol::texas::TexasTableState;

constexpr std::string_view kInputValue = "Input value";
constexpr std::string_view kShieldDesc = "Shield a Card\n(before the turn)";
constexpr std::string_view kEyeDesc = "Peek - A - Boo\n(the turn)";

// A null player counts as not in the hand, so callers can pass a failed lookup straight in.
bool inHandNotFolded(const PlayerModelPtr& p) {
    return p && p->IsOnGame() &&
           p->StatusPlayer() != static_cast<std::int32_t>(KeyStatusPlayer::Fold);
}

}  // namespace

// Uses replace rather than adding a handler, so a second call does not make one click act twice.
void MobileTexasExtensionView::InitSkills() {
    if (auto* money = TxtSkillMoney.get()) {
        money->setText(std::string(kInputValue));
    }
    if (auto* eye = BtnEye.get()) {
        eye->onClick.replace([this] { OnEyeClick(); });
    }
    if (auto* shield = BtnShield.get()) {
        shield->onClick.replace([this] { OnShieldClick(); });
    }
}

void MobileTexasExtensionView::UpdateData() {
    if (!GiftModel.get()) {
        return;
    }
    // Set before the shared update runs, so whatever that update triggers already sees the right
    // player.
    _isMe = GiftModel->UserKey() == ownKey();
    TexasGiftPanel::UpdateData();
}

// Exactly one of the two buttons is shown. For the own player on the flop, not folded and with no
// active shield, the shield can be pressed; on the turn it stays visible but disabled.
void MobileTexasExtensionView::UpdateGameInfo() {
    const bool me = _isMe;
    if (auto* eye = BtnEye.get()) {
        eye->gameObject().setActive(!me);
        eye->setInteractable(IsOpenEye());
    }
    if (auto* shield = BtnShield.get()) {
        shield->gameObject().setActive(me);
        shield->setInteractable(GiftModel.get() && !GiftModel->IsActiveShield() && IsOpenShield());
    }
    if (auto* desc = TxtSkillDesc.get()) {
        desc->setText(std::string(me ? kShieldDesc : kEyeDesc));
    }
}

// An empty key or an absent manager gives null without a lookup.
PlayerModelPtr MobileTexasExtensionView::seated(const std::string& key) const {
    return ManagerPlayerModel.get() && !key.empty() ? ManagerPlayerModel->GetPlayer(key) : nullptr;
}

bool MobileTexasExtensionView::TargetSeated() const {
    return GiftModel.get() && seated(GiftModel->UserKey());
}

// The size is made signed before one is taken off, since an unsigned zero would wrap to a huge
// number. Six entries give 5; an empty dictionary or no manager gives -1.
std::int64_t MobileTexasExtensionView::OtherReceivers() const {
    return ManagerPlayerModel.get()
               ? static_cast<std::int64_t>(ManagerPlayerModel->DicPlayers().size()) - 1
               : -1;
}

void MobileTexasExtensionView::ShowOwnProfile(ioc::EventDispatcher& d) {
    d.dispatch(ioc::EventKeyView(common::UserEvent::SHOW_USER_INFO.key()));
}

bool MobileTexasExtensionView::IsOpenShield() const {
    if (!TableModel.get() || !_isMe) {
        return false;
    }
    const auto state = static_cast<TexasTableState>(TableModel->TableState());
    return inHandNotFolded(seated(ownKey())) &&
           (state == TexasTableState::PreFlop || state == TexasTableState::Flop);
}

// Both players must still be in the hand: if either has folded, the peek is closed even on the
// turn or river.
bool MobileTexasExtensionView::IsOpenEye() const {
    if (!TableModel.get() || !GiftModel.get() || _isMe) {
        return false;
    }
    const auto state = static_cast<TexasTableState>(TableModel->TableState());
    return inHandNotFolded(seated(ownKey())) && inHandNotFolded(seated(GiftModel->UserKey())) &&
           (state == TexasTableState::Turn || state == TexasTableState::River);
}

void MobileTexasExtensionView::OnEyeClick() {
    click();
    // Strictly less, so exactly 1000 coins is enough.
    if (coins() < kSkillCoins) {
        ShowErrorMessage(std::string(kNotEnoughCredit));
        return;
    }
    if (TargetSeated()) {
        viewDispatcher().dispatch(AddPrefab, std::string(common::GameViewModel::TexasEyePrefab));
        HideGiftPanel();
        return;
    }
    notFound();
}

// An active shield is reported before the coins are checked, so a player who has one and too few
// coins reads "Already use".
void MobileTexasExtensionView::OnShieldClick() {
    click();
    if (GiftModel.get() && GiftModel->IsActiveShield()) {
        ShowErrorMessage(std::string(kAlreadyUse));
        return;
    }
    if (coins() < kSkillCoins) {
        ShowErrorMessage(std::string(kNotEnoughCredit));
        return;
    }
    viewDispatcher().dispatch(AddPrefab, std::string(common::GameViewModel::TexasShieldPrefab));
    HideGiftPanel();
}

}  // namespace quorva::games::texas
