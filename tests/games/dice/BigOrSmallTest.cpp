/*
 * Puts the same throws through the code conversions, the win model and the result row, and expects
 * one consistent answer from them. A table gives the faces and what each reader must say about
 * them. A second test checks how the win model takes in faces and that it keeps its three records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/dice/models/DiceActivityItemData.h"
#include "games/dice/models/DiceWinModel.h"
#include "protocol/dice/ConvertHelper.h"

namespace quorva::games::dice {
namespace {

using protocol::dice::ConvertHelper;

// Every reading of one throw agrees: the two ConvertHelper codes, the win
// model's list, isBig and BigOrSmall, and the result row.
TEST(BigOrSmall, EveryReadingOfAThrowAgrees) {
    // Only the sums 3 and 18 are special: they have no box, but a picture code of 9. Other triples
    // go by their sum, so 3,3,3 with 9 is small and takes box 7, while 4,4,3 with 11 is big and
    // takes box 8.
    const struct {
        std::int32_t faces[3];
        std::int32_t box;
        std::int32_t picture;
        // This goes by the sum alone, so 1,1,1 is still small and 6,6,6 still big, although
        // neither has a box.
        bool big;
        std::string_view bigOrSmall;
        std::string_view row;
    } rows[] = {
        {{1, 1, 1}, 0, 9, false, "Small", "Result: Tai Xiu"},
        {{6, 6, 6}, 0, 9, true, "Big", "Result: Tai Xiu"},
        {{2, 2, 2}, 7, 7, false, "Small", "Result: Small"},
        {{4, 4, 3}, 8, 8, true, "Big", "Result: Big"},
        {{3, 3, 3}, 7, 7, false, "Small", "Result: Small"},
        {{1, 2, 3}, 7, 7, false, "Small", "Result: Small"},
        {{6, 5, 6}, 8, 8, true, "Big", "Result: Big"},
        {{1, 1, 2}, 7, 7, false, "Small", "Result: Small"},
        {{3, 4, 5}, 8, 8, true, "Big", "Result: Big"},
        // Sums outside a real throw: the faces before any draw, and beyond 18.
        {{0, 0, 0}, 0, 0, false, "Small", "Result: Tai Xiu"},
        {{7, 7, 7}, 0, 0, true, "Big", "Result: Tai Xiu"},
    };
    for (const auto& row : rows) {
        const std::string what = std::to_string(row.faces[0]) + "," + std::to_string(row.faces[1]) +
                                 "," + std::to_string(row.faces[2]);
        const auto a = static_cast<DiceCode>(row.faces[0]);
        const auto b = static_cast<DiceCode>(row.faces[1]);
        const auto c = static_cast<DiceCode>(row.faces[2]);
        EXPECT_EQ(ConvertHelper::ConverToBigOrSmall(a, b, c), static_cast<DiceCode>(row.box))
            << what;
        EXPECT_EQ(ConvertHelper::ConverToBigOrSmallInt(a, b, c), row.picture) << what;

        DiceWinModel win;
        // The model numbers its dice from 1, the array from 0.
        for (std::int32_t die = 1; die <= 3; ++die) {
            win.UpdateDiceWin(die, DiceWinItem{row.faces[die - 1]});
        }
        std::vector<DiceCode> codes = {a, b, c};
        // The list holds the three faces and then the box, but only if there is one: 4,4,3 gives
        // 4,4,3,8, and 6,6,6 stays at three entries.
        if (row.box != 0) {
            codes.push_back(static_cast<DiceCode>(row.box));
        }
        EXPECT_EQ(win.ListWinDiceCode(), codes) << what;
        EXPECT_EQ(win.isBig(), row.big) << what;
        EXPECT_EQ(win.BigOrSmall(), row.bigOrSmall) << what;

        const std::vector<std::uint8_t> faces = {static_cast<std::uint8_t>(row.faces[0]),
                                                 static_cast<std::uint8_t>(row.faces[1]),
                                                 static_cast<std::uint8_t>(row.faces[2])};
        const DiceActivityItemData result(41, faces);
        EXPECT_EQ(result.Message, row.row) << what;
        EXPECT_EQ(result.Type, ActivityItemType::Result);
        EXPECT_EQ(result.BoxBets, faces);
        EXPECT_EQ(result.Index, 41);
    }
}

TEST(DiceWinModel, OnlyDiceOneToThreeTakeAFaceAndTheRecordsStay) {
    DiceWinModel win;
    // These are kept to show at the end that an update writes into the existing records. Whoever
    // holds one goes on seeing the current face.
    const auto first = win.DiceWinItem1();
    const auto second = win.DiceWinItem2();
    const auto third = win.DiceWinItem3();
    // Dice 0 and 4 lie just outside the range and are ignored, so the three faces stay 0 and no
    // box is added.
    win.UpdateDiceWin(0, DiceWinItem{5});
    win.UpdateDiceWin(4, DiceWinItem{5});
    EXPECT_EQ(win.ListWinDiceCode(),
              (std::vector<DiceCode>{DiceCode{0}, DiceCode{0}, DiceCode{0}}));

    DiceWinItem given{6};
    win.UpdateDiceWin(2, given);
    given.WhichDice = 1;  // the model copied the face, not the record
    EXPECT_EQ(win.DiceWinItem2()->WhichDice, 6);
    EXPECT_EQ(win.DiceWinItem1(), first);
    EXPECT_EQ(win.DiceWinItem2(), second);
    EXPECT_EQ(win.DiceWinItem3(), third);
}

}  // namespace
}  // namespace quorva::games::dice
