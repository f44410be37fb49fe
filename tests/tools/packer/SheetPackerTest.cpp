/*
 * Packs plain one-colour pictures into a sheet and checks the geometry and the pixels around each
 * of them. Each piece has its own shade, so a single byte read from the sheet tells which piece it
 * belongs to. A second test gives the packer more than a sheet can hold and reads the error.
 */
#include <gtest/gtest.h>

#include "tools/packer/SheetPacker.h"

namespace quorva::packer {
namespace {

// The same value goes into all four channels, so reading red alone is enough to recognise a piece.
image::Image solid(int w, int h, std::uint8_t shade) {
    return {w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), shade)};
}

std::uint8_t red(const image::Image& img, int x, int y) {
    return img.pixels[img.pitch() * static_cast<std::size_t>(y) + static_cast<std::size_t>(x) * 4];
}

TEST(SheetPacker, PiecesKeepApartAndTheirEdgesRepeatIntoTheGap) {
    std::vector<SheetPiece> pieces;
    for (int i = 0; i < 30; ++i) {
        // The widths repeat after 7 pieces and the heights after 5, so no two of the 30 have the
        // same size. Piece 8 is 10 + 1 * 9 = 19 wide and 6 + 3 * 11 = 39 high.
        pieces.push_back({"p" + std::to_string(i),
                          solid(10 + i % 7 * 9, 6 + i % 5 * 11, static_cast<std::uint8_t>(10 + i)),
                          {},
                          {}});
    }
    std::string why;
    const auto sheet = packSheet(pieces, &why);
    ASSERT_TRUE(sheet) << why;
    ASSERT_EQ(sheet->slices.size(), pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& a = sheet->slices[i].rect;
        // Slices come back in the order of the pieces, whatever place each was given on the sheet.
        EXPECT_EQ(sheet->slices[i].name, pieces[i].name);
        EXPECT_EQ(a.width, pieces[i].picture.width);
        // At least one pixel must be free on each side, or the reads of the ring below would leave
        // the picture.
        EXPECT_GE(a.x, 1);
        EXPECT_GE(a.y, 1);
        EXPECT_LT(a.x + a.width, sheet->picture.width);
        EXPECT_LT(a.y + a.height, sheet->picture.height);
        // The ring just outside the piece holds its own pixels.
        EXPECT_EQ(red(sheet->picture, a.x - 1, a.y - 1), 10 + i);
        EXPECT_EQ(red(sheet->picture, a.x + a.width, a.y + a.height / 2), 10 + i);
        for (std::size_t j = 0; j < i; ++j) {
            const auto& b = sheet->slices[j].rect;
            // Both rings must fit between two pieces. If a ends at x = 10, its ring is column 10
            // and b's ring needs column 11, so b may start at 12 or later.
            const bool apart = a.x + a.width + 1 < b.x || b.x + b.width + 1 < a.x ||
                               a.y + a.height + 1 < b.y || b.y + b.height + 1 < a.y;
            EXPECT_TRUE(apart) << i << " touches " << j;
        }
    }
}

TEST(SheetPacker, RefusesASheetOverTheSizeLimit) {
    std::vector<SheetPiece> pieces;
    for (int i = 0; i < 5; ++i) {
        // Two pieces of 4000 fit along a side of 8192 and three do not, so four fill the sheet and
        // the fifth has no place.
        pieces.push_back({"tall" + std::to_string(i), solid(4000, 4000, 1), {}, {}});
    }
    std::string why;
    EXPECT_FALSE(packSheet(pieces, &why));
    EXPECT_NE(why.find("8192"), std::string::npos) << why;
}

}  // namespace
}  // namespace quorva::packer
