/*
 * Shows one strip as a scroller list and moves it. Init loads the sprites, reloads the list and
 * schedules the first landing; SetReelStart switches to rolling, which onUpdate carries out;
 * StopReel ends the roll and jumps to a stop. _stopNum holds the zero-based strip index of the top
 * row and is shared by landing, resizing and tile lookup. Cells are named by strip index as the
 * scroller asks for them, and the lookup relies on those names.
 */
#include "games/slots/views/MobileSlotReel/ReelController.h"

#include <map>
#include <string>

#include "games/slots/SlotHelper.h"
#include "games/slots/views/MobileSlotReel/ScrollCellView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollArea.h"

namespace quorva::games::slots {
namespace {

constexpr float kAlignSeconds = 1.0f;
constexpr float kCheckSeconds = 1.0f;
// An offset on y; negative points down, the same way the reel rolls.
constexpr float kDip = -30.0f;
constexpr double kDipSeconds = 0.5;
constexpr int kDipVibrato = 10;
constexpr double kDipElasticity = 1.0;

}  // namespace

// The strip, the stop and the measured sizes start afresh in a copy, which needs its own Init.
// _Content is left null because it points into the source's scroller, and a copied pointer would
// make the clone move the source's list.
ReelController::ReelController(const ReelController& other)
    : Cloneable(other),
      ui::ScrollerDataSource(other),
      reelState(other.reelState),
      speed(other.speed),
      ReelScroller(other.ReelScroller),
      cellViewPrefab(other.cellViewPrefab),
      Cover(other.Cover) {}

void ReelController::remapReferences(const engine::CloneMap& map) {
    // The copied references still name the source's objects until the map swaps them for the
    // clone's.
    ReelScroller = map.map(ReelScroller);
    cellViewPrefab = map.map(cellViewPrefab);
    Cover = map.map(Cover);
}

void ReelController::onCreate() {
    // Made for each instance, since the copy constructor passes none on.
    tweener_ = std::make_shared<tween::Tweener>();
}

void ReelController::onStart() {
    // Records the starting size, so the window check reacts only to later changes.
    resolution = screenSize();
    _height = ownHeight();
    if (ReelScroller) {
        ReelScroller->setDataSource(this);
    }
    if (Cover) {
        Cover->setActive(false);
    }
}

void ReelController::onEnable() {
    // Stopping the old handle first leaves one repeating check however often the reel is enabled.
    check_.stop();
    check_ = invokeRepeating([this] { CheckWindowSize(); }, 0, kCheckSeconds);
}

void ReelController::onDisable() {
    check_.stop();
}

void ReelController::onUpdate() {
    auto* s = scene();
    if (s == nullptr) {
        return;
    }
    const float dt = s->clock().deltaTime();
    if (tweener_.get()) {
        tweener_.get()->update(dt);
    }
    // A plain move of the content; the list follows it in its own late update.
    if (reelState == ReelState::Roll && _Content != nullptr && !_data.empty()) {
        auto& content = _Content->gameObject();
        engine::Vector3 at = content.localPosition();
        // Scaling by dt keeps the pace independent of the frame rate: at speed 200, a frame of
        // 0.02 s moves the content 4 units.
        at.y -= speed * dt;
        content.setLocalPosition(at);
    }
}

void ReelController::Init(const std::vector<protocol::slots::ReelItem>& reel, int stopNum) {
    _data.clear();
    _data.reserve(reel.size());
    SlotHelper* helper = SlotHelper::Api();
    if (helper == nullptr && !reel.empty()) {
        log::error("ReelController:: no SlotHelper; the reel shows no symbols");
    }
    // Each symbol is looked up (and a missing one logged) once per strip.
    std::map<std::string, ui::SpritePtr, std::less<>> found;
    for (const auto& cell : reel) {
        // The conditional makes a temporary string, which this reference keeps alive to the end of
        // the pass. A cell without a URL is looked up under an empty name.
        const std::string& url = cell.URL ? *cell.URL : std::string();
        auto it = found.find(url);
        if (it == found.end()) {
            it = found
                     .emplace(url,
                              helper != nullptr ? helper->GetSpriteByName(url) : ui::SpritePtr{})
                     .first;
        }
        // Every strip item gets an entry, even with a null sprite. This keeps index i equal to
        // stop i + 1.
        _data.push_back(it->second);
    }
    // Init can run before onStart has measured the reel; with a height of 0 the rows would have no
    // size. The data source is set again below for the same reason.
    if (_height <= 0) {
        _height = ownHeight();
    }
    if (ReelScroller) {
        ReelScroller->setDataSource(this);
        ReelScroller->reload(0);
        ui::ScrollArea* area = ReelScroller->scrollArea();
        // Not owned. When it is null, rolling, the dip and the tile lookup do nothing.
        _Content = area != nullptr ? area->content() : nullptr;
    }
    startRoutine(alignLater(stopNum));
}

// A coroutine, so Init returns without waiting. The stop number is taken by value and outlives the
// caller's variable.
engine::Routine ReelController::alignLater(int stopNum) {
    co_await engine::waitSeconds(kAlignSeconds);
    StopReel(stopNum, true);
}

void ReelController::SetReelStart() {
    if (_Content != nullptr && tweener_.get()) {
        // Finishes a dip still in progress, which would otherwise compete with the roll for the
        // content's position.
        tweener_.get()->complete(&_Content->gameObject());
    }
    reelState = ReelState::Roll;
}

void ReelController::StopReel(int stopNum, bool isAnim) {
    const int count = static_cast<int>(_data.size());
    // Refused before the state changes, so a rolling reel keeps rolling.
    if (stopNum <= 0) {
        log::error("ReelController:: stop number " + std::to_string(stopNum) + " refused");
        return;
    }
    reelState = ReelState::Stop;
    // An empty strip still ends the roll, but must leave before the modulo, which would divide by
    // zero.
    if (count == 0) {
        _stopNum = 0;
        return;
    }
    // Turns a stop counted from 1 into a wrapped index. On a strip of 20, stop 1 gives 0, stop 20
    // gives 19 and stop 23 gives 2.
    _stopNum = (stopNum - 1) % count;
    jumpTo(_stopNum);
    if (isAnim && _Content != nullptr && tweener_.get()) {
        auto& content = _Content->gameObject();
        tweener_.get()->complete(&content);
        tween::punchLocalPosition(*tweener_.get(), content, {0, kDip, 0}, kDipSeconds, kDipVibrato,
                                  kDipElasticity);
    }
}

void ReelController::jumpTo(int index) {
    if (ReelScroller && !_data.empty()) {
        ReelScroller->jumpToDataIndex(index, 0, 0, true, ui::Easing::Linear, 0, true);
        ReelScroller->refresh();
    }
}

ScrollCellView* ReelController::GetTileByPosOnReel(int pos) const {
    const int count = static_cast<int>(_data.size());
    if (_Content == nullptr || count == 0) {
        return nullptr;
    }
    int i = _stopNum + pos;
    // The strip loops: with 20 items and index 19 on top, row 1 is item 0. One subtraction is
    // enough while pos is no larger than the strip, because _stopNum is below its length.
    if (i >= count) {
        i -= count;
    }
    const std::string name = "Tile_" + std::to_string(i);
    auto& content = _Content->gameObject();
    for (std::size_t c = 0; c < content.childCount(); ++c) {
        engine::GameObject* cell = content.child(c);
        // A cell that was switched off keeps its last name, so the name alone could match one that
        // is not on screen.
        if (cell != nullptr && cell->activeSelf() && cell->name() == name) {
            return cell->getComponent<ScrollCellView>();
        }
    }
    return nullptr;
}

void ReelController::CheckWindowSize() {
    const ui::Vec2 now = screenSize();
    // The stored size is left alone while rolling, so a change made during a roll is picked up by
    // the first check after the stop.
    if ((now.x == resolution.x && now.y == resolution.y) || reelState != ReelState::Stop) {
        return;
    }
    resolution = now;
    log::info("Slot :: CheckWindowSize");
    // Measured before the jump because cellSize depends on it; the old scroll offset no longer
    // fits rows of a new height.
    _height = ownHeight();
    jumpTo(_stopNum);
}

int ReelController::cellCount(ui::Scroller&) {
    return static_cast<int>(_data.size());
}

float ReelController::cellSize(ui::Scroller&, int) {
    // A reel 540 high gets rows of 180, so three fill it.
    return _height / 3;
}

ui::ScrollerCell* ReelController::cellView(ui::Scroller& scroller, int dataIndex, std::int64_t) {
    if (!cellViewPrefab || dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) {
        return nullptr;
    }
    ui::ScrollerCell* cell = scroller.getCell(*cellViewPrefab);
    if (cell == nullptr) {
        return nullptr;
    }
    // GetTileByPosOnReel searches for exactly this name; change both together.
    cell->gameObject().setName("Tile_" + std::to_string(dataIndex));
    if (auto* view = cell->gameObject().getComponent<ScrollCellView>()) {
        view->SetData(_data[static_cast<std::size_t>(dataIndex)]);
        // Undoes the transparency a win may have left on a reused cell.
        view->ShowImage();
    }
    return cell;
}

ui::Vec2 ReelController::screenSize() const {
    // Climbs from the reel to the nearest canvas. Without one the size is always 0 by 0, and the
    // window check sees no change.
    for (engine::GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
        if (auto* canvas = o->getComponent<ui::Canvas>()) {
            return canvas->screenSize();
        }
    }
    return {0, 0};
}

float ReelController::ownHeight() const {
    if (auto* rect = gameObject().getComponent<ui::RectTransform>()) {
        return rect->height();
    }
    // Init treats 0 as not yet measured and tries again.
    return 0;
}

}  // namespace quorva::games::slots
