/*
 * Shows the terms screen until Continue is pressed once, and remembers that in the device
 * settings. Clicks leave as events for the mediator, which must hand over the settings and listen
 * before it calls init.
 */
#include "lobby/flow/ConnectStateView.h"

#include "lobby/flow/FlowScreens.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {

void ConnectStateView::init() {
    // Only the key's presence counts; its value is not read. Without settings the screen is shown.
    if (settings && settings->contains(kTermKey)) {
        gameObject().setActive(false);
        OnContinueClick();
        return;
    }
    gameObject().setActive(true);
    if (auto* b = ConnectButton.get()) {
        b->onClick.add([this] { OnContinueClick(); });
    }
    if (auto* b = TermButton.get()) {
        b->onClick.add([this] { OnTermClick(); });
    }
}

void ConnectStateView::OnContinueClick() {
    if (settings) {
        settings->set(kTermKey, "1");
        // A failed save is only logged; the player continues either way.
        if (!settings->save()) {
            log::warning("ConnectStateView:: the terms setting is kept for the next save");
        }
    }
    viewDispatcher().dispatch(CLICK_CONTINUE_EVENT);
}

void ConnectStateView::OnTermClick() {
    viewDispatcher().dispatch(CLICK_TERM_EVENT);
}

void ConnectStateView::ShowTermsAddress(const std::string& url) {
    if (auto* t = Note.get()) {
        // Escaped, so that the address appears exactly as configured.
        t->setText(ui::escapeRichText("No browser could open the terms of use: read them at " +
                                      url + ". By continuing you accept them."));
    }
}

}  // namespace quorva::lobby
