#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/assets/IAssetBundleModel.h"
#include "common/context/MediatedView.h"
#include "common/crosscontext/IBankModel.h"
#include "common/models/SoundModel.h"
#include "economy/bonus/IBonusModel.h"
#include "economy/bonus/IBonusStateMachine.h"
#include "economy/bonus/ITimerBonusModel.h"
#include "economy/bonus/views/DragRotateWheelVO.h"
#include "economy/bonus/views/WheelPart.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventKey.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quorva::economy {

// The bonus wheel: segments from the prize list, a ring of lamps, the free
// spin or its countdown, the quick spin, the spin while the server decides,
// the stop on the won segment and the win, then the wheel rebuilt.
class BonusView : public common::CloneableView<BonusView> {
  public:
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};
    static constexpr ioc::Key<> CLICK_SPIN_EVENT{"CLICK_SPIN_EVENT"};
    static constexpr ioc::Key<> CLICK_QUICK_SPIN_EVENT{"CLICK_QUICK_SPIN_EVENT"};
    static constexpr ioc::Key<> SPIN_COMPLETED{"SPIN_COMPLETED"};
    static constexpr ioc::Key<> CLICK_EVENT{"CLICK_EVENT"};
    static constexpr ioc::Key<std::string> QUICK_MESSAGE{"quick_message"};
    static constexpr float SPIN_DEGREES_PER_LOOP = -180.0f;
    static constexpr double SPIN_LOOP_SECONDS = 0.25;

    void Init();
    void InitialWheel();
    void InitialLight();
    void UpdateView();
    void UpdateButtonQuickSpin(bool isActive);
    void StopSpin(int winIndex);
    void FakeRotate(const ioc::Key<>& keyEvent);
    bool CheckCoinGem();
    void LightIdle();
    void LightSpin();
    void LightShowDown();
    void LightReset() { LightIdle(); }
    void OnClickSpinNow();
    void OnClickQuickSpin();
    void OnClickClose();
    void TestSpinClick();
    void onFixedUpdate() override;
    void onDestroy() override;

    // The stop angle for the won segment: its own angle undone, less the whole turns.
    static int StopAngle(int winIndex, int count, int turns);
    // The angle of segment i of n.
    static int SegmentAngle(int index, int count);
    // Hours and minutes of the day part, seconds dropped: 299 s → "00:04".
    static std::string HoursMinutes(double seconds);

    // Template.
    engine::Ref<engine::GameObject> wheelToRotate;
    engine::Ref<engine::GameObject> wheelPartsParent;
    engine::Ref<WheelPart> WheelPartPrefab;
    engine::Ref<ui::Text> TxtWheelName;
    engine::Ref<ui::Button> SpinButton;
    engine::Ref<ui::Text> TimmerText;
    engine::Ref<ui::Button> BtnQuickSpin;
    engine::Ref<ui::Text> TxtQuickSpinValue;
    engine::Ref<engine::GameObject> ImgQuickSpinCoin;
    engine::Ref<engine::GameObject> ImgQuickSpinGem;
    engine::Ref<ui::Button> CloseButton;
    engine::Ref<ui::Button> CloseButton_2;
    engine::Ref<ui::Button> BtnTestSpin;
    tween::Ease animationCurve = tween::Ease::OutCubic;
    int speedMultiplier = 5;
    int duration = 6;
    engine::Ref<ui::Image> LightPrefab;
    engine::Ref<engine::GameObject> LightParent;
    int numObjects = 24;
    std::vector<engine::Ref<ui::Image>> LightCenter;
    engine::Ref<ui::Text> WinText;
    engine::Ref<engine::GameObject> GemObj;
    engine::Ref<engine::GameObject> CoinObj;
    engine::Ref<DragRotateWheelVO> DragRotateVO;

    // Handed over by the mediator.
    engine::NotCopied<std::shared_ptr<IBonusStateMachine>> BSM;
    engine::NotCopied<std::shared_ptr<ITimerBonusModel>> timerModel;
    engine::NotCopied<std::shared_ptr<IBonusModel>> bonusModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<common::IAssetBundleModel>> assetBundleModel;
    engine::NotCopied<std::shared_ptr<common::IBankModel>> bankModel;
    // The loaded packs' pictures, for the prizes' icons.
    engine::NotCopied<std::shared_ptr<ui::SpriteSource>> sprites;

    std::vector<engine::Ref<ui::Image>> LightImageList;
    std::vector<engine::Ref<WheelPart>> WheelPartList;

  private:
    BonusStates state() const;
    engine::Routine RotateWheel(float time, int maxAngle);
    void present(const protocol::BonusPrizeItem& prize, const protocol::BonusSpinItem& spin);
    void pattern(float alpha, double seconds, bool oddOpposite, bool centre);
    void playSound(const char* name, bool loop = false);
    void setAngle(float degrees);
    tween::Tweener& tweener();

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweener_;
    engine::NotCopied<engine::RoutineHandle> stopRoutine_;
    // The prizes as they were when the spin began, and that spin's result
    // (none until its reply: a failed spin presents nothing).
    std::vector<protocol::BonusPrizeItem> _cloneBonusPrizeItem;
    engine::NotCopied<std::optional<protocol::BonusSpinItem>> spinResult_;
};

}  // namespace quorva::economy
