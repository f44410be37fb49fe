/*
 * Connects the main desktop slot screen to the slot room. The view reports its clicks through one
 * callback, as an action name with untyped data, and OnAction looks the name up to send a buy-in
 * event, a spin request or a prefab change. State changes, player updates and refused spins travel
 * the other way as calls on the view.
 */
#include "games/slots/layouts/desktop/SlotGameMediator.h"

#include <functional>
#include <map>

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "games/slots/SlotEvent.h"
#include "platform/log/Log.h"
#include "protocol/slots/SlotCodes.h"

namespace quorva::games::slots {

using V = SlotGameView;

void SlotGameMediator::inject(ioc::Injector& injector) {
    slotUserModel = injector.tryGet<ISlotUserModel>();
    slotStateModel = injector.tryGet<ISlotStateModel>();
    visibleReelModel = injector.tryGet<ISlotVisibleReelModel>();
    slotModel = injector.tryGet<ISlotModel>();
    gameViewModel = injector.tryGet<common::IViewModel>();
}

void SlotGameMediator::onRegister() {
    auto& v = view();
    v.slotModel = slotModel;
    v.slotUserModel = slotUserModel;
    v.ActionView = [this](std::string_view action, const std::any& data) {
        OnAction(action, data);
    };
    v.Init();
    // The listener below hears only later changes, so the present state is passed on by hand, or 0
    // without a state model.
    v.StateChange(slotStateModel ? slotStateModel->GameState() : 0);
    auto& d = dispatcher();
    listen(d, SlotEvent::STATE_CHANGE, [this](const std::int32_t& state) {
        log::info("SlotGameMediator:: state " + std::to_string(state));
        view().StateChange(state);
    });
    listen(d, ioc::EventKeyView(SlotUserModel::UPDATE), [this] { view().UserInfo(); });
    listen(d, SlotEvent::SPIN_FAIL, [this](const SlotRefusal&) { view().SpinRefused(); });
}

void SlotGameMediator::onRemove() {
    view().ActionView = V::Action{};
}

void SlotGameMediator::prefab(bool add, const std::string& name) {
    // A missing view model and an unknown name both end as null, so either leads to the warning
    // and nothing is dispatched.
    protocol::PrefabItem* item = gameViewModel ? gameViewModel->PrefabItem(name) : nullptr;
    if (item == nullptr) {
        log::warning("SlotGameMediator:: the active view has no " + name);
        return;
    }
    dispatcher().dispatch(add ? common::PrefabEvent::ADD_ITEM : common::PrefabEvent::REMOVE_ITEM,
                          *item);
}

void SlotGameMediator::OnAction(std::string_view action, const std::any& data) {
    using Handler = std::function<void(const std::any&)>;
    // Built on each call; the handlers capture this mediator and are gone when the call returns.
    const std::map<std::string_view, Handler> table{
        {V::CLICK_BUYIN_EVENT,
         [this](const std::any&) {
             // Sends an empty optional, so the buy-in is asked for without a value.
             dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN, std::optional<std::int64_t>());
         }},
        {V::CLICK_SPIN_EVENT,
         [this](const std::any& d) {
             if (const auto* spin = std::any_cast<protocol::slots::SpinItem>(&d)) {
                 log::info("SlotGameMediator:: spin at level " +
                           std::to_string(spin->BetCreditPerLine));
                 dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::Spin), *spin);
             }
         }},
        {V::ADD_PREFAB_EVENT,
         [this](const std::any& d) {
             // The data must hold a std::string; a literal or a string_view would not match the
             // cast, and the request would be dropped without a log.
             if (const auto* name = std::any_cast<std::string>(&d)) {
                 prefab(true, *name);
             }
         }},
        {V::REMOVE_PREFAB_EVENT,
         [this](const std::any& d) {
             if (const auto* name = std::any_cast<std::string>(&d)) {
                 prefab(false, *name);
             }
         }},
    };
    // An action name that is not in the table does nothing.
    if (const auto it = table.find(action); it != table.end()) {
        it->second(data);
    }
}

}  // namespace quorva::games::slots
