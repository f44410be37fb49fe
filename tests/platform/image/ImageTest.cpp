/*
 * Tests encoding and decoding of PNG pictures, reading the size from the header alone, and the
 * refusal of malformed input on both sides.
 */
#include <gtest/gtest.h>

#include "platform/image/Image.h"

namespace quorva::image {
namespace {

// Gives the six pixels different colours, so swapped rows or columns would show. Pixel 3 is {120,
// 135, 7, 200}; the largest value, 5 * 40 = 200, still fits a byte.
Image checker() {
    Image img{3, 2, {}};
    for (int i = 0; i < 6; ++i) {
        const std::uint8_t v = static_cast<std::uint8_t>(i * 40);
        img.pixels.insert(img.pixels.end(), {v, static_cast<std::uint8_t>(255 - v), 7, 200});
    }
    return img;
}

TEST(Png, RoundTripKeepsEveryPixel) {
    const Image original = checker();
    const auto png = encodePng(original);
    ASSERT_FALSE(png.empty());
    const auto decoded = decodePng(png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, original);
    const auto size = pngSize(png);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 3);
    EXPECT_EQ(size->height, 2);
}

TEST(Png, MalformedInputIsRefusedWithAReason) {
    auto png = encodePng(checker());
    auto huge = png;
    // Width field of the header set to 100000.
    huge[16] = 0;
    // The four bytes are big-endian: 0x000186A0 is 100000.
    huge[17] = 1;
    huge[18] = 0x86;
    huge[19] = 0xA0;
    auto cut = png;
    // Cuts the end only, so the header still gives a size while decoding fails.
    cut.resize(cut.size() - 20);
    const struct {
        const char* label;
        std::vector<std::uint8_t> bytes;
        bool sized;  // the header alone gives a size
    } rows[] = {
        {"empty", {}, false},
        {"not a png",
         {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         false},
        {"size out of range", huge, false},
        {"truncated", cut, true},
    };
    for (const auto& row : rows) {
        std::string why;
        EXPECT_FALSE(decodePng(row.bytes, &why).has_value()) << row.label;
        EXPECT_FALSE(why.empty()) << row.label;
        EXPECT_EQ(pngSize(row.bytes).has_value(), row.sized) << row.label;
    }
}

TEST(Png, EncodeRefusesMalformedPictures) {
    // A 2 by 2 picture needs 16 bytes and gets 3.
    EXPECT_TRUE(encodePng(Image{2, 2, {1, 2, 3}}).empty());
    EXPECT_TRUE(encodePng(Image{}).empty());
}

}  // namespace
}  // namespace quorva::image
