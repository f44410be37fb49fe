#include "games/slots/Install.h"

#include "games/slots/SlotContextView.h"

namespace quorva::games::slots {

void install(common::ClientSetup& setup) {
    setup.addModule(std::string(SlotContextView::SCRIPT_NAME),
                    [] { return std::make_unique<SlotContextView>(); });
}

}  // namespace quorva::games::slots
