/*
 * Finds the rectangles that must be redrawn between two frames by comparing their item lists, and
 * maps rectangles to window pixels. frameDamage strips the common start and end of the lists,
 * matches the middle by hash in drawing order and collects the bounds of whatever stays unmatched.
 * Those are cut to the area and merged, or replaced by the whole area when they cover over half of
 * it. windowRegions is a separate step for the scaled window. Neither keeps anything between
 * calls.
 */
#include "platform/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace quorva::render {
namespace {

// Past this many damaged rectangles they are not merged one by one: their bounding box is.
constexpr std::size_t kMergeOneByOne = 64;

// Widened before multiplying, so large sides do not overflow an int.
long long areaOf(const SDL_Rect& r) {
    return static_cast<long long>(r.w) * r.h;
}

SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u{};
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Merges overlapping rectangles until none overlap, then the pairs whose union adds the least
// until at most `most` are left.
std::vector<SDL_Rect> merged(std::vector<SDL_Rect> rects, std::size_t most) {
    bool again = true;
    while (again) {
        again = false;
        // Each merge restarts the scan, because the grown rectangle may now overlap one already
        // passed. As each merge removes a rectangle, the loop ends.
        for (std::size_t i = 0; i < rects.size() && !again; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (SDL_HasIntersection(&rects[i], &rects[j])) {
                    rects[i] = unionOf(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                    break;
                }
            }
        }
        if (!again && rects.size() > most) {
            std::size_t bi = 0, bj = 1;
            // No pair overlaps here, so a union never adds less than 0 and -1 can mean no pair
            // seen yet. Two 10 by 10 squares side by side with a gap of 5 add 25 * 10 - 200 = 50.
            long long best = -1;
            for (std::size_t i = 0; i < rects.size(); ++i) {
                for (std::size_t j = i + 1; j < rects.size(); ++j) {
                    const long long added =
                        areaOf(unionOf(rects[i], rects[j])) - areaOf(rects[i]) - areaOf(rects[j]);
                    if (best < 0 || added < best) {
                        best = added;
                        bi = i;
                        bj = j;
                    }
                }
            }
            rects[bi] = unionOf(rects[bi], rects[bj]);
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
            again = true;
        }
    }
    return rects;
}

}  // namespace

std::vector<SDL_Rect> frameDamage(std::span<const DrawnItem> before,
                                  std::span<const DrawnItem> after, SDL_Rect area,
                                  std::size_t most) {
    // Only hashes are compared, here and below, so an item that moved is noticed only if its hash
    // covers its place.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head].hash == after[head].hash) {
        ++head;
    }
    std::size_t endBefore = before.size(), endAfter = after.size();
    // The bounds against `head` keep an item from being counted in both the start and the end. For
    // A before and A A after, the start takes one A and the second A of `after` is left as new.
    while (endBefore > head && endAfter > head &&
           before[endBefore - 1].hash == after[endAfter - 1].hash) {
        --endBefore;
        --endAfter;
    }
    if (head == endBefore && head == endAfter) {
        return {};
    }

    // The rest is matched in order, greedily: an item of `after` takes the first unpassed item
    // of `before` with its hash, unless the next item of `after` matches earlier (then the
    // first one moved, and taking it would pass everything in between).
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> places;
    // Indices are added in rising order, which the binary search in firstFrom relies on.
    for (std::size_t i = head; i < endBefore; ++i) {
        places[before[i].hash].push_back(i);
    }
    const auto firstFrom = [&](std::uint64_t hash, std::size_t from) -> std::optional<std::size_t> {
        const auto it = places.find(hash);
        if (it == places.end()) {
            return std::nullopt;
        }
        const auto at = std::lower_bound(it->second.begin(), it->second.end(), from);
        return at == it->second.end() ? std::nullopt : std::optional(*at);
    };
    std::vector<bool> matched(endBefore - head, false);
    std::vector<SDL_Rect> damaged;
    std::size_t from = head;
    for (std::size_t j = head; j < endAfter; ++j) {
        std::optional<std::size_t> m = firstFrom(after[j].hash, from);
        // For A B C before and C A B after, C is found at 2 but the next item, A, at 0. C is given
        // up, A and B match, and only C's old and new bounds are damaged.
        if (m && *m > from && j + 1 < endAfter) {
            const auto next = firstFrom(after[j + 1].hash, from);
            if (next && *next < *m) {
                m.reset();
            }
        }
        if (m) {
            matched[*m - head] = true;
            // Matches only move forward, so two items that swapped their order cannot both match
            // and the change of overlap is redrawn.
            from = *m + 1;
        } else {
            damaged.push_back(after[j].bounds);
        }
    }
    for (std::size_t i = head; i < endBefore; ++i) {
        if (!matched[i - head]) {
            damaged.push_back(before[i].bounds);
        }
    }

    std::vector<SDL_Rect> inside;
    SDL_Rect box{};
    for (const SDL_Rect& r : damaged) {
        SDL_Rect cut{};
        if (SDL_IntersectRect(&r, &area, &cut)) {
            box = inside.empty() ? cut : unionOf(box, cut);
            inside.push_back(cut);
        }
    }
    if (inside.empty()) {
        return {};
    }
    if (inside.size() > kMergeOneByOne) {
        inside = {box};
    }
    inside = merged(std::move(inside), most);
    long long total = 0;
    for (const SDL_Rect& r : inside) {
        total += areaOf(r);
    }
    // The regions are disjoint, so no pixel is counted twice. On a 100 by 100 area 5000 damaged
    // pixels stay as regions, 5001 give the whole area.
    if (2 * total > areaOf(area)) {
        return {area};
    }
    return inside;
}

std::vector<SDL_Rect> windowRegions(std::span<const SDL_Rect> regions, SDL_Rect viewport,
                                    SDL_FPoint scale, SDL_Point window) {
    const SDL_Rect whole{0, 0, window.x, window.y};
    std::vector<SDL_Rect> out;
    for (const SDL_Rect& r : regions) {
        const auto at = [](int units, float perUnit) {
            return static_cast<float>(units) * perUnit;
        };
        const auto left = static_cast<int>(std::floor(at(viewport.x + r.x, scale.x)));
        const auto top = static_cast<int>(std::floor(at(viewport.y + r.y, scale.y)));
        const auto right = static_cast<int>(std::ceil(at(viewport.x + r.x + r.w, scale.x)));
        const auto bottom = static_cast<int>(std::ceil(at(viewport.y + r.y + r.h, scale.y)));
        // With the viewport at 0, a region from 3, 5 wide, at scale 1.5 spans 4.5 to 12, rounded
        // to 4 and 12. The border makes that start 3, width 10. Neighbouring regions can overlap
        // after this.
        const SDL_Rect around{left - 1, top - 1, right - left + 2, bottom - top + 2};
        SDL_Rect cut;
        // Empty regions are tested for by their own size, as the border would have made them at
        // least two pixels wide.
        if (r.w > 0 && r.h > 0 && SDL_IntersectRect(&around, &whole, &cut)) {
            out.push_back(cut);
        }
    }
    return out;
}

}  // namespace quorva::render
