/*
 * Shows one user in a list row and reports a press through a callback. SetData keeps a copy of the
 * user and the press handler reads it later, so a refilled row reports its new user.
 */
#include "account/users/views/UserCellView.h"

#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::account {

void UserCellView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void UserCellView::onStart() {
    if (auto* b = button.get()) {
        b->onClick.add([this] {
            log::info("click");
            if (cellClicked && UserItem) {
                cellClicked(*UserItem);
            }
        });
    }
}

void UserCellView::SetData(const protocol::UserItem& user) {
    UserItem = user;
    if (auto* t = UserName.get()) {
        // A missing name becomes an empty text, which clears whatever a reused row showed before.
        t->setText(ui::escapeRichText(user.UserName.value_or("")));
    }
    if (auto* t = UserStatus.get()) {
        t->setText(ui::escapeRichText(user.UserMessage.value_or("")));
    }
    if (auto* a = Avatar.get()) {
        a->setSprite(nullptr);
    }
}

}  // namespace quorva::account
