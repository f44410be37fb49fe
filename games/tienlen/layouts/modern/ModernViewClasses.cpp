#include "games/tienlen/layouts/modern/ModernViewClasses.h"

#include "games/tienlen/layouts/modern/TienLenView.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::tienlen {
namespace {

using ui::Need;

void registerParts(ui::ClassRegistry& r) {
    r.add<TienLenShowInfo>("TienLenShowInfo")
        .ref("TextInfo", &TienLenShowInfo::TextInfo, Need::Required);
    r.add<TienLenShowInfoHoverTrigger>("TienLenShowInfoHoverTrigger")
        .ref("ShowInfo", &TienLenShowInfoHoverTrigger::ShowInfo, Need::Required);
    r.add<TienLenEffectHandler>("TienLenEffectHandler")
        .ref("Effect", &TienLenEffectHandler::Effect, Need::Required);
}

void registerSeat(ui::ClassRegistry& r) {
    using S = TienLenSlotView;
    r.add<S>("TienLenSlotView")
        .ref("PlayerName", &S::PlayerName, Need::Required)
        .ref("PlayerBalance", &S::PlayerBalance, Need::Optional)
        .ref("PlayerAvatar", &S::PlayerAvatar, Need::Optional)
        .ref("ChipInfo", &S::ChipInfo, Need::Optional)
        .ref("PositionEffect", &S::PositionEffect, Need::Optional)
        .ref("WaitingBorder", &S::WaitingBorder, Need::Optional)
        .ref("Effect", &S::Effect, Need::Required)
        .ref("PleaseSit", &S::PleaseSit, Need::Optional)
        .ref("HoldInfo", &S::HoldInfo, Need::Optional)
        .ref("CardHolder", &S::CardHolder, Need::Optional);
}

void registerTable(ui::ClassRegistry& r) {
    using V = TienLenView;
    r.add<V>("TienLenView")
        .ref("Prefabs", &V::Prefabs, Need::Required)
        .ref("SlotHolder", &V::SlotHolder, Need::Required)
        .ref("CardPlaceHolder", &V::CardPlaceHolder, Need::Required)
        .refs("Slots", &V::Slots, Need::Required)
        .ref("EffectHandler", &V::EffectHandler, Need::Required);
}

}  // namespace

void RegisterModernViewClasses(ui::ClassRegistry& r) {
    if (r.find("TienLenView") != nullptr) {
        return;
    }
    registerParts(r);
    registerSeat(r);
    registerTable(r);
}

}  // namespace quorva::games::tienlen
