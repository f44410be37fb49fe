#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/TexasExtensionModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "games/texas/views/extras/TexasGiftInGameItem.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollArea.h"

namespace quorva::games::texas {

// The player panel about the selected player: picture, frame, name, a
// profile button, three gift lists built once (rows send to the player and,
// but for VIP gifts, to every seat, after a coin test) and one skill button:
// the shield for the own player, the peek for another. Opens only on
// "show_gift_panel", which nothing in the room sends.
class MobileTexasExtensionView : public common::CloneableView<MobileTexasExtensionView> {
  public:
    static constexpr std::string_view SHOW_GIFT_PANEL = "show_gift_panel";
    static constexpr ioc::Key<std::string> AddPrefab{"add_prefab"};
    static constexpr std::string_view kNotEnoughCredit = "Not enough credit";
    static constexpr std::string_view kAlreadyUse = "Already use";
    static constexpr std::string_view kPlayerNotFound = "Player not found.";
    static constexpr std::int64_t kSkillCoins = 1000;

    void Init();
    void UpdateData();
    void UpdateUserData();
    void UpdateGameInfo();
    void HideGiftPanel();
    void ShowErrorMessage(const std::string& text);
    bool IsOpenShield() const;
    bool IsOpenEye() const;
    void OnClickClose();
    void OnProfileClick();
    void OnEyeClick();
    void OnShieldClick();
    void OnSendClick(const protocol::texas::TexasGiftItem& item);
    void OnSendAllClick(const protocol::texas::TexasGiftItem& item);
    // A gift arrived: the panel hides when the own player sent it.
    void ReceiveGift(const common::ConvertUseGiftAction& action);
    // The selected player's new picture and frame.
    void UpdateProfile(const protocol::UserItem& user);

    // price × receivers, or none past the 64-bit range (unaffordable).
    static std::optional<std::int64_t> Cost(std::int64_t price, std::int64_t receivers);

    engine::NotCopied<std::shared_ptr<ITexasExtensionModel>> GiftModel;
    engine::NotCopied<std::shared_ptr<common::IMainUserModel>> UserModel;
    engine::NotCopied<std::shared_ptr<ioc::EventDispatcher>> MediatorDispatch;
    engine::NotCopied<std::shared_ptr<ITexasHoldemTableModel>> TableModel;
    engine::NotCopied<std::shared_ptr<IManagerPlayerModel>> ManagerPlayerModel;
    engine::NotCopied<std::shared_ptr<common::IBankModel>> BankModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> RoomSoundModel;
    engine::NotCopied<std::shared_ptr<common::ISpineModel>> SpineModel;
    engine::NotCopied<std::shared_ptr<common::ICurrentRoomUserInfo>> currentRoomUserInfo;
    engine::NotCopied<std::shared_ptr<common::IRoomUserListModel>> roomUserListModel;
    engine::NotCopied<bool> _isMe{false};

    engine::Ref<engine::GameObject> GiftPanel;
    engine::Ref<ui::Button> BtnBg;
    engine::Ref<engine::GameObject> Cover;
    engine::Ref<ui::Text> TxtError;
    engine::Ref<ui::Text> UserName;
    engine::Ref<ui::Image> AvatarImage;
    engine::Ref<common::AvatarBorderVO> AvatarBoder;
    engine::Ref<ui::Button> BtnProfile;
    engine::Ref<ui::Text> TxtSkillMoney;
    engine::Ref<ui::Text> TxtSkillDesc;
    engine::Ref<ui::Button> BtnEye;
    engine::Ref<ui::Button> BtnShield;
    engine::Ref<TexasGiftInGameItem> QuickGiftItemPrefab;
    engine::Ref<TexasGiftInGameItem> VipGiftItemPrefab;
    engine::Ref<ui::ScrollArea> QuickGiftScroll;
    engine::Ref<ui::ScrollArea> StayGiftScroll;
    engine::Ref<ui::ScrollArea> VipGiftScroll;

  private:
    void buildRows(const GiftList& gifts, TexasGiftInGameItem* prefab, ui::ScrollArea* scroll,
                   bool toAll);
    void send(const protocol::texas::TexasGiftItem& item, bool toAll);
    void notFound();
    void click();
    std::int64_t coins() const;
    std::string ownKey() const;
    PlayerModelPtr seated(const std::string& key) const;

    engine::NotCopied<engine::RoutineHandle> avatarLoad_;
};

}  // namespace quorva::games::texas
