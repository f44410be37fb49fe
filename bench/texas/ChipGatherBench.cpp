// One frame of the desktop table's chips while a gather flies nine full seat
// stacks (15 chips each) into four pots that fade in, beside a frame of the
// same chips at rest. "allocs" counts heap allocations per frame;
// "chips_made" counts chips made after the warm-up round (the pool must
// cover every later one).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "common/room_views/gifts/GiftsInstall.h"
#include "common/view_objects/ViewObjectClasses.h"
#include "games/texas/layouts/chips/TexasChipClasses.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemChipView.h"
#include "games/texas/views/mobile/TexasViewClasses.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateLibrary.h"
#include "platform/ui/Theme.h"

namespace quorva::games::texas {
namespace {

using V = DefaultTexasHoldemChipView;
// One sprite is made for each value and named after it, so 5000 becomes "chip_5000".
constexpr std::int64_t kValues[] = {1, 5, 10, 50, 100, 500, 1000, 5000, 10000, 100000};
constexpr std::int64_t kFullStack = 1'500'000;  // fifteen chips of 100,000

// Member order matters: the scene is built on the clock and the canvas comes from the scene, so
// both must be declared after what they use. Destruction runs backwards, letting the gather handle
// and the library go before the scene.
struct Table {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& canvas = scene.createObject("Canvas");
    std::unique_ptr<ui::TemplateLibrary> library;
    V* view = nullptr;
    engine::RoutineHandle gather;

    Table() {
        // The classes have to be registered before the library instantiates the prefab, which
        // looks up its V component on the object made.
        auto& classes = ui::ClassRegistry::global();
        common::RegisterViewObjectClasses(classes);
        common::RegisterRoomGiftClasses(classes);
        RegisterTexasViewClasses(classes);
        RegisterTexasChipClasses(classes);
        canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        canvas.addComponent<ui::RectTransform>().setSizeDelta({1280, 720});
        library = std::make_unique<ui::TemplateLibrary>(classes);
        std::string why;
        // Paths start from the source folder fixed at build time, so the bench does not depend on
        // the directory it is started in.
        library->setTheme(ui::Theme::load(
            (std::filesystem::path(QUORVA_SOURCE_DIR) / "content/theme/theme.json").string(), why));
        library->addFolder(std::filesystem::path(QUORVA_SOURCE_DIR) /
                           "content/packs/texas/templates/RoomView/Prefabs");
        engine::GameObject* made =
            library->instantiate(scene, "TexasDesktopChipsPrefab", &canvas, nullptr);
        // A prefab that was not made and one without the expected component both end as a null
        // view, and the throw below stops the run before anything uses it.
        view = made != nullptr ? made->getComponent<V>() : nullptr;
        if (view == nullptr) {
            throw std::runtime_error("TexasDesktopChipsPrefab did not make");
        }
        for (std::int64_t v : kValues) {
            auto s = std::make_shared<ui::Sprite>();
            s->name = "chip_" + std::to_string(v);
            view->ChipSprites.push_back(s);
        }
        view->Init();
        // Running one frame here keeps the first frame after Init() out of the measurements.
        frame();
    }
    // Time moves by exactly 1/60 s per call on the manual clock, so an animation's progress
    // depends on the number of frames and not on how fast they run.
    void frame() { engine::runFrames(scene, clock, 1.0 / 60, 1); }
    void fillSeats() {
        for (int seat = 0; seat < 9; ++seat) {
            view->SetUpChipAtPos(seat, kFullStack);
        }
    }
    // Nine full seats gathered into four pots of fifteen chips each.
    void startGather() {
        // The seats are refilled for every round, giving 9 × 15 = 135 chips to fly towards pots
        // worth 4 × 15 = 60.
        fillSeats();
        gather = view->GatherChipToCenter({kFullStack, kFullStack, kFullStack, kFullStack});
    }
};

void BM_GatherFrameNineSeatsFourPots(benchmark::State& state) {
    Table t;
    t.startGather();
    // One whole gather runs unmeasured. The count taken after it is the baseline for chips_made,
    // so chips made to fill the pool the first time are left out.
    while (t.gather.running()) {
        t.frame();
    }
    const std::size_t warm = t.view->ChipsMade();
    std::size_t allocs = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        // A gather ends after some number of frames, so a new one is started whenever the last is
        // done. The set-up is kept out of the time by the pause, and out of the allocation count
        // because `before` is read only afterwards.
        if (!t.gather.running()) {
            state.PauseTiming();
            t.startGather();
            state.ResumeTiming();
        }
        const std::size_t before = bench::allocationCount();
        t.frame();
        allocs += bench::allocationCount() - before;
        ++frames;
    }
    // Allocations are averaged over the frames, while chips_made below is a total for the whole
    // run and stays 0 if the pool covers every later round.
    state.counters["allocs"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["chips_made"] = static_cast<double>(t.view->ChipsMade() - warm);
    state.counters["chips_flying"] = 9 * 15;
}
BENCHMARK(BM_GatherFrameNineSeatsFourPots);

void BM_ReferenceFrameChipsAtRest(benchmark::State& state) {
    Table t;
    t.fillSeats();
    // Seats and pots hold the same amounts as in the gather case, but no gather is started, so the
    // frames measure chips that stay in place.
    t.view->SetUpChipAtCenter({kFullStack, kFullStack, kFullStack, kFullStack});
    std::size_t allocs = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const std::size_t before = bench::allocationCount();
        t.frame();
        allocs += bench::allocationCount() - before;
        ++frames;
    }
    state.counters["allocs"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_ReferenceFrameChipsAtRest);

}  // namespace
}  // namespace quorva::games::texas
