/*
 * Starts itself from onStart, since no mediator is there to call init, and shows announcements on
 * request.
 */
#include "lobby/shell/web/TopBarView.h"

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby::web {

void TopBarView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void TopBarView::onStart() {
    // The base class has its own start step, which this override would otherwise replace.
    common::CloneableView<TopBarView>::onStart();
    init();
}

void TopBarView::init() {
    if (auto* button = AdminButton.get()) {
        button->onClick.add([] {});
    }
}

void TopBarView::ShowAnnouncement(const std::string& msg) {
    // Without a toast the announcement is dropped silently.
    if (auto* t = toast.get()) {
        t->show(ui::escapeRichText(msg));
    }
}

}  // namespace quorva::lobby::web
