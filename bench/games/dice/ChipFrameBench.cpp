// One frame of the dice table's chips during a settlement: all eight boxes
// at the chip limit (ten chips of each of ten values) with every stack
// flying, beside the same table's frame with the stacks lying still.
// "allocs" counts heap allocations per frame; "chips_made" counts chips made
// after the warm-up flights (the pool must cover every later flight).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "common/format/ChipHelper.h"
#include "games/dice/models/DiceItemModel.h"
#include "games/dice/views/MobileDiceChip/MobileDiceChipView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::dice {
namespace {

using V = MobileDiceChipView;
constexpr std::int64_t kValues[] = {1, 5, 10, 50, 100, 500, 1000, 5000, 10000, 100000};

// The whole table under test: the constructor builds it and frame() steps it. Members are
// initialised in the order they are declared, so the clock must stand before the scene that takes
// it, and the scene before the canvas created in it.
struct Table {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& canvas = scene.createObject("Canvas");
    std::shared_ptr<DiceItemModel> items = std::make_shared<DiceItemModel>();
    V* view = nullptr;
    std::int64_t full = 0;

    static engine::GameObject& place(engine::GameObject& parent, std::string name, float x,
                                     float y) {
        engine::GameObject& o = parent.createChild(std::move(name));
        ui::Anchoring a;
        a.anchorMin = a.anchorMax = {0, 0};
        a.anchoredPosition = {x, y};
        a.sizeDelta = {26, 26};
        ui::RectTransform::of(o).setAnchoring(a);
        return o;
    }
    Table() {
        canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        std::vector<ui::SpritePtr> chips;
        for (std::int64_t v : kValues) {
            auto s = std::make_shared<ui::Sprite>();
            s->name = "chip_" + std::to_string(v);
            chips.push_back(s);
            // Ten chips of each value: the ten values add up to 116,666, so full ends at
            // 1,166,660. The boxes below take it as their stake, so this loop has to finish first.
            full += 10 * v;
        }
        scene.createObject("Chips").addComponent<common::ChipHelper>(chips);
        engine::GameObject& root = place(canvas, "Table", 0, 0);
        for (int code = 1; code <= V::kAnchors; ++code) {
            place(root, std::string(V::AnchorName(code)), 50.0f * code, 300);
        }
        for (std::uint8_t box = 1; box <= 8; ++box) {
            items->Add(std::make_shared<DiceItem>(DiceItem{std::nullopt, box, full}));
        }
        view = &root.addComponent<V>();
        // Everything the view is given is in place before Init() runs: the two chip parents, the
        // prefab with its image, and the model whose eight items already hold full.
        view->Pool = &place(root, "Pool", 0, 0);
        view->Used = &place(root, "Used", 0, 0);
        engine::GameObject& chip = place(root, "Chip", 0, 0);
        chip.addComponent<ui::Image>();
        view->ChipPrefab = &chip;
        view->diceItemModel = items;
        view->Init();
    }
    void frame() { engine::runFrames(scene, clock, 1.0 / 60, 1); }
    // Every box's stake and payout stack flying to the balance.
    void flyAll() {
        for (int box = 1; box <= 8; ++box) {
            // A box's stake stack has the box's own code and its payout stack that code plus 8, so
            // box 3 sends from 3 and 11.
            view->MoveStackChipFromPosToPos(box, V::Balance, full);
            view->MoveStackChipFromPosToPos(box + 8, V::Balance, full);
        }
    }
    // Chips at rest and chips in flight are both children of Used, but only those at rest are
    // listed in ListChipOnPosDict. More children than listed chips means some are still moving.
    bool flying() const {
        std::size_t onStacks = 0;
        for (const auto& list : view->ListChipOnPosDict) {
            onStacks += list.size();
        }
        return view->Used->childCount() > onStacks;
    }
};

void BM_SettlementFrameAllStacksFlying(benchmark::State& state) {
    Table t;
    t.flyAll();
    // Flies one whole round untimed so that the pool is filled; warm then holds the chips made so
    // far, and chips_made reports only the growth beyond it.
    while (t.flying()) {
        t.frame();
    }
    const std::size_t warm = t.view->chipsMade();
    std::size_t allocs = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        // A flight lasts a limited number of frames, so a new one starts once the last has landed.
        // The pause keeps the launch out of the time, and reading the count after it keeps the
        // launch out of allocs.
        if (!t.flying()) {
            state.PauseTiming();
            t.flyAll();
            state.ResumeTiming();
        }
        const std::size_t before = bench::allocationCount();
        t.frame();
        allocs += bench::allocationCount() - before;
        ++frames;
    }
    state.counters["allocs"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["chips_made"] = static_cast<double>(t.view->chipsMade() - warm);
    // Set from the setup, not measured: sixteen stacks of 100 chips.
    state.counters["chips_flying"] = 16 * 100;
}
BENCHMARK(BM_SettlementFrameAllStacksFlying);

void BM_ReferenceFrameStacksStill(benchmark::State& state) {
    Table t;
    for (auto _ : state) {
        t.frame();
    }
}
BENCHMARK(BM_ReferenceFrameStacksStill);

}  // namespace
}  // namespace quorva::games::dice
