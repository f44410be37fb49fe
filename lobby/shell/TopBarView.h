#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "common/assets/IQuorvaAssetService.h"
#include "common/behaviours/ScoreManager.h"
#include "common/config/ConfigItems.h"
#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "common/view_objects/AvatarBorderVO.h"
#include "common/view_objects/GiftAvatarVO.h"
#include "common/view_objects/SubTextVO.h"
#include "common/view_objects/UserStatusVO.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/BankItem.h"

namespace quorva::lobby {

// The strip over the lobby: the signed-in player (name, status text, avatar
// with gender frame and online dot, last gift) and the bank (coins, gems,
// level, achievement badge), and the buttons that open the other lobby
// screens. Every press plays "click" and raises the button's event; the
// mediator acts. A later picture load of the avatar or badge stops the earlier.
class TopBarView : public common::CloneableView<TopBarView> {
  public:
    static constexpr std::string_view CLICK_BANK_ACHIEV_EVENT = "click_bank_achiev_event";
    static constexpr std::string_view CLICK_OPEN_SHOP_EVENT = "CLICK_OPEN_SHOP_EVENT";
    static constexpr std::string_view CLICK_LEVEL_EVENT = "CLICK_LEVEL_EVENT";
    static constexpr std::string_view CLICK_GLOBAL_CHAT = "click_global_chat";
    static constexpr std::string_view CLICK_MENU_SETTING = "click_menu_setting";
    static constexpr std::string_view CLICK_AVATAR = "click_avatar";
    static constexpr std::string_view CLICK_ADMIN = "click_admin";
    static constexpr int kDescriptionLimit = 12;

    // Wires the buttons and shows the user.
    void init();
    void UpdateUser();
    // Plays "buyin" when coins or gems grew since the last shown bank.
    void UpdateBank();

    std::shared_ptr<common::ImageConfigItem> ImageConfig;
    std::shared_ptr<common::IQuorvaAssetService> QuorvaAssetService;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IMainUserModel> UserModel;
    std::optional<protocol::BankItem> bankItem;

    engine::Ref<ui::Text> UserNameText;
    engine::Ref<common::SubTextVO> UserDescription;
    engine::Ref<ui::Button> AvatarButton;  // optional
    engine::Ref<common::AvatarBorderVO> BorderVO;
    engine::Ref<common::UserStatusVO> StatusVO;
    engine::Ref<engine::GameObject> GiftHolder;
    engine::Ref<common::GiftAvatarVO> GiftVO;
    engine::Ref<ui::Image> ImgBankAchiev;
    engine::Ref<ui::Button> BtnBankAchiev;
    engine::Ref<common::ScoreManager> TxtBankValue;
    engine::Ref<common::ScoreManager> TxtGemValue;
    engine::Ref<common::ScoreManager> TxtLevel;
    engine::Ref<ui::Button> BtnCoin;
    engine::Ref<ui::Button> BtnGem;
    engine::Ref<ui::Button> BtnLevel;
    engine::Ref<ui::Button> BtnGlobalChat;
    engine::Ref<ui::Button> BtnMenu;      // optional
    engine::Ref<ui::Button> AdminButton;  // optional

    std::int64_t currentBankCoin = 0;
    std::int32_t currentBankGem = 0;

  private:
    void wire(ui::Button* button, std::string_view event, bool navigation);
    std::string imageBase() const;

    engine::RoutineHandle avatarLoad_;
    engine::RoutineHandle badgeLoad_;
};

}  // namespace quorva::lobby
