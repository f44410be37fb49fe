#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/crosscontext/ProfileEvents.h"
#include "common/view_objects/AvatarBorderVO.h"
#include "economy/shop/gifts/views/GiftListView.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::economy {

// The gift shop: the recipient (avatar in its gender frame, name), and the
// global, private and room gift lists, the room list covered unless the
// recipient is in the player's room. Without a recipient the header says so
// and no gift can be tapped.
class GiftShopView : public common::CloneableView<GiftShopView> {
  public:
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};
    static constexpr std::string_view NoRecipientText = "Choose a player to send a gift to";

    void Init();
    void OnClickClose();

    engine::Ref<ui::Button> BtnBG;  // optional
    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Text> TxtUserName;
    engine::Ref<ui::Image> ImgAvatar;
    engine::Ref<common::AvatarBorderVO> BorderVO;         // optional
    engine::Ref<ui::Button> BtnProfile;                   // optional
    engine::Ref<engine::GameObject> ObjCoverPrivateGift;  // optional, left as the template has it
    engine::Ref<engine::GameObject> ObjCoverRoomGift;
    engine::Ref<GiftListView> GlobalListView;
    engine::Ref<GiftListView> PrivateListView;
    engine::Ref<GiftListView> RoomListView;

    engine::NotCopied<std::vector<protocol::ProductItem>> GlobalGiftList;
    engine::NotCopied<std::vector<protocol::ProductItem>> PrivateGiftList;
    engine::NotCopied<std::vector<protocol::ProductItem>> RoomGiftList;
    engine::NotCopied<std::optional<common::GiftUserItem>> otherUserItem;

  private:
    engine::NotCopied<bool> hooked_ = false;
};

}  // namespace quorva::economy
