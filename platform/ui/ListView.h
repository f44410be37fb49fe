#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CellStrip.h"
#include "platform/ui/RecyclingWindow.h"

namespace quorva::ui {

class ScrollArea;

// A row of a ListView: the row template it was made from, the index it shows and the mark a
// view sets after its one-time set-up.
class ListItem final : public engine::Cloneable<ListItem> {
  public:
    const std::string& templateName() const { return template_; }
    int index() const { return index_; }
    bool initDone = false;

  private:
    friend class ListView;
    std::string template_;
    int index_ = -1;
};

// A vertical recycling list that asks a provider for the row of each shown index. The provider
// takes rows with newItem(name) from the row templates named in the list (copies are reused once
// their row scrolled out) and sets them up; it may return none, which leaves no row there. Rows
// size themselves: a row's height is read after the provider set it up (rows not yet seen count
// with the default height). Only the rows in the viewport exist.
class ListView final : public engine::Component {
  public:
    using Provider = std::function<ListItem*(ListView& list, int index)>;

    ListView() = default;
    ListView(const ListView& other);
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<ListView>(*this);
    }

    // Row templates by name (hidden elements of the screen).
    void setRowTemplate(std::string name, engine::GameObject* row);
    void setScrollArea(ScrollArea* area) { area_ = area; }
    ScrollArea* scrollArea() const;
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    float defaultItemHeight = 100;

    void init(int count, Provider provider);
    // A row made from the named template (reused when one is free); none for an unknown name.
    ListItem* newItem(std::string_view templateName);
    int itemCount() const { return static_cast<int>(sizes_.size()); }
    // Changes the number of rows, keeping the scroll position or going back to the first row;
    // every shown row is asked for again.
    void setItemCount(int count, bool resetPosition);
    // Asks the provider again for every shown row.
    void refreshShownItems();
    // Scrolls so that the row's top lies `offset` below the viewport's top.
    void moveToItem(int index, float offset = 0);
    void scrollToEnd();

    // Shown rows from the top.
    int shownCount() const { return static_cast<int>(window_.active().size()); }
    ListItem* shownAt(int position) const;
    ListItem* shownByIndex(int index) const;

    double contentHeight() const { return strip_.contentSize(); }
    double viewportHeight() const;
    double scrollOffset() const;

    // Brings the shown rows in line with the scroll position.
    void refresh();
    void onLateUpdate() override { refresh(); }
    void remapReferences(const engine::CloneMap& map) override;

  private:
    using Window = RecyclingWindow<engine::Ref<ListItem>>;
    void release(const engine::Ref<ListItem>& item);
    void placeRows();

    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> templates_;
    engine::Ref<ScrollArea> area_;
    Provider provider_;
    std::vector<double> sizes_;
    std::vector<bool> measured_;
    CellStrip strip_;
    Window window_;
    std::map<std::string, std::vector<engine::Ref<ListItem>>, std::less<>> pool_;
};

}  // namespace quorva::ui
