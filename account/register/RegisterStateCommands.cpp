/*
 * Holds the reactions to the registration machine's moves. Waiting commands turn the carried data
 * into a request event, error commands lead back to the form, and the initialize command picks the
 * first form from the load request. Commands keep no progress of their own: they read the event,
 * then fire the shared machine or dispatch further.
 */
#include "account/register/RegisterStateCommands.h"

#include <string>

#include "common/context/EventNames.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::account {
namespace {

using T = RegisterTrigger;
using Op = protocol::ClientOperationCode;

// Must give the same number the context binds the handlers under.
std::int32_t key(Op code) {
    return static_cast<std::int32_t>(code);
}

// The load request's text; none for other data.
std::string defaultText(const std::shared_ptr<common::LoadModuleItem>& item) {
    if (!item) {
        return {};
    }
    if (const auto* text = std::any_cast<std::string>(&item->DefaultData)) {
        return *text;
    }
    return {};
}

// Pairs a load request's text with the trigger that opens its form; a new first form needs a row
// here and a permitted move from ready.
struct FirstForm {
    std::string_view text;
    T trigger;
};
constexpr FirstForm kFirstForms[] = {
    {"register", T::state_register},
    {"forget_password", T::state_forget_password},
    {"activation_code", T::state_activation_code},
};

}  // namespace

void RegisterInitializeStateCommand::execute() {
    const std::string text = defaultText(DefaultItem);
    log::info("RegisterInitializeStateCommand:: " + text);
    // Ready must come first, because the form triggers are not permitted from initialize. For
    // "register" the machine goes initialize, ready, register_; an unknown text leaves it in
    // ready.
    SM->StateFire(T::state_ready);
    for (const auto& form : kFirstForms) {
        if (form.text == text) {
            SM->StateFire(form.trigger);
            return;
        }
    }
    log::warning("RegisterInitializeStateCommand:: no form for \"" + text + "\"");
}

// Shared by several trigger names, so the name is taken from the event.
void RegisterLogStateCommand::execute() {
    log::info("RegisterModule " + std::string(event().key().name()));
}

void RegisterRegisterWaitingStateCommand::execute() {
    const auto* item = event().dataAs<protocol::RegisterItem>();
    if (item == nullptr) {
        log::error("RegisterRegisterWaitingStateCommand:: no RegisterItem");
        return;
    }
    // Passes the item itself, not the pointer, since the handler looks for a RegisterItem by type.
    dispatcher().dispatch(key(Op::RegisterUser), *item);
}

void RegisterRegisterSuccessStateCommand::execute() {
    const auto* user = event().dataAs<protocol::UserItem>();
    log::info("RegisterRegisterSuccessStateCommand:: " +
              (user != nullptr ? user->UserName.value_or(std::string()) : std::string()));
    // Registration leaves its success state by itself, unlike the other two forms, whose success
    // commands only log.
    SM->StateFire(T::state_ready);
}

// Fires while the error's own dispatch is still running, so register_error is only passed through
// on the way to the form.
void RegisterRegisterErrorStateCommand::execute() {
    SM->StateFire(T::state_register);
}

void RegisterForgetPasswordWaitingStateCommand::execute() {
    const auto* email = event().dataAs<std::string>();
    dispatcher().dispatch(key(Op::ForgetPassword), email != nullptr ? *email : std::string());
}

void RegisterForgetPasswordErrorStateCommand::execute() {
    SM->StateFire(T::state_forget_password);
}

void RegisterActivationCodeWaitingStateCommand::execute() {
    const auto* email = event().dataAs<std::string>();
    const std::string address = email != nullptr ? *email : std::string();
    log::info("RegisterActivationCodeWaitingStateCommand:: " + address);
    dispatcher().dispatch(key(Op::ResendActivationCode), address);
}

void RegisterActivationCodeErrorStateCommand::execute() {
    SM->StateFire(T::state_activation_code);
}

void RegisterStartRegisterCommand::execute() {
    SM->StateFire(T::state_register);
}

// Replaces the inherited execute and fires no trigger; only the injected load item is reused from
// the base.
void RegisterStartCommand::execute() {
    log::info("RegisterStartCommand:: " + defaultText(DefaultItem));
    common::ViewComponentItem item;
    item.Name = CONTROLLER_NAME;
    item.ScriptName = CONTROLLER_SCRIPT;
    dispatcher().dispatch(common::ViewComponentEvent::ADD, item);
}

}  // namespace quorva::account
