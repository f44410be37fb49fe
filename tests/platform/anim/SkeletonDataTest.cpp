/*
 * The tests parse skeleton JSON and then pose a Skeleton from the result. Parsing either gives
 * complete data or null, so the posing code can rely on its references between bones, slots and
 * skins. A pose is made in a fixed order: reset to the setup pose, apply an animation at a time,
 * then compute the world transforms.
 */
#include "platform/anim/SkeletonData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/Skeleton.h"
#include "tests/platform/anim/Fixture.h"

namespace quorva::anim {
namespace {

TEST(SkeletonData, RejectsInvalidSkeletons) {
    // One bad part refuses the whole skeleton. The rows cover a parent, bone or slot that is not
    // declared, a repeated bone name, an unknown curve, a negative duration, text where a number
    // belongs and a colour with too few parts.
    const char* rows[] = {
        "not json",
        "[1, 2]",
        R"({"bones": [{"name": "a", "parent": "b"}]})",
        R"({"bones": [{"name": "a"}, {"name": "a"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})",
        R"({"bones": [{"name": "a"}], "skins": {"default": {"nope": {}}}})",
        R"({"animations": {"x": {"bones": {"ghost": {"rotate": []}}}}})",
        R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"time": 0, "curve": "bouncy"}]}}}}})",
        R"({"animations": {"x": {"duration": -1}}})",
        R"({"bones": [{"name": "a", "x": "far"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": [1, 1]}]})",
    };
    for (const char* json : rows) {
        EXPECT_EQ(SkeletonData::parse(json, "bad"), nullptr) << json;
    }
}

TEST(SkeletonData, AnimationLengthsFromKeysOrGiven) {
    // The least form: animations with a length and named events only.
    auto minimal = SkeletonData::parse(
        R"({"animations": {"act": {"duration": 1.5, "events": [{"time": 0.7, "name": "pop"}]},
                           "throw": {"events": [{"time": 0.4, "name": "whoosh"}]}}})");
    ASSERT_NE(minimal, nullptr);
    // A given duration wins over the keys, here 1.5 s although the last event is at 0.7 s. "throw"
    // gives none, so its last key at 0.4 s sets the length.
    EXPECT_EQ(minimal->animationDuration("act"), 1.5f);
    EXPECT_EQ(minimal->animationDuration("throw"), 0.4f);
    // An unknown name gives no value at all, which keeps it apart from an animation of length
    // zero.
    EXPECT_EQ(minimal->animationDuration("missing"), std::nullopt);

    auto data = testing::skeletonData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->animationDuration("swing"), 1.0f);
    EXPECT_EQ(data->animationDuration("act"), 2.0f);
    const Animation* swing = data->findAnimation("swing");
    ASSERT_NE(swing, nullptr);
    ASSERT_EQ(swing->events.size(), 2u);
    EXPECT_EQ(swing->events[0].name, "hit");  // sorted by time
    EXPECT_EQ(swing->events[0].intValue, 3);
}

TEST(Skeleton, PoseAtTime) {
    auto data = testing::skeletonData();
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    const Animation& swing = *data->findAnimation("swing");
    struct Row {
        float time;
        bool loop;
        float armDegrees, rootY;  // expected pose
        const char* attachment;
        float alpha;
    };
    // At 0.49 s the linear keys give 0.49 * 90 = 44.1 degrees and alpha 1 - 0.49 * 0.5 = 0.755,
    // while the stepped root and the attachment hold their old values until 0.5 s. Past the end, 3
    // s holds the last pose without looping, and 1.5 s looped wraps to 0.5 s.
    const Row rows[] = {
        {0.0f, false, 0, 0, "open", 1.0f},   {0.49f, false, 44.1f, 0, "open", 0.755f},
        {0.5f, false, 45, 5, "fist", 0.75f}, {1.0f, false, 90, 5, "fist", 0.5f},
        {3.0f, false, 90, 5, "fist", 0.5f},  {1.5f, true, 45, 5, "fist", 0.75f},
    };
    for (const auto& row : rows) {
        // The reset keeps one row's pose from leaking into the next, and the world transforms must
        // be computed after apply because they are derived from the local values it writes.
        skeleton.setToSetupPose();
        skeleton.apply(swing, row.time, row.loop);
        skeleton.updateWorldTransform();
        // World position of the point (5, 0) in arm space.
        const float r = row.armDegrees * 3.14159265f / 180;
        float x = 0, y = 0;
        skeleton.bones()[1].world.apply(5, 0, x, y);
        // The arm's origin stands 10 to the right of the root and the point turns around it at a
        // distance of 5. At 45 degrees with the root raised by 5, that is about (13.54, 8.54).
        EXPECT_NEAR(x, 10 + 5 * std::cos(r), 1e-3) << row.time;
        EXPECT_NEAR(y, row.rootY + 5 * std::sin(r), 1e-3) << row.time;
        EXPECT_EQ(skeleton.slots()[0].attachment, row.attachment) << row.time;
        EXPECT_NEAR(skeleton.slots()[0].color[3], row.alpha, 1e-4) << row.time;
    }
    skeleton.setToSetupPose();
    EXPECT_EQ(skeleton.slots()[0].attachment, "open");
    EXPECT_FLOAT_EQ(skeleton.bones()[1].rotation, 0);
}

TEST(Skeleton, SkinsFallBackToDefault) {
    auto data = testing::skeletonData();
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    EXPECT_EQ(skeleton.attachmentOf(0)->sprite, "hand_open");
    EXPECT_EQ(skeleton.attachmentOf(1), nullptr);  // nothing set up
    EXPECT_FALSE(skeleton.setSkin("silver"));
    ASSERT_TRUE(skeleton.setSkin("gold"));
    EXPECT_EQ(skeleton.attachmentOf(0)->sprite, "hand_open_gold");
    // The gold skin has no "fist", so the lookup falls back to the default skin, whose entry names
    // no sprite.
    skeleton.slots()[0].attachment = "fist";
    EXPECT_EQ(skeleton.attachmentOf(0)->sprite, "fist");  // named after the attachment
    // An index past the last slot gives null, just as a slot without an attachment does.
    EXPECT_EQ(skeleton.attachmentOf(7), nullptr);
}

}  // namespace
}  // namespace quorva::anim
