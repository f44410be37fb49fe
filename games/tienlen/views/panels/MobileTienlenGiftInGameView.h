#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/crosscontext/IBankModel.h"
#include "common/gifts/ConvertUseGiftAction.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "common/rooms/RoomModels.h"
#include "common/rooms/RoomUserListModel.h"
#include "common/view_objects/AvatarBorderVO.h"
#include "games/tienlen/models/ITienLenGameModel.h"
#include "games/tienlen/models/ITienlenGiftModel.h"
#include "games/tienlen/views/panels/TienlenGiftInGameItem.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollArea.h"

namespace quorva::games::tienlen {

// The in-game gift panel about one player at the table: the player's
// picture, frame and name, a profile button and three lists of gifts built
// once, each row sending to the player (and, but for VIP gifts, to every
// seat) after a coin test. Closes on the player's own gift; opens only on
// "show_gift_panel", which nothing in the room sends yet.
class MobileTienlenGiftInGameView : public common::CloneableView<MobileTienlenGiftInGameView> {
  public:
    static constexpr std::string_view ShowGiftPanel = "show_gift_panel";
    static constexpr std::string_view kNotEnoughCredit = "Not enough credit";
    static constexpr std::string_view kPlayerNotFound = "Player not found.";

    void Init();
    void UpdateData();
    void UpdateUserData();
    void HideGiftPanel();
    void ShowErrorMessage(const std::string& msg);
    void OnClickClose();
    void OnProfileClick();
    void OnSendClick(const protocol::tienlen::TienLenGiftItem& item);
    void OnSendAllClick(const protocol::tienlen::TienLenGiftItem& item);
    // A gift arrived: the panel hides when the player sent it.
    void ReceiveGift(const common::ConvertUseGiftAction& action);
    // The target's new picture and frame, shown or not.
    void UpdateProfile(const protocol::UserItem& user);

    // price × seats, or none past the 64-bit range.
    static std::optional<std::int64_t> Cost(std::int64_t price, std::int32_t seats);

    engine::NotCopied<std::shared_ptr<ITienlenGiftModel>> GiftModel;
    engine::NotCopied<std::shared_ptr<common::IMainUserModel>> UserModel;
    engine::NotCopied<std::shared_ptr<ioc::EventDispatcher>> MediatorDispatch;
    engine::NotCopied<std::shared_ptr<ITienLenGameModel>> GameModel;
    engine::NotCopied<std::shared_ptr<common::IBankModel>> BankModel;
    engine::NotCopied<std::shared_ptr<common::ISpineModel>> SpineModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> RoomSoundModel;
    engine::NotCopied<std::shared_ptr<common::ICurrentRoomUserInfo>> currentRoomUserInfo;
    engine::NotCopied<std::shared_ptr<common::IRoomUserListModel>> roomUserListModel;

    engine::Ref<engine::GameObject> GiftPanel;
    engine::Ref<ui::Button> BtnBg;
    engine::Ref<engine::GameObject> Cover;
    engine::Ref<ui::Text> TxtError;
    engine::Ref<ui::Text> UserName;
    engine::Ref<ui::Image> AvatarImage;
    engine::Ref<common::AvatarBorderVO> AvatarBoder;
    engine::Ref<ui::Button> BtnProfile;
    engine::Ref<TienlenGiftInGameItem> QuickGiftItemPrefab;
    engine::Ref<TienlenGiftInGameItem> VipGiftItemPrefab;
    engine::Ref<ui::ScrollArea> QuickGiftScroll;
    engine::Ref<ui::ScrollArea> StayGiftScroll;
    engine::Ref<ui::ScrollArea> VipGiftScroll;

  private:
    void buildRows(const ITienlenGiftModel::Gifts& gifts, TienlenGiftInGameItem* prefab,
                   ui::ScrollArea* scroll, engine::Vector3 position, bool toAll);
    void send(const protocol::tienlen::TienLenGiftItem& item, bool toAll);
    void click();
    std::int64_t coins() const;
    std::string ownKey() const;

    engine::NotCopied<engine::RoutineHandle> avatarLoad_;
};

}  // namespace quorva::games::tienlen
