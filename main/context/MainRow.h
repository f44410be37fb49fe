#pragma once

namespace quorva::main {

// Rows of the main context's binding table that other parts of the client
// supply, in table order. Each part sets its rows once at start-up with
// MainContext::SetRow; a row nobody set binds nothing.
enum class MainRow {
    // injections
    MainUserModel,       // IMainUserModel, shared
    AvatarModel,         // IAvatarModel, shared
    SocialLoginService,  // ISocialLoginService, main only
    AppleLoginService,   // IAppleLoginService, main only
    JavaScriptService,   // IJavaScriptService, shared
    SoundModel,          // ISoundModel, shared
    SpineModel,          // ISpineModel, shared
    GlobalChatModel,     // IGlobalChatModel, main only
    ProfileModel,        // IProfileModel, main only
    // handlers by server code
    LoginHandler,                       // 30
    LogoutHandler,                      // 31
    ConnectHandler,                     // 33
    SubServerDisconnectedEventHandler,  // 42 (event)
    UpdateUsernameHandler,              // 45
    UpdateUserProfileHandler,           // 67
    UpdateUserPasswordHandler,          // 74
    MessageEventHandler,                // 53 (event)
    KickUserHandler,                    // 65
    UserLogHandler,                     // 69
    UserProfileHandler,                 // 34
    UserCoinHandler,                    // 75
    ReportUserHandler,                  // 76
    InviteHandler,                      // 79
    GlobalChatHandler,                  // 38
    GlobalChatEventHandler,             // 212 (event)
    InviteGlobalEventHandler,           // 213 (event)
    // mediations after the loading screen's, MainView to LevelView in order
    LobbyMediations,
    // commands by trigger name
    ConnectStateCommand,                // "state_connect"
    ConnectWaitingStateCommand,         // "state_connect_waiting"
    ConnectSuccessStateCommand,         // "state_connect_success"
    ConnectErrorStateCommand,           // "state_connect_fail"
    LoadModuleListStateCommand,         // "state_load_module_list"
    LoginStateCommand,                  // "state_login"
    LoginSocialStateCommand,            // "state_login_social"
    LoginWaitingStateCommand,           // "state_login_waiting"
    LoginSuccessStateCommand,           // "state_login_success"
    LoginErrorStateCommand,             // "state_login_error"
    RegisterStateCommand,               // "state_register"
    ReadyStateCommand,                  // "state_ready"
    LogoutStateCommand,                 // "state_logout"
    LogoutSuccessStateCommand,          // "state_logout_success"
    UpdateUserNameStateCommand,         // "state_update_username"
    UpdateUserNameWaitingStateCommand,  // "state_update_username_waiting"
    UpdateUserNameSuccessStateCommand,  // "state_update_username_success"
    UpdateUserNameFailStateCommand,     // "state_update_username_fail"
    DisconnectedStateCommand,           // "state_disconnected"
    ReconnectOnTrigger,                 // "action_reconnect" -> ReconnectCommand
    GetUserProfileCommand,              // "action_user_info"
    GetUserCoinCommand,                 // "action_user_coin"
    UpdateUserPasswordCommand,          // "action_update_password"
    RegisterViewCommand,                // "event_register_view"
    RegisterModuleCommand,              // "event_register_module"
    // commands by event name
    LoginCommand,              // "login"
    ReconnectOnEvent,          // "reconnect" -> ReconnectCommand
    KickUserCommand,           // "kick_user"
    UpdateUserProfileCommand,  // "user_update_profile"
    ShowUserCoinCommand,       // "show_user_coin"
    ShowProfileCommand,        // "show_user_info"
    ShowReportCommand,         // "show_user_report"
    InviteGlobalCommand,       // "invite_join_room"
    Count
};

}  // namespace quorva::main
