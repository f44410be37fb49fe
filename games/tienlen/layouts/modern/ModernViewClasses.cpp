/*
 * Tells the class registry about the modern table's view classes and the template fields behind
 * their members, in the order parts, seat, table.
 */
#include "games/tienlen/layouts/modern/ModernViewClasses.h"

#include "games/tienlen/layouts/TableClasses.h"
#include "games/tienlen/layouts/modern/TienLenView.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::tienlen {
namespace {

using ui::Need;

void registerParts(ui::ClassRegistry& r) {
    r.add<TienLenShowInfo>("TienLenShowInfo")
        .ref("TextInfo", &TienLenShowInfo::TextInfo, Need::Required);
    TableClasses::HoverTrigger<TienLenShowInfoHoverTrigger>(r, "TienLenShowInfoHoverTrigger");
    r.add<TienLenEffectHandler>("TienLenEffectHandler")
        .ref("Effect", &TienLenEffectHandler::Effect, Need::Required);
}

// CardHolder can be optional because TienLenView falls back to SlotHolder when a seat has none.
void registerSeat(ui::ClassRegistry& r) {
    using S = TienLenSlotView;
    TableClasses::Seat<S>(r, "TienLenSlotView")
        .ref("Effect", &S::Effect, Need::Required)
        .ref("CardHolder", &S::CardHolder, Need::Optional);
}

void registerTable(ui::ClassRegistry& r) {
    TableClasses::Table<TienLenView>(r, "TienLenView")
        .ref("UnsitHolder", &TienLenView::UnsitHolder, Need::Optional);
}

}  // namespace

// The table is registered last, so finding its name means the earlier steps have run, and a
// repeated call adds nothing.
void RegisterModernViewClasses(ui::ClassRegistry& r) {
    if (r.find("TienLenView") != nullptr) {
        return;
    }
    registerParts(r);
    registerSeat(r);
    registerTable(r);
}

}  // namespace quorva::games::tienlen
