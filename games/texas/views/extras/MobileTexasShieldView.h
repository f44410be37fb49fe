#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::texas {

// The shield picker: the two own hole cards as buttons and the price. A
// choice in the betting rounds covers the picker and goes out as
// "choose_card"; any other says "error_message". It closes only through its
// mediator.
class MobileTexasShieldView : public common::CloneableView<MobileTexasShieldView> {
  public:
    static constexpr ioc::Key<> RemovePrefab{"remove_prefab"};
    static constexpr ioc::Key<std::int32_t> ChooseCard{"choose_card"};
    static constexpr std::string_view ShieldSuccess = "shield_success";
    static constexpr std::string_view ShieldError = "shield_error";
    static constexpr ioc::Key<> ErrorMessage{"error_message"};

    void Init();
    void OnCloseClick();
    void OnChooseCard(std::int32_t card);
    bool IsOpenShield() const;

    engine::NotCopied<std::shared_ptr<ITexasHoldemTableModel>> tableModel;
    engine::Ref<engine::GameObject> Cover;
    engine::Ref<ui::Button> BtnBg;
    engine::Ref<ui::Button> BtnCard1;
    engine::Ref<ui::Button> BtnCard2;
    std::array<std::int32_t, 2> Card{0, 0};
    engine::Ref<ui::Text> TxtPrice;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;

  private:
    void click();
};

}  // namespace quorva::games::texas
