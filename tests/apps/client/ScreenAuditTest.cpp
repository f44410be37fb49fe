// What the screen audit finds on small scenes: controls over controls, texts out of their
// boxes, sprites drawn larger than their pictures.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "apps/client/ScreenAudit.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::client {
namespace {

// A scene with a single 1280x720 canvas, on which the tests build their screens. The static
// helpers build on each other: box places a rectangle with an image, plate makes it a button, and
// button adds a text. The member order matters, since the scene is built from the clock and the
// canvas is created in the scene.
struct Stage {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& canvas = scene.createObject("Canvas");

    Stage() { canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720}); }

    // A child placed by its lower-left corner, drawing a white image.
    static engine::GameObject& box(engine::GameObject& parent, std::string name, ui::Rect r) {
        engine::GameObject& o = parent.createChild(std::move(name));
        ui::Anchoring a;
        a.anchorMin = a.anchorMax = {0, 0};
        a.pivot = {0, 0};
        a.anchoredPosition = {r.x, r.y};
        // Both anchors are at the parent's lower-left corner, so the size delta is the size itself
        // and positions add up from parent to child: a child at {10, 10} in a parent at {500, 50}
        // starts at {510, 60} on the canvas.
        a.sizeDelta = {r.width, r.height};
        ui::RectTransform::of(o).setAnchoring(a);
        o.addComponent<ui::Image>();
        return o;
    }
    // A plate with a button on it and nothing else.
    static engine::GameObject& plate(engine::GameObject& parent, std::string name, ui::Rect r) {
        engine::GameObject& o = box(parent, std::move(name), r);
        o.addComponent<ui::Button>();
        return o;
    }
    // A button labelled with its name.
    static engine::GameObject& button(engine::GameObject& parent, std::string name, ui::Rect r) {
        // The name is copied here, not moved, because the label below uses it again.
        engine::GameObject& o = plate(parent, name, r);
        auto& label = box(o, "Label", {0, 0, r.width, r.height});
        // box gives everything an image; this one is switched off so that the label consists of
        // its text alone.
        label.getComponent<ui::Image>()->setEnabled(false);
        label.addComponent<ui::Text>().setText(name);
        return o;
    }

    std::vector<std::string> layout() {
        // One frame runs before the audit, so that it sees the scene after an update and not as it
        // was just put together.
        engine::runFrames(scene, clock, 1.0 / 60);
        std::vector<std::string> lines;
        for (const auto& f : auditLayout(scene)) {
            lines.push_back(f.line());
        }
        return lines;
    }
};

