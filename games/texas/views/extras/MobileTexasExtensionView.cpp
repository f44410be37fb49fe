#include "games/texas/views/extras/MobileTexasExtensionView.h"

#include <functional>
#include <vector>

#include "common/context/EventNames.h"
#include "common/images/LoadRemoteImage.h"
#include "common/room_views/gifts/GiftFigures.h"
#include "common/views/ViewModel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "protocol/texas/TexasCodes.h"

namespace quorva::games::texas {
namespace {

using protocol::texas::KeyStatusPlayer;
using protocol::texas::TexasGiftItem;
using protocol::texas::TexasTableState;

constexpr std::string_view kInputValue = "Input value";
constexpr std::string_view kShieldDesc = "Shield a Card\n(before the turn)";
constexpr std::string_view kEyeDesc = "Peek - A - Boo\n(the turn)";

void show(engine::GameObject* object, bool on) {
    if (object != nullptr) {
        object->setActive(on);
    }
}

template <class C>
void showObjectOf(C* component, bool on) {
    if (component != nullptr) {
        component->gameObject().setActive(on);
    }
}

bool inHandNotFolded(const PlayerModelPtr& p) {
    return p && p->IsOnGame() &&
           p->StatusPlayer() != static_cast<std::int32_t>(KeyStatusPlayer::Fold);
}

std::string plain(const ui::Text& text, const std::string& value) {
    return text.richText() ? ui::escapeRichText(value) : value;
}

}  // namespace

std::optional<std::int64_t> MobileTexasExtensionView::Cost(std::int64_t price,
                                                           std::int64_t receivers) {
    std::int64_t cost = 0;
    if (__builtin_mul_overflow(price, receivers, &cost)) {
        return std::nullopt;
    }
    return cost;
}

void MobileTexasExtensionView::Init() {
    if (auto* bg = BtnBg.get()) {
        bg->onClick.replace([this] { OnClickClose(); });
    }
    ShowErrorMessage("");
    if (auto* profile = BtnProfile.get()) {
        profile->onClick.replace([this] { OnProfileClick(); });
    }
    if (auto* money = TxtSkillMoney.get()) {
        money->setText(std::string(kInputValue));
    }
    if (auto* eye = BtnEye.get()) {
        eye->onClick.replace([this] { OnEyeClick(); });
    }
    if (auto* shield = BtnShield.get()) {
        shield->onClick.replace([this] { OnShieldClick(); });
    }
    if (GiftModel.get()) {
        buildRows(GiftModel->QuickGiftList(), QuickGiftItemPrefab.get(), QuickGiftScroll.get(),
                  true);
        buildRows(GiftModel->StayGiftList(), QuickGiftItemPrefab.get(), StayGiftScroll.get(), true);
        buildRows(GiftModel->VipGiftList(), VipGiftItemPrefab.get(), VipGiftScroll.get(), false);
    }
    HideGiftPanel();
}

void MobileTexasExtensionView::buildRows(const GiftList& gifts, TexasGiftInGameItem* prefab,
                                         ui::ScrollArea* scroll, bool toAll) {
    auto* s = scene();
    ui::RectTransform* content = scroll != nullptr ? scroll->content() : nullptr;
    if (prefab == nullptr || content == nullptr || s == nullptr) {
        return;
    }
    for (const TexasGiftItem& gift : gifts) {
        engine::GameObject& row = s->instantiate(prefab->gameObject(), &content->gameObject());
        row.setActive(true);
        row.setLocalScale(engine::Vector3::one());
        row.setLocalPosition(engine::Vector3::zero());
        auto* item = row.getComponent<TexasGiftInGameItem>();
        if (item == nullptr) {
            continue;
        }
        item->SetData(gift,
                      common::GiftFigures::Skeleton(SpineModel.get(), gift.GiftID.value_or("")));
        std::function<void()> all;
        if (toAll) {
            all = [this, gift] { OnSendAllClick(gift); };
        }
        item->SetAction([this, gift] { OnSendClick(gift); }, std::move(all));
    }
}

void MobileTexasExtensionView::UpdateData() {
    if (!GiftModel.get()) {
        return;
    }
    _isMe = GiftModel->UserKey() == ownKey();
    if (auto* name = UserName.get()) {
        name->setText(plain(*name, GiftModel->UserName()));
    }
    UpdateUserData();
    ShowErrorMessage("");
    UpdateGameInfo();
    showObjectOf(BtnBg.get(), true);
    show(GiftPanel.get(), true);
    show(Cover.get(), false);
}

void MobileTexasExtensionView::UpdateUserData() {
    if (!GiftModel.get()) {
        return;
    }
    avatarLoad_.stop();
    if (AvatarImage) {
        avatarLoad_ = startRoutine(common::LoadRemoteImage::RealLoadImageSprite(
            GiftModel->AvatarKey(), engine::Ref<ui::Image>(AvatarImage), true));
    }
    if (auto* border = AvatarBoder.get()) {
        border->ChangeGender(GiftModel->GenderKey());
    }
}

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

PlayerModelPtr MobileTexasExtensionView::seated(const std::string& key) const {
    return ManagerPlayerModel.get() && !key.empty() ? ManagerPlayerModel->GetPlayer(key) : nullptr;
}

bool MobileTexasExtensionView::IsOpenShield() const {
    if (!TableModel.get() || !_isMe) {
        return false;
    }
    const auto state = static_cast<TexasTableState>(TableModel->TableState());
    return inHandNotFolded(seated(ownKey())) &&
           (state == TexasTableState::PreFlop || state == TexasTableState::Flop);
}

bool MobileTexasExtensionView::IsOpenEye() const {
    if (!TableModel.get() || !GiftModel.get() || _isMe) {
        return false;
    }
    const auto state = static_cast<TexasTableState>(TableModel->TableState());
    return inHandNotFolded(seated(ownKey())) && inHandNotFolded(seated(GiftModel->UserKey())) &&
           (state == TexasTableState::Turn || state == TexasTableState::River);
}

void MobileTexasExtensionView::HideGiftPanel() {
    showObjectOf(BtnBg.get(), false);
    show(GiftPanel.get(), false);
}

void MobileTexasExtensionView::ShowErrorMessage(const std::string& text) {
    if (!text.empty() && RoomSoundModel.get()) {
        RoomSoundModel->Play(std::string(common::SoundModel::SOUND_BAO_LOI), false, 0);
    }
    // The server's texts come escaped from the reply's handler.
    if (auto* error = TxtError.get()) {
        error->setText(text);
    }
}

void MobileTexasExtensionView::click() {
    if (RoomSoundModel.get()) {
        RoomSoundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

std::int64_t MobileTexasExtensionView::coins() const {
    if (!BankModel.get() || !BankModel->BankItem()) {
        return 0;
    }
    return BankModel->BankItem()->Coin;
}

std::string MobileTexasExtensionView::ownKey() const {
    const auto user = UserModel.get() ? UserModel->UserItem() : nullptr;
    return user ? user->UserKey.value_or(std::string()) : std::string();
}

void MobileTexasExtensionView::notFound() {
    HideGiftPanel();
    if (auto* d = MediatorDispatch.get()) {
        d->dispatch(common::MessageEvent::QUICK_MESSAGE, std::string(kPlayerNotFound));
    }
}

void MobileTexasExtensionView::OnClickClose() {
    click();
    HideGiftPanel();
}

void MobileTexasExtensionView::OnProfileClick() {
    click();
    if (!GiftModel.get()) {
        return;
    }
    const std::string key = GiftModel->UserKey();
    auto* d = MediatorDispatch.get();
    if (key == ownKey()) {
        if (d != nullptr) {
            d->dispatch(ioc::EventKeyView(common::UserEvent::SHOW_USER_INFO.key()));
        }
        HideGiftPanel();
        return;
    }
    const protocol::UserItem* user =
        roomUserListModel.get() ? roomUserListModel->GetUserItem(key) : nullptr;
    if (user == nullptr) {
        notFound();
        return;
    }
    if (currentRoomUserInfo.get()) {
        currentRoomUserInfo->CurrentUserItem(*user);
    }
    if (d != nullptr) {
        d->dispatch(common::PrefabEvent::ADD,
                    std::string(common::GameViewModel::RoomUserInfoPrefab));
    }
    HideGiftPanel();
}

void MobileTexasExtensionView::OnEyeClick() {
    click();
    if (coins() < kSkillCoins) {
        ShowErrorMessage(std::string(kNotEnoughCredit));
        return;
    }
    if (GiftModel.get() && seated(GiftModel->UserKey())) {
        viewDispatcher().dispatch(AddPrefab, std::string(common::GameViewModel::TexasEyePrefab));
        HideGiftPanel();
        return;
    }
    notFound();
}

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

void MobileTexasExtensionView::OnSendClick(const TexasGiftItem& item) {
    click();
    if (coins() < item.Price) {
        ShowErrorMessage(std::string(kNotEnoughCredit));
        return;
    }
    if (!GiftModel.get() || !seated(GiftModel->UserKey())) {
        notFound();
        return;
    }
    send(item, false);
}

void MobileTexasExtensionView::OnSendAllClick(const TexasGiftItem& item) {
    click();
    const std::int64_t others =
        ManagerPlayerModel.get()
            ? static_cast<std::int64_t>(ManagerPlayerModel->DicPlayers().size()) - 1
            : -1;
    const auto cost = Cost(item.Price, others);
    if (!cost || coins() < *cost) {
        ShowErrorMessage(std::string(kNotEnoughCredit));
        return;
    }
    send(item, true);
}

void MobileTexasExtensionView::send(const TexasGiftItem& item, bool toAll) {
    protocol::texas::UseGiftAction action;
    TexasGiftItem gift;
    gift.GiftID = item.GiftID;
    action.Gift = gift;
    if (!toAll && GiftModel.get()) {
        action.receivers = std::vector<std::string>{GiftModel->UserKey()};
    }
    action.additionalData = std::string();
    show(Cover.get(), true);
    if (auto* d = MediatorDispatch.get()) {
        d->dispatch(ioc::keyOf(protocol::texas::TexasOperationCode::UseGift), action);
    }
}

void MobileTexasExtensionView::ReceiveGift(const common::ConvertUseGiftAction& action) {
    const std::string me = ownKey();
    if (!me.empty() && action.SenderUserKey == me) {
        HideGiftPanel();
    }
}

void MobileTexasExtensionView::UpdateProfile(const protocol::UserItem& user) {
    if (!GiftModel.get() || user.UserKey.value_or("") != GiftModel->UserKey()) {
        return;
    }
    if (user.AvatarItem) {
        GiftModel->AvatarKey(user.AvatarItem->AvatarUrl.value_or(""));
    }
    if (user.GenderTypeItem) {
        GiftModel->GenderKey(user.GenderTypeItem->Slug.value_or(""));
    }
    UpdateUserData();
}

}  // namespace quorva::games::texas
