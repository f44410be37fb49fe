/*
 * Checks the slot game's side of the protocol: the JSON form of its objects, the numbers of its
 * codes, the requests built for it and the typed reads of its parameters. Objects go from text to
 * value and back, while requests are built and their tables inspected by parameter number. Reads
 * through SlotKeys are tested for the values they accept and for the reasons they give on refusal.
 * Parameter numbers are written out literally, so renumbering a key makes these tests fail.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "protocol/slots/SlotKeys.h"

#include "platform/net/Value.h"

namespace quorva::protocol::slots {
namespace {

// Writing an object and reading the text back gives the same text: every
// field is written under its declared name and read back into the same field.
template <class T>
void roundTrips(const char* text) {
    // The helper is called for many types, and the trace shows which text a failure belongs to.
    SCOPED_TRACE(text);
    std::string error;
    const auto item = json::decode<T>(text, &error);
    ASSERT_TRUE(item) << error;
    // The comparison is with the input itself, so callers must pass a text exactly as the writer
    // would produce it: the fields in declared order, no spaces, and floating-point values in
    // their written form.
    EXPECT_EQ(json::write(*item), text);
}

TEST(SlotMessageObjects, EachRoundTripsUnderItsDeclaredNames) {
    // TotalWinAmount is 9000000000, which does not fit 32 bits, so the row also guards the width
    // of that field.
    roundTrips<SpinItem>(
        R"({"MachineId":"m1","UserKey":"u1","UserName":"Ann","BetCreditPerLine":3,)"
        R"("TotalWinAmount":9000000000,"TotalWinPoint":12,"IsAuto":true})");
    roundTrips<MachineItem>(
        R"({"MachineId":"7","RoomId":"R1","UserKey":null,"UserName":null,"LimitCount":2,)"
        R"("MachineLevel":3,"Credit":500,"BetAmountPerLine":100,"BetValueMax":5,"TotalLine":30,)"
        R"("SpinCount":40,"BonusCount":4,"ScatterCount5":5,"ScatterCount6":6,"ScatterCount7":7,)"
        R"("ScatterCount8":8,"ScatterCount9":9})");
    roundTrips<SlotUserItem>(R"({"UserName":"Ann","UserKey":"u1","Credit":10,"gameCredit":20})");
    roundTrips<ReelItem>(R"({"StopNum":4,"SymbolKey":"k","SymbolName":"Bell","SymbolType":"t",)"
                         R"("SymbolGroupType":"g","URL":"bell"})");
    roundTrips<ReelVisibleItem>(
        R"({"Reel1":[{"StopNum":1,"SymbolKey":null,"SymbolName":null,"SymbolType":null,)"
        R"("SymbolGroupType":null,"URL":"a"}],"Reel2":[],"Reel3":null,"Reel4":null,"Reel5":null})");
    roundTrips<LineItem>(R"({"LineNum":7,"One":0,"Two":1,"Three":2,"Four":1,"Five":0})");
    roundTrips<WinItem>(R"({"LineNum":3,"Point":5,"Amount":600,"MatchCount":3,)"
                        R"("LocList":[{"Reel":1,"Pos":0},{"Reel":5,"Pos":2}]})");
    roundTrips<LocItem>(R"({"Reel":2,"Pos":1})");
    roundTrips<BonusItem>(
        R"({"UserKey":"u1","Index":1,"Value":2,"FreeSpin":10,"FreeSpinLeft":4,"MultiplyBy":3,)"
        R"("TotalPoint":50,"RetriggerCount":1,"TotalAmount":7000})");
    roundTrips<BonusCardItem>(
        R"({"Index":2,"Value":30,"IsMatch":true,"IsOpen":true,"IsNewest":false,"URL":"c2"})");
    roundTrips<DoubleDownItem>(
        R"({"Result":8,"Result1":6,"Result2":5,"Result3":4,"UserBetOnBigOrSmall":7,"TimeX":16})");
    // The values cover the ways a floating-point number is written: a fraction, a whole number
    // that keeps its ".0", an exponent and zero.
    roundTrips<ProgressiveItem>(R"({"Five":1.5,"Six":2.0,"Seven":0.25,"Eight":1e+20,"Nine":0.0})");
    roundTrips<ProgressiveWinItem>(R"({"UserName":"Ann","WinType":7,"Amount":900})");
    // Mixes a filled object, null objects and an empty list, and each must come back as what it
    // was.
    roundTrips<HistoryItem>(
        R"({"SlotUserItem":{"UserName":null,"UserKey":"u1","Credit":1,"gameCredit":0},)"
        R"("MachineItem":null,"SpinItem":null,"LineWinList":[],"BonusWinItem":null,)"
        R"("ScatterWinItem":{"LineNum":0,"Point":0,"Amount":0,"MatchCount":0,"LocList":null}})");
}

TEST(SlotMessageObjects, NewObjectsHoldTheirDefaults) {
    // Built without a text, so these are the defaults of the type itself. The decode further down
    // shows that reading starts from the same values.
    const MachineItem machine;
    EXPECT_EQ(machine.BetAmountPerLine, 1);
    EXPECT_EQ(machine.BetValueMax, 5);
    EXPECT_EQ(machine.TotalLine, 30);
    EXPECT_EQ(machine.SpinCount, 0);
    EXPECT_FALSE(machine.MachineId);
    // Fields absent from the text keep those defaults.
    const auto read = json::decode<MachineItem>(R"({"MachineId":"3"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->BetAmountPerLine, 1);
    EXPECT_EQ(read->TotalLine, 30);
    const ReelVisibleItem window;
    EXPECT_FALSE(window.Reel1);
    EXPECT_FALSE(window.Reel5);
}

// A machine is read only with a bet the tables can stake: at least 1 a line,
// and a spin at the highest bet level on every line within 64 bits; no
// credit below zero. A refusal says why.
TEST(SlotMessageObjects, MachinesWithBetsOrCreditsNoTableCanHoldAreRefused) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    // The factor 5 is the highest bet level, PayTypes::Max. Integer division rounds down, so this
    // bet times 5 times kMostLines still fits 64 bits, while a bet one higher would exceed them.
    // The rows use both to pin the exact border.
    constexpr std::int64_t kHighestPerLine = kMost / (5 * kMostLines);
    struct Row {
        std::string machine;
        bool read;
    };
    const Row rows[] = {
        {R"({"BetAmountPerLine":100,"Credit":500})", true},
        {R"({"BetAmountPerLine":1})", true},
        {R"({"BetAmountPerLine":)" + std::to_string(kHighestPerLine) + "}", true},
        {R"({"BetAmountPerLine":)" + std::to_string(kHighestPerLine + 1) + "}", false},
        {R"({"BetAmountPerLine":9223372036854775807})", false},
        {R"({"BetAmountPerLine":-7})", false},
        {R"({"BetAmountPerLine":0})", false},
        {R"({"BetAmountPerLine":100,"Credit":-1})", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.machine);
        // The same machine is stored alone under 104 and as a list of one under 100. Both reads
        // must agree, so a single bad machine refuses its whole list.
        const net::ParameterTable table{{104, net::Value(row.machine)},
                                        {100, net::Value("[" + row.machine + "]")}};
        std::string error;
        EXPECT_EQ(read(table, SlotKeys::Machine, &error).has_value(), row.read);
        // The error must be empty exactly when the read succeeds, which catches both a silent
        // refusal and a stray message on success.
        EXPECT_EQ(error.empty(), row.read) << error;
        // Cleared so that the check on the list does not see the text left by the single read.
        error.clear();
        EXPECT_EQ(read(table, SlotKeys::Machines, &error).has_value(), row.read);
        EXPECT_EQ(error.empty(), row.read) << error;
    }
    std::string error;
    // The rule against negative credit holds for the slot user as well as for the machine.
    const net::ParameterTable user{{103, net::Value(R"({"Credit":-5})")}};
    EXPECT_FALSE(read(user, SlotKeys::User, &error));
    EXPECT_FALSE(error.empty());
}

TEST(SlotCodes, StateEventsAreTheirStatePlus160) {
    for (const auto& state : CodeTable<SlotStateCode>::members) {
        // A state numbered 9, for example, would have to share its name with event 169. Adding a
        // state therefore means adding the event 160 above it under the same name.
        const auto event = static_cast<SlotEventCode>(static_cast<std::int32_t>(state.value) + 160);
        EXPECT_EQ(codeName(event), state.name);
    }
    // The sizes are pinned so that a change to either table is noticed here. With 21 events
    // against 17 states, some events have no matching state.
    EXPECT_EQ(std::size(CodeTable<SlotStateCode>::members), 17u);
    EXPECT_EQ(std::size(CodeTable<SlotEventCode>::members), 21u);
    EXPECT_EQ(static_cast<int>(SlotEventCode::user_spin_stop), 180);
    EXPECT_EQ(static_cast<int>(SlotOperationCode::SpinStop), 113);
    EXPECT_EQ(static_cast<int>(PayTypes::X3), 3);
    EXPECT_EQ(static_cast<int>(PayTypes::Max), 5);
}

TEST(SlotRequests, CarryTheKindAndRoomFirstAndNoSubCode) {
    SpinItem spin;
    // The bet level travels as a plain 64-bit number, so the enumerator is cast; X3 becomes 3 in
    // the expected text.
    spin.BetCreditPerLine = static_cast<std::int64_t>(PayTypes::X3);
    auto builder = slotRequest(SlotOperationCode::Spin, "R1");
    put(builder, SlotKeys::Spin, spin);
    const Request request = builder.build();
    EXPECT_EQ(request.Code(), 104);
    EXPECT_FALSE(request.SubCode());
    const auto& p = *request.Parameters();
    ASSERT_TRUE(p.find(0));
    // The typed get gives nothing when the value has another width. The fallback of -1 then fails
    // the comparison with 6 without dereferencing an empty result.
    EXPECT_EQ(p.find(0)->get<std::int32_t>() ? *p.find(0)->get<std::int32_t>() : -1, 6);
    EXPECT_EQ(p.text(64), "R1");
    // Only the bet level is set; everything else is the new object's.
    EXPECT_EQ(p.text(111), R"({"MachineId":null,"UserKey":null,"UserName":null,)"
                           R"("BetCreditPerLine":3,"TotalWinAmount":0,"TotalWinPoint":0,)"
                           R"("IsAuto":false})");
    // The three entries are the kind at 0, the room at 64 and the spin at 111, so nothing else was
    // added on the way.
    EXPECT_EQ(p.size(), 3u);
}

// Two typed keys share the number 112 and differ in the type they carry. The code that writes or
// reads has to pick the key by direction, since the number alone does not tell a card from a
// bonus.
TEST(SlotKeys, Key112IsAChosenCardOutAndABonusIn) {
    BonusCardItem chosen;
    chosen.Index = 4;
    auto builder = slotRequest(SlotOperationCode::BonusChoose, "R1");
    put(builder, SlotKeys::ChosenCard, chosen);
    const Request request = builder.build();
    EXPECT_EQ(
        request.Parameters()->text(112),
        R"({"Index":4,"Value":0,"IsMatch":false,"IsOpen":false,"IsNewest":false,"URL":null})");

    // The text leaves out several bonus fields, and the read still succeeds.
    net::ParameterTable in;
    in.set(112, net::Value(R"({"UserKey":"u1","FreeSpin":10,"FreeSpinLeft":9,"MultiplyBy":2})"));
    const auto bonus = read(in, SlotKeys::Bonus);
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->FreeSpinLeft, 9);
    EXPECT_EQ(bonus->MultiplyBy, 2);
    EXPECT_EQ(bonus->UserKey, "u1");
}

TEST(SlotKeys, PlainValuesReadByTheirKind) {
    struct Row {
        const char* name;
        net::Value value;
        // Each row brings its own check, since the state and the credit are read with different
        // keys and compared with different values.
        std::function<bool(const net::ParameterTable&)> reads;
        bool ok;
    };
    // An empty result compares unequal to 9, so a refused read makes this false without a separate
    // test.
    auto state = [](const net::ParameterTable& p) { return read(p, SlotKeys::GameState) == 9; };
    auto credit = [](const net::ParameterTable& p) { return read(p, SlotKeys::Credit) == 2500; };
    // An integer state may come in different widths but must fit 32 bits: 1 shifted by 40 would
    // become 0 if cut down, so it is refused. Credit also accepts float and double, as long as
    // they are finite, and 1.0 / 0.0 is infinity. Digits in a text count as a number for neither.
    const Row rows[] = {
        {"state as a 32-bit integer", net::Value(std::int32_t{9}), state, true},
        {"state as a byte", net::Value(std::uint8_t{9}), state, true},
        {"state as text is not an integer", net::Value("9"), state, false},
        {"state beyond 32 bits", net::Value(std::int64_t{1} << 40),
         [](const net::ParameterTable& p) { return read(p, SlotKeys::GameState).has_value(); },
         false},
        {"credit as a 64-bit integer", net::Value(std::int64_t{2500}), credit, true},
        {"credit as a double", net::Value(2500.0), credit, true},
        {"credit as a float", net::Value(2500.0f), credit, true},
        {"credit as text", net::Value("2500"), credit, false},
        {"credit not finite", net::Value(1.0 / 0.0),
         [](const net::ParameterTable& p) { return read(p, SlotKeys::Credit).has_value(); }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        net::ParameterTable p;
        // The row's value goes under both the state's number, 110, and the credit's, 72. The row's
        // own check then reads the one it is about.
        p.set(110, row.value);
        p.set(72, row.value);
        EXPECT_EQ(row.reads(p), row.ok);
    }
    std::string error;
    EXPECT_FALSE(read(net::ParameterTable{}, SlotKeys::GameState, &error));
    EXPECT_EQ(error, "parameter 110 is absent");
}

}  // namespace
}  // namespace quorva::protocol::slots
