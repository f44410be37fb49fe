#pragma once

#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "games/texas/models/TexasExtensionModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/texas/TexasSkillItems.h"

namespace quorva::games::texas {

// The peek at another player's face-down card: its title names the player,
// its price is 5 % of the pots; a click on the card covers the view and asks,
// "UPDATE" turns the card over. It closes only through its mediator.
class MobileTexasEyeView : public common::CloneableView<MobileTexasEyeView> {
  public:
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};
    static constexpr ioc::Key<> CLICK_OPEN_CARD_EVENT{"CLICK_OPEN_CARD_EVENT"};
    static constexpr std::string_view UPDATE = "UPDATE";
    static constexpr float kTurnSeconds = 0.2F;

    void Init();
    void OnClickClose();
    void OnClickCard();
    // Turns the card to the revealed id; an id with no picture stays face down (logged).
    void UpdateView(const protocol::texas::FaceDownCardInfo& info);

    void onUpdate() override;

    engine::Ref<ui::Button> BtnBg;
    engine::Ref<ui::Image> Card;
    engine::Ref<ui::Button> BtnCard;
    engine::Ref<engine::GameObject> Cover;
    engine::Ref<ui::Text> TxtTitle;
    engine::Ref<ui::Text> TxtPrice;
    engine::NotCopied<std::shared_ptr<ITexasExtensionModel>> texasExtensionModel;
    engine::NotCopied<std::shared_ptr<ITexasHoldemTableModel>> tableModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;

  private:
    tween::Tweener& tweens();

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;
};

}  // namespace quorva::games::texas
