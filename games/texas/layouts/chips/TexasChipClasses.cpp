/*
 * Makes the two chip views known to the class registry, so table templates can create them by
 * name, and pairs the desktop view with its mediator. Registration happens at once during setup,
 * while the mediator binding is made later, for each context the callback is run with.
 */
#include "games/texas/layouts/chips/TexasChipClasses.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common/behaviours/AnchorsToCorners.h"
#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "common/format/PictureHelperClasses.h"
#include "games/texas/TexasHoldemContext.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemChipMediator.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemChipView.h"
#include "games/texas/layouts/modern/TexasHoldemChipView.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::texas {
namespace {

using ui::Need;

// Both views take the same fields under the same names, so one template can serve either. Each
// field is marked required.
template <class V>
void addChipView(ui::ClassRegistry& r, const std::string& name) {
    r.add<V>(name)
        .template ref<engine::GameObject>("Pool", &V::Pool, Need::Required)
        .template ref<engine::GameObject>("ChipInUse", &V::ChipInUse, Need::Required)
        .template ref<ui::Image>("ChipPrefab", &V::ChipPrefab, Need::Required)
        .template refs<engine::GameObject>("PlayerObjs", &V::PlayerObjs, Need::Required)
        .template refs<TexasChipPotVO>("CenterChipPots", &V::CenterChipPots, Need::Required)
        .template refs<TexasChipPotVO>("PlayerChipPots", &V::PlayerChipPots, Need::Required)
        .custom("ChipSprites", false, Need::Required,
                [](V& view, const nlohmann::json& j, ui::BindContext& ctx) {
                    // Pictures are bound by a helper of their own, since Init later reads the chip
                    // value from each picture's name.
                    return common::BindNamedPictures(view.ChipSprites, j, ctx);
                });
}

}  // namespace

void RegisterTexasChipClasses(ui::ClassRegistry& registry) {
    // The first view's name stands for the whole set, so a second call adds nothing.
    if (registry.find("DefaultTexasHoldemChipView") != nullptr) {
        return;
    }
    // Checked on its own, as another module may have registered this shared class already.
    if (registry.find("AnchorsToCorners") == nullptr) {
        registry.add<common::AnchorsToCorners>("AnchorsToCorners");
    }
    addChipView<DefaultTexasHoldemChipView>(registry, "DefaultTexasHoldemChipView");
    addChipView<TexasHoldemChipView>(registry, "TexasHoldemChipView");
}

void InstallTexasChipViews(common::ClientSetup& setup) {
    RegisterTexasChipClasses(setup.classes());
    setup.bind(TexasPoint::PhoneScreens, "games/texas/layouts/chips",
               [](common::ModuleContext& context) {
                   context.mediationBinder()
                       .bind<DefaultTexasHoldemChipView, DefaultTexasHoldemChipMediator>();
               });
}

}  // namespace quorva::games::texas
