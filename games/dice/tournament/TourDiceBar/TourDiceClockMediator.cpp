/*
 * Gives the clock view the play clock, fetched under DicePlayTourClockModel's name, before
 * listening for that clock's updates, since the view reads the time from the model and not from
 * the event. A change of the tournament item is logged without a redraw.
 */
#include "games/dice/tournament/TourDiceBar/TourDiceClockMediator.h"

#include "games/dice/models/DicePlayTourClockModel.h"
#include "games/dice/models/DiceTourModel.h"
#include "platform/log/Log.h"

namespace quorva::games::dice {

void TourDiceClockMediator::inject(ioc::Injector& injector) {
    TourModel = injector.tryGet<IDiceTourModel>();
    TourClockModel = injector.tryGet<common::ICountDownClockModel>(DicePlayTourClockModel::NAME);
}

void TourDiceClockMediator::onRegister() {
    view().TourClockModel = TourClockModel;
    auto& d = dispatcher();
    listen(d, ioc::EventKeyView(TourDiceClockView::PLAY_CLOCK_UPDATE),
           [this] { view().ClockUpdate(); });
    listen(d, ioc::EventKeyView(DiceTourModel::TOUR_ITEM_UPDATE),
           [] { log::info("TourDiceClockMediator:: Tour_Item_Update"); });
}

}  // namespace quorva::games::dice
