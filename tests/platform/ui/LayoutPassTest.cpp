/*
 * Compares two ways of laying out the same element tree: a pass kept between runs, and a full
 * rebuild. A builder makes two identical trees in one scene, each test row applies its change to
 * both, and the resulting rectangles are compared as text. A global counter of layout operations
 * shows whether a run did work, so the trees are laid out in turn and not mixed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace quorva::ui {
namespace {

using engine::GameObject;

// An area holding a column that fits its height to a title, a row of two boxes and three
// rows; a note stretched across the area wraps at the area's width.
struct Screen {
    // The members refer to objects owned by the scene, so a Screen is usable only while those
    // objects exist.
    GameObject& area;
    GameObject& column;
    Text& title;
    GameObject& row;
    GameObject& box;
    std::vector<GameObject*> rows;
    Text& note;
};

GameObject& element(GameObject& parent, const std::string& name, Vec2 size) {
    GameObject& o = parent.createChild(name);
    RectTransform::of(o).setSizeDelta(size);
    return o;
}

Screen makeScreen(engine::Scene& scene) {
    GameObject& area = scene.createObject("Area");
    RectTransform::of(area).setSizeDelta({400, 300});
    // The height starts at 0 because the fitter below sets it from the column's contents.
    GameObject& column = element(area, "Column", {200, 0});
    auto& group = column.addComponent<VerticalLayoutGroup>();
    group.settings.padding = {4, 4, 6, 6};
    group.settings.spacing = 2;
    group.settings.controlWidth = true;
    group.settings.controlHeight = true;
    column.addComponent<ContentSizeFitter>().vertical = FitMode::PreferredSize;
    GameObject& titleObject = element(column, "Title", {0, 0});
    Text& title = titleObject.addComponent<Text>();
    title.setText("Table");
    GameObject& row = element(column, "Row", {0, 30});
    row.addComponent<HorizontalLayoutGroup>().settings.spacing = 5;
    // Fixes the row's height in the column at 30, whatever its boxes measure.
    row.addComponent<LayoutElement>().preferredHeight = 30;
    GameObject& box = element(row, "Box", {40, 20});
    element(row, "Other", {60, 20});
    std::vector<GameObject*> rows;
    for (int i = 0; i < 3; ++i) {
        GameObject& r = element(column, "Row" + std::to_string(i), {0, 0});
        // Heights of 10, 11 and 12 differ, so that hiding, removing or reordering rows shifts the
        // others by amounts that can be told apart.
        r.addComponent<LayoutElement>().preferredHeight = static_cast<float>(10 + i);
        rows.push_back(&r);
    }
    GameObject& noteObject = area.createChild("Note");
    // Stretched along the area's bottom edge and 20 narrower: 380 wide in the 400 area, 180 once
    // the area shrinks to 200. Its width therefore follows the area, and the fitter turns the new
    // wrapping into a new height.
    Anchoring across;
    across.anchorMin = {0, 0};
    across.anchorMax = {1, 0};
    across.pivot = {0, 0};
    across.sizeDelta = {-20, 0};
    RectTransform::of(noteObject).setAnchoring(across);
    Text& note = noteObject.addComponent<Text>();
    note.setText("A long note that wraps at the width of its area");
    noteObject.addComponent<ContentSizeFitter>().vertical = FitMode::PreferredSize;
    return {area, column, title, row, box, rows, note};
}

// Every rectangle of a tree, in walk order.
std::vector<std::string> rectangles(const GameObject& o) {
    std::vector<std::string> out;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(const GameObject&)> walk = [&](const GameObject& x) {
        // An object without a rectangle adds no line, but its children are still visited.
        if (const auto* r = x.getComponent<RectTransform>()) {
            const Anchoring a = r->anchoring();
            const Vec2 s = r->size();
            // Anchors are listed beside position and size, since the same size can come from
            // different anchors. std::to_string writes six decimals, so smaller differences do not
            // count.
            out.push_back(
                x.name() + (x.activeSelf() ? "" : " hidden") + " min " +
                std::to_string(a.anchorMin.x) + "," + std::to_string(a.anchorMin.y) + " max " +
                std::to_string(a.anchorMax.x) + "," + std::to_string(a.anchorMax.y) + " at " +
                std::to_string(a.anchoredPosition.x) + "," + std::to_string(a.anchoredPosition.y) +
                " size " + std::to_string(s.x) + "x" + std::to_string(s.y));
        }
        for (std::size_t i = 0; i < x.childCount(); ++i) {
            walk(*x.child(i));
        }
    };
    walk(o);
    return out;
}

// A layout kept from frame to frame places every rectangle as a full layout of the whole tree
// does, after each kind of change, and lays out nothing while nothing changed.
TEST(LayoutPass, KeptLayoutMatchesAFullOneAndSkipsASettledTree) {
    struct Row {
        const char* name;
        // Takes the scene as well because removing a child goes through it; an empty function
        // means no change.
        std::function<void(engine::Scene&, Screen&)> change;
        bool staysPut = false;  // the layout undoes the change
    };
    const Row rows[] = {
        {"nothing changed", nullptr},
        {"a child resized",
         [](engine::Scene&, Screen& s) {
             // Widening the box from 40 to 90 also moves its neighbour in the row by 50.
             RectTransform::of(s.box).setSizeDelta({90, 20});
         }},
        {"a text changed",
         [](engine::Scene&, Screen& s) {
             s.title.setText("A title long enough to wrap over two lines at this width");
         }},
        {"a child added",
         [](engine::Scene&, Screen& s) {
             element(s.column, "Added", {0, 0}).addComponent<LayoutElement>().preferredHeight = 25;
         }},
        {"a child removed",
         [](engine::Scene& scene, Screen& s) { scene.destroyImmediate(*s.rows[1]); }},
        {"a child hidden", [](engine::Scene&, Screen& s) { s.rows[0]->setActive(false); }},
        {"children reordered", [](engine::Scene&, Screen& s) { s.rows[2]->setAsFirstSibling(); }},
        {"a parent resized",
         [](engine::Scene&, Screen& s) {
             RectTransform::of(s.area).setSizeDelta({200, 300});
         }},
        {"a child moved by hand",
         [](engine::Scene&, Screen& s) {
             // The column's group decides where its children stand, so the next layout puts the
             // row back.
             RectTransform::of(*s.rows[0]).setAnchoredPosition({50, -50});
         },
         true},
        {"a preferred size set",
         [](engine::Scene&, Screen& s) {
             s.rows[2]->getComponent<LayoutElement>()->preferredHeight = 40;
         }},
        {"a group's spacing set",
         [](engine::Scene&, Screen& s) {
             s.column.getComponent<VerticalLayoutGroup>()->settings.spacing = 9;
         }},
        {"a fitter turned off",
         [](engine::Scene&, Screen& s) {
             // Turned off so that the height of 80 set next stays; an active fitter would replace
             // it.
             s.column.getComponent<ContentSizeFitter>()->setEnabled(false);
             RectTransform::of(s.column).setSizeDelta({200, 80});
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new scene and pass, so no change carries over into the next.
        engine::ManualClock clock;
        engine::Scene scene{clock};
        Screen kept = makeScreen(scene);
        Screen full = makeScreen(scene);
        LayoutPass pass;
        // The kept layout runs until a run does nothing. The counters it watches are global,
        // so the full layout runs apart: enough times to settle (more change nothing).
        const auto settle = [&] {
            // Counts the runs that did work: 0 means the very first run found nothing to do, and 4
            // means the tree was still changing when the loop gave up.
            int runs = 0;
            for (std::uint64_t before = 0; runs < 4; ++runs) {
                before = layoutOperations();
                pass.run(kept.area);
                // An unchanged counter marks an idle run, which is not counted.
                if (layoutOperations() == before) {
                    break;
                }
            }
            EXPECT_LT(runs, 4) << "never settles";
            return runs;
        };
        const auto layOutFully = [&] {
            for (int i = 0; i < 4; ++i) {
                rebuildLayout(full.area);
            }
        };
        layOutFully();
        // The result is ignored here, since a tree that was just built needs work. The second call
        // below must return 0.
        settle();
        const auto laidOut = rectangles(full.area);
        EXPECT_EQ(rectangles(kept.area), laidOut);
        EXPECT_EQ(settle(), 0) << "a settled tree is laid out again";
        // For the row without a change, the idle check above is the whole test.
        if (!row.change) {
            continue;
        }
        row.change(scene, kept);
        // Runs before the full tree is changed, so the work counted belongs to the kept tree. This
        // holds for the row moved by hand too: its change is undone, but that takes a layout.
        EXPECT_GT(settle(), 0) << "the change was not laid out";
        row.change(scene, full);
        layOutFully();
        EXPECT_EQ(rectangles(kept.area), rectangles(full.area));
        if (row.staysPut) {
            // Equal trees are not enough here, as both could have kept the moved row; they must
            // match the layout from before the change.
            EXPECT_EQ(rectangles(full.area), laidOut);
        } else {
            EXPECT_NE(rectangles(full.area), laidOut) << "the change moves nothing: a weak row";
        }
    }
}

}  // namespace
}  // namespace quorva::ui
