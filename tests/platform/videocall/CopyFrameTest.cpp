/*
 * Checks how a received frame's bytes end up in a texture. copyFrameInto() keeps the row order,
 * creates the texture when the pointer is empty and otherwise refills the same object, while the
 * factory's copyFrame() turns the rows upside down. Frames whose size and bytes disagree must be
 * refused without touching the texture.
 */
#include <gtest/gtest.h>

#include "platform/videocall/ICallFactory.h"
#include "platform/videocall/LoopbackCallNetwork.h"

namespace quorva::videocall {
namespace {

// Fills width * height pixels with one colour, four bytes each, so a test can then change single
// bytes by index.
VideoFrame frameOf(int width, int height, std::array<std::uint8_t, 4> pixel) {
    VideoFrame frame{width, height, 0, {}};
    for (int i = 0; i < width * height; ++i) {
        frame.bytes.insert(frame.bytes.end(), pixel.begin(), pixel.end());
    }
    return frame;
}

TEST(CopyFrame, KnownPixelLandsInRgbaByteOrderAndResizeReusesTheTexture) {
    std::shared_ptr<render::FrameTexture> texture;
    VideoFrame first = frameOf(2, 2, {0x11, 0x22, 0x33, 0xff});
    // Pixels follow one another along the row, so byte 4 starts the second one.
    first.bytes[4] = 0x99;  // R of the second pixel of the top row
    ASSERT_TRUE(copyFrameInto(first, texture));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    const auto& px = texture->image().pixels;
    EXPECT_EQ((std::vector<std::uint8_t>{px.begin(), px.begin() + 8}),
              (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0xff, 0x99, 0x22, 0x33, 0xff}));
    // The address and revision are kept to show that the next copy updates this object in place
    // and still tells users of the texture that its contents changed.
    const auto* object = texture.get();
    const auto revision = texture->revision();

    ASSERT_TRUE(copyFrameInto(frameOf(320, 240, {1, 2, 3, 4}), texture));
    EXPECT_EQ(texture.get(), object);
    EXPECT_EQ(texture->width(), 320);
    EXPECT_EQ(texture->image().pixels.size(), 320u * 240u * 4u);
    EXPECT_GT(texture->revision(), revision);
}

TEST(CopyFrame, MalformedFramesLeaveTheTextureAlone) {
    struct Case {
        const char* name;
        VideoFrame frame;
    };
    VideoFrame shortBytes = frameOf(4, 4, {1, 2, 3, 4});
    // A 4 by 4 frame needs 64 bytes; this one has 63.
    shortBytes.bytes.pop_back();
    // The negative case carries the 16 bytes that 2 by 2 would need, so the sign alone must refuse
    // it. The huge one would need 40,000,000,000 bytes, more than 32-bit arithmetic can hold.
    const Case cases[] = {
        {"empty", VideoFrame{}},
        {"negative", VideoFrame{-2, 2, 0, std::vector<std::uint8_t>(16)}},
        {"bytes short of the size", shortBytes},
        {"huge claimed size", VideoFrame{100000, 100000, 0, {}}},
    };
    for (const Case& c : cases) {
        std::shared_ptr<render::FrameTexture> texture;
        EXPECT_FALSE(copyFrameInto(c.frame, texture)) << c.name;
        // A refused frame must not leave a new, empty texture behind.
        EXPECT_FALSE(texture) << c.name;
    }
    std::shared_ptr<render::FrameTexture> kept;
    ASSERT_TRUE(copyFrameInto(frameOf(1, 1, {9, 9, 9, 9}), kept));
    // The same refusal with a texture already present: its size and pixels must stay as they were.
    EXPECT_FALSE(copyFrameInto(shortBytes, kept));
    EXPECT_EQ(kept->width(), 1);
    EXPECT_EQ(kept->image().pixels[0], 9);
}

// The factory's copy stores the bottom row first: an image turned 180 degrees
// about X then shows the top row at the top.
TEST(CopyFrame, TheFactoryStoresTheBottomRowFirst) {
    VideoFrame frame = frameOf(1, 2, {0x10, 0x10, 0x10, 0xff});
    frame.bytes[4] = 0xee;  // R of the bottom row
    // No ensureInit() is called, so copying has to work on a factory that was not initialised.
    LoopbackCallFactory factory(std::make_shared<LoopbackCallNetwork>());
    std::shared_ptr<render::FrameTexture> texture;
    ASSERT_TRUE(factory.copyFrame(frame, texture));
    // The bottom row, which began at byte 4 of the frame, now begins at byte 0.
    EXPECT_EQ(texture->image().pixels[0], 0xee);
    EXPECT_EQ(texture->image().pixels[4], 0x10);
}

}  // namespace
}  // namespace quorva::videocall
