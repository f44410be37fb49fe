/*
 * Checks the dice user model's two kinds of data: the account record, announced as
 * "dice_user_update", and the player's local choices, announced as "dice_user_update_local_item".
 * The fixture joins the model to a Recorder's dispatcher, so a test calls a setter and then reads
 * the names heard. The account record is one object that updates write into, so a pointer or
 * reference taken early shows later changes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "games/dice/models/DiceUserModel.h"
#include "tests/games/dice/Recorder.h"

namespace quorva::games::dice {
namespace {

struct UserModel : ::testing::Test {
    Recorder heard{DiceUserModel::UPDATE, DiceUserModel::UPDATE_LOCAL_ITEM};
    DiceUserModel model;
    // The model is built directly, without an injector, so its dispatcher is handed over before a
    // test calls it.
    UserModel() { model.dispatcher = heard.dispatcher; }
};

TEST_F(UserModel, StartsWithTheInitialLocalChoice) {
    EXPECT_EQ(model.BetPercent(), 10);
    EXPECT_EQ(model.MovePercent(), 100);
    EXPECT_EQ(model.MoveFrom(), 7);
    EXPECT_EQ(model.MoveTo(), 8);
    EXPECT_EQ(model.BetOn(), 8);
    EXPECT_TRUE(model.IsBetMode());
    EXPECT_FALSE(model.IsOnGame());
    EXPECT_EQ(DiceUserModel::TimeDelay, 1.0f);
}

TEST_F(UserModel, TakingOverAnAccountCopiesItsEightFieldsIntoTheOwnRecord) {
    // These three values are put straight into the held record, so that the update below can be
    // seen to leave them alone.
    const auto held = model.DiceUserItem();
    held->TotalWin = 900;
    held->Fee = 4;
    held->BetWin = 3;

    DiceUserItem given;
    given.UserKey = "k1";
    given.UserName = "lan";
    given.Credit = 5000;
    given.BetCredit = 100;
    given.HoldCredit = 200;
    given.MoveCredit = 300;
    given.LimitCount = 4;
    given.IsContestant = true;
    given.TotalWin = 7;
    given.Fee = 8;
    given.BetWin = 9;
    given.TotalBuyin = 10;
    model.DiceUserItem(given);

    EXPECT_EQ(heard.names, (std::vector<std::string>{"dice_user_update"}));
    EXPECT_EQ(model.DiceUserItem(), held);  // the same record for the model's life
    EXPECT_EQ(held->UserKey, "k1");
    EXPECT_EQ(held->UserName, "lan");
    EXPECT_EQ(held->Credit, 5000);
    EXPECT_EQ(model.TotalBetAmount(), 100);
    EXPECT_EQ(model.TotalHoldAmount(), 200);
    EXPECT_EQ(model.TotalMoveAmount(), 300);
    EXPECT_EQ(model.LimitBetMove(), 4);
    EXPECT_TRUE(held->IsContestant);
    // The win and fee fields keep their earlier values.
    EXPECT_EQ(held->TotalWin, 900);
    EXPECT_EQ(held->Fee, 4);
    EXPECT_EQ(held->BetWin, 3);
    // The given record carried 10 here, but the buy-in total is not among the copied fields.
    EXPECT_EQ(held->TotalBuyin, 0);

    given.Credit = 1;  // the given record is not held
    EXPECT_EQ(held->Credit, 5000);
    // UpdateItem copies and announces just as the assignment above did, which makes this the
    // second event.
    model.UpdateItem(given);
    EXPECT_EQ(held->Credit, 1);
    EXPECT_EQ(heard.names.size(), 2u);
}

TEST_F(UserModel, ResetsKeepsTheCreditAndUpdateCreditSetsIt) {
    DiceUserItem given;
    given.Credit = 5000;
    given.BetCredit = 1;
    given.HoldCredit = 2;
    given.MoveCredit = 3;
    given.LimitCount = 10;
    given.IsContestant = true;
    model.UpdateItem(given);
    heard.clear();

    model.Resets();
    // The reference stays good through the next update because the model keeps this one record and
    // writes into it.
    const auto& held = *model.DiceUserItem();
    EXPECT_EQ(held.Credit, 5000);
    // The amounts were 1, 2 and 3, so a sum of 0 shows that the reset reached them.
    EXPECT_EQ(model.TotalBetAmount() + model.TotalHoldAmount() + model.TotalMoveAmount(), 0);
    EXPECT_EQ(model.LimitBetMove(), 0);
    EXPECT_FALSE(held.IsContestant);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"dice_user_update"}));

    model.UpdateCredit(0);
    EXPECT_EQ(held.Credit, 0);
    EXPECT_EQ(heard.names.size(), 2u);
}

TEST_F(UserModel, LocalSettersAnnounceEveryTimeAndPlainValuesNever) {
    // The first four write back the value already held, which shows that a setter announces even
    // when nothing changes.
    const std::function<void()> local[] = {
        [&] { model.BetPercent(model.BetPercent()); },
        [&] { model.IsBetMode(model.IsBetMode()); },
        [&] { model.BetOn(model.BetOn()); },
        [&] { model.MoveFrom(model.MoveFrom()); },
        [&] { model.MoveTo(3); },
    };
    for (const auto& set : local) {
        heard.clear();
        set();
        EXPECT_EQ(heard.names, (std::vector<std::string>{"dice_user_update_local_item"}));
    }
    EXPECT_EQ(model.MoveTo(), 3);

    // The last pass of the loop left one name behind, which would hide the silence checked here.
    heard.clear();
    model.IsOnGame(true);
    model.StartClickOn(3);
    model.EndClickOn(4);
    model.TouchPos({1.5f, -2});
    model.TimeClicked(12.25f);
    model.IsDrag(true);
    model.PreMoveFrom(7);
    model.PreMoveTo(8);
    EXPECT_TRUE(heard.names.empty());
    EXPECT_TRUE(model.IsOnGame());
    EXPECT_EQ(model.StartClickOn(), 3);
    EXPECT_EQ(model.EndClickOn(), 4);
    EXPECT_EQ(model.TouchPos(), (ui::Vec2{1.5f, -2}));
    EXPECT_EQ(model.TimeClicked(), 12.25f);
    EXPECT_TRUE(model.IsDrag());
    EXPECT_EQ(model.PreMoveFrom(), 7);
    EXPECT_EQ(model.PreMoveTo(), 8);
}

}  // namespace
}  // namespace quorva::games::dice
