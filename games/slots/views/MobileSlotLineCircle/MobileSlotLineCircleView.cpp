/*
 * Draws a pay line as a dot for the first reel's row and four segments, each picked by the two
 * rows it joins. init ties the number-named buttons to ShowLineCircle and builds the table from
 * row pairs to animation names; until it has run, no segment finds its animation. ShowLineCircle
 * clears the previous line, colours the button's text and starts the timed drawing, which
 * HideLineCircle can stop halfway.
 */
#include "games/slots/views/MobileSlotLineCircle/MobileSlotLineCircleView.h"

#include <charconv>
#include <optional>
#include <set>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace quorva::games::slots {
namespace {

constexpr float kSegmentSeconds = 0.1f;

// A button's line number: its object's name as a plain decimal number.
std::optional<int> lineNumber(const ui::Button& button) {
    const std::string& name = button.gameObject().name();
    int value = 0;
    const auto* end = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(name.data(), end, value);
    // from_chars stops at the first character that doesn't fit, so "12a" yields 12 but is refused
    // for not reaching the end. A leading space or plus sign is refused too.
    if (name.empty() || ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

void showObject(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) {
        object->setActive(on);
    }
}

}  // namespace

void MobileSlotLineCircleView::init() {
    // A set, so buttons sharing a bad name give one warning.
    std::set<std::string> unnamed;
    for (auto& button : ListBtnLine) {
        if (!button) {
            continue;
        }
        const auto number = lineNumber(*button);
        if (!number) {
            unnamed.insert(button->gameObject().name());
            continue;
        }
        // The number is fixed here, but ShowLineCircle reads the names again to find the button to
        // colour, so renaming a button later makes the two disagree.
        button->onClick.replace([this, n = *number] { ShowLineCircle(n); });
    }
    for (const auto& name : unnamed) {
        log::warning("MobileSlotLineCircleView:: the line button \"" + name +
                     "\" is not named by a number");
    }
    auto& dict = SkelStateDict;
    dict.clear();
    int name = 1;
    for (int left = 0; left <= 2; ++left) {
        for (int right = 0; right <= 2; ++right) {
            // Names run from "1" to "9" with the right row changing fastest: rows 0 and 0 give key
            // 0 and "1", rows 1 and 2 give key 12 and "6", rows 2 and 2 give key 22 and "9".
            dict[10 * left + right] = std::to_string(name++);
        }
    }
    HideLineCircle();
}

void MobileSlotLineCircleView::SetSkeletonData(
    const std::shared_ptr<const anim::SkeletonData>& data) {
    for (auto* segment : {&Line_1_2, &Line_2_3, &Line_3_4, &Line_4_5}) {
        if (*segment) {
            (*segment)->setSkeletonData(data);
        }
    }
}

const std::string* MobileSlotLineCircleView::SegmentName(int left, int right) const {
    // The range test keeps keys unique: rows 0 and 12 would otherwise also give 12, the key of
    // rows 1 and 2.
    if (left < 0 || left > 2 || right < 0 || right > 2) {
        return nullptr;
    }
    const auto found = SkelStateDict.find(10 * left + right);
    return found != SkelStateDict.end() ? &found->second : nullptr;
}

void MobileSlotLineCircleView::ShowLineCircle(int index) {
    HideLineCircle();
    for (auto& button : ListBtnLine) {
        if (button && lineNumber(*button) == index) {
            lastText = button->gameObject().getComponentInChildren<ui::Text>(true);
            if (lastText) {
                lastText->setColor(ColorRed);
            }
            break;
        }
    }
    const protocol::slots::LineItem* line =
        slotLineModel.get() ? slotLineModel.get()->GetLineByNum(index) : nullptr;
    // A number missing from the table leaves the layer cleared, though a button of that number
    // keeps its red text.
    if (line == nullptr) {
        return;
    }
    iE = startRoutine(draw({line->One, line->Two, line->Three, line->Four, line->Five}));
}

// A segment with no object or no name for its rows is skipped, and the rest of the line is still
// drawn.
void MobileSlotLineCircleView::play(engine::Ref<anim::SkeletonGraphic>& segment, int left,
                                    int right) {
    const std::string* name = SegmentName(left, right);
    if (!segment || name == nullptr) {
        return;
    }
    segment->initialize(false);
    if (segment->valid()) {
        segment->setAnimation(0, *name, false);
    }
}

// Takes the rows by value, because the caller's temporary array is gone by the time the routine
// resumes after a wait.
engine::Routine MobileSlotLineCircleView::draw(std::array<int, 5> rows) {
    ShowDot(rows[0]);
    play(Line_1_2, rows[0], rows[1]);
    co_await engine::waitSeconds(kSegmentSeconds);
    play(Line_2_3, rows[1], rows[2]);
    co_await engine::waitSeconds(kSegmentSeconds);
    play(Line_3_4, rows[2], rows[3]);
    co_await engine::waitSeconds(kSegmentSeconds);
    play(Line_4_5, rows[3], rows[4]);
    co_await engine::waitNextFrame();
}

void MobileSlotLineCircleView::HideLineCircle() {
    if (lastText) {
        lastText->setColor(ColorWhite);
    }
    // Stopped before the segments are reset; a drawing still under way would otherwise play its
    // next segment on the cleared layer.
    iE.stop();
    for (auto* segment : {&Line_1_2, &Line_2_3, &Line_3_4, &Line_4_5}) {
        if (*segment) {
            (*segment)->initialize(true);
        }
    }
    HideDot();
}

void MobileSlotLineCircleView::ShowDot(int index) {
    HideDot();
    // Any row other than 0 or 1 shows Dot_2, out-of-range values included.
    showObject(index == 1 ? Dot_1 : index == 0 ? Dot_0 : Dot_2, true);
}

void MobileSlotLineCircleView::HideDot() {
    showObject(Dot_0, false);
    showObject(Dot_1, false);
    showObject(Dot_2, false);
}

}  // namespace quorva::games::slots
