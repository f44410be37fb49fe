#pragma once

#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::lobby {

// Shown when the connection is gone: the reason, Reconnect and Log out, and the automatic
// restart rule (at most two automatic restarts since the last successful login).
class DisconnectedStateView : public common::CloneableView<DisconnectedStateView> {
  public:
    static constexpr ioc::Key<> RECONNECT_CLICK_EVENT{"RECONNECT_BUTTON_CLICKED"};
    static constexpr ioc::Key<> LOGOUT_CLICK_EVENT{"LOGOUT_BUTTON_CLICKED"};
    // Shown when nothing says why the connection was lost.
    static constexpr std::string_view kNoReason = "The connection to the game server was lost.";

    enum class Decision { Reconnect, Wait, WaitWithoutLogout };
    static Decision Decide(bool rememberedLogin, bool isAutoReconnect, int autoReconnectTry);

    DisconnectedStateView() = default;

    void Init();
    void OnReConnectClick();
    void OnLogoutClick();

    engine::Ref<ui::Button> ReconnectButton;  // optional
    engine::Ref<ui::Button> LogoutButton;     // optional
    engine::Ref<ui::Text> MessageText;
    engine::NotCopied<std::shared_ptr<common::IPlayerPrefsService>>
        playerPrefsService;                                             // handed over
    engine::NotCopied<std::shared_ptr<protocol::LoginItem>> LoginItem;  // handed over
};

}  // namespace quorva::lobby
