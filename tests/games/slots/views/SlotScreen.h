/*
 * Builds the whole slot screen in a test scene and plays the server's part by filling models and
 * reporting state changes. make() must come first: it fills the models, instantiates the template,
 * wires the three views and starts them, children before the game view. After that a test presses
 * buttons, calls result() for a server reply and moves time with frame() or seconds(). What the
 * game view sends out is collected in actions, added, spins and stops, and what it plays in
 * sounds. The free functions make the strips, windows and wins that both make() and the tests use.
 */
#pragma once

// The shipped phone slot screen made from its template with the client's
// classes and the built packs, its models filled as a status reply leaves
// them and handed over as the mediators do, on a stepped clock.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "apps/client/ClientBindings.h"
#include "common/context/ClientSetup.h"
#include "games/slots/models/SlotBonusModel.h"
#include "games/slots/models/SlotLineModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/models/SlotReelModel.h"
#include "games/slots/models/SlotStateModel.h"
#include "games/slots/models/SlotUserModel.h"
#include "games/slots/models/SlotVisibleReelModel.h"
#include "games/slots/views/MobileSlotGame/MobileSlotGameView.h"
#include "platform/anim/SkeletonData.h"
#include "platform/assets/AssetPack.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/render/PackSprites.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/support/ContentTheme.h"
#include "tests/support/HeardSounds.h"

namespace quorva::games::slots::testing {

namespace wire = protocol::slots;
inline const std::filesystem::path kSource = QUORVA_SOURCE_DIR;
// The order matters: strip() picks by index, and tests name the symbol they expect at a given
// stop.
inline const std::vector<std::string> kSymbols{"cherry", "lemon",   "grape", "bell", "bar",
                                               "seven",  "diamond", "star",  "wild"};

inline std::shared_ptr<assets::AssetPack> builtPack(const std::string& name) {
    std::ifstream in(std::filesystem::path(QUORVA_PACK_DIR) / (name + ".qpak"), std::ios::binary);
    assets::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string why;
    auto pack = assets::AssetPack::load(std::move(bytes), &why);
    // Reports the reason and goes on, so the caller may receive a null pack after the failure is
    // recorded.
    EXPECT_TRUE(pack) << name << ": " << why;
    return pack;
}

inline std::shared_ptr<const anim::SkeletonData> skeleton(const std::string& name) {
    std::ifstream in(kSource / "content/packs/slots/skeletons" / (name + "_SkeletonData.json"));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto data = anim::SkeletonData::parse(text, name);
    EXPECT_TRUE(data) << name;
    return data;
}

// Sounds, loops and the sub sound included.
struct Sounds : ::quorva::testing::HeardSounds {
    // The prefixes keep loops and sub sounds apart from plain sounds in the one list, so a test
    // can count a loop's start and its end separately.
    void PlayLoop(const std::string& name) override { played.push_back("loop:" + name); }
    void StopLoopSound(const std::string& name) override { played.push_back("stop:" + name); }
    void PlaySubSound(const std::string& name) override { played.push_back("sub:" + name); }
    void StopSubSound() override { played.push_back("stopsub"); }
};

// A strip of n cells: symbol k % 9, stop numbers from 1.
inline std::vector<wire::ReelItem> strip(int n) {
    std::vector<wire::ReelItem> out;
    for (int k = 0; k < n; ++k) {
        wire::ReelItem cell;
        cell.StopNum = k + 1;
        // The symbols repeat every nine cells: cell 9 is "cherry" again, and the last of 40, with
        // 39 % 9 = 3, is "bell". A length of 0 gives an empty strip.
        cell.URL = "slots/" + kSymbols[static_cast<std::size_t>(k) % kSymbols.size()];
        out.push_back(cell);
    }
    return out;
}

// Every reel's window at the same stop number, on strips of n.
inline std::shared_ptr<wire::ReelVisibleItem> windowAt(int stop, int n) {
    auto w = std::make_shared<wire::ReelVisibleItem>();
    const auto cells = strip(n);
    // Pointers to the five separate fields, so that one loop can fill them all.
    json::List<wire::ReelItem>* reels[] = {&w->Reel1, &w->Reel2, &w->Reel3, &w->Reel4, &w->Reel5};
    for (auto* reel : reels) {
        std::vector<wire::ReelItem> three;
        for (int i = 0; i < 3; ++i) {
            // Wraps at the end of the strip: stop 40 on 40 cells takes indices 39, 0 and 1. The
            // stop must be at least 1 and n at least 1, because of the index and the modulo.
            three.push_back(cells[static_cast<std::size_t>((stop - 1 + i) % n)]);
        }
        *reel = three;
    }
    return w;
}

inline wire::WinItem win(int line, std::int64_t amount, std::vector<wire::LocItem> cells,
                         int match = -1) {
    wire::WinItem w;
    w.LineNum = line;
    w.Amount = amount;
    // Without a given match count the number of cells is used; 0 is a real count and is kept. This
    // has to be read before the next line moves the cells away.
    w.MatchCount = match >= 0 ? match : static_cast<int>(cells.size());
    w.LocList = std::move(cells);
    return w;
}

// Stands apart from the test fixture so that a table test can make a fresh machine for each row.
// Several lambdas in it hold this, so a Machine must stay where it was built.
struct Machine {
    static constexpr int kStrip = 40;
    static constexpr float kDt = 1.0f / 60;

