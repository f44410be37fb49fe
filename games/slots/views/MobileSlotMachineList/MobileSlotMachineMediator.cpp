/*
 * Joins the list view to the models and to the rest of the game. Registration copies the injected
 * pointers into the view, attaches the listeners, requests the machine list and starts the view
 * last. From then on view events become removals and requests on the main dispatcher, and a model
 * update comes back as a reload of the rows.
 */
#include "games/slots/views/MobileSlotMachineList/MobileSlotMachineMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "games/slots/SlotEvent.h"
#include "games/slots/SlotPrefab.h"
#include "platform/log/Log.h"
#include "protocol/slots/SlotCodes.h"

namespace quorva::games::slots {

using V = MobileSlotMachineListView;

// Later code tests these pointers before use, so an absent model costs only the feature that needs
// it.
void MobileSlotMachineMediator::inject(ioc::Injector& injector) {
    slotMachineListModel = injector.tryGet<ISlotMachineListModel>();
    slotModel = injector.tryGet<ISlotModel>();
    stateModel = injector.tryGet<ISlotStateModel>();
    roomSoundModel = injector.tryGet<common::ISoundModel>();
    gameViewModel = injector.tryGet<common::IViewModel>();
}

void MobileSlotMachineMediator::removeList() {
    auto* item = gameViewModel
                     ? gameViewModel->PrefabItem(std::string(SlotPrefab::SlotMachineListPrefab))
                     : nullptr;
    // REMOVE_ITEM carries the item itself, so a failed lookup leaves nothing to send and the list
    // stays open.
    if (item == nullptr) {
        log::warning("MobileSlotMachineMediator:: the active view has no SlotMachineListPrefab");
        return;
    }
    dispatcher().dispatch(common::PrefabEvent::REMOVE_ITEM, *item);
}

void MobileSlotMachineMediator::onRegister() {
    auto& v = view();
    v.MachineList = slotMachineListModel ? slotMachineListModel->GetMachineList() : nullptr;
    v.slotModel = slotModel;
    v.soundModel = roomSoundModel;
    v.stateModel = stateModel;
    listen(v.viewDispatcher(), V::CLOSE_BUTTON_CLICK, [this] { removeList(); });
    listen(v.viewDispatcher(), V::JOIN_SLOT_MACHINE_CLICK,
           [this](const protocol::slots::MachineItem& machine) {
               // Copied before removeList, since the reference may belong to the list being taken
               // down. A machine without an id is requested with an empty string.
               const std::string id = machine.MachineId.value_or("");
               log::info("MobileSlotMachineMediator:: pick machine " + id);
               removeList();
               dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::Status), id);
           });
    listen(v.viewDispatcher(), V::SHOW_ROOM_BOTTOM,
           [this](const bool& on) { dispatcher().dispatch(SlotEvent::SHOW_ROOM_BOTTOM, on); });
    listen(dispatcher(), ioc::EventKeyView(SlotMachineListModel::UPDATE), [this] {
        view().MachineListUpdate(slotMachineListModel ? slotMachineListModel->GetMachineList()
                                                      : nullptr);
    });
    // Sent after the listeners are attached, so that even an immediate answer is heard.
    dispatcher().dispatch(ioc::keyOf(protocol::SlotOperationCode::MachineList));
    v.Init();
}

}  // namespace quorva::games::slots
