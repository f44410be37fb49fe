#include "games/tienlen/layouts/desktop/DefaultViewClasses.h"

#include "games/tienlen/layouts/desktop/DefaultMoneyStreamingInfo.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenView.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::tienlen {
namespace {

using ui::Need;

void registerParts(ui::ClassRegistry& r) {
    r.add<DefaultCardTransfrom>("DefaultCardTransfrom")
        .ref("DealStartPosition", &DefaultCardTransfrom::DealStartPosition, Need::Required)
        .ref("StartCardPosition", &DefaultCardTransfrom::StartCardPosition, Need::Required);
    r.add<DefaultChipInfo>("DefaultChipInfo")
        .ref("Holding", &DefaultChipInfo::Holding, Need::Required)
        .ref("holdingInfoButton", &DefaultChipInfo::holdingInfoButton, Need::Optional);
    r.add<DefaultMoneyStreamingInfo>("DefaultMoneyStreamingInfo")
        .ref("amount", &DefaultMoneyStreamingInfo::amount, Need::Required);
    r.add<DefaultTienLenShowInfo>("DefaultTienLenShowInfo")
        .ref("TextInfo", &DefaultTienLenShowInfo::TextInfo, Need::Required);
    r.add<DefaultTienLenShowInfoHoverTrigger>("DefaultTienLenShowInfoHoverTrigger")
        .ref("ShowInfo", &DefaultTienLenShowInfoHoverTrigger::ShowInfo, Need::Required);
    r.add<DefaultTienLenEffectHandler>("DefaultTienLenEffectHandler")
        .ref("Effect", &DefaultTienLenEffectHandler::Effect, Need::Required);
}

void registerSeat(ui::ClassRegistry& r) {
    using S = DefaultTienLenSlotView;
    r.add<S>("DefaultTienLenSlotView")
        .ref("PlayerName", &S::PlayerName, Need::Required)
        .ref("PlayerBalance", &S::PlayerBalance, Need::Optional)
        .ref("PlayerAvatar", &S::PlayerAvatar, Need::Optional)
        .ref("ChipInfo", &S::ChipInfo, Need::Optional)
        .ref("PositionEffect", &S::PositionEffect, Need::Optional)
        .ref("WaitingBorder", &S::WaitingBorder, Need::Optional)
        .ref("PleaseSit", &S::PleaseSit, Need::Optional)
        .ref("CardHandler", &S::CardHandler, Need::Required)
        .ref("HoldInfo", &S::HoldInfo, Need::Optional);
}

void registerTable(ui::ClassRegistry& r) {
    using V = DefaultTienLenView;
    r.add<V>("DefaultTienLenView")
        .ref("Prefabs", &V::Prefabs, Need::Required)
        .ref("SlotHolder", &V::SlotHolder, Need::Required)
        .ref("CardPlaceHolder", &V::CardPlaceHolder, Need::Required)
        .refs("Slots", &V::Slots, Need::Required)
        .ref("EffectHandler", &V::EffectHandler, Need::Required);
}

}  // namespace

void RegisterDefaultViewClasses(ui::ClassRegistry& r) {
    if (r.find("DefaultTienLenView") != nullptr) {
        return;
    }
    registerParts(r);
    registerSeat(r);
    registerTable(r);
}

}  // namespace quorva::games::tienlen