    // Declared before the models, because their initialisers call model(), which hands this
    // dispatcher to them.
    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::shared_ptr<SlotModel> slot = model<SlotModel>();
    std::shared_ptr<SlotUserModel> user = model<SlotUserModel>();
    std::shared_ptr<SlotStateModel> state = model<SlotStateModel>();
    std::shared_ptr<SlotBonusModel> bonus = model<SlotBonusModel>();
    std::shared_ptr<SlotLineModel> lines = model<SlotLineModel>();
    std::shared_ptr<SlotReelModel> reels = model<SlotReelModel>();
    std::shared_ptr<SlotVisibleReelModel> visible = model<SlotVisibleReelModel>();
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    std::vector<std::shared_ptr<assets::AssetPack>> packs{builtPack("slots"), builtPack("common"),
                                                          builtPack("main"), builtPack("builtin")};
    render::PackSprites sprites{[this] { return packs; }};
    std::shared_ptr<common::ClientSetup> setup = client::MakeClientSetup();
    std::unique_ptr<ui::TemplateLibrary> library;
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject* screen = nullptr;
    MobileSlotGameView* game = nullptr;
    MobileSlotReelView* reelView = nullptr;
    MobileSlotLineCircleView* lineView = nullptr;
    std::vector<std::string> actions;
    std::vector<std::string> added;
    std::vector<wire::SpinItem> spins;
    int stops = 0;

    template <class M>
    std::shared_ptr<M> model() {
        auto m = std::make_shared<M>();
        // Lets a model without a Dispatcher member compile as well; it is then returned as
        // constructed.
        if constexpr (requires { m->Dispatcher; }) {
            m->Dispatcher = dispatcher;
        }
        return m;
    }

