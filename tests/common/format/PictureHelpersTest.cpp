/*
 * Checks the two scene components that find chip and card pictures by the number in the picture's
 * name. Each receives its pictures when it is added to an object; the chip component also leaves
 * out entries it cannot use and logs them. Both offer one live instance through a static accessor,
 * which moves on to another instance when the current one is destroyed.
 */
#include <gtest/gtest.h>

#include "common/format/CardHelper.h"
#include "common/format/ChipHelper.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::common {
namespace {

// A sprite with nothing but a name is enough, because the lookups go by name alone.
ui::SpritePtr picture(std::string name) {
    auto sprite = std::make_shared<ui::Sprite>();
    sprite->name = std::move(name);
    return sprite;
}

std::vector<std::string> names(const std::vector<ui::SpritePtr>& sprites) {
    std::vector<std::string> out;
    for (const auto& sprite : sprites) {
        // A missing picture gets a visible mark, so that it fails the comparison instead of being
        // read through a null pointer.
        out.push_back(sprite ? sprite->name : "<none>");
    }
    return out;
}

class PictureHelpersTest : public ::testing::Test {
  protected:
    // The scene is built with this clock, so the clock has to be declared first.
    engine::ManualClock clock;
    engine::Scene scene{clock};
};

TEST_F(PictureHelpersTest, ChipPicturesForAnAmountSkippingUnreadableNames) {
    std::vector<std::string> logged;
    // The sink must be in place before the component is added, since the pictures are read and
    // reported at that moment.
    log::setSink([&](log::Level, std::string_view line) { logged.emplace_back(line); });
    auto& table = scene.createObject("table");
    auto& chips = table.addComponent<ChipHelper>(std::vector<ui::SpritePtr>{
        picture("chip_5000"), picture("chip_0"), picture("chip_1000"), picture("chip_abc"),
        picture("chip_-10"), picture("chip_1000"), nullptr});
    // The sink writes into a local vector, so it is removed before that vector goes away.
    log::setSink({});
    // Listed in the order of the input. The second "chip_1000" is a valid name, but its value is
    // already taken.
    const std::vector<std::string> dropped = {"\"chip_0\"", "\"chip_abc\"", "\"chip_-10\"",
                                              "\"chip_1000\": its value is already shown",
                                              "empty chip picture entry"};
    ASSERT_EQ(logged.size(), dropped.size()) << "each left-out picture is logged once";
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        EXPECT_NE(logged[i].find(dropped[i]), std::string::npos) << logged[i];
    }
    EXPECT_EQ(chips.KeyChipValueSorted, (std::vector<std::int64_t>{1000, 5000}));
    // 12000 is two chips of 5000 and two of 1000.
    EXPECT_EQ(names(chips.ConvertMoneyToKeyChipList(12000, 10)),
              (std::vector<std::string>{"chip_5000", "chip_5000", "chip_1000", "chip_1000"}));
    EXPECT_EQ(names(chips.ConvertMoneyToKeyChipList(300, 10)),
              (std::vector<std::string>{"chip_1000"}));
    EXPECT_EQ(chips.ConvertLongToChip(5000)->name, "chip_5000");
    // A single chip needs an exact value; 2000 lies between two chips and gives null rather than
    // the nearest one.
    EXPECT_EQ(chips.ConvertLongToChip(2000), nullptr);
}

TEST_F(PictureHelpersTest, ApiPassesToTheNextLiveInstance) {
    EXPECT_EQ(ChipHelper::Api(), nullptr);
    auto& first = scene.createObject("first");
    auto& firstChips = first.addComponent<ChipHelper>();
    auto& firstCards = first.addComponent<CardHelper>();
    auto& second = scene.createObject("second");
    auto& secondChips = second.addComponent<ChipHelper>();
    auto& secondCards = second.addComponent<CardHelper>();
    EXPECT_EQ(ChipHelper::Api(), &firstChips);
    EXPECT_EQ(CardHelper::Api(), &firstCards);

    // Destruction takes effect within the call, so the accessor can be checked without running a
    // frame.
    scene.destroyImmediate(first);
    EXPECT_EQ(ChipHelper::Api(), &secondChips);
    EXPECT_EQ(CardHelper::Api(), &secondCards);
    scene.destroyImmediate(second);
    EXPECT_EQ(ChipHelper::Api(), nullptr);
    EXPECT_EQ(CardHelper::Api(), nullptr);
}

TEST_F(PictureHelpersTest, CardPictureByNumber) {
    auto& table = scene.createObject("table");
    auto& cards = table.addComponent<CardHelper>(
        std::vector<ui::SpritePtr>{picture("Card_12"), picture("Card_0"), picture("card_13")});
    EXPECT_EQ(cards.ConvertIntToCard(12)->name, "Card_12");
    EXPECT_EQ(cards.ConvertIntToCard(0)->name, "Card_0");
    // "card_13" does not count for 13, because the capital letter is part of the name.
    EXPECT_EQ(cards.ConvertIntToCard(13), nullptr);
    EXPECT_EQ(cards.ConvertIntToCard(-1), nullptr);
}

}  // namespace
}  // namespace quorva::common
