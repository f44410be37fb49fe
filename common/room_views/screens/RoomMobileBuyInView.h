#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "common/room_views/screens/BuyInArithmetic.h"
#include "common/rooms/RoomModels.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "protocol/shared/BankItem.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// The phone buy-in dialog: a percentage slider between the least and the most
// the room and the bank allow, the bank that would stay, Buy and Close, a
// cover while a buy-in is under way and a 30 s auto-close countdown in card
// rooms. It raises its two events; it never talks to a server.
class RoomMobileBuyInView : public CloneableView<RoomMobileBuyInView> {
  public:
    static constexpr ioc::Key<std::int64_t> BUYIN_CLICK_EVENT{"BUYIN_CLICK_EVENT"};
    static constexpr ioc::Key<> CLOSE_CLICK_EVENT{"CLOSE_CLICK_EVENT"};
    static constexpr std::string_view TimeCounterThread = "TimeCounterThread";
    static constexpr float CountdownSeconds = 30.0f;

    void remapReferences(const engine::CloneMap& map) override;

    void init();
    void UpdateView();
    void buyinRequestSuccess();
    void OnValueChange(float value);
    void OnClickMinus();
    void OnClickPlus();
    void OnBuyInClick();
    void OnCloseClick();
    void BuyInFail(const std::string& errorMsg);
    void ShowCover(bool on);

    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Text> ErrorText;
    engine::Ref<ui::Text> BankText;
    engine::Ref<ui::Text> SliderValueText;
    engine::Ref<ui::Button> BuyButton;
    engine::Ref<ui::Slider> Slider;
    engine::Ref<ui::Button> BtnPlus;
    engine::Ref<ui::Button> BtnMinus;
    engine::Ref<engine::GameObject> CoverObj;
    engine::Ref<ui::Image> ImgTimeCounter;
    ui::Color CountdownColor = ui::Color::white();
    ui::Color CountdownEndColor = ui::Color::white();

    std::optional<protocol::RoomItem> roomItem;
    std::optional<protocol::BankItem> bankItem;
    std::shared_ptr<ISoundModel> roomSoundModel;
    std::shared_ptr<IRoomBuyInModel> roomBuyInModel;

    std::int64_t maxValue = 0;
    std::int64_t minValue = 0;
    std::int64_t currentValue = 0;

  private:
    engine::Routine countdown();
    void lock();
    void click();
    std::int64_t coin() const { return bankItem ? bankItem->Coin : 0; }
};

}  // namespace quorva::common
