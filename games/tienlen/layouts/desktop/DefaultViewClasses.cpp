/*
 * Tells the class registry which desktop view classes exist and which template fields fill their
 * members. RegisterDefaultViewClasses runs three steps in turn: the small parts, the seat and the
 * table. The table comes last, and its name also serves as the mark that the registry has been
 * filled.
 */
#include "games/tienlen/layouts/desktop/DefaultViewClasses.h"

#include "games/tienlen/layouts/TableClasses.h"
#include "games/tienlen/layouts/desktop/DefaultMoneyStreamingInfo.h"
#include "games/tienlen/layouts/desktop/DefaultTienLenView.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::tienlen {
namespace {

using ui::Need;

// The strings are lookup names, so their spelling, "DefaultCardTransfrom" included, has to agree
// with whatever refers to them.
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
    TableClasses::HoverTrigger<DefaultTienLenShowInfoHoverTrigger>(
        r, "DefaultTienLenShowInfoHoverTrigger");
    r.add<DefaultTienLenEffectHandler>("DefaultTienLenEffectHandler")
        .ref("Effect", &DefaultTienLenEffectHandler::Effect, Need::Required);
}

void registerSeat(ui::ClassRegistry& r) {
    using S = DefaultTienLenSlotView;
    TableClasses::Seat<S>(r, "DefaultTienLenSlotView")
        .ref("CardHandler", &S::CardHandler, Need::Required);
}

void registerTable(ui::ClassRegistry& r) {
    TableClasses::Table<DefaultTienLenView>(r, "DefaultTienLenView");
}

}  // namespace

// A second call on the same registry finds the table's name and adds nothing. The name tested here
// must stay the one registerTable uses.
void RegisterDefaultViewClasses(ui::ClassRegistry& r) {
    if (r.find("DefaultTienLenView") != nullptr) {
        return;
    }
    registerParts(r);
    registerSeat(r);
    registerTable(r);
}

}  // namespace quorva::games::tienlen
