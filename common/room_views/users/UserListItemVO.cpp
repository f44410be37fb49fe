/*
 * Draws one user record into a list row that may have shown another user before. SetData therefore
 * sets elements for missing values too, with empty text or a hidden object, and stops a running
 * image load before it starts the next. Element references are checked for null one by one, so a
 * row that lacks one still fills the rest. The press listener is set last and carries its own copy
 * of the record.
 */
#include "common/room_views/users/UserListItemVO.h"

#include "common/images/LoadRemoteImage.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RichText.h"

namespace quorva::common {
namespace {

void setShown(engine::GameObject* object, bool on) {
    if (object != nullptr) {
        object->setActive(on);
    }
}

}  // namespace

void UserListItemVO::Init() {
    if (auto* button = mButton.get()) {
        button->setNavigation(ui::NavigationMode::None);
    }
}

void UserListItemVO::SetData(const protocol::UserItem& data, int, ActionClick actionClick) {
    if (auto* name = UserName.get()) {
        name->setText(ui::escapeRichText(data.UserName.value_or("")));
    }
    if (auto* desc = UserDesc.get()) {
        desc->SetData(data.UserMessage.value_or(""), kStatusLimit);
    }
    if (auto* avatar = UserAvatar.get()) {
        // Without the stop, a slow load for the row's previous user could finish late and put the
        // wrong face on this row.
        avatarLoad_.stop();
        const std::string url =
            data.AvatarItem ? data.AvatarItem->AvatarUrl.value_or("") : std::string();
        avatarLoad_ = startRoutine(
            LoadRemoteImage::RealLoadImageSprite(url, engine::Ref<ui::Image>(avatar), true));
    }
    // Rows are reused: a missing record shows the plain frame and no badge,
    // not the previous user's.
    if (auto* border = GenderBorder.get()) {
        border->ChangeGender(data.GenderTypeItem ? data.GenderTypeItem->Slug.value_or("")
                                                 : std::string());
    }
    if (auto* status = StatusVO.get()) {
        status->ChangeStatus(data.isLogin, data.VisibleStatusTypeItem
                                               ? data.VisibleStatusTypeItem->Slug.value_or("")
                                               : std::string());
    }
    setShown(ObjGiftHolder.get(), data.PlayGiftItem.has_value());
    if (auto* gift = GiftVO.get(); gift != nullptr && data.PlayGiftItem) {
        gift->SetData(BaseUrl, *data.PlayGiftItem);
    }
    // True only if both the bank and its achievement exist, which is what makes the unchecked
    // access to Achievement in the load below valid.
    const bool badged = data.BankItem && data.BankItem->Achievement;
    if (auto* badge = AchievementBank.get()) {
        badge->gameObject().setActive(badged);
    }
    if (auto* badge = AchievementBank.get(); badge != nullptr && badged) {
        badgeLoad_.stop();
        badgeLoad_ = startRoutine(LoadRemoteImage::RealLoadImageSprite(
            BaseUrl + data.BankItem->Achievement->Url.value_or(""), engine::Ref<ui::Image>(badge),
            false));
    }
    // At most one of the two icons shows. RaiseDropHand 1 with IsMc false shows IconHand, 1 with
    // IsMc true shows IconMc, and 0 hides both.
    setShown(IconHand.get(), data.RaiseDropHand > 0 && !data.IsMc);
    setShown(IconMc.get(), data.RaiseDropHand > 0 && data.IsMc);
    if (auto* button = mButton.get()) {
        // The record is captured by value, so the listener stays valid after the caller's list
        // changes. It hands over the user as drawn, not a later state. An empty callback makes the
        // press do nothing.
        button->onClick.replace([actionClick = std::move(actionClick), data] {
            if (actionClick) {
                actionClick(data);
            }
        });
    }
}

}  // namespace quorva::common
