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
// channel off by more than kGoldenChannel, no group of such pixels touching each other (by side
// or corner) holds more than kGoldenGroup of them, and the mean difference stays under
// kGoldenMean. Font rasteriser versions move scattered edge pixels; a missing glyph, a moved
// element or another colour makes a group and does not pass. QUORVA_UPDATE_GOLDEN=1 rewrites the
// stored picture instead; on a mismatch the shot and a picture of the differing pixels go to
// golden-failures/ in the working folder.
constexpr int kGoldenChannel = 16;
constexpr std::size_t kGoldenPixels = 200;
constexpr std::size_t kGoldenGroup = 8;
constexpr double kGoldenMean = 0.5;

// The size of the largest group of marked pixels that touch by side or corner.
inline std::size_t largestGroup(std::vector<bool> marked, int width, int height) {
    std::size_t largest = 0;
    std::vector<int> stack;
    for (int start = 0; start < width * height; ++start) {
        if (!marked[static_cast<std::size_t>(start)]) {
            continue;
        }
        std::size_t size = 0;
        marked[static_cast<std::size_t>(start)] = false;
        stack.push_back(start);
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++size;
            const int x = at % width;
            const int y = at / width;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                        continue;
                    }
                    const auto next = static_cast<std::size_t>(ny * width + nx);
                    if (marked[next]) {
                        marked[next] = false;
                        stack.push_back(ny * width + nx);
                    }
                }
            }
        }
        largest = std::max(largest, size);
    }
    return largest;
}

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

// How a shot differs from its golden picture of the same size: the pixels with a channel off by
// more than kGoldenChannel, the largest group of them, the mean difference per channel.
struct GoldenDifference {
    std::size_t pixels = 0;
    std::size_t group = 0;
    double mean = 0;

    bool matches() const {
        return pixels <= kGoldenPixels && group <= kGoldenGroup && mean <= kGoldenMean;
    }
};

// `diff`, when given, shows the differing pixels in red over the dimmed golden picture.
inline GoldenDifference differenceFrom(const image::Image& shot, const image::Image& reference,
                                       image::Image* diff = nullptr) {
    if (diff != nullptr) {
        *diff =
            image::Image{shot.width, shot.height, std::vector<std::uint8_t>(shot.pixels.size())};
    }
    GoldenDifference d;
    std::vector<bool> offPixels(shot.pixels.size() / 4);
    double total = 0;
    for (std::size_t i = 0; i + 3 < shot.pixels.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            const int channel = std::abs(shot.pixels[i + c] - reference.pixels[i + c]);
            worst = std::max(worst, channel);
            total += channel;
        }
        const bool off = worst > kGoldenChannel;
        d.pixels += off ? 1 : 0;
        offPixels[i / 4] = off;
        if (diff != nullptr) {
            diff->pixels[i] = off ? 255 : static_cast<std::uint8_t>(reference.pixels[i] / 4);
            diff->pixels[i + 1] = static_cast<std::uint8_t>(reference.pixels[i + 1] / 4);
            diff->pixels[i + 2] = static_cast<std::uint8_t>(reference.pixels[i + 2] / 4);
            diff->pixels[i + 3] = 255;
        }
    }
    d.mean = shot.pixels.empty() ? 0 : total / static_cast<double>(shot.pixels.size());
    d.group = largestGroup(std::move(offPixels), shot.width, shot.height);
    return d;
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
    image::Image diff;
    const GoldenDifference d = differenceFrom(shot, *reference, &diff);
    if (!d.matches()) {
        writePicture(failures.string() + ".png", shot);
        writePicture(failures.string() + ".diff.png", diff);
        return ::testing::AssertionFailure()
               << d.pixels << " pixels differ from " << golden << " by more than " << kGoldenChannel
               << " (at most " << kGoldenPixels << "), the largest group of them " << d.group
               << " (at most " << kGoldenGroup << "), mean difference " << d.mean
               << "; shot and diff in " << failures.parent_path();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace quorva::testing
