/*
 * Checks the models for the signed-in user, the global chat and the avatar list: what each stores,
 * when it announces a change and when it stays silent. The models are made by a real injector with
 * a real dispatcher, while settings are kept in memory so a test can read back what was saved.
 * Payloads are recorded untyped and cast back to the exact type a listener would expect.
 */
#include <gtest/gtest.h>

#include "common/config/ConfigModel.h"
#include "common/models/LobbyModels.h"
#include "common/models/MainUserModel.h"
#include "platform/ioc/Injector.h"
#include "platform/settings/MemoryKeyValueStore.h"

namespace quorva::common {
namespace {

struct Models {
    std::shared_ptr<ioc::Injector> injector = std::make_shared<ioc::Injector>();
    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::shared_ptr<settings::MemoryKeyValueStore> settings =
        std::make_shared<settings::MemoryKeyValueStore>();
    // The data is copied out of each event, so it can be examined after the dispatch is over.
    std::vector<std::any> heard;

    Models() {
        injector->bindValue<ioc::EventDispatcher>(dispatcher);
        injector->bindValue<settings::IKeyValueStore>(settings);
    }
    void listen(ioc::EventKeyView key) {
        dispatcher->addListener(key, [this](const ioc::Event& e) { heard.push_back(e.data()); });
    }
};

UserItemPtr user(const char* key) {
    auto u = std::make_shared<protocol::UserItem>();
    u->UserKey = key;
    return u;
}

TEST(MainUserModel, AnnouncesEverySetAndComparesKeysExactly) {
    Models m;
    m.listen(MainUserModel::MAIN_USER_UPDATE);
    auto model = m.injector->make<MainUserModel>();
    // With no user set nobody matches, not even an empty key.
    EXPECT_FALSE(model->IsMe(""));
    EXPECT_FALSE(model->IsMe("abc"));

    auto me = user("abc");
    model->UserItem(me);
    // Setting the same pointer again is announced as well; the model does not compare old and new.
    model->UserItem(me);
    ASSERT_EQ(m.heard.size(), 2u);
    EXPECT_EQ(std::any_cast<UserItemPtr>(m.heard[1]), me);
    const std::pair<const char*, bool> keys[] = {{"abc", true}, {"ABC", false}, {"ab", false}};
    for (const auto& [key, isMe] : keys) {
        EXPECT_EQ(model->IsMe(key), isMe) << key;
    }
}

TEST(MainUserModel, GiftAndBankUpdatesNeedASignedInUser) {
    Models m;
    m.listen(MainUserModel::MAIN_USER_UPDATE);
    auto model = m.injector->make<MainUserModel>();
    protocol::PlayGiftItem gift;
    gift.GiftId = "g1";
    gift.CreatedAt = json::DateTime::parse("2026-03-04T05:06:07Z");

    // Without a user there is nothing to attach the gift to, so it is neither announced nor
    // written to the settings.
    model->UpdateGift(gift);
    model->UpdateBank(protocol::BankItem{});
    EXPECT_TRUE(m.heard.empty());
    EXPECT_FALSE(m.settings->get(MainUserModel::PlayerPrefs_PlayGiftData));

    model->UserItem(user("abc"));
    // Setting the user was announced too, so it is cleared to leave the gift's event alone in the
    // list.
    m.heard.clear();
    model->UpdateGift(gift);
    ASSERT_EQ(m.heard.size(), 1u);
    EXPECT_EQ(model->UserItem()->PlayGiftItem->GiftId, "g1");
    // The time is saved as text with the month first, so 4 March 2026 becomes 03/04/2026, and the
    // UTC hour is not shifted.
    EXPECT_EQ(m.settings->get(MainUserModel::PlayerPrefs_PlayGiftData), "03/04/2026 05:06:07");
    model->UpdateBank(protocol::BankItem{});
    EXPECT_EQ(m.heard.size(), 2u);
    EXPECT_TRUE(model->UserItem()->BankItem.has_value());
}

TEST(GlobalChatModel, KeepsTwentyBeforeInsertingTheNewestFirst) {
    struct Row {
        std::size_t held;
        std::size_t removed;
    };
    // The list is cut to 20 before the new line goes in, so it can reach 21. With 25 held, 5 are
    // removed and 20 + 1 remain; with 20 held, nothing is removed and the result is also 21.
    for (const Row row : {Row{0, 0}, Row{20, 0}, Row{21, 1}, Row{25, 5}}) {
        Models m;
        m.listen(GlobalChatModel::GLOBALCHAT_UPDATE);
        auto model = m.injector->make<GlobalChatModel>();
        std::vector<protocol::ChatItem> lines(row.held);
        for (std::size_t i = 0; i < row.held; ++i) {
            lines[i].Text = "old" + std::to_string(i);  // newest first
        }
        model->ChatMsgList(lines);
        protocol::ChatItem line;
        line.Text = "new";

        model->AddNewChat(line);

        const auto& list = model->ChatMsgList();
        EXPECT_EQ(list.size(), row.held - row.removed + 1) << row.held;
        EXPECT_EQ(list.front().Text, "new");
        if (row.held > 0) {
            // Lines are dropped from the back, where the oldest are: of 25 lines, old20 to old24
            // go and old19 becomes the last.
            EXPECT_EQ(list.back().Text, "old" + std::to_string(row.held - row.removed - 1));
        }
        // Replacing the whole list was silent; adding the line sent the one event, which carries
        // just that line.
        ASSERT_EQ(m.heard.size(), 1u);
        EXPECT_EQ(std::any_cast<protocol::ChatItem>(m.heard[0]).Text, "new");
    }
    Models m;
    m.listen(GlobalChatModel::GLOBALCHAT_UPDATE);
    auto model = m.injector->make<GlobalChatModel>();
    model->ChatMsgList(std::vector<protocol::ChatItem>(3));
    // Clearing empties the list without an event, so listeners are not told.
    model->CLEAR();
    EXPECT_TRUE(model->ChatMsgList().empty());
    EXPECT_TRUE(m.heard.empty());
}

TEST(AvatarModel, BuildsTheTwentyDefaultsOnlyWhenEmpty) {
    Models m;
    auto config = std::make_shared<ConfigModel>();
    auto images = std::make_shared<ImageConfigItem>();
    images->BaseUrl = "https://img.example";
    // The defaults take their base address from the image configuration, so it must be set before
    // the list is first requested.
    config->ImageConfig(images);
    m.injector->bindValue<IConfigModel>(config);
    auto model = m.injector->make<AvatarModel>();

    auto& first = model->GetListImage();
    // The defaults are numbered 00 to 19 with two digits, and the number serves as name, slug and
    // file name.
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(first[0].Name, "00");
    EXPECT_EQ(first[19].Slug, "19");
    EXPECT_EQ(first[7].Url, "https://img.example/avatars/07.png");
    // A second call returns the same list and does not append another twenty.
    EXPECT_EQ(&model->GetListImage(), &first);
    EXPECT_EQ(model->GetListImage().size(), 20u);

    protocol::ImageItem own;
    own.Name = "mine";
    // ADD replaces the list, as the size of 1 instead of 21 shows. Adding an empty list leaves it
    // empty, so the next request builds the defaults again.
    model->ADD({own});
    EXPECT_EQ(model->GetListImage().size(), 1u);
    model->ADD({});
    EXPECT_EQ(model->GetListImage().size(), 20u);
}

}  // namespace
}  // namespace quorva::common
