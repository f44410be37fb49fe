#pragma once

#include <optional>
#include <string>

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::account {

// The users pop-up: a user's name line over a cover that stays while it waits
// or fails. Only the close button acts; the private-chat, give and gift
// buttons show, inactive.
class UserInfoView : public common::CloneableView<UserInfoView> {
  public:
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};

    void init();
    void close();
    // "<name> Inventory ", the cover gone.
    void ShowUser(const protocol::UserItem& user);
    // The text over the cover.
    void ShowError(const std::string& text);

    void remapReferences(const engine::CloneMap& map) override;

    engine::Ref<ui::Button> closeButton;
    engine::Ref<ui::Button> privateButton;   // optional
    engine::Ref<ui::Button> giveButton;      // optional
    engine::Ref<ui::Button> sendGiftButton;  // optional
    engine::Ref<engine::GameObject> cover;
    engine::Ref<ui::Text> UserNameText;
    engine::Ref<ui::Text> ErrorMessageText;
    std::optional<protocol::UserItem> userItem;
};

}  // namespace quorva::account
