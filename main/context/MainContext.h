#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "common/context/ModuleContext.h"
#include "common/crosscontext/MainPoint.h"

namespace quorva::main {

// The composition root: the main module's context (code 3, "MainModule").
// Its binding step replaces the shared module bindings with the main
// context's table: bridge names, injections, server handlers, mediations,
// trigger commands, event commands and, bound once, the start command; the
// client setup in the context tree adds what other subsystems supply.
class MainContext : public common::ModuleContext {
  public:
    // Binds what the host program provides for every context (HTTP, pack
    // cache, screen factory, settings stores, ...); runs before the table.
    using PlatformBinding = std::function<void(ioc::Injector&)>;

    // The names the main context puts on the cross-context bridge, in order.
    static constexpr std::array<std::string_view, 12> BRIDGE_NAMES{
        "context_remove", "bank_update",         "reconnect",        "main_message",
        "public_message", "quick_message",       "kick_user",        "show_user_info",
        "show_user_coin", "user_update_profile", "show_user_report", "invite_join_room"};

    // Sets code 3 and id "MainModule".
    explicit MainContext(std::shared_ptr<ioc::ContextTree> tree, PlatformBinding platform = {});

  protected:
    void mapBindings() override;

  private:
    void bindBridge();
    void bindInjections();
    void bindHandlers();
    void bindMediations();
    void bindTriggerCommands();
    void bindEventCommands();

    PlatformBinding platform_;
};

}  // namespace quorva::main
