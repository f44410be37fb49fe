/*
 * Fetches the room's machines and keeps them in the list model. One Execute serves both
 * directions: with neither a reply nor a server event at hand it sends the request, and with a
 * reply it decodes the machines and swaps them in. A refused or malformed reply leaves the list as
 * it stands.
 */
#include "games/slots/handlers/SlotMachineListHandler.h"

#include "platform/log/Log.h"

namespace quorva::games::slots {

using protocol::slots::SlotKeys;

void SlotMachineListHandler::Execute() {
    if (const auto* reply = response()) {
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            log::info("SlotMachineListHandler:: refused " + std::to_string(reply->ReturnCode()));
            return;
        }
        SlotDecode decode(*reply, "SlotMachineListHandler");
        const auto machines = decode(SlotKeys::Machines);
        // Past this check `machines` holds a value, so it can be dereferenced.
        if (decode.dropped()) {
            return;
        }
        for (const auto& machine : *machines) {
            log::info("SlotMachineListHandler:: machine " + machine.MachineId.value_or("") + " " +
                      playerText(machine.UserName, machine.UserKey));
        }
        SlotMachineListModel->ClearMachineList();
        SlotMachineListModel->AddMachineList(*machines);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    SlotMachineListModel->ClearMachineList();
    send(slotRequest(protocol::SlotOperationCode::MachineList).build());
}

}  // namespace quorva::games::slots
