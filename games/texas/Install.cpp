#include "games/texas/Install.h"

#include <memory>

#include "common/context/ClientSetup.h"
#include "games/texas/TexasHoldemContextView.h"

namespace quorva::games::texas {

void install(common::ClientSetup& setup) {
    setup.addModule(kTexasHoldemContextViewScript,
                    [] { return std::make_unique<TexasHoldemContextView>(); });
}

}  // namespace quorva::games::texas
