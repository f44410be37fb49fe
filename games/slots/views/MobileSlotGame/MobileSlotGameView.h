/*
 * Declares the state that carries a spin from landing reels to shown wins, along with the widgets
 * and models involved. UpdateReels starts a routine that lands the reels, clears isSpin and calls
 * ShowDown. ShowDown counts up the win and starts a second routine, which steps through the
 * winning combinations and finishes with AutoSpin unless a triggered bonus ends it early. Each
 * routine has its own handle, and its earlier run is stopped before a new one starts. CutStopSpin
 * and UserStopSpin cut the landing short through the first handle.
 */
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/behaviours/ScoreManager.h"
#include "common/behaviours/XPVO.h"
#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "games/slots/SlotEvent.h"
#include "games/slots/models/SlotBonusModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/models/SlotStateModel.h"
#include "games/slots/models/SlotUserModel.h"
#include "games/slots/views/MobileSlotLineCircle/MobileSlotLineCircleView.h"
#include "games/slots/views/MobileSlotReel/MobileSlotReelView.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventKey.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::slots {

// The phone slot screen: balance, bet levels, spin and auto-spin, the win
// counter and pay-info strip, the reels and pay lines. It turns presses into
// spin requests and follows the game state; every stop, win and credit it
// shows is the server's. A refused spin lands the reels on the last window
// and counts the balance back to the held credit.
class MobileSlotGameView : public common::CloneableView<MobileSlotGameView> {
  public:
    using Action = std::function<void(std::string_view, const std::any&)>;

    static constexpr std::string_view CLICK_BUYIN_EVENT = "click_buyin_event";
    static constexpr std::string_view CLICK_SPIN_EVENT = "click_spin_event";
    static constexpr std::string_view ADD_PREFAB_EVENT = "add_prefab_event";
    static constexpr std::string_view REMOVE_PREFAB_EVENT = "remove_prefab_event";
    static constexpr std::string_view SHOW_ROOM_BOTTOM = "show_room_botton";
    static constexpr std::string_view SHOW_ROOM_CLOSE = "show_room_close";
    static constexpr std::string_view UPDATE_BONUS_VIEW = "update_bonus_view";
    // A typed key, unlike the string names above: CutStopSpin dispatches it on the view's
    // dispatcher, with no payload.
    static constexpr ioc::Key<> SPIN_STOP_EVENT{"spin_stop_event"};
    static constexpr std::int32_t LINES = 30;

    // set-up, state and presses
    void init();
    void InitView();
    void StateChange(std::int32_t state);
    void BtnSpinOnClick();
    void StartSpin();
    void BtnX1OnClick();
    void BtnX3OnClick();
    void BtnMaxOnClick();
    void BtnAutoSpinOnClick();
    void AutoSpin();
    void BtnPlayOnClick();
    void BtnPlusOnClick();
    void BtnMachineListOnClick();
    void BtnInfoOnClick();
    void BtnHistoryOnClick();
    void ShowHistory();
    void UpdateButtonPay();
    void UpdateMoneyPerLine(std::int64_t value);
    void UpdateTotalMoney(std::int64_t value);
    void UpdateBalance(bool isBuyin);
    // Shares its name with the bool overload. A plain int such as 0 converts equally well to
    // either type and makes the call ambiguous, so pass a real std::int64_t.
    void UpdateBalance(std::int64_t value);
    void StopWinSound();
    void UpdateSpinItem() { UpdateButtonPay(); }
    // The spin button's and the big-win panel's animation data.
    void SetSkeletons(const std::shared_ptr<const anim::SkeletonData>& spin,
                      const std::shared_ptr<const anim::SkeletonData>& bigWin);
    // A refused spin or early stop: nothing stays under way.
    void SpinFail();

    // the stop and the presentation
    void UpdateReels();
    // Reels are numbered from 1, and the stop loops run from 1 to 5. Without a ReelView the call
    // does nothing.
    void StopRollAtReel(int reelIndex, bool anim);
    void QuickStopRoll(bool anim);
    void CutStopSpin();
    void UserStopSpin();
    void ShowDown();
    void UpdateWinMoney();
    void ShowBigWin(bool isShow);
    // pos picks the text that shows the amount: 1 or 2 fills that one and clears the other, 0
    // clears both, and any other value leaves both as they are.
    void ShowWinMoneyOnReel(int pos, std::int64_t value);
    // line doubles as a selector: -1 shows the good-luck text and ignores value, 0 labels the
    // amount as the scatter pay, and any other number is printed as the line's number.
    void UpdateLinePayInfo(int line, std::int64_t value);

    // derived values
    bool isAllowSpin() const;
    bool isAllowChangePayType() const;
    // Buying in follows the same rule as changing the bet level, so an edit to
    // isAllowChangePayType moves both.
    bool isAllowBuyIn() const { return isAllowChangePayType(); }
    std::int64_t BetPerLine() const;
    std::int64_t TotalBet() const;
    std::int64_t Credit() const;
    // A plain integer rather than the enum, so a comparison has to cast the SlotStateCode value,
    // as ShowDown does for state_bonus_show.
    std::int32_t GameState() const;
    bool IsSpectator() const;

    void onCreate() override;
    void onFixedUpdate() override;
    void onUpdate() override;
    void onDestroy() override;

