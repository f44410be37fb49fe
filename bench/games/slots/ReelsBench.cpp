// One frame of the phone slot screen's five reels over 40-symbol strips:
// stopped (the reference), rolling, and rolling under a five-cell win
// highlight. Each case reports the heap allocations of a frame.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "games/slots/SlotHelper.h"
#include "games/slots/views/MobileSlotReel/MobileSlotReelView.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"

namespace quorva::games::slots {
namespace {

constexpr int kStrip = 40;
// Nine names over 40 cells make four full rounds plus the first four names again. The strip
// therefore ends on bell, and where the loop joins, bell is followed by cherry.
const std::vector<std::string> kSymbols{"cherry", "lemon",   "grape", "bell", "bar",
                                        "seven",  "diamond", "star",  "wild"};

engine::GameObject& box(engine::GameObject& parent, const std::string& name, float w, float h) {
    engine::GameObject& o = parent.createChild(name);
    ui::Anchoring a;
    a.sizeDelta = {w, h};
    ui::RectTransform::of(o).setAnchoring(a);
    return o;
}

// Five reels, each a looping list three cells high, and the highlight layer.
struct Reels {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    MobileSlotReelView* view = nullptr;

    Reels() {
        engine::GameObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        std::vector<ui::SpritePtr> icons;
        for (const auto& s : kSymbols) {
            auto sprite = std::make_shared<ui::Sprite>();
            // The same prefix and symbol go into the URL of each strip cell, so every URL in
            // Strips has a sprite of that name here.
            sprite->name = "slots/" + s;
            icons.push_back(sprite);
        }
        canvas.addComponent(std::make_unique<SlotHelper>(icons));
        engine::GameObject& root = box(canvas, "Reels", 650, 330);
        view = &root.addComponent<MobileSlotReelView>();
        // Lets the loop below fill the view's five separate reel references by index: r = 0 sets
        // R1 and r = 4 sets R5.
        engine::Ref<ReelController>* slots[] = {&view->R1, &view->R2, &view->R3, &view->R4,
                                                &view->R5};
        for (int r = 0; r < 5; ++r) {
            engine::GameObject& reel = box(root, "Reel" + std::to_string(r + 1), 122, 330);
            engine::GameObject& content = box(reel, "Content", 0, 0);
            ui::Anchoring a;
            // The anchors differ only in x and the pivot is at the top centre, so the content
            // spans the reel's width and hangs from its top edge.
            a.anchorMin = {0, 1};
            a.anchorMax = {1, 1};
            a.pivot = {0.5f, 1};
            ui::RectTransform::of(content).setAnchoring(a);
            auto& area = reel.addComponent<ui::ScrollArea>();
            area.setContent(&ui::RectTransform::of(content));
            auto& scroller = reel.addComponent<ui::Scroller>();
            scroller.setScrollArea(&area);
            scroller.setLoop(true);
            // Three cells of 110 fill the reel's height of 330.
            engine::GameObject& cell = box(reel, "Cell", 122, 110);
            engine::GameObject& icon = box(cell, "Icon", 110, 100);
            cell.addComponent<ScrollCellView>().Img = &icon.addComponent<ui::Image>();
            // This cell is only the pattern handed to cellViewPrefab, so it is switched off and
            // does not show beside the cells in use.
            cell.setActive(false);
            auto& controller = reel.addComponent<ReelController>();
            controller.ReelScroller = &scroller;
            controller.cellViewPrefab = &cell;
            *slots[r] = &controller;
        }
        engine::GameObject& win = box(root, "Win", 650, 330);
        auto& vo = win.addComponent<SlotShowDownVO>();
        vo.BlackBG = &box(win, "Dim", 650, 330);
        // Five reels of three rows give 15 positions, and listSkel below gets the same number of
        // skeletons.
        for (int i = 0; i < 15; ++i) {
            vo.WinPosList.emplace_back(box(win, "Pos" + std::to_string(i), 10, 10));
        }
        // The build has to define QUORVA_SOURCE_DIR as the root of the source tree. A stream that
        // fails to open does not throw here; it yields an empty text, which then goes to parse.
        std::ifstream in(std::string(QUORVA_SOURCE_DIR) +
                         "/content/packs/slots/skeletons/slot_win_SkeletonData.json");
        const std::string json{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        const auto data = anim::SkeletonData::parse(json, "slot_win");
        for (int i = 0; i < 15; ++i) {
            vo.listSkel.emplace_back(box(win, "Skel" + std::to_string(i), 110, 110)
                                         .addComponent<anim::SkeletonGraphic>());
        }
        // Called once both lists are filled and before the skeleton data is handed over.
        vo.onCreate();
        vo.SetSkeletonData(data);
        auto model = std::make_shared<Strips>();
        view->reelModel = model;
        VisibleReels window;
        // Each reel starts on the first three cells of the strip, StopNum 1 to 3. The model and
        // this window are both set before Init().
        for (int r = 0; r < 5; ++r) {
            window.Reels[static_cast<std::size_t>(r)] =
                std::make_shared<const std::vector<protocol::slots::ReelItem>>(
                    std::vector<protocol::slots::ReelItem>(model->strip.begin(),
                                                           model->strip.begin() + 3));
        }
        view->reelVisibleItem = window;
        frame();
        view->Init();
        // 90 frames of 1/60 s let 1.5 seconds of scene time pass, so a benchmark starts from reels
        // at rest.
        for (int i = 0; i < 90; ++i) {
            frame();  // the landing after set-up, and its bounce
        }
    }

    // A fixed model: ReelList ignores the reel number, so all five reels share one strip, and
    // AddReelList discards what it is given, so the strip keeps its 40 cells for the whole run.
    struct Strips : ISlotReelModel {
        std::vector<protocol::slots::ReelItem> strip;
        Strips() {
            for (int k = 0; k < kStrip; ++k) {
                protocol::slots::ReelItem cell;
                // Stops count from 1 while k counts from 0, so the strip runs from 1 to 40.
                cell.StopNum = k + 1;
                cell.URL = "slots/" + kSymbols[static_cast<std::size_t>(k) % kSymbols.size()];
                strip.push_back(cell);
            }
        }
        const std::vector<protocol::slots::ReelItem>& ReelList(int) const override { return strip; }
        void AddReelList(int, const std::vector<protocol::slots::ReelItem>&) override {}
        void PrintReel(int) const override {}
    };

    void frame() { engine::runFrames(scene, clock, 1.0 / 60, 1); }
};

// Times frames of reels that the caller has already put into the wanted state. The warm-up is one
// second of scene time in that same state, so cells first needed while rolling are made before
// anything is counted.
void run(benchmark::State& st, Reels& reels) {
    for (int i = 0; i < 60; ++i) {
        reels.frame();  // warm: every pooled cell made
    }
    std::size_t frames = 0;
    // Read after the warm-up and before the loop; the difference at the end, divided by the frames
    // counted, gives the average for one frame.
    const std::size_t before = bench::allocationCount();
    for (auto _ : st) {
        reels.frame();
        ++frames;
    }
    st.counters["allocs/frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames);
}

void BM_StoppedReelsFrame(benchmark::State& st) {
    Reels reels;
    run(st, reels);
}

void BM_RollingReelsFrame(benchmark::State& st) {
    Reels reels;
    // Started once and never told to stop here, so the warm-up and the timed frames both see
    // rolling reels.
    reels.view->SetReelStart();
    run(st, reels);
}

void BM_RollingReelsUnderFiveCellHighlight(benchmark::State& st) {
    Reels reels;
    protocol::slots::WinItem win;
    // The match count agrees with the five places listed: the first number runs from 1 to 5 and
    // the second stays at 1. The highlight is shown before the reels start, so both are active in
    // the timed frames.
    win.MatchCount = 5;
    win.LocList = std::vector<protocol::slots::LocItem>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    reels.view->ShowWinItem(win);
    reels.view->SetReelStart();
    run(st, reels);
}

BENCHMARK(BM_StoppedReelsFrame);
BENCHMARK(BM_RollingReelsFrame);
BENCHMARK(BM_RollingReelsUnderFiveCellHighlight);

}  // namespace
}  // namespace quorva::games::slots
