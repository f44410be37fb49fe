/*
 * Draws a dealer panel from the record its mediator sets. init prepares the text fields and draws
 * once; later draws come from updateText, which copes with a missing record.
 */
#include "games/dice/layouts/desktop/DiceDealerView.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::games::dice {

std::string_view DealerTypeName(DealerType type) {
    return type == DealerType::Server ? "Server" : "Player";
}

void DiceDealerView::init() {
    log::info("DiceDealerView init");
    for (auto* t : {DealerNameText.get(), DealerCreditText.get()}) {
        if (t != nullptr) {
            t->setRichText(false);
        }
    }
    updateText();
}

void DiceDealerView::updateText() {
    const std::string name = dealerItem ? dealerItem->UserName.value_or("") : std::string();
    const std::int64_t credit = dealerItem ? dealerItem->Credit : 0;
    const std::int64_t total = dealerItem ? dealerItem->TotalBetAmount : 0;
    log::info("DiceDealerView updateText:: " + name + " " + std::to_string(credit));
    if (auto* t = DealerNameText.get()) {
        // A dealer named Ann with a credit of 500 reads "Ann $500".
        t->setText(name + " $" + std::to_string(credit));
        log::info("DiceDealerViewtext updateText:: " + t->text());
    }
    // This field shows the total bet, not the credit, which already stands beside the name.
    if (auto* t = DealerCreditText.get()) {
        t->setText("$" + std::to_string(total));
    }
}

}  // namespace quorva::games::dice