    // The screen of a machine at `perLine` a line, the player's credit and state.
    void make(std::int64_t credit = 1000000, std::int32_t at = 0, bool watcher = false,
              int stripLength = kStrip, std::int64_t perLine = 1000) {
        wire::MachineItem machine;
        machine.MachineId = "1207";
        machine.BetAmountPerLine = perLine;
        slot->SetMachineItem(machine);
        slot->IsSpectator(watcher);
        wire::SlotUserItem me;
        me.UserKey = "me";
        me.Credit = credit;
        user->UpdateItem(me);
        bonus->Update(wire::BonusItem{});
        std::vector<wire::LineItem> table;
        for (int n = 1; n <= 30; ++n) {
            table.push_back({n, n % 3, n % 3, n % 3, n % 3, n % 3});
        }
        table[0] = {1, 1, 1, 1, 1, 1};
        table[4] = {5, 0, 2, 0, 2, 0};
        lines->AddLineList(table);
        for (int r = 1; r <= 5; ++r) {
            reels->AddReelList(r, strip(stripLength));
        }
        // An empty strip still needs a window, and windowAt() cannot divide by 0. A length of 1
        // stands in and shows the same cell in all three rows.
        visible->UpdateReels(windowAt(1, stripLength > 0 ? stripLength : 1));
        state->GameState(at);

        const auto theme = ::quorva::testing::contentTheme(kSource / "content");
        library = std::make_unique<ui::TemplateLibrary>(setup->classes(), &sprites);
        library->setTheme(theme);
        // The list that comes back has to be empty; anything in it is printed with the failure.
        EXPECT_EQ(library->addFolder(kSource / "content/packs/slots/templates/SlotView/Prefabs"),
                  std::vector<std::string>{});
        engine::GameObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        std::string error;
        screen = library->instantiate(scene, "MobileSlotGamePrefab", &canvas, &error);
        // Ends make() here when the template cannot be built, since all that follows goes through
        // the screen.
        ASSERT_NE(screen, nullptr) << error;
        game = screen->getComponent<MobileSlotGameView>();
        ASSERT_NE(game, nullptr);
        reelView = game->ReelView.get();
        lineView = game->LineView.get();
        ASSERT_TRUE(reelView && lineView);
        frame();  // starts: the reels take their sizes
        // What the three mediators do, children first.
        reelView->reelVisibleItem = visible->ReelVisibleItem();
        reelView->reelModel = reels;
        reelView->winVO->SetSkeletonData(skeleton("slot_win"));
        reelView->winVO->HideAllSkel();
        // Comes after the window, the reel model and the win animations have been set, so that
        // set-up finds them in place.
        reelView->Init();
        lineView->slotLineModel = lines;
        lineView->SetSkeletonData(skeleton("slot_line"));
        lineView->init();
        game->slotModel = slot;
        game->slotUserModel = user;
        game->slotStateModel = state;
        game->slotBonusModel = bonus;
        game->soundModel = sounds;
        // Notes every action by name and then looks at the type of its data. The pointer form of
        // any_cast gives null for another type instead of throwing, so an action with unexpected
        // data is still recorded in actions.
        game->ActionView = [this](std::string_view action, const std::any& data) {
            actions.emplace_back(action);
            if (const auto* name = std::any_cast<std::string>(&data);
                name != nullptr && action == MobileSlotGameView::ADD_PREFAB_EVENT) {
                added.push_back(*name);
            }
            if (const auto* spin = std::any_cast<wire::SpinItem>(&data)) {
                spins.push_back(*spin);
            }
        };
        // Added before init(), so no stop event sent from then on is missed.
        stopListener = game->viewDispatcher().addListener(MobileSlotGameView::SPIN_STOP_EVENT,
                                                          [this] { ++stops; });
        game->SetSkeletons(skeleton("slot_spin"), skeleton("slot_bigwin"));
        game->init();
        sounds->played.clear();  // the set-up's own stop of the loop
    }

    void frame(int count = 1) { engine::runFrames(scene, clock, kDt, count); }
    // Rounds to whole frames: 0.42 s is 25.2 frames and runs 25. Tests that aim at a moment
    // therefore wait a little past it.
    void seconds(double s) { frame(static_cast<int>(s / kDt + 0.5)); }

    // A result as events 161 and 162 leave the models.
    void result(int stop, std::vector<wire::WinItem> lineWins = {}, wire::WinItem scatter = {},
                wire::WinItem bonusWin = {}, std::int64_t credit = -1) {
        // State 1 comes first, as when a spin begins; for a watcher this is what starts the reels.
        state->GameState(1);
        game->StateChange(1);
        // The window always comes from a strip of kStrip cells, whatever length make() was given.
        visible->UpdateReels(windowAt(stop, kStrip));
        reelView->reelVisibleItem = visible->ReelVisibleItem();
        // The wins must be in the model before state 2 is reported, because the view begins to
        // stop the reels within that call.
        slot->LineWinList(std::move(lineWins));
        slot->ScatterWinItem(std::move(scatter));
        slot->BonusWinItem(std::move(bonusWin));
        // The default of -1 leaves the player's credit alone; 0 is a valid new credit.
        if (credit >= 0) {
            user->UpdateCredit(credit);
        }
        state->GameState(2);
        game->StateChange(2);
    }

    std::string balance() const { return text(game->Balance->gameObject()); }
    // Gives an empty string when there is no text below the object, so a comparison fails with a
    // readable message instead of a null access.
    static std::string text(const engine::GameObject& o) {
        const auto* t = o.getComponentInChildren<ui::Text>(true);
        return t != nullptr ? t->text() : std::string();
    }
    int count(const std::string& action) const {
        return static_cast<int>(std::count(actions.begin(), actions.end(), action));
    }

    ioc::ListenerId stopListener{};
};

// The framework builds a new fixture for each TEST_F, so tests share no screen. Rows looped inside
// one test do share it, unless they make a Machine of their own.
struct SlotScreen : ::testing::Test, Machine {};

}  // namespace quorva::games::slots::testing
