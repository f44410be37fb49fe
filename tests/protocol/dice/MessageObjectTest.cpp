/*
 * Checks how the dice message objects read from and write to JSON. Rows go through checkJsonRows,
 * each holding a label, the input, the text expected back and, for refused input, the expected
 * reason. The tests move from complete server texts, through the defaults of objects made locally,
 * to partial input and then to failures. Since output is compared as text, member order and the
 * exact case of every key are part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/dice/BetItem.h"
#include "protocol/dice/DealerItem.h"
#include "protocol/dice/DiceItem.h"
#include "protocol/dice/DiceProgressiveItem.h"
#include "protocol/dice/DiceStatusItem.h"
#include "protocol/dice/DiceTourItem.h"
#include "protocol/dice/DiceUserItem.h"
#include "tests/support/JsonRows.h"

namespace quorva::protocol::dice {
namespace {

using Row = testing::JsonRow;
using testing::checkJsonRows;

// The server's full form of each object reads and writes back byte for byte.
TEST(DiceObjects, ServerTextsRoundTrip) {
    // The amounts are the largest and smallest signed 64-bit values. A reader that passed them
    // through a double would round them, so the exact text would not come back.
    const std::string_view bet =
        R"({"UserName":"lan","UserKey":"k1","userCredit":9223372036854775807,"BetOn":8,)"
        R"("Percent":10,"Amount":-9223372036854775808})";
    checkJsonRows<BetItem>({{"bet, 64-bit amounts exact", bet, bet}});
    // This object spells its key UserCredit, while the bet above uses userCredit. The writer has
    // to keep each spelling as it stands.
    const std::string_view move =
        R"({"UserName":"an","UserKey":"k2","UserCredit":2000000,"Percent":100,"Amount":150000,)"
        R"("MoveFrom":7,"MoveTo":8})";
    checkJsonRows<MoveItem>({{"move", move, move}});
    // The amounts differ from one another, so two members swapped in the description would show up
    // in the text. The key is spelled Userkey here.
    const std::string_view dealer =
        R"({"DealerTypeCode":1,"UserName":"house","Userkey":"srv","Credit":5000000000,)"
        R"("TotalBetAmount":1,"BetCredit":2,"BetWin":3,"MoveCredit":4,"MoveHold":5,"MoveWin":6,)"
        R"("DealWin":7,"TotalWin":-8,"SecurityDeposit":9,"Fee":10,"ExtraCredit":11})";
    checkJsonRows<DealerItem>({{"dealer", dealer, dealer}});
    // TotalWin and the flag come last in the text, and the writer must keep that order.
    const std::string_view user =
        R"({"UserName":"lan","UserKey":"k1","LimitCount":3,"Credit":5000,"BetCredit":1,)"
        R"("MoveCredit":2,"HoldCredit":3,"Fee":4,"TotalBuyin":5,"TotalFee":6,"BetWin":7,)"
        R"("MoveWin":8,"DealWin":9,"TotalWin":900,"IsContestant":true})";
    checkJsonRows<DiceUserItem>({{"user", user, user}});
    const std::string_view box = R"({"Name":"Big","ID":8,"Amount":2000})";
    checkJsonRows<DiceItem>({{"box", box, box}});
    checkJsonRows<DiceWinItem>({{"die", R"({"WhichDice":6})", R"({"WhichDice":6})"}});
    // The three dice results have different values, so the round trip also proves that they are
    // not exchanged.
    const std::string_view history = R"({"GameId":41,"Win1":1,"Win2":2,"Win3":3})";
    checkJsonRows<HistoryItem>({{"history", history, history}});
    const std::string_view win =
        R"({"UserName":"lan","UserKey":"k1","UserCredit":7000,"BetWin":1,"MoveWin":2,)"
        R"("DealWin":3,"Fee":4,"TotalWin":-200})";
    checkJsonRows<WinItem>({{"win", win, win}});
    // Covers a nested object and a list of the same kind of user. The null UserKey must come back
    // as null and not as an empty string.
    const std::string_view pot =
        R"({"Prize":1,"PrizeToUpdate":2,"PrizeDefault":3,"HitCountToWin":4,)"
        R"("WinnerUser":{"UserName":"a","UserKey":"b","WinCount":2,"WinPrize":5},)"
        R"("PrizeKey":"p","DefaultPrizeKey":"d","HitWinKey":"h",)"
        R"("Users":[{"UserName":"c","UserKey":null,"WinCount":1,"WinPrize":0}]})";
    checkJsonRows<DiceProgressiveItem>({{"golden pot", pot, pot}});
    // Null objects have to be written out as null, not dropped. The date stays in the form it was
    // sent in, month first with PM, which shows that reading the snapshot does not rewrite it as
    // an ISO date.
    const std::string_view status =
        R"({"GamePlayTime":25,"DiceState":3,"ServerDealerItem":null,"PlayerDealerItem":null,)"
        R"("DiceWinItem1":{"WhichDice":1},"DiceWinItem2":null,"DiceWinItem3":null,)"
        R"("totalBetAmount":7,"DiceSettingItem":{"CreditRequiredToDeal":100000000,)"
        R"("CurrentGameId":40},"DiceTourItem":null,)"
        R"("CurrentDateTime":{"date":"12/26/2026 11:04:10 PM"}})";
    checkJsonRows<DiceStatusItem>({{"snapshot", status, status}});
}

// What the client makes itself holds the defaults it is sent or shown with.
TEST(DiceObjects, ClientMadeObjectsHoldTheirDefaults) {
    // A dealer made locally starts with type 2, and its unset names are written as null.
    EXPECT_EQ(json::write(DealerItem{}),
              R"({"DealerTypeCode":2,"UserName":null,"Userkey":null,"Credit":0,)"
              R"("TotalBetAmount":0,"BetCredit":0,"BetWin":0,"MoveCredit":0,"MoveHold":0,)"
              R"("MoveWin":0,"DealWin":0,"TotalWin":0,"SecurityDeposit":0,"Fee":0,)"
              R"("ExtraCredit":0})");
    // The three keys and the hit count of 5 are filled in from the start, whereas the winner and
    // the user list are null until something sets them.
    EXPECT_EQ(json::write(DiceProgressiveItem{}),
              R"({"Prize":0,"PrizeToUpdate":0,"PrizeDefault":0,"HitCountToWin":5,)"
              R"("WinnerUser":null,"PrizeKey":"dice-golden-pot",)"
              R"("DefaultPrizeKey":"dice-golden-pot-default","HitWinKey":"dice-golden-hit-win",)"
              R"("Users":null})");
    // The announcements default to empty strings while the winner items default to null, so the
    // two kinds of empty must not be mixed. The default prize shares add up to 100 (50, 30 and
    // 20). The unset date is the first day of year 1, written without a zone.
    EXPECT_EQ(json::write(DiceTourItem{}),
              R"({"Type":2,"TimeToStartTheTourInSec":100000,"TourTimeInSec":120000,)"
              R"("TimeLeftToPlay":0,"IpLimited":10,"IsAllowRegister":false,)"
              R"("IsAllowAddCredit":false,"IsRepeatedTour":false,"IsTourStarting":false,)"
              R"("CostToRegister":0,"TotalCostToRegister":0,"CostGemToRegister":0,)"
              R"("TotalGemCostToRegister":0,"TourCredit":0,"MoreCredit":0,"FirstWinnerPrize":0,)"
              R"("SecondWinnerPrize":0,"ThirdWinnerPrize":0,"FirstWinnerGemPrize":0,)"
              R"("SecondWinnerGemPrize":0,"ThirdWinnerGemPrize":0,"FirstWinnerItem":null,)"
              R"("SecondWinnerItem":null,"ThirdWinnerItem":null,"Winner1Percent":50,)"
              R"("Winner2Percent":30,"Winner3Percent":20,"Announcement1":"","Announcement2":"",)"
              R"("Announcement3":"","DefaultPrizeCoin":0,"DefaultPrizeGem":0,)"
              R"("TourDateTime":"0001-01-01T00:00:00"})");
    // The nested objects start as null, so code that reads a fresh snapshot has to check them
    // before use. The play time starts at 30.
    EXPECT_EQ(json::write(DiceStatusItem{}),
              R"({"GamePlayTime":30,"DiceState":0,"ServerDealerItem":null,)"
              R"("PlayerDealerItem":null,"DiceWinItem1":null,"DiceWinItem2":null,)"
              R"("DiceWinItem3":null,"totalBetAmount":0,"DiceSettingItem":null,)"
              R"("DiceTourItem":null,"CurrentDateTime":null})");
}

TEST(DiceObjects, UnknownAndMissingMembers) {
    // The input sets four known members, two of them with a lower-case first letter, and they come
    // back in their declared spelling. The unknown Extra holds nested data, so skipping it has to
    // consume the whole value. The winner is given only a UserKey, and its other members take
    // their defaults. The date keeps its Z, unlike the zoneless default.
    checkJsonRows<DiceTourItem>({
        {"missing members keep the defaults, unknown ones are skipped, other case matches",
         R"({"type":3,"TourDateTime":"2026-12-31T20:00:00Z","Extra":[1,{"a":null}],)"
         R"("announcement2":"Final","FirstWinnerItem":{"UserKey":"w1"}})",
         R"({"Type":3,"TimeToStartTheTourInSec":100000,"TourTimeInSec":120000,)"
         R"("TimeLeftToPlay":0,"IpLimited":10,"IsAllowRegister":false,)"
         R"("IsAllowAddCredit":false,"IsRepeatedTour":false,"IsTourStarting":false,)"
         R"("CostToRegister":0,"TotalCostToRegister":0,"CostGemToRegister":0,)"
         R"("TotalGemCostToRegister":0,"TourCredit":0,"MoreCredit":0,"FirstWinnerPrize":0,)"
         R"("SecondWinnerPrize":0,"ThirdWinnerPrize":0,"FirstWinnerGemPrize":0,)"
         R"("SecondWinnerGemPrize":0,"ThirdWinnerGemPrize":0,"FirstWinnerItem":{"UserName":null,)"
         R"("UserKey":"w1","LimitCount":0,"Credit":0,"BetCredit":0,"MoveCredit":0,)"
         R"("HoldCredit":0,"Fee":0,"TotalBuyin":0,"TotalFee":0,"BetWin":0,"MoveWin":0,)"
         R"("DealWin":0,"TotalWin":0,"IsContestant":false},)"
         R"("SecondWinnerItem":null,"ThirdWinnerItem":null,"Winner1Percent":50,)"
         R"("Winner2Percent":30,"Winner3Percent":20,"Announcement1":"",)"
         R"("Announcement2":"Final","Announcement3":"","DefaultPrizeCoin":0,)"
         R"("DefaultPrizeGem":0,"TourDateTime":"2026-12-31T20:00:00Z"})"},
    });
    // The type code 7 is outside the named 1 to 2, yet it survives reading and writing, so
    // switches over this enumeration must expect unnamed values. The second row matches UserKey to
    // Userkey by ignoring case and still writes Userkey.
    checkJsonRows<DealerItem>({
        {"an enumeration number that names no member is kept", R"({"DealerTypeCode":7})",
         R"({"DealerTypeCode":7,"UserName":null,"Userkey":null,"Credit":0,)"
         R"("TotalBetAmount":0,"BetCredit":0,"BetWin":0,"MoveCredit":0,"MoveHold":0,)"
         R"("MoveWin":0,"DealWin":0,"TotalWin":0,"SecurityDeposit":0,"Fee":0,)"
         R"("ExtraCredit":0})"},
        {"the key in the other case fills Userkey", R"({"UserKey":"k9","Credit":1})",
         R"({"DealerTypeCode":2,"UserName":null,"Userkey":"k9","Credit":1,)"
         R"("TotalBetAmount":0,"BetCredit":0,"BetWin":0,"MoveCredit":0,"MoveHold":0,)"
         R"("MoveWin":0,"DealWin":0,"TotalWin":0,"SecurityDeposit":0,"Fee":0,)"
         R"("ExtraCredit":0})"},
    });
    // A missing list is written as null, not as an empty list, while the default keys and hit
    // count stay in place.
    checkJsonRows<DiceProgressiveItem>({
        {"a pot without a list keeps none", R"({"Prize":12})",
         R"({"Prize":12,"PrizeToUpdate":0,"PrizeDefault":0,"HitCountToWin":5,)"
         R"("WinnerUser":null,"PrizeKey":"dice-golden-pot",)"
         R"("DefaultPrizeKey":"dice-golden-pot-default","HitWinKey":"dice-golden-hit-win",)"
         R"("Users":null})"},
    });
}

TEST(DiceObjects, DecodeFailuresNameTheReason) {
    // Reasons name the type and the member that failed. BetOn and Percent are bytes, so 300 and -1
    // are refused instead of wrapping. The oversized Amount is one more than the largest signed
    // 64-bit value, and "10" in quotes is not converted to a number.
    checkJsonRows<BetItem>({
        {"not JSON", "BetOn=8", "", "line 1"},
        {"byte out of range", R"({"BetOn":300})", "", "BetItem.BetOn: 300 is out of range for u8"},
        {"negative byte", R"({"Percent":-1})", "", "BetItem.Percent"},
        {"fraction for an integer", R"({"Amount":1.5})", "", "BetItem.Amount"},
        {"amount beyond 64 bits", R"({"Amount":9223372036854775808})", "", "BetItem.Amount"},
        {"text for a number", R"({"Amount":"10"})", "", "BetItem.Amount"},
        {"null at the top", "null", "", "null"},
    });
    // In a nested object the reason carries the whole path, from the outer type through each
    // member to the one that failed.
    checkJsonRows<DiceStatusItem>({
        {"wrong width inside a nested object", R"({"DiceSettingItem":{"CurrentGameId":1e12}})", "",
         "DiceStatusItem.DiceSettingItem.CurrentGameId"},
        {"a list for an object", R"({"ServerDealerItem":[]})", "",
         "DiceStatusItem.ServerDealerItem"},
    });
    // A null entry in a list is refused, and the reason names its place.
    checkJsonRows<std::vector<HistoryItem>>({{"history", R"([{"GameId":1},null])", "", "[1]"}});
    // Places are counted from zero, so a null in the only entry is reported as [0].
    checkJsonRows<std::vector<DiceItem>>({{"boxes", "[null]", "", "[0]"}});
    // The valid first entry does not rescue the list: one null at place 1 refuses it all. A null
    // in place of the list is refused too.
    checkJsonRows<std::vector<WinItem>>({
        {"win items", R"([{"TotalWin":5},null])", "", "[1]"},
        {"no list at all", "null", "", "null"},
    });
    // The bad entry comes first and a valid empty object follows, so the reason must point to
    // place 0.
    checkJsonRows<std::vector<DiceUserItem>>({{"contestants", "[null,{}]", "", "[0]"}});
}

}  // namespace
}  // namespace quorva::protocol::dice
