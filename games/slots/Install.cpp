/*
 * Registers the slot room with the client set-up: a factory that makes a new SlotContextView under
 * its script name, then the slot views, desktop views and plays.
 */
#include "games/slots/Install.h"

#include "games/slots/SlotContextView.h"
#include "games/slots/layouts/desktop/SlotDesktopInstall.h"
#include "games/slots/plays/SlotPlays.h"
#include "games/slots/views/SlotViewsInstall.h"

namespace quorva::games::slots {

void install(common::ClientSetup& setup) {
    setup.addModule(std::string(SlotContextView::SCRIPT_NAME),
                    [] { return std::make_unique<SlotContextView>(); });
    InstallSlotViews(setup);
    InstallSlotDesktopViews(setup);
    InstallSlotPlays(setup);
}

}  // namespace quorva::games::slots
