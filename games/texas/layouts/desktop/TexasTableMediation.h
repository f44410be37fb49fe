#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/models/IMainUserModel.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemMainView.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "platform/ioc/EventDispatcher.h"

namespace quorva::games::texas {

// What the desktop and modern table mediators share: the listener table from
// the room's events to the table view and the table's actions to requests.
// A payload of another type, a missing key or a seat outside 0..8 is logged
// and changes nothing; no listener throws into the dispatching handler.
struct TexasTableMediation {
    enum class Layout { Desktop, Modern };

    using Subscribe = std::function<void(std::string_view event, ioc::EventDispatcher::Listener)>;

    DefaultTexasHoldemMainView& view;
    ioc::EventDispatcher& dispatcher;
    std::shared_ptr<IManagerPlayerModel> managerPlayerModel;
    std::shared_ptr<ITexasHoldemTableModel> tableModel;
    std::shared_ptr<common::IMainUserModel> userModel;
    Layout layout;

    // Desktop: the 37 rows of the table in order. Modern: "View_GameState",
    // then rows 8 to 37.
    void subscribe(const Subscribe& listen);
    // The view's outlet.
    void onAction(const std::string& action, const std::any& data);
    // Not subscribed: a turn clock of a PlayerTimeTurnData.
    void RunTimeTurn(const std::any& data);
    // The state line of a table state; empty for another value.
    static const char* GameStateText(std::int32_t state);

    std::string ownKey() const;
    bool isOwn(const std::string& key) const;
};

}  // namespace quorva::games::texas
