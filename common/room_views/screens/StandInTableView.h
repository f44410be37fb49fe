#pragma once

#include <cstdint>
#include <string>

#include "common/context/MediatedView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

// Stand-in game table until each game's own: the room's name, the player's
// bank and table credit, and a Buy-in button. Shows what it is handed.
class StandInTableView : public CloneableView<StandInTableView> {
  public:
    static constexpr ioc::Key<> BUYIN_CLICK{"standin_buyin_click"};

    void remapReferences(const engine::CloneMap& map) override;
    void Init();
    void Show(const std::string& roomName, std::int64_t bank, std::int64_t credit);

    engine::Ref<ui::Text> RoomNameText;
    engine::Ref<ui::Text> BankText;
    engine::Ref<ui::Text> CreditText;
    engine::Ref<ui::Button> BtnBuyIn;
};

}  // namespace quorva::common
