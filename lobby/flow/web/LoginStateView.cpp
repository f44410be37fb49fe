/*
 * Builds the browser's logins and dispatches them for the mediator. Init binds the buttons, hides
 * the cover and asks the page for a token; the answer runs through ReceiveToken into LoginByToken.
 * Token, user name and guest logins raise the cover, clear the old error and dispatch LOGIN, while
 * a social one dispatches just SOCIAL_EVENT. showErrorMessage lowers the cover again so the player
 * can retry. page has to be set before Init, or no token is asked for.
 */
#include "lobby/flow/web/LoginStateView.h"

#include <nlohmann/json.hpp>

#include "common/config/RuntimePlatform.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby::web {
namespace {

using Provider = protocol::SocialProviderCode;

std::string fieldText(const engine::Ref<ui::InputField>& field) {
    const auto* f = field.get();
    return f != nullptr ? f->text() : std::string();
}

// Adds a handler and removes none, so Init runs once per view; a second run would make one press
// log in twice.
void bind(const engine::Ref<ui::Button>& button, std::function<void()> action) {
    if (auto* b = button.get()) {
        b->onClick.add(std::move(action));
    }
}

// A member read as text: missing, or not a text, reads as empty.
std::string member(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void LoginStateView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void LoginStateView::Init() {
    system_ = ui::EventSystem::current();
    bind(LoginButton, [this] { LoginByUsername(); });
    bind(GuestButton, [this] { LoginByGuest(); });
    bind(FaceBook, [this] { SocialClick(Provider::Facebook); });
    bind(GoogleLogin, [this] { SocialClick(Provider::Google); });
    if (auto* c = cover.get()) {
        c->setActive(false);
    }
    // Last, so that a token answered during the call raises the cover after it was hidden above
    // and not before.
    CallAutoLogin();
}

void LoginStateView::CallAutoLogin() {
    // When this returns early, pageObject_ stays empty and onDestroy has no receiver to withdraw.
    if (common::currentPlatform() != common::RuntimePlatform::WebGLPlayer || !page) {
        return;
    }
    pageObject_ = gameObject().name();
    // The receiver keeps a Ref and tests it on each answer, because the page may answer after the
    // view is gone; a plain this would then dangle.
    engine::Ref<LoginStateView> self(this);
    // Registered before the call below, so that an immediate answer finds its receiver.
    page->receive(pageObject_, [self](const std::string& method, const std::string& text) {
        if (auto* view = self.get(); view != nullptr && method == RECEIVE_TOKEN) {
            view->ReceiveToken(text);
        }
    });
    log::info("LoginStateView:: asking the page for a sign-in token");
    page->call(PAGE_LOGIN, {pageObject_});
}

void LoginStateView::onDestroy() {
    if (page && !pageObject_.empty()) {
        // Passes an empty receiver under the name used for registering; the saved name still
        // matches if the object was renamed since.
        page->receive(pageObject_, {});
    }
    common::CloneableView<LoginStateView>::onDestroy();
}

void LoginStateView::ReceiveToken(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value. That is no object, so it
    // ends in the same branch as valid JSON of another kind, such as [1].
    const auto answer = nlohmann::json::parse(text, nullptr, false);
    if (!answer.is_object()) {
        log::warning("LoginStateView::ReceiveToken:: the page's answer is no JSON object");
        return;
    }
    const std::string token = member(answer, "AccessToken");
    // A token that is not a text counts as none: {"AccessToken": 5} leaves the form open, just
    // like {}.
    if (token.empty()) {
        log::info("LoginStateView::ReceiveToken:: no token; the form stays");
        return;
    }
    LoginByToken(token, member(answer, "DefaultRoom"), member(answer, "GameType"));
}

// Shared start of the logins that dispatch LOGIN: the cover goes up and the last refusal's text
// goes away before the new attempt is sent.
void LoginStateView::startLogin() {
    if (auto* c = cover.get()) {
        c->setActive(true);
    }
    if (auto* t = ErrorText.get()) {
        t->setText("");
    }
}

void LoginStateView::LoginByToken(const std::string& token, const std::string& roomid,
                                  const std::string& gametype) {
    startLogin();
    protocol::LoginItem item;
    item.AccessToken = token;
    item.DefaultRoom = roomid;
    item.GameType = gametype;
    item.Provider = Provider::Quorva;
    viewDispatcher().dispatch(LOGIN, item);
}

void LoginStateView::LoginByUsername() {
    startLogin();
    protocol::LoginItem item;
    item.UserName = fieldText(Username);
    item.Password = fieldText(Password);
    item.Provider = Provider::Quorva;
    viewDispatcher().dispatch(LOGIN, item);
}

void LoginStateView::LoginByGuest() {
    startLogin();
    protocol::LoginItem item;
    // Empty texts and not absent ones: once copied into the shared item they count as present, so
    // a later pre-fill shows blanks and skips the debug settings.
    item.UserName = std::string();
    item.Password = std::string();
    item.Provider = Provider::QuorvaGuest;
    // The service's identifier keeps its stored fallback where the device reports none.
    item.AccessToken = playerPrefs ? playerPrefs->DeviceUniqueIdentifier() : std::string();
    viewDispatcher().dispatch(LOGIN, item);
}

void LoginStateView::SocialClick(Provider whichProvider) {
    viewDispatcher().dispatch(SOCIAL_EVENT, whichProvider);
}

void LoginStateView::showErrorMessage(const std::string& errorMessage) {
    // Without this the cover raised by startLogin would stay up after a refusal.
    if (auto* c = cover.get()) {
        c->setActive(false);
    }
    if (auto* t = ErrorText.get()) {
        t->setText(ui::escapeRichText(errorMessage));
    }
}

void LoginStateView::onUpdate() {
    // The saved reference may be empty, for instance before Init; the current event system is then
    // asked, and that may be null too.
    ui::EventSystem* events = system_ ? system_.get() : ui::EventSystem::current();
    if (events == nullptr || !events->keyDownThisFrame(ui::Key::Return)) {
        return;
    }
    // Return needs both fields filled, so a name without a password does nothing. A press on
    // LoginButton has no such test and sends empty texts as well.
    if (!fieldText(Username).empty() && !fieldText(Password).empty()) {
        LoginByUsername();
    }
}

}  // namespace quorva::lobby::web
