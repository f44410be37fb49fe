/*
 * Makes the modern dice table available to templates and to dice rooms. Three helpers describe the
 * frame, the bottom bar and the bet box to the class registry, naming each field and saying
 * whether it must be present. The install step registers these classes first, then leaves a
 * callback that pairs each view with its mediator when a module context is set up. A new view
 * needs both halves: a registration here and a binding in the callback.
 */
#include "games/dice/layouts/modern/DiceModernInstall.h"

#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "games/dice/DiceContext.h"
#include "games/dice/layouts/modern/ModernDiceGameMediator.h"
#include "games/dice/layouts/modern/ModernDiceGroupBottomMediator.h"
#include "games/dice/layouts/modern/ModernDiceItemMediator.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::dice {
namespace {

using ui::Need;

// The quoted names are separate from the C++ members, so renaming a member must leave its string
// alone. TxtRoomInfo and BtnClose may be absent because the view tests both for null before using
// them.
void registerFrame(ui::ClassRegistry& r) {
    using V = ModernDiceGameView;
    r.add<V>("ModernDiceGameView")
        .color("ColorBlue", &V::ColorBlue, Need::Required)
        .ref("BtnDeal", &V::BtnDeal, Need::Required)
        .ref("DealerImage", &V::DealerImage, Need::Required)
        .ref("DealerName", &V::DealerName, Need::Required)
        .ref("DealerDesc", &V::DealerDesc, Need::Required)
        .sprite("DefaultDealer", &V::DefaultDealer, Need::Required)
        .ref("PlayerDealerInfoBoder", &V::PlayerDealerInfoBoder, Need::Required)
        .ref("TxtPlayerDealerTotalBet", &V::TxtPlayerDealerTotalBet, Need::Required)
        .ref("TxtPlayerDealerMoney", &V::TxtPlayerDealerMoney, Need::Required)
        .ref("QuorvaDealerInfoBoder", &V::QuorvaDealerInfoBoder, Need::Required)
        .ref("TxtQRDealerBetValue", &V::TxtQRDealerBetValue, Need::Required)
        .ref("TxtLogAction", &V::TxtLogAction, Need::Required)
        .ref("TxtRoomInfo", &V::TxtRoomInfo, Need::Optional)
        .ref("BtnClose", &V::BtnClose, Need::Optional);
}

// OnBuyInClick is registered by name as a method, unlike the frame's deal and close presses, which
// ModernDiceGameView::init attaches itself.
void registerBottom(ui::ClassRegistry& r) {
    using V = ModernDiceGroupBottomView;
    r.add<V>("ModernDiceGroupBottomView")
        .color("WhiteColor", &V::WhiteColor, Need::Required)
        .color("BrownColor", &V::BrownColor, Need::Required)
        .ref("BtnPlay", &V::BtnPlay, Need::Required)
        .ref("BtnBetPercen10", &V::BtnBetPercen10, Need::Required)
        .ref("BtnBetPercen20", &V::BtnBetPercen20, Need::Required)
        .ref("BtnBetPercen30", &V::BtnBetPercen30, Need::Required)
        .ref("BtnMove", &V::BtnMove, Need::Required)
        .ref("BtnBet", &V::BtnBet, Need::Required)
        .ref("TxtbtnMove", &V::TxtbtnMove, Need::Required)
        .ref("TxtbtnBet", &V::TxtbtnBet, Need::Required)
        .ref("BtnPlus", &V::BtnPlus, Need::Required)
        .ref("TxtBalance", &V::TxtBalance, Need::Required)
        .ref("TxtBetBalance", &V::TxtBetBalance, Need::Required)
        .ref("TxtMoveBalance", &V::TxtMoveBalance, Need::Required)
        .method("OnBuyInClick", &V::OnBuyInClick);
}

// The box number and both colours are required, while the text, border and highlight may be left
// out of a template.
void registerBox(ui::ClassRegistry& r) {
    using B = ModernDiceItemView;
    r.add<B>("ModernDiceItemView")
        .value("diceCode", &B::diceCode, Need::Required)
        .ref("TxtMoneyBet", &B::TxtMoneyBet, Need::Optional)
        .ref("BoderDice", &B::BoderDice, Need::Optional)
        .ref("HighLightWin", &B::HighLightWin, Need::Optional)
        .color("ColorWhite", &B::ColorWhite, Need::Required)
        .color("ColorYellow", &B::ColorYellow, Need::Required);
}

}  // namespace

void RegisterDiceModernClasses(ui::ClassRegistry& registry) {
    // The frame's name stands for the whole set: once it is found, the bottom bar and the box are
    // skipped too. Keep the three registrations together, or a registry holding just the frame
    // would never get the others.
    if (registry.find("ModernDiceGameView") != nullptr) {
        return;
    }
    registerFrame(registry);
    registerBottom(registry);
    registerBox(registry);
}

void InstallDiceModern(common::ClientSetup& setup) {
    RegisterDiceModernClasses(setup.classes());
    // The callback captures nothing, so it keeps no reference to setup and works from the context
    // it is handed.
    setup.bind(DicePoint::Screens, "games/dice/layouts/modern", [](common::ModuleContext& context) {
        auto& m = context.mediationBinder();
        m.bind<ModernDiceGameView, ModernDiceGameMediator>();
        m.bind<ModernDiceGroupBottomView, ModernDiceGroupBottomMediator>();
        m.bind<ModernDiceItemView, ModernDiceItemMediator>();
    });
}

}  // namespace quorva::games::dice
