#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "common/behaviours/ScoreManager.h"
#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "games/slots/models/SlotBonusModel.h"
#include "games/slots/models/SlotDoubleDownModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/models/SlotStateModel.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/StateAnimator.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::slots {

// The double-or-nothing gamble after the free spins: the stake, the win a
// right call would hold, three dice landing on the server's faces and the
// outcome told by the character's balloon. It follows the game state only;
// a call (7 Small, 8 Big) or the collect goes out once per offer, and a
// refused one frees the buttons again. Watchers' presses do nothing.
class MobileSlotDoubleDownView : public common::CloneableView<MobileSlotDoubleDownView> {
  public:
    static constexpr ioc::Key<std::int32_t> DOUBLE_DOWN_CLICK_EVENT{"double_down_click_event"};
    static constexpr ioc::Key<> BONUS_END_CLICK_EVENT{"bonus_end_click_event"};
    static constexpr std::string_view DIE_TEMPLATE = "Prefabs/Dice3D/Dice3D";
    static constexpr std::int32_t SMALL = 7;
    static constexpr std::int32_t BIG = 8;
    static constexpr double kCollectSeconds = 2.0;

    void Init();
    void StateChange(std::int32_t state);
    void InitView();
    void UpdateMoney(std::int64_t value);
    void UpdateRate();
    void ShowResult(bool isShow);
    void ShowButtonBlur(bool isBlur);
    void ShowDiceResult(int index, int value);
    void StartRollDice();
    void UpdateUserBetOnBigOrSmall();
    void OnClickBtnSmall();
    void OnClickBtnBig();
    void OnClickBtnChicken();
    // A refused call or collect: the buttons take presses again.
    void RequestRefused();
    // The win after a right call at the step; none when the step keeps the
    // shown amount. Saturates (logged) beyond the 64-bit range.
    static std::optional<std::int64_t> HeldWin(std::int32_t timeX, std::int64_t value);

    void onDestroy() override;

    engine::Ref<common::ScoreManager> TxtMoney;
    engine::Ref<ui::Text> TxtRate;
    engine::Ref<ui::Text> CurrentWinText;
    engine::Ref<ui::Text> TitleText;
    engine::Ref<ui::Button> BtnSmall;
    engine::Ref<ui::Button> BtnBig;
    engine::Ref<ui::Button> BtnChicken;
    engine::Ref<engine::GameObject> SmallBlur;
    engine::Ref<engine::GameObject> BigBlur;
    engine::Ref<engine::GameObject> ChickenBlur;
    engine::Ref<anim::SkeletonGraphic> Skel;
    engine::Ref<engine::GameObject> BallonChatObj;
    engine::Ref<ui::Text> TxtBallon;
    engine::Ref<engine::GameObject> DiceParent_1;
    engine::Ref<engine::GameObject> DiceParent_2;
    engine::Ref<engine::GameObject> DiceParent_3;
    engine::NotCopied<std::array<engine::Ref<anim::StateAnimator>, 3>> ListDice;

    engine::NotCopied<std::shared_ptr<ISlotDoubleDownModel>> slotDoubleDownModel;
    engine::NotCopied<std::shared_ptr<ISlotBonusModel>> slotBonusModel;
    engine::NotCopied<std::shared_ptr<ISlotModel>> slotModel;
    engine::NotCopied<std::shared_ptr<common::IMainUserModel>> mainUserModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<ISlotStateModel>> slotStateModel;
    engine::NotCopied<std::shared_ptr<const engine::Resources>> resources;
    // Where the dice's frame names are looked up.
    engine::NotCopied<std::shared_ptr<const ui::SpriteSource>> sprites;
    // The character's animations.
    engine::NotCopied<std::shared_ptr<const anim::SkeletonData>> skeletonData;

    bool isRequest = false;
    bool isSpectator = false;

  private:
    void makeDice();
    bool pressAllowed() const;
    void call(std::int32_t choice);
    void play(std::string_view sound);
    void character(std::string_view animation, float timeScale);
    protocol::slots::DoubleDownItem item() const;
    engine::Routine ChickenThread();

    engine::RoutineHandle chicken_;
};

}  // namespace quorva::games::slots
