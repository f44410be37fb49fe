#pragma once

#include <memory>
#include <string_view>

#include "common/models/ICountDownClockModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceTourModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::dice {

// The start clock runs only while the table is in state_tour_initialize, the
// play clock only while the tournament is starting; a running clock keeps its
// count.
class DiceTourModel : public IDiceTourModel {
  public:
    static constexpr std::string_view TOUR_ITEM_UPDATE = "TOUR_ITEM_UPDATE";

    void inject(ioc::Injector& injector);

    const std::shared_ptr<protocol::dice::DiceTourItem>& DiceTourItem() const override {
        return _DiceTourItem;
    }
    void UpdateTourItem(std::shared_ptr<protocol::dice::DiceTourItem> item) override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;
    std::shared_ptr<IDiceStateModel> DiceStateModel;
    std::shared_ptr<common::ICountDownClockModel> StartTourClockModel;
    std::shared_ptr<common::ICountDownClockModel> PlayTourClockModel;

  private:
    std::shared_ptr<protocol::dice::DiceTourItem> _DiceTourItem =
        std::make_shared<protocol::dice::DiceTourItem>();
};

}  // namespace quorva::games::dice
