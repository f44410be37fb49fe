#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "games/tienlen/models/PlayerModelExt.h"
#include "games/tienlen/models/TienLenGameModel.h"
#include "games/tienlen/models/TienLenMesssageModel.h"
#include "games/tienlen/models/TienLenPlayerModel.h"
#include "games/tienlen/models/TienLenProgressiveModel.h"

namespace quorva::games::tienlen {
namespace {

using protocol::tienlen::PlayerItem;
using protocol::tienlen::PlayerStatusCode;

// The listeners hold a pointer to this object, so it must not be copied or moved once built, and
// it has to outlive the events it records. They also keep the raw name pointers, which is fine for
// string literals.
struct Heard {
    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::vector<std::string> names;
    explicit Heard(std::initializer_list<const char*> heard) {
        for (const char* name : heard) {
            dispatcher->addListener(name, [this, name](const ioc::Event& e) {
                // The number is optional: events that carry one are recorded as name=number and
                // the others as the bare name, so one list checks both.
                const auto n = e.number();
                names.push_back(std::string(name) + (n ? "=" + std::to_string(*n) : ""));
            });
        }
    }
};

PlayerModelPtr seated(const std::string& key) {
    auto seat = std::make_shared<TienLenPlayerModel>();
    auto item = std::make_shared<PlayerItem>();
    item->UserKey = key;
    seat->PlayerItem(item);
    return seat;
}

TEST(TienLenGameModel, SeatsStateAndLookUps) {
    Heard heard({"tienlen_update_player", "tienlen_game_state_changed"});
    TienLenGameModel game;
    game.dispatcher = heard.dispatcher;
    game.UpdatePlayer(2, seated("Abc"));
    EXPECT_EQ(game.GetPlayersCount(), 1);
    EXPECT_NE(game.GetPlayer("Abc"), nullptr);
    EXPECT_EQ(game.GetPlayer("abc"), nullptr);
    // Clearing a seat keeps its model and empties the player item inside, so callers must test the
    // item and not just the seat. The change is still announced.
    game.UpdatePlayer(2, nullptr);
    ASSERT_NE(game.GetPlayer(2), nullptr);
    EXPECT_EQ(game.GetPlayer(2)->PlayerItem(), nullptr);
    EXPECT_EQ(game.GetPlayersCount(), 0);
    // Seat 4 is not accepted: nothing is stored, and the expected events below contain no entry
    // for it.
    game.UpdatePlayer(4, seated("x"));
    EXPECT_EQ(game.GetPlayer(4), nullptr);
    game.GameState(2);
    // Setting the same state again is deliberate: the model announces it a second time instead of
    // suppressing the repeat.
    game.GameState(2);
    protocol::tienlen::TienLenGameInfo info;
    info.TableState = protocol::tienlen::StateCode::Done;
    // The state inside a game info takes the same path as a direct change and is announced as 5,
    // the number behind Done.
    game.UpdateGameInfo(info);
    EXPECT_EQ(heard.names, (std::vector<std::string>{
                               "tienlen_update_player=2", "tienlen_update_player=2",
                               "tienlen_game_state_changed=2", "tienlen_game_state_changed=2",
                               "tienlen_game_state_changed=5"}));
}

TEST(TienLenGameModel, TheLogAndTheJackpotAnnounceThemselves) {
    Heard heard({"UPDATE_MESSAGE", "progressive_item_update"});
    TienLenMesssageModel log;
    log.dispatcher = heard.dispatcher;
    log.Add("a");
    log.Add("b");
    EXPECT_EQ(log.MsgList(), (std::vector<std::string>{"a", "b"}));
    TienLenProgressiveModel pot;
    pot.Dispatcher = heard.dispatcher;
    // The item can be read before any update has arrived and then shows a prize of 0.
    EXPECT_EQ(pot.Item().Prize, 0);
    pot.UpdateProgressiveItem({42, std::string("Lan")});
    EXPECT_EQ(pot.Item().Prize, 42);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"UPDATE_MESSAGE", "UPDATE_MESSAGE",
                                                     "progressive_item_update"}));
}

