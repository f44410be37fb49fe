/*
 * Hooks the dice game into the client setup: the factory under the script name makes a new
 * DiceContextView on each call, and the view, tournament, desktop, modern and play installers then
 * add to the same setup.
 */
#include "games/dice/Install.h"

#include <memory>

#include "common/context/ClientSetup.h"
#include "games/dice/DiceContextView.h"
#include "games/dice/layouts/desktop/DiceDesktopInstall.h"
#include "games/dice/layouts/modern/DiceModernInstall.h"
#include "games/dice/plays/DicePlays.h"
#include "games/dice/tournament/TourDiceInstall.h"
#include "games/dice/views/DiceViewsInstall.h"

namespace quorva::games::dice {

void install(common::ClientSetup& setup) {
    setup.addModule(kDiceContextViewScript, [] { return std::make_unique<DiceContextView>(); });
    InstallDiceViews(setup);
    InstallTourScreens(setup);
    InstallDiceDesktop(setup);
    InstallDiceModern(setup);
    InstallDicePlays(setup);
}

}  // namespace quorva::games::dice
