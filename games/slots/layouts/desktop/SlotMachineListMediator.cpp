/*
 * Connects the machine list screen to its model and to the dispatcher. Registration gives the view
 * its list and callback, subscribes to updates and then requests fresh machines. Presses come back
 * through OnAction, which removes the screen and, for a join, requests the machine's status.
 */
#include "games/slots/layouts/desktop/SlotMachineListMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "games/slots/SlotPrefab.h"
#include "platform/ioc/EventKey.h"
#include "platform/log/Log.h"
#include "protocol/slots/SlotCodes.h"

namespace quorva::games::slots {

using V = SlotMachineListView;

void SlotMachineListMediator::inject(ioc::Injector& injector) {
    slotMachineListModel = injector.tryGet<ISlotMachineListModel>();
    gameViewModel = injector.tryGet<common::IViewModel>();
}

void SlotMachineListMediator::onRegister() {
    auto& v = view();
    v.MachineList = slotMachineListModel ? slotMachineListModel->GetMachineList() : nullptr;
    v.Init();
    v.ActionView = [this](std::string_view action, const std::any& data) {
        OnAction(action, data);
    };
    // Subscribed before the request below, so an answer delivered during the dispatch is not
    // missed.
    listen(dispatcher(), ioc::EventKeyView(SlotMachineListModel::UPDATE),
           [this] { view().MachineListUpdate(); });
    dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::MachineList));
}

void SlotMachineListMediator::onRemove() {
    // The callback captures this mediator, so it is cleared before the view could call a mediator
    // that is gone.
    view().ActionView = V::Action{};
}

void SlotMachineListMediator::removeList() {
    const std::string name(SlotPrefab::SlotMachineListPrefab);
    // The removal event needs the active view's own prefab record; without one there is nothing to
    // dispatch, and the list stays.
    protocol::PrefabItem* item = gameViewModel ? gameViewModel->PrefabItem(name) : nullptr;
    if (item == nullptr) {
        log::warning("SlotMachineListMediator:: the active view has no " + name);
        return;
    }
    dispatcher().dispatch(common::PrefabEvent::REMOVE_ITEM, *item);
}

void SlotMachineListMediator::OnAction(std::string_view action, const std::any& data) {
    if (action == V::CLOSE_BUTTON_CLICK) {
        removeList();
    } else if (action == V::JOIN_SLOT_MACHINE_CLICK) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a join
        // without a machine is ignored.
        if (const auto* machine = std::any_cast<protocol::slots::MachineItem>(&data)) {
            const std::string id = machine->MachineId.value_or("");
            log::info("SlotMachineListMediator:: join machine " + id);
            removeList();
            dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::Status), id);
        }
    }
}

}  // namespace quorva::games::slots