TEST(PlayerModelExt, StatusTestsAndLabels) {
    struct Row {
        int status;
        bool win, lose, clearWin, sixOrFive;
        const char* label;
        const char* message;
    };
    // The columns do not follow from one another. Code 10 is a clear win with neither label nor
    // message, 30 has the same label as 11 but does not count as a clear win, and 27 has a label
    // without being a win or a loss.
    const Row rows[] = {
        {1, false, false, false, false, "", ""},
        {2, false, false, false, false, "Bị nhốt", ""},
        {10, true, false, true, false, "", ""},
        {11, true, false, true, true, "Ăn trắng", "Bo has Five-pair straight of pairs"},
        {19, true, false, true, false, "Ăn trắng", "Bo has Dragon straight"},
        {21, false, true, false, false, "", ""},
        {24, true, false, false, false, "Về nhất", ""},
        {27, false, false, false, false, "Về chót", ""},
        {30, true, false, false, false, "Ăn trắng", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.status);
        PlayerItem item;
        item.UserName = "Bo";
        // The table keeps plain numbers and casts them here, so it can cover codes without
        // depending on their enumerator names.
        item.Status = static_cast<PlayerStatusCode>(row.status);
        TienLenPlayerModel seat;
        seat.PlayerItem(std::make_shared<PlayerItem>(item));
        EXPECT_EQ(PlayerModelExt::IsWin(&item), row.win);
        EXPECT_EQ(PlayerModelExt::IsWin(&seat), row.win);
        EXPECT_EQ(PlayerModelExt::IsLose(&seat), row.lose);
        EXPECT_EQ(PlayerModelExt::IsClearWin(&item), row.clearWin);
        EXPECT_EQ(PlayerModelExt::IsClearWinByDoubleStraightSixOrFive(&item), row.sixOrFive);
        EXPECT_EQ(PlayerModelExt::GetWinStatus(&item), row.label);
        EXPECT_EQ(PlayerModelExt::GetClearWinMessage(&item), row.message);
    }
    PlayerItem marked;
    // Markup in a player's name has to come out escaped, so that it shows as text and does not act
    // as a tag in the message.
    marked.UserName = "<b>Bo";
    marked.Status = PlayerStatusCode::DragonStraight;
    EXPECT_EQ(PlayerModelExt::GetClearWinMessage(&marked), "&lt;b&gt;Bo has Dragon straight");
    // A seat without a player item and a null item both answer no, and a null item has an empty
    // label, so callers need no check of their own.
    TienLenPlayerModel empty;
    EXPECT_FALSE(PlayerModelExt::IsWin(&empty));
    EXPECT_FALSE(PlayerModelExt::IsLose(static_cast<const PlayerItem*>(nullptr)));
    EXPECT_EQ(PlayerModelExt::GetWinStatus(nullptr), "");
}

// Notes the pictures asked for; gives none.
struct Pictures : common::IAssetBundleModel {
    // Mutable because loadImage is const in the interface but has to note the request.
    mutable std::vector<std::string> asked;
    common::SpritePtr loadImage(const std::string& url) const override {
        asked.push_back(url);
        return nullptr;
    }
    common::AssetBundleItemPtr AssetBundleItem(const std::string&) const override { return {}; }
    common::AssetBundleItemPtr AssetBundleItemByName(const std::string&) const override {
        return {};
    }
    bool ContainsKey(const std::string&) const override { return false; }
    void ADD(const std::string&, common::AssetBundleItemPtr) override {}
    void CLEAR() override {}
    void REMOVE(const std::string&) override {}
    std::optional<std::string> loadPrefab(const std::string&) const override { return {}; }
    std::optional<std::vector<common::SpritePtr>> loadAllImages(const std::string&) const override {
        return {};
    }
    std::string loadText(const std::string&) const override { return {}; }
    std::optional<assets::SkeletonData> loadSkelData(const std::string&) const override {
        return {};
    }
    std::optional<assets::AudioClip> loadSound(const std::string&) const override { return {}; }
    void Unload(const std::string&) override {}
};

TEST(PlayerModelExt, ResultPicturesComeFromTheGamesBundlePath) {
    const std::string base = "Assets/Quorva/TienLenModule/Assets/Bundles/Common/Images/";
    struct Row {
        int status;
        std::vector<std::string> asked;
    };
    // The expected paths cover both lookups below in call order. Code 27 leads to a single request
    // and code 1 to none, while code 29 asks for the same picture twice, so the list also catches
    // a missing or repeated load.
    const Row rows[] = {
        {27, {base + "effect_bet.png"}},
        {1, {}},
        {12, {base + "effect_antrang.png", base + "6doithong.png"}},
        {29, {base + "effect_binhot.png", base + "effect_binhot.png"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.status);
        Pictures pictures;
        PlayerItem item;
        item.Status = static_cast<PlayerStatusCode>(row.status);
        PlayerModelExt::GetWinSprite(&item, pictures);
        PlayerModelExt::GetStatusCardSprite(&item, pictures);
        EXPECT_EQ(pictures.asked, row.asked);
    }
}

}  // namespace
}  // namespace quorva::games::tienlen
