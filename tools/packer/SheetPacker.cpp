/*
 * Lays pictures out on shelves in one image and records where each one landed. packSheet works in
 * three passes: it picks a width from the total area and the widest piece, assigns positions in
 * order of falling height, and only then allocates the sheet and copies the pixels with blit. Both
 * side limits are checked before that allocation.
 */
#include "tools/packer/SheetPacker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace quorva::packer {
namespace {

// Empty pixels around each piece; the inner one repeats the piece's edge.
constexpr int kGap = 2;

// The smallest power of two not below v: 300 gives 512, 256 stays 256, and anything up to 1 gives
// 1.
int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) {
        p *= 2;
    }
    return p;
}

// Copies one four-byte pixel without a bounds check, so both positions must lie inside their
// images.
void copyPixel(const image::Image& from, int fx, int fy, image::Image& to, int tx, int ty) {
    std::memcpy(to.pixels.data() + to.pitch() * static_cast<std::size_t>(ty) +
                    static_cast<std::size_t>(tx) * 4,
                from.pixels.data() + from.pitch() * static_cast<std::size_t>(fy) +
                    static_cast<std::size_t>(fx) * 4,
                4);
}

// The piece at (x, y) with a one-pixel ring of its own edge around it.
void blit(const image::Image& piece, image::Image& sheet, int x, int y) {
    // The loops run one pixel past each side, and clamping maps those positions to the nearest
    // edge pixel, corners included. The piece must be at least 1x1 for the clamp ranges to be
    // valid. With a gap of 2, the rings of two neighbours on a shelf touch but do not overlap.
    for (int py = -1; py <= piece.height; ++py) {
        for (int px = -1; px <= piece.width; ++px) {
            const int tx = x + px, ty = y + py;
            if (tx < 0 || ty < 0 || tx >= sheet.width || ty >= sheet.height) {
                continue;
            }
            copyPixel(piece, std::clamp(px, 0, piece.width - 1),
                      std::clamp(py, 0, piece.height - 1), sheet, tx, ty);
        }
    }
}

}  // namespace

std::optional<Sheet> packSheet(const std::vector<SheetPiece>& pieces, std::string* error) {
    const auto fail = [error](std::string text) -> std::optional<Sheet> {
        if (error) {
            *error = std::move(text);
        }
        return std::nullopt;
    };
    if (pieces.empty()) {
        return fail("no pictures to pack");
    }
    // Pieces of 100x50 and 30x20 give an area of 102*52 + 32*22 = 6008, whose root rounds up to 78
    // and then to 128. The widest needs 100 + 2 + 2 = 104, also 128, so the sheet is 128 wide.
    long long area = 0;
    int widest = 0;
    for (const auto& p : pieces) {
        area += static_cast<long long>(p.picture.width + kGap) * (p.picture.height + kGap);
        widest = std::max(widest, p.picture.width + kGap);
    }
    // A picture alone needs no room beside it.
    const int width = pieces.size() == 1 ? widest + kGap
                                         : std::max(nextPowerOfTwo(widest + kGap),
                                                    nextPowerOfTwo(static_cast<int>(std::ceil(
                                                        std::sqrt(static_cast<double>(area))))));
    if (width > image::kMaxSide) {
        return fail("the sheet would be wider than " + std::to_string(image::kMaxSide));
    }
    std::vector<std::size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Tall pieces first, so a shelf's height is set by its first piece. The stable sort keeps
    // equal heights in the order given, which makes the layout repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return pieces[a].picture.height > pieces[b].picture.height;
    });
    std::vector<assets::Rect> placed(pieces.size());
    int x = kGap, y = kGap, shelf = 0;
    for (const std::size_t i : order) {
        const auto& p = pieces[i].picture;
        // The width leaves room for the widest piece with a gap on both sides, so a piece always
        // fits on a fresh shelf. With the 128-wide sheet above, the first piece sits at (2, 2);
        // the second would end at 104 + 30 + 2 = 136, so it moves to (2, 54) and the sheet becomes
        // 76 high.
        if (x + p.width + kGap > width) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        placed[i] = {x, y, p.width, p.height};
        x += p.width + kGap;
        shelf = std::max(shelf, p.height);
    }
    const int height = y + shelf + kGap;
    if (height > image::kMaxSide) {
        return fail("the sheet would be taller than " + std::to_string(image::kMaxSide));
    }
    Sheet sheet;
    sheet.picture.width = width;
    sheet.picture.height = height;
    sheet.picture.pixels.assign(sheet.picture.pitch() * static_cast<std::size_t>(height), 0);
    // Goes by the input order again, not the sorted one, because the slices must match the pieces
    // given.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        blit(pieces[i].picture, sheet.picture, placed[i].x, placed[i].y);
        sheet.slices.push_back(
            {pieces[i].name, placed[i], pieces[i].border, pieces[i].pivot, pieces[i].density});
    }
    return sheet;
}

}  // namespace quorva::packer
