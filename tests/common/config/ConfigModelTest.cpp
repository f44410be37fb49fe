/*
 * Checks the configuration from JSON text to model. The first tests strip an optional byte order
 * mark, read documents into JsonConfigItem and look at which sections and fields got a value. The
 * others fill a ConfigModel with module entries by hand and look them up by name and by code,
 * while a log sink set for the length of each test collects the lines the model writes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/config/ConfigModel.h"
#include "platform/log/Log.h"

namespace quorva::common {
namespace {

constexpr const char* kFull = R"({
  "AssetBundleConfig": {"assetVersion": 7, "baseUrl": "https://cdn/packs"},
  "ImageConfig": {"BaseUrl": "https://img", "AVATAR_UPLOAD_URL": "https://up"},
  "ServerConfig": {"serverName": "S", "serverUrl": "10.0.0.1", "udpPort": 5055,
                   "IsJoinRoomLimited": true, "Extra": {"ignored": [1, 2]}},
  "Modules": [{"name": "MainModule", "code": 3, "defaultViewId": 1, "viewConfigs": ["Main"]}],
  "ChatConfig": {"StickerCount": 12}
})";

// Missing sections and a different letter case are accepted. The root has to be an object, and a
// number has to fit its field: code is a std::uint8_t, so 256 fails instead of wrapping to 0, and
// a quoted 5055 is not converted.
TEST(JsonConfigItem, ParseTable) {
    const struct {
        const char* label;
        std::string text;
        bool reads;
    } rows[] = {
        {"full document", kFull, true},
        {"with the mark", std::string("\xEF\xBB\xBF") + kFull, true},
        {"without sections", "{}", true},
        {"other letter case", R"({"serverconfig": {"ServerUrl": "h", "UDPPORT": 1}})", true},
        {"null root", "null", false},
        {"list root", "[]", false},
        {"code above 255", R"({"Modules": [{"name": "m", "code": 256}]})", false},
        {"negative version", R"({"AssetBundleConfig": {"assetVersion": -1}})", false},
        {"text for a number", R"({"ServerConfig": {"udpPort": "5055"}})", false},
        {"cut short", R"({"ServerConfig": {"udpPort": 5)", false},
    };
    for (const auto& row : rows) {
        std::string why;
        const auto doc = JsonConfigItem::Read(DropByteOrderMark(row.text), &why);
        EXPECT_EQ(doc.has_value(), row.reads) << row.label << ": " << why;
    }
}

TEST(JsonConfigItem, FieldsAndUnsetSections) {
    auto doc = JsonConfigItem::Read(kFull);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->AssetBundleConfig->assetVersion, 7u);
    EXPECT_EQ(doc->ImageConfig->AVATAR_UPLOAD_URL, "https://up");
    EXPECT_EQ(doc->ServerConfig->udpPort, 5055);
    EXPECT_TRUE(doc->ServerConfig->IsJoinRoomLimited);
    EXPECT_FALSE(doc->ServerConfig->TermUrl.has_value());
    EXPECT_EQ(doc->Modules->at(0).viewConfigs->at(0), "Main");
    EXPECT_EQ(doc->ChatConfig->StickerCount, 12);

    // ServerUrl here and serverUrl in kFull land in the same field, since names match without
    // regard to case.
    auto partial = JsonConfigItem::Read(R"({"ServerConfig": {"ServerUrl": "h"}})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->ServerConfig->serverUrl, "h");
    EXPECT_FALSE(partial->AssetBundleConfig.has_value());
    EXPECT_FALSE(partial->ChatConfig.has_value());
    EXPECT_FALSE(partial->Modules.has_value());
}

TEST(DropByteOrderMark, OnlyAMarkIsDropped) {
    EXPECT_EQ(DropByteOrderMark("\xEF\xBB\xBF{}"), "{}");
    EXPECT_EQ(DropByteOrderMark("{\"a\":1}"), "{\"a\":1}");
    EXPECT_EQ(DropByteOrderMark("ab"), "ab");
    EXPECT_EQ(DropByteOrderMark(""), "");
    // Two of the three bytes are no mark, so they stay.
    EXPECT_EQ(DropByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

ModuleConfigItemPtr module(const char* name, std::uint8_t code) {
    auto m = std::make_shared<ModuleConfigItem>();
    m->name = name;
    m->code = code;
    return m;
}

class ConfigModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    // The sink captures this fixture, so it has to be taken off before lines is destroyed.
    void TearDown() override { log::setSink({}); }
    std::vector<std::string> lines;
    ConfigModel model;
};

// Dice with code 9 is refused because its name is taken, while dice with code 5 gets in: names are
// case-sensitive and codes may repeat. That leaves two entries, and looking up code 5 returns the
// earlier one.
TEST_F(ConfigModelTest, FirstEntryOfANameAndOfACodeWins) {
    model.ADDModuleConfigItem(module("Dice", 5));
    model.ADDModuleConfigItem(module("Dice", 9));
    model.ADDModuleConfigItem(module("dice", 5));
    ASSERT_EQ(model.ConfigModuleList.size(), 2u);
    EXPECT_EQ(model.ModuleConfigItem(std::string("Dice"))->code, 5);
    EXPECT_EQ(model.ModuleConfigItem(std::uint8_t{5})->name, "Dice");
    EXPECT_EQ(model.ModuleConfigItem(std::uint8_t{9}), nullptr);
    EXPECT_EQ(lines.back(), "ModuleConfigItem is NULL");
}

TEST_F(ConfigModelTest, ClearEmptiesOnlyTheModuleList) {
    auto server = std::make_shared<ServerConfigItem>();
    model.serverConfigItem(server);
    model.ADDModuleConfigItem(module("MainModule", 3));
    model.CLEAR();
    EXPECT_EQ(model.ModuleConfigItem(std::uint8_t{3}), nullptr);
    EXPECT_EQ(model.serverConfigItem(), server);
    // The failed lookup above logs too, so the clear line is searched for and not expected last.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "   ConfigModel:: clear id:3 name: MainModule"),
              lines.end());
}

}  // namespace
}  // namespace quorva::common
