/*
 * Holds the table state as a plain number and sends it with STATE_CHANGE on each set, even when
 * the value is the same. The starting 0 is not announced. DiceTourModel reads this state to choose
 * whether its start clock runs.
 */
#pragma once

#include <memory>
#include <string_view>

#include "games/dice/models/IDiceStateModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::dice {

// The table state, 0 (state_initialize) at first; every set is announced.
class DiceStateModel : public IDiceStateModel {
  public:
    static constexpr std::string_view STATE_CHANGE = "state_change";

    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    std::int32_t GameState() const override { return gameState; }
    void GameState(std::int32_t value) override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    std::int32_t gameState = 0;
};

}  // namespace quorva::games::dice
