/*
 * Declares the player panel as a specialisation of a shared gift panel that receives this class as
 * a template argument. The base can thus call the hooks defined here without virtual functions,
 * and this class adds the skill rules on top. Those rules combine the selected player, the seated
 * players and the table state, so all three models feed them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/room_views/gifts/GiftInGamePanelView.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/TexasExtensionModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "games/texas/views/extras/TexasGiftInGameItem.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/texas/TexasCodes.h"
#include "protocol/texas/TexasGiftItems.h"

namespace quorva::games::texas {

// Declared ahead because the alias below names the class before its definition, and the class then
// derives from that alias.
class MobileTexasExtensionView;
using TexasGiftPanel =
    common::GiftInGamePanelView<MobileTexasExtensionView, TexasGiftInGameItem,
                                protocol::texas::TexasGiftItem, ITexasExtensionModel,
                                protocol::texas::UseGiftAction>;

// The shared in-game gift panel about the selected player, sending only to
// seated players, with one skill button: the shield for the own player, the
// peek for another. Opens only on "show_gift_panel", which nothing in the
// room sends.
class MobileTexasExtensionView : public TexasGiftPanel {
  public:
    static constexpr std::string_view SHOW_GIFT_PANEL = "show_gift_panel";
    // Raised on the view's own dispatcher with a prefab name; the mediator passes it on.
    static constexpr ioc::Key<std::string> AddPrefab{"add_prefab"};
    static constexpr std::string_view kAlreadyUse = "Already use";
    // The least balance either skill click accepts; the price shown in the peek view is worked out
    // separately.
    static constexpr std::int64_t kSkillCoins = 1000;
    static constexpr auto kUseGift = protocol::texas::TexasOperationCode::UseGift;

    void UpdateData();
    void UpdateGameInfo();
    bool IsOpenShield() const;
    bool IsOpenEye() const;
    void OnEyeClick();
    void OnShieldClick();

    engine::NotCopied<std::shared_ptr<ITexasHoldemTableModel>> TableModel;
    engine::NotCopied<std::shared_ptr<IManagerPlayerModel>> ManagerPlayerModel;
    // Written by UpdateData and false until then, so a game update that comes earlier shows the
    // peek button.
    engine::NotCopied<bool> _isMe{false};

    engine::Ref<ui::Text> TxtSkillMoney;
    engine::Ref<ui::Text> TxtSkillDesc;
    engine::Ref<ui::Button> BtnEye;
    engine::Ref<ui::Button> BtnShield;

  private:
    // Without this the base template could not reach the private hooks below.
    friend TexasGiftPanel;

    void InitSkills();
    bool TargetSeated() const;
    std::int64_t OtherReceivers() const;
    static void ShowOwnProfile(ioc::EventDispatcher& d);
    PlayerModelPtr seated(const std::string& key) const;
};

}  // namespace quorva::games::texas
