/*
 * Maps the names used in templates to the Texas table's component classes and ties two of its
 * views to mediators. Each add call names a class, and the chained calls pair an outlet name with
 * the member it fills: ref for one object, refs for a vector, sprite for a picture, value for a
 * plain field. InstallTexasViews is the entry for client setup; it calls RegisterTexasViewClasses,
 * which runs the common registrations, the helpers here and then the extras, all on the same
 * registry.
 */
#include "games/texas/views/mobile/TexasViewClasses.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/behaviours/BehaviourClasses.h"
#include "common/behaviours/ScoreManager.h"
#include "common/context/ClientSetup.h"
#include "common/context/ModuleContext.h"
#include "common/format/PictureHelperClasses.h"
#include "games/texas/TexasHoldemContext.h"
#include "games/texas/views/extras/TexasExtrasClasses.h"
#include "games/texas/views/mobile/MobileTexasMainMediator.h"
#include "games/texas/views/mobile/MobileTexasMainView.h"
#include "games/texas/views/mobile/MobileTexasPlayerView.h"
#include "games/texas/views/mobile/MobileTexasPotMediator.h"
#include "games/texas/views/objects/BlinkLightVO.h"
#include "games/texas/views/objects/CenterPotOnPointer.h"
#include "games/texas/views/objects/FreezeCountdown.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::texas {
namespace {

using ui::Fallback;
using ui::Need;

// The strings are matched at run time, not by the compiler: a member can be renamed freely, but a
// changed string no longer meets templates that use the old one.
void registerObjects(ui::ClassRegistry& r) {
    // Card::onCreate makes the same choice, taking the image on its own object when CardImage is
    // unset.
    r.add<Card>("Card").ref("CardImage", &Card::CardImage, Need::Optional, Fallback::self());
    using CP = TexasChipPotVO;
    // Both fallbacks agree with TexasChipPotVO::onCreate, which looks for a text below the pot and
    // a child called ChipPos; change them together so that a pot finds the same parts either way.
    r.add<CP>("TexasChipPotVO")
        .ref("TxtValue", &CP::TxtValue, Need::Optional, Fallback::inChildren())
        .ref("ChipPos", &CP::ChipPos, Need::Optional, Fallback::child("ChipPos"));
    r.add<BlinkLightVO>("BlinkLightVO");
    using FC = FreezeCountdown;
    // All four outlets are optional, so a template may lay out just some parts of the decoration.
    r.add<FC>("FreezeCountdown")
        .ref("snowEffect", &FC::snowEffect, Need::Optional)
        .refs("canvas", &FC::canvas, Need::Optional)
        .refs("freezeFooter", &FC::freezeFooter, Need::Optional)
        .ref("countDownText", &FC::countDownText, Need::Optional);
    using CV = TexasCenterPotVO;
    // SetData writes the amount, hence Required; no method of the class touches the caption, which
    // may be absent.
    r.add<CV>("TexasCenterPotVO")
        .ref("TxtPotName", &CV::TxtPotName, Need::Optional)
        .ref("TxtPotValue", &CV::TxtPotValue, Need::Required);
    using PO = CenterPotOnPointer;
    // Both outlets are Required, yet the pointer handlers still test each reference and skip an
    // empty one.
    r.add<PO>("CenterPotOnPointer")
        .ref("ArrowObj", &PO::ArrowObj, Need::Required)
        .refs("CenterPots", &PO::CenterPots, Need::Required);
}

// MiniCard and BigCard are lists whose length comes from the template, so code that indexes them
// has to check the size first, as SeatCards::Deal does.
void registerSeat(ui::ClassRegistry& r) {
    using V = MobileTexasPlayerView;
    // The avatar border, the gift object and the chip pot are Optional: code using them must
    // accept an empty reference.
    r.add<V>("MobileTexasPlayerView")
        .ref("AvatarHolder", &V::AvatarHolder, Need::Required)
        .ref("AvatarImage", &V::AvatarImage, Need::Required)
        .ref("AvatarBorder", &V::AvatarBorder, Need::Optional)
        .ref("BlurObj", &V::BlurObj, Need::Required)
        .ref("PlayerInfoObj", &V::PlayerInfoObj, Need::Required)
        .ref("TxtName", &V::TxtName, Need::Required)
        .ref("TxtMoney", &V::TxtMoney, Need::Required)
        .ref("ImgPlayerAction", &V::ImgPlayerAction, Need::Required)
        .ref("TxtPlayerAction", &V::TxtPlayerAction, Need::Required)
        .ref("GiftEffecObj", &V::GiftEffecObj, Need::Optional)
        .ref("WinObj", &V::WinObj, Need::Required)
        .ref("WinValueObj", &V::WinValueObj, Need::Required)
        .ref("TxtWinValue", &V::TxtWinValue, Need::Required)
        .refs("MiniCard", &V::MiniCard, Need::Required)
        .refs("BigCard", &V::BigCard, Need::Required)
        .ref("BtnAvatar", &V::BtnAvatar, Need::Required)
        .ref("BtnSmallCard", &V::BtnSmallCard, Need::Required)
        .ref("BtnBigCard", &V::BtnBigCard, Need::Required)
        .ref("SitObject", &V::SitObject, Need::Required)
        .ref("TimeCountdown", &V::TimeCountdown, Need::Required)
        .ref("RoleImage", &V::RoleImage, Need::Required)
        .ref("PlayerChipPot", &V::PlayerChipPot, Need::Optional)
        .sprite("ActionBlue", &V::ActionBlue, Need::Required)
        .sprite("ActionGreen", &V::ActionGreen, Need::Required)
        .sprite("ActionYellow", &V::ActionYellow, Need::Required)
        .sprite("ActionOrange", &V::ActionOrange, Need::Required);
}

// Everything registered for the chip view is Required, so its template must fill all eight
// outlets.
void registerChips(ui::ClassRegistry& r) {
    using V = MobileTexasChipView;
    // The spelling TxtToTalPotValue is part of the outlet name and must be kept in templates as it
    // stands.
    r.add<V>("MobileTexasChipView")
        .ref("Pool", &V::Pool, Need::Required)
        .ref("ChipInUse", &V::ChipInUse, Need::Required)
        .ref("ChipPrefab", &V::ChipPrefab, Need::Required)
        .ref("TotalPotObject", &V::TotalPotObject, Need::Required)
        .ref("TxtToTalPotValue", &V::TxtToTalPotValue, Need::Required)
        .refs("PlayerObjs", &V::PlayerObjs, Need::Required)
        .refs("CenterChipPots", &V::CenterChipPots, Need::Required)
        .refs("PlayerChipPots", &V::PlayerChipPots, Need::Required);
}

void registerTable(ui::ClassRegistry& r) {
    // ScoreManager belongs to the common code and its name may already be taken, so it is added
    // only when the lookup finds nothing. The check relies on the common registrations having run
    // first; otherwise an entry of theirs would be missed.
    if (r.find("ScoreManager") == nullptr) {
        r.add<common::ScoreManager>("ScoreManager")
            .value("duration", &common::ScoreManager::duration)
            .ref("txt", &common::ScoreManager::txt, Need::Optional, Fallback::self());
    }
    using V = MobileTexasMainView;
    // Four outlets may be left out: ExpVO, BtnClose, TxtRoomInfo and DealerSkeleton. The rest, the
    // three role pictures included, must be in the template.
    r.add<V>("MobileTexasMainView")
        .ref("TxtGameState", &V::TxtGameState, Need::Required)
        .ref("TxtNote", &V::TxtNote, Need::Required)
        .ref("ChipView", &V::ChipView, Need::Required)
        .ref("coverAll", &V::coverAll, Need::Required)
        .ref("ExpVO", &V::ExpVO, Need::Optional)
        .ref("AnchorStartDealCardObj", &V::AnchorStartDealCardObj, Need::Required)
        .refs("HighLightCard", &V::HighLightCard, Need::Required)
        .ref("ImgRankCard", &V::ImgRankCard, Need::Required)
        .ref("BtnStartGame", &V::BtnStartGame, Need::Required)
        .ref("BtnStandUp", &V::BtnStandUp, Need::Required)
        .ref("Balance", &V::Balance, Need::Required)
        .ref("TxtMoneyOnTable", &V::TxtMoneyOnTable, Need::Required)
        .ref("BtnPlus", &V::BtnPlus, Need::Required)
        .ref("RaiseSlider", &V::RaiseSlider, Need::Required)
        .ref("TxtCurrentValue", &V::TxtCurrentValue, Need::Required)
        .ref("BtnMin", &V::BtnMin, Need::Required)
        .ref("Btn12", &V::Btn12, Need::Required)
        .ref("Btn34", &V::Btn34, Need::Required)
        .ref("BtnPot", &V::BtnPot, Need::Required)
        .ref("BtnMax", &V::BtnMax, Need::Required)
        .ref("GroupBtnAction", &V::GroupBtnAction, Need::Required)
        .ref("BtnFold", &V::BtnFold, Need::Required)
        .ref("BtnCheck", &V::BtnCheck, Need::Required)
        .ref("BtnRaise", &V::BtnRaise, Need::Required)
        .ref("CoverBtnAction", &V::CoverBtnAction, Need::Required)
        .ref("GroupBtnAuto", &V::GroupBtnAuto, Need::Required)
        .ref("BtnCheckFold", &V::BtnCheckFold, Need::Required)
        .ref("BtnCallAny", &V::BtnCallAny, Need::Required)
        .ref("CoverBottom", &V::CoverBottom, Need::Required)
        .ref("BtnClose", &V::BtnClose, Need::Optional)
        .ref("TxtRoomInfo", &V::TxtRoomInfo, Need::Optional)
        .ref("DealerSkeleton", &V::DealerSkeleton, Need::Optional)
        .refs("ListPlayerObj", &V::ListPlayerObj, Need::Required)
        .refs("CenterCards", &V::CenterCards, Need::Required)
        .sprite("RoleDealer", &V::RoleDealer, Need::Required)
        .sprite("RoleBigBlind", &V::RoleBigBlind, Need::Required)
        .sprite("RoleSmallBlind", &V::RoleSmallBlind, Need::Required);
}

}  // namespace

void RegisterTexasViewClasses(ui::ClassRegistry& registry) {
    // One class stands for the whole set: registerSeat adds MobileTexasPlayerView, so finding it
    // means an earlier call has been here. If that name changes in registerSeat, change it here as
    // well, or a second call would add everything again.
    if (registry.find("MobileTexasPlayerView") != nullptr) {
        return;
    }
    common::RegisterPictureHelperClasses(registry);
    common::RegisterBehaviourClasses(registry);
    registerObjects(registry);
    registerSeat(registry);
    registerChips(registry);
    registerTable(registry);
    RegisterTexasExtrasClasses(registry);
}

// The classes are registered at once, but the bindings sit in a callback because the mediation
// binder is reached through a ModuleContext, which setup passes in.
void InstallTexasViews(common::ClientSetup& setup) {
    RegisterTexasViewClasses(setup.classes());
    setup.bind(TexasPoint::PhoneScreens, "games/texas/views", [](common::ModuleContext& context) {
        context.mediationBinder().bind<MobileTexasChipView, MobileTexasPotMediator>();
        context.mediationBinder().bind<MobileTexasMainView, MobileTexasMainMediator>();
    });
}

}  // namespace quorva::games::texas
