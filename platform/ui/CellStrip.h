#pragma once

#include <cstdint>
#include <vector>

namespace quorva::ui {

// A visible cell: its place in the (possibly endless, when looping) sequence of cells, the data
// index it shows, and where it starts along the scroll axis in content coordinates.
struct StripCell {
    std::int64_t cellIndex = 0;
    int dataIndex = 0;
    double start = 0;
    double size = 0;
    friend bool operator==(const StripCell&, const StripCell&) = default;
};

// Cells of given sizes laid end to end along the scroll axis with spacing between them and
// padding around them. Positions grow from the start of the content (top of a vertical list).
// When looping, the cells repeat endlessly with one spacing between the last and the first.
class CellStrip {
  public:
    void reset(std::vector<double> sizes, double spacing = 0, double padStart = 0,
               double padEnd = 0);
    void setLooping(bool looping) { looping_ = looping; }
    bool looping() const { return looping_; }

    int count() const { return static_cast<int>(sizes_.size()); }
    double spacing() const { return spacing_; }
    double sizeOf(int dataIndex) const;
    // Start of a cell in the non-looping content.
    double startOf(int dataIndex) const;
    // Content length without looping.
    double contentSize() const;
    // Length of one round of a looping strip.
    double loopLength() const;

    // Cells that overlap [position, position + viewport), in order.
    std::vector<StripCell> visible(double position, double viewport) const;

    // The scroll position that puts `dataIndex` at the top, moved so that the point at
    // `cellOffset` of the cell (0 = its start, 1 = its end) lies at `viewportOffset` of the
    // viewport. When looping and `shortest`, the round of the loop nearest `from` is chosen.
    double positionFor(int dataIndex, double viewport, double viewportOffset, double cellOffset,
                       double from, bool shortest) const;
    // The largest scroll position of a non-looping strip (0 when everything fits).
    double maxPosition(double viewport) const;

  private:
    std::vector<double> sizes_;
    std::vector<double> starts_;
    double spacing_ = 0;
    double padStart_ = 0;
    double padEnd_ = 0;
    bool looping_ = false;
};

}  // namespace quorva::ui
