#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/context/MediatedView.h"
#include "common/models/ICountDownClockModel.h"
#include "common/models/IMainUserModel.h"
#include "games/dice/models/IDiceTourModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// The tournament bar: kind, coin and gem pools, time left, the contestants
// button and, for administrators only, the setting button. A convenience,
// not a gate: the server refuses the host's operations to anyone else.
class TourDiceBarView : public common::CloneableView<TourDiceBarView> {
  public:
    static constexpr ioc::Key<> SETTING_BUTTON_CLICK_EVENT{"SETTING_BUTTON_CLICK_EVENT"};
    static constexpr ioc::Key<> USER_LIST_BUTTON_CLICK_EVENT{"USER_LIST_BUTTON_CLICK_EVENT"};

    // The kind's name and " Tournament" (its digits when it has no name).
    static std::string TourTypeText(protocol::DiceTourTypeCode type);
    // "0" up to 0, else the short money form.
    static std::string CoinPoolText(std::int64_t pool);

    void Init();
    void TourItemUpdate();
    void ClockUpdate();
    void OnSetting();
    void OnUserList();

    engine::Ref<ui::Text> TxtTourType;
    engine::Ref<ui::Button> SettingButton;
    engine::Ref<ui::Button> UserListButton;
    engine::Ref<ui::Text> TimerText;
    engine::Ref<ui::Text> TxtCoinValue;
    engine::Ref<ui::Text> TxtGemValue;
    engine::Ref<engine::GameObject> GemObj;

    engine::NotCopied<std::shared_ptr<common::ICountDownClockModel>> TourClockModel;
    engine::NotCopied<std::shared_ptr<common::IMainUserModel>> UserModel;
    engine::NotCopied<std::shared_ptr<IDiceTourModel>> TourModel;
};

}  // namespace quorva::games::dice
