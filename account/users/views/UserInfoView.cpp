/*
 * Switches the user pop-up between covered and uncovered. The cover is the only sign of state:
 * init and ShowError put it up and ShowUser takes it down, so a user that arrives after an error
 * uncovers the pop-up again.
 */
#include "account/users/views/UserInfoView.h"

#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::account {

void UserInfoView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void UserInfoView::init() {
    if (auto* b = closeButton.get()) {
        b->onClick.add([this] { close(); });
    }
    // The template may leave these buttons out, so each is tested for null before it is disabled.
    for (auto* idle : {privateButton.get(), giveButton.get(), sendGiftButton.get()}) {
        if (idle != nullptr) {
            idle->setInteractable(false);
        }
    }
    if (auto* c = cover.get()) {
        c->setActive(true);
    }
}

void UserInfoView::close() {
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

void UserInfoView::ShowUser(const protocol::UserItem& user) {
    const std::string name = user.UserName.value_or("");
    log::info("UserInfoView::ShowUser " + name);
    if (auto* t = UserNameText.get()) {
        // Only the name is escaped, so markup in it shows as plain characters; a missing name
        // leaves just " Inventory ".
        t->setText(ui::escapeRichText(name) + " Inventory ");
    }
    if (auto* c = cover.get()) {
        c->setActive(false);
    }
}

void UserInfoView::ShowError(const std::string& text) {
    if (auto* t = ErrorMessageText.get()) {
        t->setText(ui::escapeRichText(text));
    }
    if (auto* c = cover.get()) {
        c->setActive(true);
    }
}

}  // namespace quorva::account
