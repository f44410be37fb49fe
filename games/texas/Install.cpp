/*
 * Adds the Texas room to a client setup: the module component under its script name first, then
 * the views, extras, chips, desktop layout and plays, each by its own installer.
 */
#include "games/texas/Install.h"

#include <memory>

#include "common/context/ClientSetup.h"
#include "games/texas/TexasHoldemContextView.h"
#include "games/texas/layouts/chips/TexasChipClasses.h"
#include "games/texas/layouts/desktop/TexasDesktopInstall.h"
#include "games/texas/layouts/modern/TexasModernClasses.h"
#include "games/texas/plays/TexasPlays.h"
#include "games/texas/views/extras/TexasExtrasClasses.h"
#include "games/texas/views/mobile/TexasViewClasses.h"

namespace quorva::games::texas {

void install(common::ClientSetup& setup) {
    // The setup gets a factory, not an object: each call builds a new context view, which the
    // unique_ptr hands to the caller.
    setup.addModule(kTexasHoldemContextViewScript,
                    [] { return std::make_unique<TexasHoldemContextView>(); });
    InstallTexasViews(setup);
    InstallTexasExtras(setup);
    InstallTexasChipViews(setup);
    InstallTexasDesktop(setup);
    // Registered for templates only: the room pairs no mediator with the modern table.
    RegisterTexasModernClasses(setup.classes());
    InstallTexasPlays(setup);
}

}  // namespace quorva::games::texas
