/*
 * Exercises the three room models alone, without a room or a server. Where a model announces
 * changes, the test gives it a dispatcher and notes what its listeners receive. The models differ
 * in how they take data: the host list stores entries as they come, the stage model copies into
 * items it already holds, and the user model replaces the credit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "videochat/models/MCUserModel.h"
#include "videochat/models/VideoChatModel.h"
#include "videochat/models/VideoChatUserModel.h"

namespace quorva::videochat {
namespace {

namespace wire = protocol::videochat;

TEST(MCUserModel, AddsWithoutATestRemovesEveryCopyAndFindsTheFirst) {
    MCUserModel hosts;
    hosts.ADD(wire::McItem{"Mia", "u-mia"});
    hosts.ADD(wire::McItem{"Mia again", "u-mia"});
    hosts.ADD(std::vector<wire::McItem>{{"Kai", "u-kai"}, {"Zed", "u-zed"}});
    EXPECT_EQ(hosts.UserList().size(), 4u);
    // Must stop the test on null, because the next line reads through the pointer.
    ASSERT_NE(hosts.MC("u-mia"), nullptr);
    EXPECT_EQ(hosts.MC("u-mia")->UserName, "Mia");
    EXPECT_TRUE(hosts.IsMC("u-kai"));

    // Removes by key, so both entries for u-mia go and the four become two.
    hosts.REMOVE("u-mia");
    EXPECT_FALSE(hosts.IsMC("u-mia"));
    EXPECT_EQ(hosts.MC("u-mia"), nullptr);
    EXPECT_EQ(hosts.UserList().size(), 2u);
    hosts.CLEAR();
    EXPECT_TRUE(hosts.UserList().empty());
}

// The held items stay the same objects; updates copy what the model takes.
TEST(VideoChatModel, UpdatesCopyIntoTheHeldItemsAndKeepRaiseHand) {
    auto dispatcher = std::make_shared<ioc::EventDispatcher>();
    VideoChatModel model;
    model.dispatcher = dispatcher;
    EXPECT_EQ(model.SettingItem().TimeLimitedInSec, 300);
    EXPECT_EQ(model.SettingItem().RaiseHand, 9999999);
    // The addresses are kept to compare after the updates. Code that holds a reference to an item
    // would be left with a stale one if an update swapped the object.
    const auto* heldSetting = &model.SettingItem();
    const auto* heldStage = &model.WebcamItem();
    std::vector<std::string> announced;
    dispatcher->addListener(IVideoChatModel::WEBCAM_ITEM_UPDATE, [&](const wire::WebcamItem& item) {
        announced.push_back(json::write(item));
    });

    // Of the two values only 45 is taken over; the 3 for RaiseHand is ignored.
    model.UpdateSettingItem(wire::VideoChatSettingItem{45, 3});
    wire::WebcamItem stage{"Kai", "u-kai", true, false, 700};
    model.UpdateWebcamItem(stage);

    EXPECT_EQ(&model.SettingItem(), heldSetting);
    EXPECT_EQ(model.SettingItem().TimeLimitedInSec, 45);
    EXPECT_EQ(model.SettingItem().RaiseHand, 9999999);
    EXPECT_EQ(&model.WebcamItem(), heldStage);
    // Comparing the JSON covers all the written fields at once.
    EXPECT_EQ(json::write(model.WebcamItem()), json::write(stage));
    EXPECT_EQ(announced, std::vector<std::string>{json::write(stage)});
}

TEST(VideoChatUserModel, CreditIsReplacedAndTheHeldItemAnnounced) {
    auto dispatcher = std::make_shared<ioc::EventDispatcher>();
    VideoChatUserModel model;
    model.dispatcher = dispatcher;
    std::vector<std::string> heard;
    dispatcher->addListener(
        IVideoChatUserModel::USER_UPDATE_CREDIT, [&](const wire::VideoChatUserItem& item) {
            heard.push_back(item.UserName.value_or("-") + " " + std::to_string(item.Credit));
        });
    dispatcher->addListener(IVideoChatUserModel::VIDEO_CHAT_USER_UPDATE,
                            [&] { heard.emplace_back("user"); });
    // Announces the user but not the credit, although the item brings a credit of 500.
    model.UpdateItem(wire::VideoChatUserItem{"Me", "me", 500});
    model.UpdateCredit(200);
    // An equal credit is announced again, and the value stays 200: it is set, not added to the 500
    // or to itself.
    model.UpdateCredit(200);
    EXPECT_EQ(model.VideoChatUserItem().Credit, 200);
    EXPECT_EQ(model.VideoChatUserItem().UserName, "Me");
    EXPECT_EQ(heard, (std::vector<std::string>{"user", "Me 200", "Me 200"}));
}

}  // namespace
}  // namespace quorva::videochat
