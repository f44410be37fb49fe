#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "games/dice/models/DiceRecords.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// Which dealer a desktop panel shows; the panel's own numbering, not the
// records' DiceDealerTypeCode.
enum class DealerType : std::int32_t { Player = 0, Server = 1 };

std::string_view DealerTypeName(DealerType type);

// A desktop dealer panel: the dealer's name and credit, and the total bet
// placed against it, as plain text. Raises nothing.
class DiceDealerView : public common::CloneableView<DiceDealerView> {
  public:
    static constexpr ioc::Key<> CLICK_DEAL_EVENT{"CLICK_DEAL_EVENT"};
    static constexpr ioc::Key<> CLICK_BUYIN_EVENT{"CLICK_BUYIN_EVENT"};

    void init();
    void updateText();
    void StateChange(std::int32_t) {}

    DealerType dealerType = DealerType::Player;
    engine::Ref<ui::Text> DealerNameText;
    engine::Ref<ui::Text> DealerCreditText;
    engine::NotCopied<std::shared_ptr<DealerItem>> dealerItem;
};

}  // namespace quorva::games::dice
