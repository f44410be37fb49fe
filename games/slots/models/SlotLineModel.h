#pragma once

#include <vector>

#include "protocol/slots/SlotItems.h"

namespace quorva::games::slots {

// The machine's pay lines, looked up by number.
class ISlotLineModel {
  public:
    virtual ~ISlotLineModel() = default;
    virtual const std::vector<protocol::slots::LineItem>& LineList() const = 0;
    // Replaces the lines with these, in order. No event.
    virtual void AddLineList(const std::vector<protocol::slots::LineItem>& lines) = 0;
    // The first line with this number, or null.
    virtual const protocol::slots::LineItem* GetLineByNum(int whichLine) const = 0;
};

class SlotLineModel : public ISlotLineModel {
  public:
    const std::vector<protocol::slots::LineItem>& LineList() const override { return lines_; }
    void AddLineList(const std::vector<protocol::slots::LineItem>& lines) override {
        lines_.clear();
        lines_.insert(lines_.end(), lines.begin(), lines.end());
    }
    const protocol::slots::LineItem* GetLineByNum(int whichLine) const override {
        for (const auto& line : lines_) {
            if (line.LineNum == whichLine) {
                return &line;
            }
        }
        return nullptr;
    }

  private:
    std::vector<protocol::slots::LineItem> lines_;
};

}  // namespace quorva::games::slots
