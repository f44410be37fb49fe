/*
 * Makes the desktop dice table buildable from templates and ties its views to their mediators.
 * InstallDiceDesktop registers the view classes, mapping template field names to C++ members, and
 * then adds a step on the screens point that binds views to mediators in a room's context. The
 * registering functions share nothing but the registry passed to them.
 */
#include "games/dice/layouts/desktop/DiceDesktopInstall.h"

#include <nlohmann/json.hpp>

#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "games/dice/DiceContext.h"
#include "games/dice/layouts/desktop/DiceDealerMediator.h"
#include "games/dice/layouts/desktop/DiceGameMediator.h"
#include "games/dice/layouts/desktop/DiceHistoryMediator.h"
#include "games/dice/layouts/desktop/DiceItemManagerMediator.h"
#include "games/dice/layouts/desktop/DiceItemMediator.h"
#include "games/dice/layouts/desktop/DiceMessageBoardMediator.h"
#include "games/dice/layouts/desktop/DiceRollMediator.h"
#include "games/dice/layouts/desktop/DiceWinMediator.h"
#include "games/dice/layouts/desktop/MessageCellView.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::dice {
namespace {

using ui::Need;

// Each string is the name a template uses and each pointer the member it fills, so a member can be
// renamed freely while a changed string needs the templates changed with it. The test toggle is
// the one field here that a template may leave out.
void registerTable(ui::ClassRegistry& r) {
    using V = DiceGameView;
    r.add<V>("DiceGameView")
        .ref("dealButton", &V::dealButton, Need::Required)
        .ref("buyinButton", &V::buyinButton, Need::Required)
        .ref("moveButton", &V::moveButton, Need::Required)
        .ref("betButton", &V::betButton, Need::Required)
        .ref("betPercent10Button", &V::betPercent10Button, Need::Required)
        .ref("betPercent20Button", &V::betPercent20Button, Need::Required)
        .ref("betPercent30Button", &V::betPercent30Button, Need::Required)
        .ref("testToggle", &V::testToggle, Need::Optional)
        .ref("DiceUserCreditText", &V::DiceUserCreditText, Need::Required)
        .ref("CenterMessageText", &V::CenterMessageText, Need::Required)
        .ref("TotalMoveText", &V::TotalMoveText, Need::Required)
        .ref("TotalBetText", &V::TotalBetText, Need::Required);
}

// Registers a single box and the manager that refers to eight of them. A box must state its
// DiceCode but may lack BoderDice; the manager needs all eight boxes.
void registerBoxes(ui::ClassRegistry& r) {
    using B = DiceItemView;
    r.add<B>("DiceItemView")
        .value("DiceCode", &B::DiceCode, Need::Required)
        .ref("BoderDice", &B::BoderDice, Need::Optional);
    using M = DiceItemManagerView;
    r.add<M>("DiceItemManagerView")
        .ref("DiceItem1", &M::DiceItem1, Need::Required)
        .ref("DiceItem2", &M::DiceItem2, Need::Required)
        .ref("DiceItem3", &M::DiceItem3, Need::Required)
        .ref("DiceItem4", &M::DiceItem4, Need::Required)
        .ref("DiceItem5", &M::DiceItem5, Need::Required)
        .ref("DiceItem6", &M::DiceItem6, Need::Required)
        .ref("DiceItem7", &M::DiceItem7, Need::Required)
        .ref("DiceItem8", &M::DiceItem8, Need::Required);
}

void registerPanels(ui::ClassRegistry& r) {
    using D = DiceDealerView;
    r.add<D>("DiceDealerView")
        .custom("DealerType", true, Need::Required,
                [](D& d, const nlohmann::json& j, ui::BindContext&) {
                    // The type may be given as a name or as the enum's number, so "Server" and 1
                    // choose the same panel. A null keeps the member's default, Player. Anything
                    // else is refused: a 2 returns "Player or Server is expected, not 2".
                    if (j == "Player" || j == 0) {
                        d.dealerType = DealerType::Player;
                    } else if (j == "Server" || j == 1) {
                        d.dealerType = DealerType::Server;
                    } else if (!j.is_null()) {
                        return "Player or Server is expected, not " + j.dump();
                    }
                    return std::string();
                })
        .ref("DealerNameText", &D::DealerNameText, Need::Required)
        .ref("DealerCreditText", &D::DealerCreditText, Need::Required);
    using H = DiceHistoryView;
    r.add<H>("DiceHistoryView")
        .ref("myScroller", &H::myScroller, Need::Required)
        .ref("DiceHistoryCellViewPrefab", &H::DiceHistoryCellViewPrefab, Need::Required);
    using C = HistoryCellView;
    r.add<C>("HistoryCellView")
        .ref("DiceIcon1", &C::DiceIcon1, Need::Required)
        .ref("DiceIcon2", &C::DiceIcon2, Need::Required)
        .ref("DiceIcon3", &C::DiceIcon3, Need::Required);
    using B = DiceMessageBoardView;
    r.add<B>("DiceMessageBoardView")
        .ref("myScroller", &B::myScroller, Need::Required)
        .ref("MessageCellViewPrefab", &B::MessageCellViewPrefab, Need::Required);
    r.add<MessageCellView>("MessageCellView")
        .ref("message", &MessageCellView::message, Need::Required);
    using R = DiceRollView;
    r.add<R>("DiceRollView")
        .ref("DiceRoll1", &R::DiceRoll1, Need::Required)
        .ref("DiceRoll2", &R::DiceRoll2, Need::Required)
        .ref("DiceRoll3", &R::DiceRoll3, Need::Required);
    // No fields are bound for the win view; it is registered by name alone so that a template can
    // still name it.
    r.add<DiceWinView>("DiceWinView");
}

}  // namespace

void RegisterDiceDesktopClasses(ui::ClassRegistry& registry) {
    // The table view is the first class added, so finding it means an earlier call has been here,
    // and the names are not added twice. A class added under one of these names elsewhere would
    // not be noticed by this test.
    if (registry.find("DiceGameView") != nullptr) {
        return;
    }
    registerTable(registry);
    registerBoxes(registry);
    registerPanels(registry);
}

void InstallDiceDesktop(common::ClientSetup& setup) {
    RegisterDiceDesktopClasses(setup.classes());
    setup.bind(DicePoint::Screens, "games/dice/layouts/desktop",
               [](common::ModuleContext& context) {
                   auto& m = context.mediationBinder();
                   // The pairs go into the binder of the context handed in, so they belong to that
                   // context alone. HistoryCellView and MessageCellView are registered as classes
                   // above but get no mediator here.
                   m.bind<DiceGameView, DiceGameMediator>();
                   m.bind<DiceItemManagerView, DiceItemManagerMediator>();
                   m.bind<DiceItemView, DiceItemMediator>();
                   m.bind<DiceDealerView, DiceDealerMediator>();
                   m.bind<DiceHistoryView, DiceHistoryMediator>();
                   m.bind<DiceMessageBoardView, DiceMessageBoardMediator>();
                   m.bind<DiceRollView, DiceRollMediator>();
                   m.bind<DiceWinView, DiceWinMediator>();
               });
}

}  // namespace quorva::games::dice
