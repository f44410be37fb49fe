/*
 * Draws the lobby strip from two sources, the user model and the bank copy in bankItem, and turns
 * presses into events on the view's dispatcher. init hooks up the buttons and draws the user once;
 * later calls to UpdateUser and UpdateBank redraw from what the fields hold at that moment, so the
 * fields must be filled before the call. Each widget is tested for null first, so a missing one
 * skips its own part and leaves the rest working.
 */
#include "lobby/shell/TopBarView.h"

#include <string>

#include "common/images/LoadRemoteImage.h"
#include "platform/log/Log.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {

void TopBarView::wire(ui::Button* button, std::string_view event, bool navigation) {
    if (button == nullptr) {
        return;
    }
    // The handler keeps a string_view, not a copy, so event must outlive the button; the constants
    // passed by init do. soundModel is read at the press, so it may be set after the wiring.
    button->onClick.add([this, event] {
        if (soundModel) {
            soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
        }
        viewDispatcher().dispatch(event);
    });
    // Only AdminButton is wired with true and keeps the navigation mode it came with.
    if (!navigation) {
        button->setNavigation(ui::NavigationMode::None);
    }
}

void TopBarView::init() {
    wire(BtnBankAchiev.get(), CLICK_BANK_ACHIEV_EVENT, false);
    wire(BtnGlobalChat.get(), CLICK_GLOBAL_CHAT, false);
    wire(BtnCoin.get(), CLICK_OPEN_SHOP_EVENT, false);
    // Gems raise the same event as the achievement button, so a listener cannot tell the two
    // apart; only coins raise the shop event.
    wire(BtnGem.get(), CLICK_BANK_ACHIEV_EVENT, false);
    wire(BtnLevel.get(), CLICK_LEVEL_EVENT, false);
    wire(BtnMenu.get(), CLICK_MENU_SETTING, false);
    wire(AvatarButton.get(), CLICK_AVATAR, false);
    wire(AdminButton.get(), CLICK_ADMIN, true);
    UpdateUser();
}

// Without a config the base is empty and a picture address is just its own Url.
std::string TopBarView::imageBase() const {
    return ImageConfig ? ImageConfig->BaseUrl.value_or("") : std::string();
}

void TopBarView::UpdateUser() {
    const auto user = UserModel ? UserModel->UserItem() : nullptr;
    if (!user) {
        return;
    }
    if (auto* t = UserNameText.get()) {
        t->setText(ui::escapeRichText(user->UserName.value_or("")));
    }
    if (auto* d = UserDescription.get()) {
        const std::string message = user->UserMessage.value_or("");
        d->SetData(message.empty() ? "..." : message, kDescriptionLimit);
    }
    if (auto* avatar = AvatarButton.get(); avatar != nullptr && user->AvatarItem) {
        avatarLoad_.stop();
        // AvatarUrl is passed as it stands, unlike the badge's Url, which gets imageBase() in
        // front.
        avatarLoad_ = startRoutine(common::LoadRemoteImage::RealLoadImageSprite(
            user->AvatarItem->AvatarUrl.value_or(""), avatar->getComponent<ui::Image>(), true));
    }
    const std::string gender =
        user->GenderTypeItem ? user->GenderTypeItem->Slug.value_or("") : std::string();
    log::info("TopBarView::UpdateUser:: " + gender);
    if (auto* border = BorderVO.get()) {
        border->ChangeGender(gender);
    }
    if (auto* status = StatusVO.get()) {
        status->ChangeStatus(user->isLogin, user->VisibleStatusTypeItem
                                                ? user->VisibleStatusTypeItem->Slug.value_or("")
                                                : std::string());
    }
    // Set on every update, so the holder is hidden again once the user has no gift.
    if (auto* holder = GiftHolder.get()) {
        holder->setActive(user->PlayGiftItem.has_value());
    }
    if (auto* gift = GiftVO.get(); gift != nullptr && user->PlayGiftItem) {
        gift->SetData(imageBase(), *user->PlayGiftItem);
    }
}

void TopBarView::UpdateBank() {
    if (!bankItem) {
        return;
    }
    const auto& bank = *bankItem;
    // Compared with the totals of the previous call, so this must come before they are
    // overwritten. After 500 coins and 3 gems, a bank of 450 and 4 plays the sound, while 450 and
    // 3 does not. Both totals start at 0, so a first bank with coins plays it too.
    if ((bank.Coin > currentBankCoin || bank.Gem > currentBankGem) && soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_BUYIN), false, 0);
    }
    currentBankCoin = bank.Coin;
    currentBankGem = bank.Gem;
    if (auto* t = TxtBankValue.get()) {
        t->RunCountTo(bank.Coin, "");
    }
    if (auto* t = TxtGemValue.get()) {
        t->RunCountTo(bank.Gem, "");
    }
    if (auto* t = TxtLevel.get()) {
        t->RunCountTo(bank.Level, "");
    }
    auto* badge = ImgBankAchiev.get();
    if (badge == nullptr) {
        return;
    }
    // A bank with 0 gems hides the badge even when it carries an achievement; testing has_value
    // here also makes the dereference below valid.
    const bool shown = bank.Gem >= 1 && bank.Achievement.has_value();
    badge->gameObject().setActive(shown);
    if (shown) {
        badgeLoad_.stop();
        badgeLoad_ = startRoutine(common::LoadRemoteImage::RealLoadImageSprite(
            imageBase() + bank.Achievement->Url.value_or(""), badge, false));
    }
}

}  // namespace quorva::lobby
