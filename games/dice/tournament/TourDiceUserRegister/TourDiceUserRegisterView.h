#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceTourModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::games::dice {

// The tournament registration pop-up: kind, the three prizes, the price and
// the tournament coins it buys, drawn once. Buy raises its event under a
// cover; the cover leaves the closes usable and goes by itself after
// kCoverSeconds without an answer. Every text is shown as plain text.
class TourDiceUserRegisterView : public common::CloneableView<TourDiceUserRegisterView> {
  public:
    static constexpr ioc::Key<> REGISTER_TOUR_CLICK_EVENT{"register_tour_CLICK_EVENT"};
    static constexpr ioc::Key<> CLOSE_CLICK_EVENT{"CLOSE_CLICK_EVENT"};
    static constexpr std::string_view REGISTRATION_DISABLED = "Registration is disabled!";
    static constexpr std::string_view NO_ANSWER = "No answer from the server.";
    static constexpr float kCoverSeconds = 20.0f;

    void Init();
    void UpdateView();
    void OnRegisterTourClick();
    void OnCloseClick();
    // Takes the cover away and shows the text.
    void Error(const std::string& errorMsg);
    // Shows the cover while a registration is under way.
    void ShowCover();

    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Button> BackgroundButton;
    engine::Ref<ui::Text> TourTypeText;
    engine::Ref<ui::Text> ErrorText;
    engine::Ref<ui::Text> InfoText;
    engine::Ref<ui::Button> BuyButton;
    engine::Ref<engine::GameObject> CoverObj;
    engine::Ref<ui::Text> TxtCoin_1;
    engine::Ref<ui::Text> TxtCoin_2;
    engine::Ref<ui::Text> TxtCoin_3;
    engine::Ref<ui::Text> TxtGem_1;
    engine::Ref<ui::Text> TxtGem_2;
    engine::Ref<ui::Text> TxtGem_3;
    engine::Ref<engine::GameObject> ObjGem_1;
    engine::Ref<engine::GameObject> ObjGem_2;
    engine::Ref<engine::GameObject> ObjGem_3;

    engine::NotCopied<std::shared_ptr<IDiceTourModel>> TourModel;
    engine::NotCopied<std::shared_ptr<IDiceUserModel>> DiceUserModel;
    engine::NotCopied<std::shared_ptr<IDiceStateModel>> DiceStateModel;
    engine::NotCopied<protocol::RoomItem> roomItem;

  private:
    engine::Routine CoverTimeLimit();

    engine::NotCopied<engine::RoutineHandle> coverLimit;
};

}  // namespace quorva::games::dice
