#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/TextMeasurer.h"

namespace quorva::ui {

// Font metrics a run layout needs, in the units the layout works in.
class RunMetrics {
  public:
    virtual ~RunMetrics() = default;
    // Advance of a stretch of text without line breaks.
    virtual float width(std::string_view text, const TextStyle& style) const = 0;
    // Distance from one line to the next, line spacing included.
    virtual float lineHeight(const TextStyle& style) const = 0;
};

// A stretch of one run on one line, `x` from the line's start.
struct RunPiece {
    std::size_t run = 0;  // index into the runs laid out
    std::string text;
    float x = 0;
    float width = 0;
};

struct RunLine {
    std::vector<RunPiece> pieces;  // at least one; an empty line holds one empty piece
    float width = 0;
    float height = 0;  // the tallest style on the line
};

struct RunBlock {
    std::vector<RunLine> lines;
    float width = 0;   // widest line
    float height = 0;  // the lines' heights added up
};

// The style a run is drawn in: its size (0 keeps the base size) and bold or italic added to
// the base style.
TextStyle runStyle(const TextRun& run, const TextStyle& base);

// True when some run is drawn in another size or weight than the base style, or is an inline
// sprite, so the text must be measured run by run.
bool runsChangeMetrics(const std::vector<TextRun>& runs, const TextStyle& base);

// Breaks styled runs into lines: at '\n', and at spaces so that no line is wider than
// `wrapWidth` (a word wider than that, even one spanning runs, gets a line of its own).
// A sprite run is a piece of its own with no text, a square as wide as its run's size, inside
// the word it stands in. Each maximal stretch of one run on a line is measured whole.
RunBlock layoutRuns(const std::vector<TextRun>& runs, const TextStyle& base, float wrapWidth,
                    const RunMetrics& metrics);

}  // namespace quorva::ui