// An overlap is a fault where a pointer can reach both controls. A fault names the upper control
// first and then the one it covers, each with its screen in front.
TEST(ScreenAudit, ControlsThatAPointerReachesMustNotOverlap) {
    const struct {
        const char* label;
        void (*build)(engine::GameObject& canvas);
        std::vector<std::string> faults;
    } rows[] = {
        {"side by side",
         [](engine::GameObject& c) {
             auto& screen = Stage::box(c, "ListPrefab", {0, 0, 1280, 720});
             Stage::button(screen, "Close", {1200, 640, 60, 60});
             Stage::button(screen, "Help", {1120, 640, 60, 60});
         },
         {}},
        {"one over the other, on two screens",
         [](engine::GameObject& c) {
             auto& list = Stage::box(c, "RoomListPrefab", {0, 0, 1280, 600});
             Stage::button(list, "Row", {100, 100, 900, 80});
             // The bonus button covers x 960 to 1080 and y 90 to 210, and the row ends at x 1000,
             // so they share a strip 40 wide and 80 high. The bonus screen is created later and
             // lies on top.
             auto& bonus = Stage::box(c, "BonusButtonPrefab", {960, 90, 120, 120});
             Stage::button(bonus, "Button", {0, 0, 120, 120});
         },
         {"BonusButtonPrefab: Button: overlaps RoomListPrefab: Row"}},
        {"under a modal's backdrop",
         [](engine::GameObject& c) {
             auto& list = Stage::box(c, "RoomListPrefab", {0, 0, 1280, 720});
             Stage::button(list, "Close", {1200, 640, 60, 60});
             // The two Close buttons share the area from {1200, 640} to {1250, 690}, but the
             // modal's own image fills the canvas and takes the pointer, so the lower one cannot
             // be reached.
             auto& modal = Stage::box(c, "MessagePrefab", {0, 0, 1280, 720});
             Stage::button(modal, "Close", {1190, 630, 60, 60});
         },
         {}},
        {"a backdrop that closes on a click outside",
         [](engine::GameObject& c) {
             auto& list = Stage::box(c, "RoomListPrefab", {0, 0, 1280, 720});
             Stage::button(list, "Row", {560, 280, 200, 80});
             auto& modal = Stage::box(c, "MessagePrefab", {0, 0, 1280, 720});
             // The modal's image lets the pointer through, so it is the full-size Background
             // button that shields the row below. Ok lies wholly on Background, and that must not
             // count as a fault either.
             modal.getComponent<ui::Image>()->setRaycastTarget(false);
             Stage::button(modal, "Background", {0, 0, 1280, 720});
             Stage::button(modal, "Ok", {600, 300, 80, 40});
         },
         {}},
        {"a panel covering only part of the lower control",
         [](engine::GameObject& c) {
             auto& list = Stage::box(c, "RoomListPrefab", {0, 0, 1280, 720});
             Stage::button(list, "Row", {100, 100, 900, 80});
             // The toast spans x 500 to 800 and y 50 to 150, so the row stays reachable on both
             // sides of it. Undo starts at {510, 60} on the canvas and overlaps the row from y 100
             // to 140.
             auto& toast = Stage::box(c, "ToastPrefab", {500, 50, 300, 100});
             Stage::button(toast, "Undo", {10, 10, 80, 80});
         },
         {"ToastPrefab: Undo: overlaps RoomListPrefab: Row"}},
        {"a disabled control and an inactive one",
         [](engine::GameObject& c) {
             auto& screen = Stage::box(c, "ShopPrefab", {0, 0, 1280, 720});
             Stage::button(screen, "Buy", {100, 100, 200, 60});
             // Sold and Hidden both cover Buy from {150, 120} to {300, 160}. Neither can be
             // pressed, one being not interactable and the other inactive, so there is no fault.
             Stage::button(screen, "Sold", {150, 120, 200, 60})
                 .getComponent<ui::Button>()
                 ->setInteractable(false);
             Stage::button(screen, "Hidden", {150, 120, 200, 60}).setActive(false);
         },
         {}},
        {"a control inside another",
         [](engine::GameObject& c) {
             auto& screen = Stage::box(c, "ShopPrefab", {0, 0, 1280, 720});
             auto& row = Stage::button(screen, "Row", {100, 100, 600, 80});
             // Info is a child of Row and lies inside it, from {600, 110} to {660, 170} on the
             // canvas. A control on its own parent is intended layering, not an overlap.
             Stage::button(row, "Info", {500, 10, 60, 60});
         },
         {}},
        {"a hand of cards, each over the one before",
         [](engine::GameObject& c) {
             auto& hand = Stage::box(c, "TablePrefab", {0, 0, 1280, 720});
             for (int i = 0; i < 4; ++i) {
                 // The cards are 90 wide and 40 apart, so neighbours overlap by 50, but each card
                 // leaves a strip of 40 free of the next one. In the row after this, Pass lies
                 // entirely under Play, and that is a fault.
                 Stage::button(hand, "Card", {300.0F + 40.0F * static_cast<float>(i), 40, 90, 120});
             }
         },
         {}},
        {"two like controls at one place",
         [](engine::GameObject& c) {
             auto& bar = Stage::box(c, "TablePrefab", {0, 0, 1280, 720});
             Stage::button(bar, "Pass", {300, 40, 120, 50});
             Stage::button(bar, "Play", {300, 40, 120, 50});
         },
         {"TablePrefab: Play: overlaps TablePrefab: Pass"}},
        {"a row scrolled out of its list's view",
         [](engine::GameObject& c) {
             auto& screen = Stage::box(c, "FriendsPrefab", {0, 0, 1280, 720});
             auto& view = Stage::box(screen, "Viewport", {100, 100, 600, 400});
             view.addComponent<ui::RectMask>();
             // On the canvas this row spans y 520 to 600, wholly above the viewport's top edge at
             // 500, so the mask hides it. Tab has the same height range and would overlap it if
             // the mask were ignored.
             Stage::button(view, "Row", {0, 420, 600, 80});
             Stage::button(screen, "Tab", {100, 520, 200, 80});
         },
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        Stage stage;
        row.build(stage.canvas);
        // The whole list is compared, so an extra fault fails a row just as a missing one does.
        EXPECT_EQ(stage.layout(), row.faults);
    }
}

// Checks what counts as content on a button's plate. A button whose own image has alpha 0 needs
// none, as it is there to be hit and not to be seen.
TEST(ScreenAudit, AVisibleButtonShowsALabelOrAnIcon) {
    const struct {
        const char* label;
        void (*dress)(engine::GameObject& button);
        bool fault;
    } rows[] = {
        {"a plate with nothing on it", [](engine::GameObject&) {}, true},
        {"a label",
         [](engine::GameObject& b) {
             Stage::box(b, "Label", {0, 0, 120, 50}).addComponent<ui::Text>().setText("Spin");
         },
         false},
        {"an empty label",
         [](engine::GameObject& b) {
             // A text of spaces counts as empty. The label's box also keeps its white image here,
             // so the row shows that an image without a sprite does not pass for an icon.
             Stage::box(b, "Label", {0, 0, 120, 50}).addComponent<ui::Text>().setText(" ");
         },
         true},
        {"an icon",
         [](engine::GameObject& b) {
             auto sprite = std::make_shared<ui::Sprite>();
             Stage::box(b, "Icon", {40, 5, 40, 40}).getComponent<ui::Image>()->setSprite(sprite);
         },
         false},
        {"an invisible hit area",
         [](engine::GameObject& b) { b.getComponent<ui::Image>()->setAlpha(0); }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        Stage stage;
        auto& screen = Stage::box(stage.canvas, "BonusPrefab", {0, 0, 1280, 720});
        auto& spin = Stage::plate(screen, "BtnSpin", {580, 40, 120, 50});
        row.dress(spin);
        const auto faults = stage.layout();
        if (row.fault) {
            EXPECT_EQ(faults, std::vector<std::string>{
                                  "BonusPrefab: BtnSpin: shows neither a label nor an icon"});
        } else {
            // The message after << is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(faults.empty()) << faults.front();
        }
    }
}

// The words as drawn are compared with the plate of 200x50, not the text's rectangle. A rectangle
// from x 10 to 410 is fine while "Play" fits inside the plate, whereas one starting at y 70 puts
// its words above the top edge at 50.
TEST(ScreenAudit, TextsStayInTheBoxTheySitIn) {
    const struct {
        const char* label;
        ui::Rect text;
        const char* words;
        ui::TextOverflow overflow;
        bool fault;
    } rows[] = {
        {"inside", {10, 10, 200, 30}, "Play", ui::TextOverflow::Overflow, false},
        {"a rectangle reaching out, its words inside",
         {10, 10, 400, 30},
         "Play",
         ui::TextOverflow::Overflow,
         false},
        {"words spilling over the right edge",
         {10, 10, 180, 30},
         "Transaction Completed. Transaction Completed.",
         ui::TextOverflow::Overflow,
         true},
        {"the same words shrunk to fit",
         {10, 10, 180, 30},
         "Transaction Completed. Transaction Completed.",
         ui::TextOverflow::Shrink,
         false},
        {"placed above the box", {10, 70, 180, 30}, "Play", ui::TextOverflow::Overflow, true},
        {"nothing to show", {10, 70, 180, 30}, " ", ui::TextOverflow::Overflow, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        Stage stage;
        auto& screen = Stage::box(stage.canvas, "TopBarPrefab", {0, 0, 1280, 720});
        screen.getComponent<ui::Image>()->setEnabled(false);
        auto& plate = Stage::box(screen, "Plate", {100, 100, 200, 50});
        auto& label = Stage::box(plate, "Label", row.text);
        label.getComponent<ui::Image>()->setEnabled(false);
        auto& text = label.addComponent<ui::Text>();
        text.setFontSize(20);
        // With wrapping off the long text stays on one line and has to run out to the right,
        // unless the Shrink mode makes it fit.
        text.setWrap(false);
        text.setOverflow(row.overflow);
        text.setText(row.words);
        const auto faults = stage.layout();
        // This has to be an ASSERT, because the lines below read faults[0], which an empty list
        // does not have.
        ASSERT_EQ(faults.size(), row.fault ? 1u : 0u) << ::testing::PrintToString(faults);
        if (row.fault) {
            EXPECT_NE(faults[0].find("TopBarPrefab: Plate/Label: text \""), std::string::npos);
            EXPECT_NE(faults[0].find("runs outside TopBarPrefab: Plate"), std::string::npos);
        }
    }
}

// A texture of some size, for sprites.
class Picture final : public ui::Texture {
  public:
    // Carries a name and a size but no pixels, which is enough for sprites that are measured and
    // not drawn.
    Picture(int w, int h) : w_(w), h_(h) {}
    const std::string& name() const override { return name_; }
    int width() const override { return w_; }
    int height() const override { return h_; }

  private:
    std::string name_ = "picture";
    int w_, h_;
};

// A sprite is at fault when it covers more units on the canvas than its picture has pixels. For a
// simple image that is the rectangle times the element's scale: 40 at scale 2 is 80 from 40. A
// sliced image keeps its borders at their own size however large the panel gets, so its scale
// alone counts: 1.5 makes 60 from 40.
TEST(ScreenAudit, SpritesDrawnLargerThanTheirPicturesAreFound) {
    const struct {
        const char* label;
        float pictureSide;
        float pixelsPerUnit;
        ui::ImageType type;
        ui::Rect drawn;
        float scale;
        std::optional<std::string> fault;
    } rows[] = {
        {"drawn at its size", 40, 1, ui::ImageType::Simple, {0, 0, 40, 40}, 1, std::nullopt},
        {"drawn smaller", 40, 1, ui::ImageType::Simple, {0, 0, 20, 30}, 1, std::nullopt},
        {"stretched three times",
         24,
         1,
         ui::ImageType::Simple,
         {0, 0, 72, 72},
         1,
         "drawn at 72x72 from a 24x24 picture"},
        {"scaled up by its element",
         40,
         1,
         ui::ImageType::Simple,
         {0, 0, 40, 40},
         2,
         "drawn at 80x80 from a 40x40 picture"},
        {"a double-size picture drawn at its units",
         80,
         2,
         ui::ImageType::Simple,
         {0, 0, 60, 60},
         1,
         std::nullopt},
        {"a sliced panel stretched: its borders keep their size",
         40,
         1,
         ui::ImageType::Sliced,
         {0, 0, 600, 300},
         1,
         std::nullopt},
        {"a sliced panel scaled up",
         40,
         1,
         ui::ImageType::Sliced,
         {0, 0, 600, 300},
         1.5F,
         "drawn at 60x60 from a 40x40 picture"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        Stage stage;
        auto& o = Stage::box(stage.canvas, "Seat", row.drawn);
        o.setLocalScale({row.scale, row.scale, 1});
        auto sprite = std::make_shared<ui::Sprite>();
        sprite->name = "gifts/diamond";
        // The texture is much larger than the sprite's rect. The expected lines name the size of
        // the rect, such as 24x24, so the measure must not take the texture's size for the
        // picture's.
        sprite->texture = std::make_shared<Picture>(512, 512);
        sprite->rect = {0, 0, row.pictureSide, row.pictureSide};
        // At 2 pixels per unit a picture of 80 pixels is 40 units wide by itself. Drawn at 60
        // units it exceeds that, but not its 80 pixels, so the row expects no fault.
        sprite->pixelsPerUnit = row.pixelsPerUnit;
        sprite->border = {10, 10, 10, 10};
        auto* image = o.getComponent<ui::Image>();
        image->setSprite(sprite);
        image->setType(row.type);
        engine::runFrames(stage.scene, stage.clock, 1.0 / 60);
        std::map<std::string, DrawnSprite> drawn;
        measureSprites(stage.scene, nullptr, drawn);
        // The measure is kept under the sprite's name. This check makes sure that something was
        // measured; otherwise the rows without a fault would pass on an empty map.
        ASSERT_EQ(drawn.count("gifts/diamond"), 1u);
        const auto faults = blurredSprites(drawn);
        if (!row.fault) {
            EXPECT_TRUE(faults.empty()) << faults.front().line();
        } else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_EQ(faults[0].line(), "sprite: gifts/diamond: " + *row.fault);
        }
    }
}

// A sprite is measured only where it shows: a group of alpha 0 on the canvas, on a parent or on
// the sprite's own object hides it; groups that are disabled or merely translucent do not.
TEST(ScreenAudit, SpritesUnderATransparentGroupAreNotMeasured) {
    struct Row {
        const char* label;
        float canvasAlpha, parentAlpha, ownAlpha;
        bool parentGroupEnabled;
        bool measured;
    };
    // Alphas multiply down the tree, so the translucent row leaves 0.5 * 0.5 * 0.5 = 0.125, which
    // still shows. A single 0 on an enabled group is enough to hide the sprite.
    const Row rows[] = {
        {"no group hides it", 1, 1, 1, true, true},
        {"translucent groups all the way down", 0.5F, 0.5F, 0.5F, true, true},
        {"the canvas's own group at 0", 0, 1, 1, true, false},
        {"a parent's group at 0", 1, 0, 1, true, false},
        {"the sprite's own group at 0", 1, 1, 0, true, false},
        {"a parent's group at 0, disabled", 1, 0, 1, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        Stage stage;
        stage.canvas.addComponent<ui::CanvasGroup>().setAlpha(row.canvasAlpha);
        auto& parent = Stage::box(stage.canvas, "Panel", {0, 0, 400, 400});
        parent.getComponent<ui::Image>()->setEnabled(false);
        auto& parentGroup = parent.addComponent<ui::CanvasGroup>();
        parentGroup.setAlpha(row.parentAlpha);
        // A disabled group has no say in the alpha, so its 0 must not hide the sprite. The last
        // row depends on this.
        parentGroup.setEnabled(row.parentGroupEnabled);
        auto& o = Stage::box(parent, "Seat", {0, 0, 40, 40});
        o.addComponent<ui::CanvasGroup>().setAlpha(row.ownAlpha);
        auto sprite = std::make_shared<ui::Sprite>();
        sprite->name = "gifts/diamond";
        sprite->texture = std::make_shared<Picture>(64, 64);
        sprite->rect = {0, 0, 40, 40};
        o.getComponent<ui::Image>()->setSprite(sprite);
        engine::runFrames(stage.scene, stage.clock, 1.0 / 60);
        std::map<std::string, DrawnSprite> drawn;
        measureSprites(stage.scene, nullptr, drawn);
        EXPECT_EQ(drawn.count("gifts/diamond"), row.measured ? 1u : 0u);
    }
}

}  // namespace
}  // namespace quorva::client

namespace quorva::client {
namespace {

// The side sets the sprite's rect, while the texture stays at 64x64, so sides up to 64 keep the
// rect within it. Picture is visible here because the unnamed namespace is the same one throughout
// the file.
ui::SpritePtr namedSprite(std::string name, float side) {
    auto sprite = std::make_shared<ui::Sprite>();
    sprite->name = std::move(name);
    sprite->texture = std::make_shared<Picture>(64, 64);
    sprite->rect = {0, 0, side, side};
    return sprite;
}

// A watched measure measures what a full walk measures after any change; it walks the scene
// again only after a change to objects, rectangles, placements, switches or groups (a changed
// image alone is measured where it is), and with nothing changed it walks nothing.
TEST(ScreenAudit, AWatchedMeasureWalksAgainOnlyAfterAChange) {
    // One scene with an object for every kind of change. The members are initialised in the order
    // they are declared, so the stage must come first and the panel before the objects placed in
    // it.
    struct Scene {
        Stage stage;
        engine::GameObject& panel = Stage::box(stage.canvas, "Panel", {0, 0, 400, 400});
        ui::CanvasGroup& panelGroup = panel.addComponent<ui::CanvasGroup>();
        engine::GameObject& seat = Stage::box(panel, "Seat", {0, 0, 40, 40});
        engine::GameObject& gift = Stage::box(panel, "Gift", {100, 0, 40, 40});
        engine::GameObject& badge = Stage::box(stage.canvas, "Badge", {500, 0, 40, 40});
        engine::GameObject& hidden = Stage::box(stage.canvas, "Hidden", {600, 0, 40, 40});
        engine::GameObject& ghost = Stage::box(panel, "Ghost", {200, 0, 40, 40});
        // Seat shows from the start. The others are each held back in a different way, which a row
        // then lifts: gift by its switched-off image, badge by its group, hidden by being inactive
        // and ghost by the alpha of its colour.
        Scene() {
            panel.getComponent<ui::Image>()->setEnabled(false);
            seat.getComponent<ui::Image>()->setSprite(namedSprite("seat", 40));
            gift.getComponent<ui::Image>()->setSprite(namedSprite("gift", 40));
            gift.getComponent<ui::Image>()->setEnabled(false);
            badge.getComponent<ui::Image>()->setSprite(namedSprite("badge", 40));
            badge.addComponent<ui::CanvasGroup>().setAlpha(0);
            hidden.getComponent<ui::Image>()->setSprite(namedSprite("hidden", 40));
            hidden.setActive(false);
            ghost.getComponent<ui::Image>()->setSprite(namedSprite("ghost", 40));
            ghost.getComponent<ui::Image>()->setColor({1, 1, 1, 0});
        }
    };
    struct Row {
        const char* label;
        void (*change)(Scene&);
        bool walks;
    };
    const Row rows[] = {
        {"nothing changed", [](Scene&) {}, false},
        {"a parent scaled",
         [](Scene& s) {
             // Nothing on the seat itself is touched, yet it is now drawn at 80x80 instead of
             // 40x40, so the watch has to react to a change on a parent.
             s.panel.setLocalScale({2, 2, 1});
         },
         true},
        {"an element resized",
         [](Scene& s) {
             ui::RectTransform::of(s.seat).setSizeDelta({80, 80});
         },
         true},
        {"another sprite",
         [](Scene& s) { s.seat.getComponent<ui::Image>()->setSprite(namedSprite("chair", 20)); },
         false},
        {"an image's colour made visible",
         [](Scene& s) {
             // Unlike switching an image on, this may not cost a second walk, although the ghost
             // was fully transparent at the first measure. The watch has to pick the change up
             // from the image alone.
             s.ghost.getComponent<ui::Image>()->setColor({1, 1, 1, 1});
         },
         false},
        {"an image switched on",
         [](Scene& s) { s.gift.getComponent<ui::Image>()->setEnabled(true); }, true},
        {"a group shown", [](Scene& s) { s.badge.getComponent<ui::CanvasGroup>()->setAlpha(1); },
         true},
        {"a parent's group faded out", [](Scene& s) { s.panelGroup.setAlpha(0); }, true},
        {"an object shown", [](Scene& s) { s.hidden.setActive(true); }, true},
    };
    const auto same = [](const std::map<std::string, DrawnSprite>& a,
                         const std::map<std::string, DrawnSprite>& b) {
        // With equal sizes, finding every name of one map in the other proves that both hold the
        // same names. Widths and heights are compared exactly, so a watched measure has to arrive
        // at the very numbers of a full walk.
        if (a.size() != b.size()) {
            return false;
        }
        for (const auto& [name, d] : a) {
            const auto it = b.find(name);
            if (it == b.end() || it->second.width != d.width || it->second.height != d.height) {
                return false;
            }
        }
        return true;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        Scene s;
        engine::runFrames(s.stage.scene, s.stage.clock, 1.0 / 60);
        SpriteWatch watch;
        std::map<std::string, DrawnSprite> watched, walked;
        // The first measure with a new watch has to walk the scene, so the count stands at 1
        // before the change is made.
        measureSprites(s.stage.scene, nullptr, watched, watch);
        measureSprites(s.stage.scene, nullptr, walked);
        row.change(s);
        // The frame runs in every row, also where nothing changed, so a passing frame by itself
        // must not count as a change.
        engine::runFrames(s.stage.scene, s.stage.clock, 1.0 / 60);
        // Neither map is cleared between the two rounds, so both go through the same history and
        // stay comparable even if a sprite disappears in the second.
        measureSprites(s.stage.scene, nullptr, watched, watch);
        measureSprites(s.stage.scene, nullptr, walked);
        // Two walks mean the first one and one more for the change; a single walk means the second
        // measure managed without.
        EXPECT_EQ(watch.walks, row.walks ? 2u : 1u);
        EXPECT_TRUE(same(watched, walked));
    }
}

}  // namespace
}  // namespace quorva::client
