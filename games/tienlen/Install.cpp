#include "games/tienlen/Install.h"

#include <memory>

#include "common/context/ClientSetup.h"
#include "games/tienlen/TienLenContextView.h"

namespace quorva::games::tienlen {

void install(common::ClientSetup& setup) {
    setup.addModule(kTienLenContextViewScript,
                    [] { return std::make_unique<TienLenContextView>(); });
}

}  // namespace quorva::games::tienlen
