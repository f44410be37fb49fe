/*
 * Tells the class registry the name of each screen class of the phone table and which template
 * field fills which member. RegisterTienLenViewClasses is the entry point and runs three helpers:
 * the small parts, the seat and the table itself. Each entry pairs a field name with a member
 * pointer. The compiler checks the pointer but not the string, so a changed string has to be
 * changed in the templates too.
 */
#include "games/tienlen/views/mobile/TienLenViewClasses.h"

#include "games/tienlen/views/mobile/TienLenEffectHandlerMobileView.h"
#include "games/tienlen/views/mobile/TienLenMobileView.h"
#include "games/tienlen/views/mobile/TienLenShowInfoHoverTriggerMobile.h"
#include "games/tienlen/views/mobile/ToggleButton.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::tienlen {
namespace {

using ui::Need;

void registerParts(ui::ClassRegistry& r) {
    // The seat view writes only the two texts, so a template without the button loses nothing the
    // seat needs.
    r.add<ChipInfo>("ChipInfo")
        .ref("Holding", &ChipInfo::Holding, Need::Required)
        .ref("TxtWinAmount", &ChipInfo::TxtWinAmount, Need::Required)
        .ref("holdingInfoButton", &ChipInfo::holdingInfoButton, Need::Optional);
    r.add<MoneyStreamingInfo>("MoneyStreamingInfo")
        .ref("amount", &MoneyStreamingInfo::amount, Need::Required);
    r.add<TienLenShowInfoMobile>("TienLenShowInfoMobile")
        .ref("TextInfo", &TienLenShowInfoMobile::TextInfo, Need::Required);
    r.add<TienLenShowInfoHoverTriggerMobile>("TienLenShowInfoHoverTriggerMobile")
        .ref("ShowInfo", &TienLenShowInfoHoverTriggerMobile::ShowInfo, Need::Required);
    r.add<TienLenEffectHandlerMobileView>("TienLenEffectHandlerMobileView")
        .ref("Effect", &TienLenEffectHandlerMobileView::Effect, Need::Required);
    // These are plain strings and not references to objects; the initialisers in ToggleButton
    // supply the texts when a template gives none.
    r.add<ToggleButton>("ToggleButton")
        .value("OnText", &ToggleButton::OnText)
        .value("OffText", &ToggleButton::OffText);
    r.add<TienLenPrefab>("TienLenPrefab")
        .ref("cardPrefabs1", &TienLenPrefab::cardPrefabs1, Need::Required)
        .ref("cardPrefabs2", &TienLenPrefab::cardPrefabs2, Need::Required)
        .ref("moneyStreamingPrefab", &TienLenPrefab::moneyStreamingPrefab, Need::Required);
}

void registerSeat(ui::ClassRegistry& r) {
    using S = TienLenSlotMobileView;
    // AvatarDisplay, GiftVO, Info and SitImage may be absent from a template, and the seat's code
    // tests each of them before use. Keep such a test when making another field Optional. The
    // field "ChipInfo" fills the member ChipInfoBox, the one place here where the two names
    // differ.
    r.add<S>("TienLenSlotMobileView")
        .ref("CardHolder", &S::CardHolder, Need::Required)
        .ref("CardStack", &S::CardStack, Need::Required)
        .ref("Position", &S::Position, Need::Required)
        .ref("SkipText", &S::SkipText, Need::Required)
        .ref("HoldInfo", &S::HoldInfo, Need::Required)
        .ref("ChipInfo", &S::ChipInfoBox, Need::Required)
        .ref("ObjChipInfo", &S::ObjChipInfo, Need::Required)
        .ref("AvatarZone", &S::AvatarZone, Need::Required)
        .ref("AvatarDisplay", &S::AvatarDisplay, Need::Optional)
        .ref("PlayerAvatar", &S::PlayerAvatar, Need::Required)
        .ref("BorderVO", &S::BorderVO, Need::Required)
        .ref("ObjPlayed", &S::ObjPlayed, Need::Required)
        .ref("GiftVO", &S::GiftVO, Need::Optional)
        .ref("Info", &S::Info, Need::Optional)
        .ref("NameText", &S::NameText, Need::Required)
        .ref("PlayerBalance", &S::PlayerBalance, Need::Required)
        .ref("CountDown", &S::CountDown, Need::Required)
        .ref("SitImage", &S::SitImage, Need::Optional)
        .ref("CardEffect", &S::CardEffect, Need::Required);
}

void registerTable(ui::ClassRegistry& r) {
    using V = TienLenMobileView;
    // Slots is bound with refs, the form for a list, while the other fields each take one object
    // through ref. A field marked Optional can stay empty, so code that uses it has to test it
    // first.
    r.add<V>("TienLenMobileView")
        .ref("TxtNotice", &V::TxtNotice, Need::Required)
        .ref("DealerSkeleton", &V::DealerSkeleton, Need::Optional)
        .ref("DealStartPosition", &V::DealStartPosition, Need::Required)
        .ref("ExpVO", &V::ExpVO, Need::Optional)
        .refs("Slots", &V::Slots, Need::Required)
        .ref("UnsitHolder", &V::UnsitHolder, Need::Required)
        .ref("SlotHolder", &V::SlotHolder, Need::Required)
        .ref("CardPlaceHolder", &V::CardPlaceHolder, Need::Required)
        .ref("HandCardHolder", &V::HandCardHolder, Need::Required)
        .ref("SortCardButton", &V::SortCardButton, Need::Required)
        .ref("SkipMoveButton", &V::SkipMoveButton, Need::Required)
        .ref("MoveButton", &V::MoveButton, Need::Required)
        .ref("UnSitButton", &V::UnSitButton, Need::Required)
        .ref("InformationButton", &V::InformationButton, Need::Optional)
        .ref("SoundButton", &V::SoundButton, Need::Optional)
        .ref("AddBalanceButton", &V::AddBalanceButton, Need::Required)
        .ref("DistractBalanceButton", &V::DistractBalanceButton, Need::Optional)
        .ref("BalanceText", &V::BalanceText, Need::Required)
        .ref("PotText", &V::PotText, Need::Optional)
        .ref("PlayButton", &V::PlayButton, Need::Required)
        .ref("CoverButton", &V::CoverButton, Need::Required)
        .ref("AutoSkip", &V::AutoSkip, Need::Required)
        .ref("AutoMove", &V::AutoMove, Need::Required)
        .ref("Prefabs", &V::Prefabs, Need::Required)
        .ref("EffectHandler", &V::EffectHandler, Need::Required)
        .ref("ObjYourTurn", &V::ObjYourTurn, Need::Required)
        .ref("DebugLabel", &V::DebugLabel, Need::Optional);
}

}  // namespace

void RegisterTienLenViewClasses(ui::ClassRegistry& r) {
    // The table's class stands for the whole set. It is registered last, so finding it means the
    // parts and the seat are already there, and a second call changes nothing. If its name changes
    // in registerTable, it has to change here too, or the check would no longer notice an earlier
    // call.
    if (r.find("TienLenMobileView") != nullptr) {
        return;
    }
    // Keep registerTable at the end: the check above relies on its class being the last one added.
    registerParts(r);
    registerSeat(r);
    registerTable(r);
}

}  // namespace quorva::games::tienlen
