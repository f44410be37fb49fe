/*
 * Writes the dialog's title and question once, in Init, and reports its buttons as two events.
 * Close and cancel share one event, so a listener cannot tell them apart.
 */
#include "social/friends/views/MobileFriendConfirmView.h"

#include "platform/ui/RichText.h"

namespace quorva::social {

// With kind "Block" and a user named "Ann" the result is "Are you sure want to Block Ann ?".
// Without a user it is "Are you sure want to Block ?".
std::string MobileFriendConfirmView::Question(const std::string& kind,
                                              const std::optional<protocol::UserItem>& user) {
    std::string text = "Are you sure want to " + kind + " ";
    if (user) {
        text += user->UserName.value_or("") + " ";
    }
    return text + "?";
}

void MobileFriendConfirmView::Init() {
    for (auto* b : {BtnClose.get(), BtnCancel.get()}) {
        if (b != nullptr) {
            b->onClick.add([this] { click(CLOSE_CLICK_EVENT); });
        }
    }
    if (auto* b = BtnOk.get()) {
        b->onClick.add([this] { click(OK_CLICK_EVENT); });
    }
    if (auto* t = TxtTittle.get()) {
        t->setText(ui::escapeRichText(PopupType));
    }
    if (auto* t = TxtInfo.get()) {
        // Escaped after joining, so markup typed into a user name shows as plain characters.
        t->setText(ui::escapeRichText(Question(PopupType, OtherUserItem)));
    }
}

void MobileFriendConfirmView::click(const ioc::Key<>& event) {
    if (soundModel) {
        soundModel->Play("click", false, 0);
    }
    viewDispatcher().dispatch(event);
}

}  // namespace quorva::social
