#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/image/Image.h"

namespace quorva::testing {

// Golden pictures: a shot matches its stored picture when at most kGoldenPixels pixels have a
// channel off by more than kGoldenChannel and the mean difference stays under kGoldenMean (font
// rasteriser versions move a few edge pixels; a missing glyph, a moved element or another colour
// does not pass). QUORVA_UPDATE_GOLDEN=1 rewrites the stored picture instead; on a mismatch the
// shot and a picture of the differing pixels go to golden-failures/ in the working folder.
constexpr int kGoldenChannel = 16;
constexpr std::size_t kGoldenPixels = 200;
constexpr double kGoldenMean = 0.5;

inline std::optional<image::Image> readPicture(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return in || !bytes.empty() ? image::decodePng(bytes) : std::nullopt;
}

inline void writePicture(const std::filesystem::path& path, const image::Image& picture) {
    std::filesystem::create_directories(path.parent_path());
    const auto png = image::encodePng(picture);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

inline ::testing::AssertionResult matchesGolden(const image::Image& shot,
                                                const std::filesystem::path& golden) {
    if (std::getenv("QUORVA_UPDATE_GOLDEN") != nullptr) {
        writePicture(golden, shot);
        return ::testing::AssertionSuccess() << "rewritten";
    }
    const auto reference = readPicture(golden);
    const std::filesystem::path failures =
        std::filesystem::current_path() / "golden-failures" / golden.stem();
    if (!reference) {
        writePicture(failures.string() + ".png", shot);
        return ::testing::AssertionFailure() << "no golden picture " << golden;
    }
    if (shot.width != reference->width || shot.height != reference->height) {
        return ::testing::AssertionFailure() << "the sizes differ from " << golden;
    }
    image::Image diff{shot.width, shot.height, std::vector<std::uint8_t>(shot.pixels.size())};
    std::size_t differing = 0;
    double total = 0;
    for (std::size_t i = 0; i + 3 < shot.pixels.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            const int d = std::abs(shot.pixels[i + c] - reference->pixels[i + c]);
            worst = std::max(worst, d);
            total += d;
        }
        const bool off = worst > kGoldenChannel;
        differing += off ? 1 : 0;
        diff.pixels[i] = off ? 255 : static_cast<std::uint8_t>(reference->pixels[i] / 4);
        diff.pixels[i + 1] = static_cast<std::uint8_t>(reference->pixels[i + 1] / 4);
        diff.pixels[i + 2] = static_cast<std::uint8_t>(reference->pixels[i + 2] / 4);
        diff.pixels[i + 3] = 255;
    }
    const double mean = total / static_cast<double>(shot.pixels.size());
    if (differing > kGoldenPixels || mean > kGoldenMean) {
        writePicture(failures.string() + ".png", shot);
        writePicture(failures.string() + ".diff.png", diff);
        return ::testing::AssertionFailure()
               << differing << " pixels differ from " << golden << " by more than "
               << kGoldenChannel << " (at most " << kGoldenPixels << "), mean difference " << mean
               << "; shot and diff in " << failures.parent_path();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace quorva::testing
