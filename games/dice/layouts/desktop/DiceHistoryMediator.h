#pragma once

#include <memory>

#include "games/dice/layouts/desktop/DiceHistoryView.h"
#include "games/dice/models/IDiceHistoryModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// The history's mediator: hands the view the model's list and reloads it at
// the draw's end (state 8), once the room has put the new row first.
class DiceHistoryMediator : public ioc::MediatorFor<DiceHistoryView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<IDiceHistoryModel> historyModel;
    std::shared_ptr<common::IAssetBundleModel> assetBundleModel;
    std::shared_ptr<const ui::SpriteSource> sprites;
};

}  // namespace quorva::games::dice
