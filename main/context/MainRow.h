#pragma once

namespace quorva::main {

// Rows of the main context's binding table that other parts of the client
// supply, in table order. Each part sets its rows once at start-up with
// MainContext::SetRow. The rows of the coin-log handler and the show-report
// command come filled by the main context; any other row nobody set binds
// nothing.
enum class MainRow {
    LoginHandler,                       // 30
    SubServerDisconnectedEventHandler,  // 42 (event)
    UpdateUserProfileHandler,           // 67
    MessageEventHandler,                // 53 (event)
    UserLogHandler,                     // 69
    GlobalChatHandler,                  // 38
    GlobalChatEventHandler,             // 212 (event)
    InviteGlobalEventHandler,           // 213 (event)
    LobbyMediations,        // the lobby's views and mediators after the loading screen's, in order
    RegisterModuleCommand,  // "event_register_module"
    ShowProfileCommand,     // "show_user_info"
    ShowReportCommand,      // "show_user_report"
    Count
};

}  // namespace quorva::main
