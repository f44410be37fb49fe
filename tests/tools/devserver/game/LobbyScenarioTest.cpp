// The lobby scenario the client's embedded server plays: the room screens'
// answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/devserver/game/Plans.h"
#include "tools/devserver/game/Scenario.h"

namespace quorva::devserver {
namespace {

using net::ParameterTable;
using net::Value;

// Reads the scenario from the source tree, so the tests check the file itself. A file that cannot
// be opened gives empty text, which fails to parse; callers test for the empty result. Each call
// gives a new scenario whose sequences start at their first plan.
std::optional<Scenario> lobbyScenario() {
    std::ifstream in(std::filesystem::path(QUORVA_SOURCE_DIR) /
                     "tools/devserver/game/scenarios/lobby.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto s = Scenario::parse(text.str(), error);
    EXPECT_TRUE(s) << error;
    return s;
}

// Gives null JSON for a parameter that is absent or not text, so a loop over it has no rounds.
// Parsing runs with exceptions off: broken text gives a discarded value, not a throw.
nlohmann::json jsonAt(const ParameterTable& table, std::uint8_t key) {
    const auto* v = table.find(key);
    return v != nullptr && v->isText()
               ? nlohmann::json::parse(*v->get<std::string>(), nullptr, false)
               : nlohmann::json();
}

// Every room of one game's list, over the first reply and its parts.
nlohmann::json roomsOf(Scenario& s, std::int32_t gameType) {
    const ParameterTable request{{0, Value(gameType)}, {42, Value("RoomListModule")}};
    const auto* plan = s.replyFor(66, request);
    // A non-fatal check with an early return below, because ASSERT_TRUE cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(plan);
    nlohmann::json rooms = nlohmann::json::array();
    if (plan == nullptr) {
        return rooms;
    }
    auto first = build(plan->parameters, request);
    EXPECT_NE(first.find(46)->toText(), "1") << "more parts follow";
    for (const auto& r : jsonAt(first, 61)) {
        rooms.push_back(r);
    }
    EXPECT_FALSE(plan->parts.empty());
    for (const auto& part : plan->parts) {
        for (const auto& r : jsonAt(build(part.parameters, request), 61)) {
            rooms.push_back(r);
        }
    }
    return rooms;
}

TEST(LobbyScenario, RoomListsSpreadOverLevelsWithEveryKindOfRoom) {
    auto s = lobbyScenario();
    ASSERT_TRUE(s);
    for (std::int32_t game : {4, 5, 9}) {
        SCOPED_TRACE(game);
        const auto rooms = roomsOf(*s, game);
        std::set<int> levels;
        // The first room of a kind raises its flag and nothing lowers it, so the checks after the
        // loop ask for at least one such room per game.
        bool persistent = false, plain = false, locked = false, full = false, noMax = false;
        for (const auto& r : rooms) {
            EXPECT_EQ(r["RoomType"], game);
            levels.insert(r["Level"].get<int>());
            persistent |= r.value("IsPersistence", false);
            plain |= !r.value("IsPersistence", false);
            locked |= r.value("IsPrivate", false);
            // Counts a room at its maximum as well as one beyond it; the dice check further down
            // asks for strictly more.
            full |= r["UserCount"].get<int>() >= r["UserMax"].get<int>();
            noMax |= r["WithdrawMax"].get<long long>() == 0;
        }
        EXPECT_GE(levels.size(), 2u);
        EXPECT_TRUE(persistent && plain && full && noMax);
        EXPECT_TRUE(locked);
    }
    const auto dice = roomsOf(*s, 4);
    bool overFull = false, otherOwner = false;
    for (const auto& r : dice) {
        overFull |= r["UserCount"].get<int>() > r["UserMax"].get<int>();
        // A missing OwnerName falls back to the very name it is compared with, so only a room that
        // names another owner counts.
        otherOwner |= r.value("OwnerName", std::string("DeReDe")) != "DeReDe";
    }
    EXPECT_TRUE(overFull && otherOwner);
}

TEST(LobbyScenario, QuickJoinByLevelAndCreationAnswer) {
    auto s = lobbyScenario();
    ASSERT_TRUE(s);
    struct Row {
        const char* name;
        std::uint8_t code;
        ParameterTable request;
        bool refused;
        int level;  // of the returned room
    };
    const Row rows[] = {
        {"quick join level 1", 77, {{0, Value(5)}, {60, Value(1)}}, false, 1},
        {"quick join level 2", 77, {{0, Value(5)}, {60, Value(2)}}, false, 2},
        {"quick join level 3 refused", 77, {{0, Value(5)}, {60, Value(3)}}, true, 0},
        {"video-chat room created", 60, {{0, Value(9)}, {60, Value("{}")}}, false, 1},
        {"tien len room refused", 60, {{0, Value(5)}, {60, Value("{}")}}, true, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ParameterTable request = [&] {
            ParameterTable t = row.request;
            t.set(41, Value("RoomListModule"));
            return t;
        }();
        const auto* plan = s->replyFor(row.code, request);
        ASSERT_TRUE(plan);
        const auto reply = build(plan->parameters, request);
        // Asked of refusals too: the reply carries 41 back even when it returns no room.
        ASSERT_NE(reply.find(41), nullptr);
        EXPECT_EQ(reply.find(41)->toText(), "RoomListModule") << "comes back to the module";
        if (row.refused) {
            EXPECT_NE(plan->returnCode, 0);
            // An absent message and an empty one fail alike: a refusal has to give a text.
            EXPECT_FALSE(plan->debugMessage.value_or("").empty());
            continue;
        }
        EXPECT_EQ(plan->returnCode, 0);
        const auto room = jsonAt(reply, 60);
        EXPECT_FALSE(room["RoomID"].get<std::string>().empty());
        EXPECT_EQ(room["Level"], row.level);
    }
}

// The profile update answers the signed-in user with the avatar the request
// named: a chosen picture as it is, an uploaded file at the host's address.
TEST(LobbyScenario, TheProfileUpdateReturnsTheAvatarTheRequestNamed) {
    auto s = lobbyScenario();
    ASSERT_TRUE(s);
    struct Row {
        const char* profile;
        const char* avatar;
    };
    // A null member fills nothing, so the second row takes the uploaded name and up_7 becomes
    // up_7.png at the host. With neither member the address stays empty. ${CONFIG_HOST} is
    // expected as written, because build() leaves it in place.
    const Row rows[] = {
        {R"({"Message":"hi","AvatarUrl":"http://x/a.png","AvatarOriginalUrl":null})",
         "http://x/a.png"},
        {R"({"Message":"hi","AvatarUrl":null,"AvatarOriginalUrl":"up_7"})",
         "http://${CONFIG_HOST}/images/avatars/up_7.png"},
        {R"({"Message":"hi"})", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.profile);
        const ParameterTable request{{35, Value(row.profile)}};
        const auto* plan = s->replyFor(67, request);
        ASSERT_TRUE(plan);
        const auto user = jsonAt(build(plan->parameters, request), 38);
        EXPECT_EQ(user["AvatarItem"]["AvatarUrl"], row.avatar);
        EXPECT_EQ(user["UserKey"], "local-guest");
    }
}

// The dice round's player dealers: one in the room's user list with a
// picture on the local configuration host, one who has left the room.
TEST(LobbyScenario, TheDiceRoundsPlayerDealersAreOneInTheRoomAndOneGone) {
    auto s = lobbyScenario();
    ASSERT_TRUE(s);
    const ParameterTable request{{0, Value(std::int32_t{4})}, {64, Value("dice-1a")}};
    const auto* users = s->replyFor(69, request);
    ASSERT_TRUE(users);
    std::map<std::string, std::string> present;
    for (const auto& u : jsonAt(build(users->parameters, request), 67)) {
        // A user without an avatar is kept with an empty address: still present, but failing the
        // address check below if it is a dealer.
        present[u["UserKey"]] =
            u.value("AvatarItem", nlohmann::json::object()).value("AvatarUrl", "");
    }
    const auto* round = s->replyFor(103, request);
    ASSERT_TRUE(round);
    std::set<std::string> dealers;
    for (const auto& e : round->events) {
        const auto dealer = jsonAt(build(e.parameters, request), 113);
        // Events without a dealer give null from jsonAt(), and value() throws on anything but an
        // object, so is_object() has to come first. The member is spelled Userkey here but UserKey
        // in the user list. The set counts a dealer named by several events once.
        if (dealer.is_object() && !dealer.value("Userkey", "").empty()) {
            dealers.insert(dealer["Userkey"].get<std::string>());
        }
    }
    int inRoom = 0, gone = 0;
    for (const auto& key : dealers) {
        SCOPED_TRACE(key);
        const auto at = present.find(key);
        if (at == present.end()) {
            ++gone;
            continue;
        }
        ++inRoom;
        // A search with rfind() from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(at->second.rfind("http://${CONFIG_HOST}/images/avatars/", 0), 0u) << at->second;
    }
    EXPECT_EQ(inRoom, 1);
    EXPECT_EQ(gone, 1);
}

// A Tien Len game's results: each player's credit after the game is also the
// seat's record that follows, so the seats and the balance show what the game
// left, not what was bought in.
TEST(LobbyScenario, TienLenResultsAreTheSeatsCreditsAfterTheGame) {
    auto s = lobbyScenario();
    ASSERT_TRUE(s);
    const ParameterTable request{{0, Value(std::int32_t{5})}, {64, Value("tl-1a")}};
    std::map<std::string, std::int64_t> results;
    std::map<std::string, std::int64_t> records;
    const ReplyPlan* last = nullptr;
    // Each request moves the play one plan on. At the end the last plan repeats, seen as the same
    // pointer twice in a row; the bound of 20 ends the loop if that never happens.
    for (int move = 0; move < 20; ++move) {
        const auto* plan = s->replyFor(100, request);
        ASSERT_TRUE(plan);
        if (plan == last) {
            break;
        }
        last = plan;
        for (const auto& e : plan->events) {
            const auto params = build(e.parameters, request);
            if (e.code == 131) {
                const auto r = jsonAt(params, 111);
                results[r["userKey"]] = r["UserCredit"];
            } else if (e.code == 125 && !results.empty()) {
                // Records sent before the first result are passed over, since they cannot show the
                // credit after the game. A later record of the same player replaces the earlier
                // one.
                const auto r = jsonAt(params, 105);
                records[r["UserKey"]] = r["HoldCredit"];
                EXPECT_EQ(r["HoldCredit"], r["BuyInCredit"]) << r.dump();
            }
        }
    }
    // The count comes first, so that two empty maps cannot pass the comparison below.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(records, results);
    // One fixed amount, 18,500, so that results and records cannot pass by agreeing on a wrong
    // number.
    EXPECT_EQ(results["local-guest"], 20000 - 1500);
}

// A slot spin's result: the credit after it and its win, from its 162.
struct SpinResult {
    // Stays -1 when no event 162 comes or the member is missing, so a lost result cannot pass as a
    // credit of 0.
    std::int64_t credit = -1;
    std::int64_t win = -1;
    std::int64_t lines = 0;  // the line, bonus and scatter wins added up
};

// Plays one spin and reads its result. The request can move the play in s on, so the order of
// calls matters.
SpinResult spinAt(Scenario& s, int level) {
    const ParameterTable request{
        {0, Value(std::int32_t{6})},
        {64, Value("sl-101")},
        {111, Value(R"({"MachineId":null,"BetCreditPerLine":)" + std::to_string(level) +
                    R"(,"TotalWinAmount":0,"IsAuto":false})")}};
    SpinResult r;
    const auto* plan = s.replyFor(104, request);
    EXPECT_TRUE(plan);
    // Loops over an empty list when there is no plan, as the failed check above does not leave the
    // function.
    for (const auto& e : plan ? plan->events : std::vector<EventPlan>{}) {
        if (e.code != 162) {
            continue;
        }
        const auto built = build(e.parameters, request);
        r.credit = jsonAt(built, 103).value("Credit", std::int64_t{-1});
        r.win = jsonAt(built, 111).value("TotalWinAmount", std::int64_t{-1});
        // Parameter 115 is a list of wins, while 116 and 117 are single objects. Both must be
        // present even without a win, because value() throws on null.
        for (const auto& w : jsonAt(built, 115)) {
            r.lines += w.value("Amount", std::int64_t{0});
        }
        for (const std::uint8_t key : {116, 117}) {
            r.lines += jsonAt(built, key).value("Amount", std::int64_t{0});
        }
    }
    return r;
}

// Each slot result takes the bet of the level it was asked at (1,000 a line,
// thirty lines) and pays its win, which its lines add up to: the first spin at
// any level, and the play's walk (X1, X3, then the top level) result by result.
TEST(LobbyScenario, SlotResultsFollowTheBetLevelTheSpinAsks) {
    constexpr std::int64_t start = 5'000'000;
    for (const int level : {1, 3, 5}) {
        SCOPED_TRACE(level);
        auto s = lobbyScenario();
        ASSERT_TRUE(s);
        const auto first = spinAt(*s, level);
        // At level 3 the bet is 30,000 * 3 = 90,000, so the credit must be 4,910,000 plus the win.
        // The scenario is new for each level, which makes this its first spin.
        EXPECT_EQ(first.credit, start - 30'000 * level + first.win);
        EXPECT_EQ(first.win, first.lines);
    }
    auto s = lobbyScenario();
    ASSERT_TRUE(s);
    std::int64_t credit = start;
    for (const int level : {1, 3, 5, 5, 5, 5, 5, 5, 5}) {
        const auto r = spinAt(*s, level);
        EXPECT_EQ(r.credit, credit - 30'000 * level + r.win) << "after " << credit;
        EXPECT_EQ(r.win, r.lines) << "after " << credit;
        // Each result has to continue the one before: the first leaves 5,000,000 - 30,000 plus its
        // win, and the second takes 90,000 from that.
        credit = r.credit;
    }
}

}  // namespace
}  // namespace quorva::devserver
