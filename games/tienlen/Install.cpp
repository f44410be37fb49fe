/*
 * Fills the setup's class registry with the four groups of view classes, then adds the room module
 * under its script name and lets the plays install themselves on the same setup.
 */
#include "games/tienlen/Install.h"

#include <memory>

#include "common/context/ClientSetup.h"
#include "games/tienlen/TienLenContextView.h"
#include "games/tienlen/layouts/desktop/DefaultViewClasses.h"
#include "games/tienlen/layouts/modern/ModernViewClasses.h"
#include "games/tienlen/plays/TienLenPlays.h"
#include "games/tienlen/views/mobile/TienLenViewClasses.h"
#include "games/tienlen/views/panels/TienLenPanelClasses.h"

namespace quorva::games::tienlen {

void install(common::ClientSetup& setup) {
    RegisterTienLenViewClasses(setup.classes());
    RegisterTienLenPanelClasses(setup.classes());
    RegisterDefaultViewClasses(setup.classes());
    RegisterModernViewClasses(setup.classes());
    // The module is added as a factory, so each call builds its own context view.
    setup.addModule(kTienLenContextViewScript,
                    [] { return std::make_unique<TienLenContextView>(); });
    InstallTienLenPlays(setup);
}

}  // namespace quorva::games::tienlen
