/*
 * Makes the desktop table's classes known to templates and pairs its main view with its mediator.
 * InstallTexasDesktop registers the classes first, then hands over a callback that binds view to
 * mediator in the module context it is given. Registration takes effect once per registry.
 * NamedPictures turns a template object into named sprites for the table's picture field.
 */
#include "games/texas/layouts/desktop/TexasDesktopInstall.h"

#include "common/behaviours/ScoreManager.h"
#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "games/texas/TexasHoldemContext.h"
#include "games/texas/layouts/chips/TexasChipClasses.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemMainMediator.h"
#include "games/texas/layouts/desktop/TexasTableClasses.h"
#include "games/texas/views/mobile/TexasViewClasses.h"
#include "platform/ioc/MediationBinder.h"

namespace quorva::games::texas {

// Returns an empty text on success and the error otherwise. A value that is not an object leaves
// out untouched, while an error in a later picture leaves the ones read before it.
std::string NamedPictures(std::vector<ui::SpritePtr>& out, const nlohmann::json& j,
                          ui::BindContext& ctx) {
    if (!j.is_object()) {
        return "an object of picture names is expected";
    }
    out.clear();
    for (const auto& [name, art] : j.items()) {
        ui::SpritePtr found;
        if (std::string e = ui::detail::bindSprite(found, art, ctx); !e.empty()) {
            return e;
        }
        // An entry that binds without an error but gives no sprite is left out, so the list can be
        // shorter than the object.
        if (found) {
            // The name goes onto a copy, so the bound sprite, which other users may share, keeps
            // its own.
            auto named = std::make_shared<ui::Sprite>(*found);
            named->name = name;
            out.push_back(std::move(named));
        }
    }
    return {};
}

void RegisterTexasDesktopClasses(ui::ClassRegistry& registry) {
    // The seat class stands for the whole set: if it is found, nothing is added a second time.
    if (registry.find("DefaultTexasHoldemPlayerView") != nullptr) {
        return;
    }
    // Card, ScoreManager and the picture helpers come with the phone table's classes.
    RegisterTexasViewClasses(registry);
    RegisterTexasChipClasses(registry);
    registerSeatFields(registry.add<DefaultTexasHoldemPlayerView>("DefaultTexasHoldemPlayerView"));
    using V = DefaultTexasHoldemMainView;
    registerTableFields(registry.add<V>("DefaultTexasHoldemMainView"))
        .ref("Balance", &V::Balance, ui::Need::Required)
        .ref("chipView", &V::chipView, ui::Need::Required);
}

void InstallTexasDesktop(common::ClientSetup& setup) {
    RegisterTexasDesktopClasses(setup.classes());
    setup.bind(TexasPoint::PhoneScreens, "games/texas/layouts/desktop",
               [](common::ModuleContext& context) {
                   context.mediationBinder()
                       .bind<DefaultTexasHoldemMainView, DefaultTexasHoldemMainMediator>();
               });
}

}  // namespace quorva::games::texas
