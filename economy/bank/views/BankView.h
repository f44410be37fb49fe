#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/models/IMainUserModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "protocol/shared/BankItem.h"

namespace quorva::economy {

// The browser build's bank screen: name, avatar, cash, saving (gems in
// money), total, up to fifteen VIP stars by gems, and the coin balance drawn
// as piles of coins, silver cards, gold cards and gold bars, rubies lit one
// after another and a diamond. The cover hides it until the first bank
// update. Sums saturate instead of overflowing; negative balances draw as 0.
class BankView : public common::CloneableView<BankView> {
  public:
    static constexpr std::string_view CLICK_CLOSE_EVENT = "CLICK_CLOSE_EVENT";
    static constexpr std::string_view CLICK_NDIE_EVENT = "CLICK_NDIE_EVENT";
    static constexpr std::string_view CLICK_ACHIEVEMENT_EVENT = "CLICK_ACHIEVEMENT_EVENT";
    static constexpr float LIT = 1.0f;
    static constexpr float FADED = 0.3f;
    static constexpr float HIDDEN = 0.0f;
    static constexpr std::int64_t DIAMOND_FROM = 17'500'000'000;

    // Pieces of each column: coins, silver cards, gold cards, gold bars, rubies.
    struct Piles {
        std::int64_t coins = 0, silverCards = 0, goldCards = 0, goldBars = 0, rubies = 0;
        friend bool operator==(const Piles&, const Piles&) = default;
    };
    static Piles PileCounts(std::int64_t money);
    static int StarCount(std::int64_t gems);
    // Gems counted in money, and coins + game coins + that, saturating.
    static std::int64_t SavingOf(std::int64_t gems);
    static std::int64_t TotalOf(const protocol::BankItem& bank);

    void init();
    void BankUpdate();
    void ShowMoneyBank(std::int64_t money);
    void ListStarVIP(std::int64_t count);
    void ProcessorShowMoney1(const std::vector<engine::Ref<engine::GameObject>>& column,
                             std::int64_t count);
    void ProcessorShowRuby(std::int64_t count);
    engine::Routine AnimationRuby(std::int64_t count);
    void OnCloseClick();
    void OnNDieClick();
    void AutoOnChangeAchievement(bool isOn);
    void UpdateMoneyTest();
    void UpdateVIPTest();
    void changeAchievement(int achievementValue) { (void)achievementValue; }
    void ShowAchievement() {}

    engine::Ref<ui::Button> Cash;
    engine::Ref<ui::Button> Saving;
    engine::Ref<ui::Text> TxtCash;
    engine::Ref<ui::Text> TxtSaving;
    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Text> TxtUserName;
    engine::Ref<ui::Text> TxtMoney;
    engine::Ref<ui::Image> AvatarImage;
    engine::Ref<ui::Image> Medal;
    engine::Ref<ui::Toggle> TogAutoAchievement;
    std::vector<engine::Ref<ui::Button>> AchievementButton;
    engine::Ref<ui::Button> ResetVip;
    engine::Ref<ui::Text> TxtVip;
    std::vector<engine::Ref<engine::GameObject>> ListStar;
    std::vector<engine::Ref<engine::GameObject>> listColumnCoinDong;
    std::vector<engine::Ref<engine::GameObject>> listColumnTheBac;
    std::vector<engine::Ref<engine::GameObject>> listColumnTheVang;
    std::vector<engine::Ref<engine::GameObject>> listColumnThoiVang;
    std::vector<engine::Ref<engine::GameObject>> listRuby;
    engine::Ref<engine::GameObject> diamond;
    engine::Ref<ui::Button> BtnUpdateMoneyTest;
    engine::Ref<ui::Button> BtnUpdateVIPTest;
    engine::Ref<ui::InputField> TxTTest;
    engine::Ref<ui::InputField> TxtViptest;
    engine::Ref<engine::GameObject> Cover;

    const protocol::BankItem* bankItem = nullptr;  // the bank model's held item
    std::shared_ptr<common::IMainUserModel> userModel;

  private:
    static void alpha(engine::GameObject* object, float a);

    engine::NotCopied<engine::RoutineHandle> avatarLoad_;
};

}  // namespace quorva::economy
