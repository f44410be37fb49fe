/*
 * Adds the modern seat and table views to a class registry, reusing the desktop field lists.
 */
#include "games/texas/layouts/modern/TexasModernClasses.h"

#include "games/texas/layouts/desktop/TexasDesktopInstall.h"
#include "games/texas/layouts/desktop/TexasTableClasses.h"
#include "games/texas/layouts/modern/TexasHoldemMainView.h"
#include "games/texas/layouts/modern/TexasHoldemPlayerView.h"

namespace quorva::games::texas {

void RegisterTexasModernClasses(ui::ClassRegistry& registry) {
    // The seat's name stands for the whole set, so a second call returns before adding anything
    // twice.
    if (registry.find("TexasHoldemPlayerView") != nullptr) {
        return;
    }
    RegisterTexasDesktopClasses(registry);
    registerSeatFields(registry.add<TexasHoldemPlayerView>("TexasHoldemPlayerView"));
    using V = TexasHoldemMainView;
    // TxtBalance is inherited, so its member pointer is cast to the modern view's type.
    registerTableFields(registry.add<V>("TexasHoldemMainView"))
        .ref("TxtBalance", static_cast<engine::Ref<ui::Text> V::*>(&V::TxtBalance),
             ui::Need::Required);
}

}  // namespace quorva::games::texas
