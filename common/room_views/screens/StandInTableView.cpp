/*
 * Fills the table screen's texts and turns a press on the Buy-in button into BUYIN_CLICK on the
 * view's own dispatcher. Init attaches the handler; Show can run again whenever the figures
 * change.
 */
#include "common/room_views/screens/StandInTableView.h"

#include "common/format/MoneyHelper.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::common {

void StandInTableView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

// The handler is added, not replaced, so a second Init would raise BUYIN_CLICK twice for one
// press.
void StandInTableView::Init() {
    if (auto* b = BtnBuyIn.get()) {
        b->onClick.add([this] { viewDispatcher().dispatch(BUYIN_CLICK); });
    }
}

void StandInTableView::Show(const std::string& roomName, std::int64_t bank, std::int64_t credit) {
    if (auto* t = RoomNameText.get()) {
        t->setText(ui::escapeRichText(roomName));
    }
    if (auto* t = BankText.get()) {
        t->setText("Bank: " + MoneyHelper::ConvertMoneyWithComma(bank));
    }
    if (auto* t = CreditText.get()) {
        t->setText("At the table: " + MoneyHelper::ConvertMoneyWithComma(credit));
    }
}

}  // namespace quorva::common