    engine::Ref<MobileSlotReelView> ReelView;
    // The presentation calls ShowLineCircle on it for every line win; that call clears the line
    // drawn before, so the wins replace one another.
    engine::Ref<MobileSlotLineCircleView> LineView;
    engine::Ref<engine::GameObject> HistoryView;
    engine::Ref<common::XPVO> ExpVO;
    engine::Ref<ui::Button> BtnMachine;
    engine::Ref<ui::Button> BtnPlay;
    engine::Ref<ui::Button> BtnSpin;
    engine::Ref<ui::Button> BtnPlus;
    engine::Ref<ui::Button> BtnAutoSpin;
    engine::Ref<ui::Button> BtnX1;
    engine::Ref<ui::Button> BtnX3;
    engine::Ref<ui::Button> BtnMax;
    engine::Ref<ui::Button> BtnInfo;
    engine::Ref<ui::Button> BtnHistory;
    engine::Ref<ui::Text> TxtMachineId;
    engine::Ref<engine::GameObject> SpinLabel;
    engine::Ref<anim::SkeletonGraphic> SkelSpin;
    engine::Ref<common::ScoreManager> Balance;
    ui::SpritePtr AutoSpin_On;
    ui::SpritePtr AutoSpin_Off;
    engine::Ref<ui::Text> TxtAutoSpinAmount;
    engine::Ref<ui::Image> BtnX1Image;
    engine::Ref<ui::Image> BtnX3Image;
    engine::Ref<ui::Image> BtnMaxImage;
    ui::SpritePtr BtnGreen_On;
    ui::SpritePtr BtnGreen_Off;
    ui::SpritePtr BtnRed_On;
    ui::SpritePtr BtnRed_Off;
    ui::SpritePtr X1_On;
    ui::SpritePtr X1_Off;
    ui::SpritePtr X3_On;
    ui::SpritePtr X3_Off;
    ui::SpritePtr Max_On;
    ui::SpritePtr Max_Off;
    // Counts to the whole win with the bonus multiplier still in it; the multiplier is divided out
    // only for the big-win test.
    engine::Ref<common::ScoreManager> TxtWin;
    engine::Ref<ui::Text> TxtMoneyPerLine;
    engine::Ref<ui::Text> TxtTotalBet;
    engine::Ref<ui::Text> TxtLinePayNumber;
    engine::Ref<common::ScoreManager> TxtLinePayValue;
    engine::Ref<ui::Text> TxtLinePayGoodLuck;
    engine::Ref<ui::Text> TxtWinValue_1;
    engine::Ref<ui::Text> TxtWinValue_2;
    engine::Ref<engine::GameObject> HistoryPanel;
    engine::Ref<engine::GameObject> HistoryOpen;
    engine::Ref<engine::GameObject> HistoryClose;
    engine::Ref<engine::GameObject> BigWinPanel;
    // The three big-win skeletons start with delays of 0, 1 and 2 on their animation entries, so
    // they come in one after another.
    engine::Ref<anim::SkeletonGraphic> SkelBW_1;
    engine::Ref<anim::SkeletonGraphic> SkelBW_2;
    engine::Ref<anim::SkeletonGraphic> SkelBW_3;

    // May be null: UpdateWinMoney and the presentation test it first and return without showing a
    // win.
    engine::NotCopied<std::shared_ptr<ISlotModel>> slotModel;
    engine::NotCopied<std::shared_ptr<ISlotUserModel>> slotUserModel;
    engine::NotCopied<std::shared_ptr<ISlotStateModel>> slotStateModel;
    // Supplies the multiplier for the big-win test. With no model, no bonus item or a multiplier
    // of 0, the test uses 1.
    engine::NotCopied<std::shared_ptr<ISlotBonusModel>> slotBonusModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<Action> ActionView;

    bool isRequestSpin = false;
    // Cleared by the stop routine once the reels have been told to land, just before ShowDown.
    bool isSpin = false;
    // Selects how UpdateReels lands the reels: true stops them one by one with a sound each, false
    // stops them all at once without the sound.
    bool triggerSpin = false;
    bool isOpenHistory = false;
    bool isBonusEnd = false;
    bool isAutoSpin = false;
    std::int64_t autoSpinRemain = 0;
    std::int64_t currentCredit = 0;
    // Set back to 0 whenever the big-win panel is opened.
    float time = 0;

  private:
    // The payload can be left out when the name says enough, as with UPDATE_BONUS_VIEW. std::any
    // hands back only the exact type stored, so a receiver must not read an int as std::int64_t.
    void raise(std::string_view action, std::any data = {});
    void play(std::string_view sound);
    void playLoop(std::string_view sound);
    void stopLoop(std::string_view sound);
    void wire(engine::Ref<ui::Button>& button, void (MobileSlotGameView::*handler)());
    void takeIconImage(engine::Ref<ui::Image>& image, engine::Ref<ui::Button>& button);
    void setPayType(protocol::PayTypes type);
    void showAutoSpin();
    void stopRoutines();
    engine::Routine stopSequence();
    engine::Routine presentation();

    // Holds the run that lands the reels. Stopping it also cancels the ShowDown call at the run's
    // end, so whoever stops it decides what follows.
    engine::RoutineHandle stopRoutine_;
    // Holds the win presentation. It is stopped before a restart so that two runs can't highlight
    // wins in turn and both reach AutoSpin.
    engine::RoutineHandle showRoutine_;
    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweener_;
};

}  // namespace quorva::games::slots
