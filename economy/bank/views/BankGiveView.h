#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/crosscontext/IBankModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "economy/bank/IBankGiveModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "protocol/shared/ItemCodes.h"

namespace quorva::economy {

// The give dialog: a coin tab and a gem tab, one slider with minus and plus,
// send and close. Ranges and usability come from the bank when the dialog
// opens and when a tab is chosen. Send raises "BANK_EVENT_GIVE" with a
// TransferItem carrying only the shown tab's amount, and only when that
// amount lies in the tab's range (else it logs and sends nothing).
class BankGiveView : public common::CloneableView<BankGiveView> {
  public:
    static constexpr std::int64_t COIN_GIVE_CONDITION = 4'000'000'000;
    static constexpr std::int64_t COIN_GIVE_MIN = 200'000'000;
    static constexpr std::int64_t COIN_GIVE_MAX = 1'000'000'000;
    static constexpr std::int64_t GEM_GIVE_CONDITION = 51;
    static constexpr std::int64_t GEM_GIVE_MIN = 1;
    static constexpr std::int64_t GEM_GIVE_MAX = 1'000;
    static constexpr double TAB_MOVE_SECONDS = 0.2;

    static constexpr std::string_view BANK_EVENT_GIVE = "BANK_EVENT_GIVE";
    static constexpr std::string_view BANK_EVENT_GIVE_CLOSE = "BANK_EVENT_GIVE_CLOSE";

    void Init();
    void InitCoinSlider();
    void InitGemSlider();
    void OnClickClose();
    void OnClickPlus();
    void OnClickMinus();
    void OnClickSend();
    void OnClickTab();
    void OnValueChange(float value);

    // The largest gem gift the bank allows (at least 1, so the range is sane).
    static std::int64_t GemMaximum(std::int64_t gems);

    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<IBankGiveModel> bankGiveModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<common::ISoundModel> soundModel;

    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Text> TxtTittle;
    engine::Ref<ui::Button> BtnTab;
    engine::Ref<engine::GameObject> Coin;
    engine::Ref<engine::GameObject> Gem;
    engine::Ref<engine::GameObject> Tab;
    engine::Ref<engine::GameObject> TxtCoinDetail;
    engine::Ref<engine::GameObject> TxtGemDetail;
    engine::Ref<ui::Text> TxtValue;
    engine::Ref<ui::Slider> mSlider;
    engine::Ref<ui::Button> BtnMinus;
    engine::Ref<ui::Button> BtnPlus;
    engine::Ref<ui::Text> TxtError;  // optional, never written
    engine::Ref<ui::Button> BtnSend;

    protocol::CurrencyCode currencyType = protocol::CurrencyCode::Coin;
    std::int64_t giveValue = 0;

  private:
    void click();
    void usable(bool on);
    void moveTab(engine::GameObject* to);
    const protocol::BankItem& bank() const;
    bool inRange(std::int64_t amount) const;

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweener_;
};

}  // namespace quorva::economy
