#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CellStrip.h"
#include "platform/ui/RecyclingWindow.h"
#include "platform/ui/ScrollMotion.h"
#include "platform/ui/Signal.h"

namespace quorva::ui {

class ScrollArea;
class Scroller;

// A cell of a Scroller: the data index it shows and its place in the (endless, when looping)
// run of cells.
class ScrollerCell final : public engine::Cloneable<ScrollerCell> {
  public:
    int dataIndex() const { return data_; }
    std::int64_t cellIndex() const { return cell_; }
    bool shown() const { return shown_; }
    const std::string& identifier() const { return identifier_; }

  private:
    friend class Scroller;
    int data_ = -1;
    std::int64_t cell_ = 0;
    bool shown_ = false;
    std::string identifier_;
};

// What a Scroller asks of its data: the number of cells, each cell's length along the scroll
// axis and the cell view for a data index (taken with Scroller::getCell).
class ScrollerDataSource {
  public:
    virtual ~ScrollerDataSource() = default;
    virtual int cellCount(Scroller& scroller) = 0;
    virtual float cellSize(Scroller& scroller, int dataIndex) = 0;
    virtual ScrollerCell* cellView(Scroller& scroller, int dataIndex, std::int64_t cellIndex) = 0;
};

// A vertical recycling list driven by a data source. Looping lists repeat the cells endlessly;
// jumps can take the shortest way round. Only the cells in the viewport exist; a cell that
// leaves is reported hidden and reused for another index.
class Scroller final : public engine::Component {
  public:
    Scroller() = default;
    Scroller(const Scroller& other);
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<Scroller>(*this);
    }

    // The data source (a component of the view, usually); kept weakly.
    void setDataSource(ScrollerDataSource* source) { source_ = source; }
    void setScrollArea(ScrollArea* area) { area_ = area; }
    ScrollArea* scrollArea() const;
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    // When on, motion that slows down settles with a cell at the top.
    void setSnapping(bool on);

    // A cell copied from a template (the template's name identifies reusable ones).
    ScrollerCell* getCell(const engine::GameObject& cellTemplate);

    // Asks the data source again for everything; scrolls to `positionFactor` of the way (0 =
    // start).
    void reload(float positionFactor = 0);
    // Scrolls so that the point at `cellOffset` of the cell (0 its start, 1 its end; with
    // spacing: including half the spacing on each side) lies at `viewportOffset` of the viewport.
    void jumpToDataIndex(int dataIndex, float viewportOffset = 0, float cellOffset = 0,
                         bool useSpacing = true, Easing easing = Easing::Linear, float seconds = 0,
                         bool shortest = true, std::function<void()> done = {});
    void setVelocity(float unitsPerSecond);
    double scrollPosition() const;
    void setScrollPosition(double position);

    // A cell became visible (true) or left (false).
    Signal<ScrollerCell&, bool> cellVisibilityChanged;

    const CellStrip& strip() const { return strip_; }
    void refresh();
    void onLateUpdate() override { refresh(); }
    // Copies bind their snapping to themselves.
    void onCreate() override;
    void remapReferences(const engine::CloneMap& map) override;

  private:
    using Window = RecyclingWindow<engine::Ref<ScrollerCell>>;
    void hide(const engine::Ref<ScrollerCell>& cell);

    engine::Ref<ScrollerDataSource> source_;
    engine::Ref<ScrollArea> area_;
    bool loop_ = false;
    bool snapping_ = false;
    CellStrip strip_;
    Window window_;
    std::map<std::string, std::vector<engine::Ref<ScrollerCell>>, std::less<>> pool_;
    bool loaded_ = false;
};

}  // namespace quorva::ui
