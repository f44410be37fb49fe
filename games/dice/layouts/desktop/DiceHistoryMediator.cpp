/*
 * Connects the history list view to the history model, the asset bundle model and the sprite
 * source. Registration fills the view first, then subscribes to state changes, and starts the view
 * last.
 */
#include "games/dice/layouts/desktop/DiceHistoryMediator.h"

#include "games/dice/views/DiceViewKeys.h"
#include "platform/log/Log.h"

namespace quorva::games::dice {

void DiceHistoryMediator::inject(ioc::Injector& injector) {
    historyModel = injector.tryGet<IDiceHistoryModel>();
    assetBundleModel = injector.tryGet<common::IAssetBundleModel>();
    sprites = injector.tryGet<ui::SpriteSource>();
}

void DiceHistoryMediator::onRegister() {
    log::info("DiceHistoryMediator OnRegister:: ");
    auto& v = view();
    // The view gets the address of the model's list, and the shared pointer held here keeps that
    // model alive.
    v.historyList = historyModel ? &historyModel->HistoryList() : nullptr;
    v.assetBundleModel = assetBundleModel;
    v.sprites = sprites;
    listen(dispatcher(), DiceViewKeys::STATE_CHANGE, [this](const std::int32_t& state) {
        if (state == static_cast<std::int32_t>(DiceStateCode::state_draw_done)) {
            view().reload();
        }
    });
    // init loads the rows at once, so the list pointer has to be in place by now.
    v.init();
}

void DiceHistoryMediator::onRemove() {
    log::info("DiceHistoryMediator OnRemove");
}

}  // namespace quorva::games::dice
