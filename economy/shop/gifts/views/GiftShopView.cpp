/*
 * Lays out the gift shop from data its mediator has stored in the fields beforehand. Init hooks
 * the close buttons, hands each gift list its category, and fills the header from the recipient.
 * Both close buttons end in one close event on the view's dispatcher.
 */
#include "economy/shop/gifts/views/GiftShopView.h"

#include <string>

#include "common/images/LoadRemoteImage.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RichText.h"

namespace quorva::economy {

void GiftShopView::Init() {
    // Init may run again; without this flag each run would add another handler and one tap would
    // dispatch the close event several times.
    if (!hooked_) {
        hooked_ = true;
        for (auto* button : {BtnBG.get(), BtnClose.get()}) {
            if (button != nullptr) {
                button->onClick.add([this] { OnClickClose(); });
            }
        }
    }
    using Cat = protocol::ProductCatCode;
    const std::pair<GiftListView*, std::vector<protocol::ProductItem>*> lists[] = {
        {GlobalListView.get(), &static_cast<std::vector<protocol::ProductItem>&>(GlobalGiftList)},
        {PrivateListView.get(), &static_cast<std::vector<protocol::ProductItem>&>(PrivateGiftList)},
        {RoomListView.get(), &static_cast<std::vector<protocol::ProductItem>&>(RoomGiftList)},
    };
    // Runs parallel to the lists above: index 1 is the private list in both, so the two orders
    // must change together.
    const Cat codes[] = {Cat::Global_Gift, Cat::Private_Gift, Cat::Room_Gift};
    for (std::size_t i = 0; i < 3; ++i) {
        if (lists[i].first != nullptr) {
            lists[i].first->Init(codes[i], *lists[i].second);
        }
    }
    const std::optional<common::GiftUserItem>& target = otherUserItem;
    // No address keeps the template's default avatar.
    const std::string avatar = target ? target->AvatarKey.value_or("") : "";
    if (auto* image = ImgAvatar.get(); image != nullptr && !avatar.empty()) {
        startRoutine(common::LoadRemoteImage::RealLoadImageSprite(
            avatar, engine::Ref<ui::Image>(image), true));
    }
    if (auto* border = BorderVO.get()) {
        border->ChangeGender(target ? target->GenderKey.value_or("") : "");
    }
    if (auto* name = TxtUserName.get()) {
        // The player's name is escaped so that markup characters in it show as plain text.
        name->setText(target ? ui::escapeRichText(target->UserName.value_or(""))
                             : std::string(NoRecipientText));
    }
    if (auto* profile = BtnProfile.get()) {
        profile->gameObject().setActive(false);
    }
    if (auto* cover = ObjCoverRoomGift.get()) {
        // Covered without a recipient too, so the flag is read only when there is one.
        cover->setActive(!target || !target->isSameRoom);
    }
}

void GiftShopView::OnClickClose() {
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

}  // namespace quorva::economy
