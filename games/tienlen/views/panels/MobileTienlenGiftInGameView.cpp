#include "games/tienlen/views/panels/MobileTienlenGiftInGameView.h"

#include <limits>

#include "common/context/EventNames.h"
#include "common/images/LoadRemoteImage.h"
#include "common/room_views/gifts/GiftFigures.h"
#include "common/views/ViewModel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "protocol/tienlen/TienLenCodes.h"

namespace quorva::games::tienlen {
namespace {

using protocol::tienlen::TienLenGiftItem;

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

}  // namespace

std::optional<std::int64_t> MobileTienlenGiftInGameView::Cost(std::int64_t price,
                                                              std::int32_t seats) {
    std::int64_t cost = 0;
    if (__builtin_mul_overflow(price, static_cast<std::int64_t>(seats), &cost)) {
        return std::nullopt;
    }
    return cost;
}

void MobileTienlenGiftInGameView::Init() {
    if (auto* bg = BtnBg.get()) {
        bg->onClick.replace([this] { OnClickClose(); });
    }
    ShowErrorMessage("");
    if (auto* profile = BtnProfile.get()) {
        profile->onClick.replace([this] { OnProfileClick(); });
    }
    if (GiftModel) {
        buildRows(GiftModel->QuickGiftList(), QuickGiftItemPrefab.get(), QuickGiftScroll.get(),
                  engine::Vector3::one(), true);
        buildRows(GiftModel->StayGiftList(), QuickGiftItemPrefab.get(), StayGiftScroll.get(),
                  engine::Vector3::zero(), true);
        buildRows(GiftModel->VipGiftList(), VipGiftItemPrefab.get(), VipGiftScroll.get(),
                  engine::Vector3::zero(), false);
    }
    HideGiftPanel();
}

void MobileTienlenGiftInGameView::buildRows(const ITienlenGiftModel::Gifts& gifts,
                                            TienlenGiftInGameItem* prefab, ui::ScrollArea* scroll,
                                            engine::Vector3 position, bool toAll) {
    auto* s = scene();
    ui::RectTransform* content = scroll != nullptr ? scroll->content() : nullptr;
    if (prefab == nullptr || content == nullptr || s == nullptr) {
        return;
    }
    for (const auto& gift : gifts) {
        engine::GameObject& row = s->instantiate(prefab->gameObject(), &content->gameObject());
        row.setActive(true);
        row.setLocalScale(engine::Vector3::one());
        row.setLocalPosition(position);
        auto* item = row.getComponent<TienlenGiftInGameItem>();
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

void MobileTienlenGiftInGameView::UpdateData() {
    if (auto* name = UserName.get(); name != nullptr && GiftModel) {
        name->setText(name->richText() ? ui::escapeRichText(GiftModel->UserName())
                                       : GiftModel->UserName());
    }
    UpdateUserData();
    ShowErrorMessage("");
    showObjectOf(BtnBg.get(), true);
    show(GiftPanel.get(), true);
    show(Cover.get(), false);
}

void MobileTienlenGiftInGameView::UpdateUserData() {
    if (!GiftModel) {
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

void MobileTienlenGiftInGameView::HideGiftPanel() {
    showObjectOf(BtnBg.get(), false);
    show(GiftPanel.get(), false);
}

void MobileTienlenGiftInGameView::ShowErrorMessage(const std::string& msg) {
    if (!msg.empty() && RoomSoundModel) {
        RoomSoundModel->Play(std::string(common::SoundModel::SOUND_BAO_LOI), false, 0);
    }
    if (auto* error = TxtError.get()) {
        error->setText(msg);
    }
}

void MobileTienlenGiftInGameView::click() {
    if (RoomSoundModel) {
        RoomSoundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

void MobileTienlenGiftInGameView::OnClickClose() {
    click();
    HideGiftPanel();
}

std::int64_t MobileTienlenGiftInGameView::coins() const {
    if (!BankModel || !BankModel->BankItem()) {
        return 0;
    }
    return BankModel->BankItem()->Coin;
}

std::string MobileTienlenGiftInGameView::ownKey() const {
    const auto user = UserModel ? UserModel->UserItem() : nullptr;
    return user ? user->UserKey.value_or(std::string()) : std::string();
}

void MobileTienlenGiftInGameView::OnSendClick(const TienLenGiftItem& item) {
    click();
    if (coins() < item.Price) {
        if (auto* error = TxtError.get()) {
            error->setText(std::string(kNotEnoughCredit));
        }
        return;
    }
    send(item, false);
}

void MobileTienlenGiftInGameView::OnSendAllClick(const TienLenGiftItem& item) {
    click();
    const auto cost = Cost(item.Price, GameModel ? GameModel->GetPlayersCount() : 0);
    if (!cost || coins() < *cost) {
        if (auto* error = TxtError.get()) {
            error->setText(std::string(kNotEnoughCredit));
        }
        return;
    }
    send(item, true);
}

void MobileTienlenGiftInGameView::send(const TienLenGiftItem& item, bool toAll) {
    protocol::tienlen::UseGiftAction action;
    TienLenGiftItem gift;
    gift.GiftID = item.GiftID;
    action.Gift = gift;
    if (!toAll && GiftModel) {
        action.receivers = std::vector<std::string>{GiftModel->UserKey()};
    }
    action.additionalData = std::string();
    show(Cover.get(), true);
    if (MediatorDispatch) {
        MediatorDispatch->dispatch(ioc::keyOf(protocol::tienlen::TienLenOperationCode::GiftInGame),
                                   action);
    }
}

void MobileTienlenGiftInGameView::ReceiveGift(const common::ConvertUseGiftAction& action) {
    const std::string me = ownKey();
    if (!me.empty() && action.SenderUserKey == me) {
        HideGiftPanel();
    }
}

void MobileTienlenGiftInGameView::UpdateProfile(const protocol::UserItem& user) {
    if (!GiftModel || user.UserKey.value_or("") != GiftModel->UserKey()) {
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

void MobileTienlenGiftInGameView::OnProfileClick() {
    click();
    if (!GiftModel) {
        return;
    }
    const std::string& key = GiftModel->UserKey();
    auto* d = MediatorDispatch.get();
    if (key == ownKey()) {
        if (d != nullptr) {
            d->dispatch(common::UserEvent::SHOW_USER_INFO_BY_KEY, std::optional<std::string>());
        }
        HideGiftPanel();
        return;
    }
    const protocol::UserItem* user =
        roomUserListModel ? roomUserListModel->GetUserItem(key) : nullptr;
    if (user == nullptr) {
        HideGiftPanel();
        if (d != nullptr) {
            d->dispatch(common::MessageEvent::QUICK_MESSAGE, std::string(kPlayerNotFound));
        }
        return;
    }
    if (currentRoomUserInfo) {
        currentRoomUserInfo->CurrentUserItem(*user);
    }
    if (d != nullptr) {
        d->dispatch(common::PrefabEvent::ADD,
                    std::string(common::GameViewModel::RoomUserInfoPrefab));
    }
    HideGiftPanel();
}

}  // namespace quorva::games::tienlen
