/*
 * Translates each shop state change into requests to add or remove screens. stepsOf looks up the
 * ordered steps for a state in a static table, and stateChange dispatches them one by one as
 * prefab events. No state is kept here, so the screens depend on the machine's sequence of
 * changes.
 */
#include "economy/shop/views/ShopViewControllerMediator.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "economy/shop/ShopEvent.h"
#include "economy/shop/ShopViewModel.h"
#include "platform/log/Log.h"

namespace quorva::economy {
namespace {

using S = ShopStates;

// One prefab request: add true becomes PrefabEvent::ADD, false becomes REMOVE.
struct ScreenStep {
    bool add;
    std::string_view name;
};

constexpr std::string_view kWaiting = common::GameViewModel::WaitingPrefab;

// The screens each state adds and removes, in order.
const std::vector<ScreenStep>& stepsOf(S state) {
    // The lists and the table are static because the function returns a reference into them.
    static const std::vector<ScreenStep> none;
    static const std::vector<ScreenStep> addWaiting{{true, kWaiting}};
    static const std::vector<ScreenStep> removeWaiting{{false, kWaiting}};
    // Both shop screens are removed before the overlay is added. The purchase state that follows
    // has no steps, so the overlay stays up until an outcome removes it.
    static const std::vector<ScreenStep> purchaseStart{{false, ShopViewModel::ShopPrefab},
                                                       {false, ShopViewModel::GiftShopPrefab},
                                                       {true, kWaiting}};
    // Indexed by the numeric value of ShopStates, so the entries must keep the enum's order; a
    // state inserted in the enum needs its entry at the same position.
    static const std::array<const std::vector<ScreenStep>*, 12> kTable{
        &none,           // initialize
        &addWaiting,     // product
        &removeWaiting,  // product_success
        &removeWaiting,  // product_error
        &purchaseStart,  // purchase_initialize
        &none,           // purchase
        &removeWaiting,  // purchase_success
        &removeWaiting,  // purchase_error
        &addWaiting,     // internal_purchase
        &removeWaiting,  // internal_purchase_success
        &removeWaiting,  // internal_purchase_error
        &removeWaiting,  // shop_ready
    };
    const auto index = static_cast<std::size_t>(state);
    // A value outside the table, such as 12, gives no steps instead of reading past the end.
    return index < kTable.size() ? *kTable[index] : none;
}

}  // namespace

void ShopViewControllerMediator::onRegister() {
    // Only changes after registration are followed; the state current at that moment is not
    // applied.
    listen(dispatcher(), ShopEvent::STATE_CHANGE,
           [this](const ShopStates& state) { stateChange(state); });
}

void ShopViewControllerMediator::stateChange(ShopStates state) {
    log::info("ShopViewControllerMediator:: state " + fsm::describe(state));
    for (const auto& step : stepsOf(state)) {
        dispatcher().dispatch(step.add ? common::PrefabEvent::ADD : common::PrefabEvent::REMOVE,
                              std::string(step.name));
    }
}

}  // namespace quorva::economy
