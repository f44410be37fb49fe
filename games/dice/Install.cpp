#include "games/dice/Install.h"

#include <memory>

#include "common/context/ClientSetup.h"
#include "games/dice/DiceContextView.h"

namespace quorva::games::dice {

void install(common::ClientSetup& setup) {
    setup.addModule(kDiceContextViewScript, [] { return std::make_unique<DiceContextView>(); });
}

}  // namespace quorva::games::dice
