/*
 * Breaks styled runs into lines in two stages. split() cuts the runs into paragraphs and words,
 * where a word is a list of fragments because it may cross runs. layoutRuns() then fills lines
 * greedily, measuring each candidate line through LineBuilder and closing the line when the next
 * word no longer fits. Fragments carry run indices instead of styles, and runStyle() resolves an
 * index against the base style at the moment of measuring. Empty fragments are kept on purpose, as
 * they give blank lines a height.
 */
#include "platform/ui/RunLayout.h"

#include <algorithm>

namespace quorva::ui {
namespace {

bool isBold(FontStyle s) {
    return s == FontStyle::Bold || s == FontStyle::BoldItalic;
}
bool isItalic(FontStyle s) {
    return s == FontStyle::Italic || s == FontStyle::BoldItalic;
}

bool isSprite(const TextRun& run) {
    return !run.spriteAsset.empty();
}

// A bit of text of one run between breaks; words are lists of them.
struct Fragment {
    std::size_t run = 0;
    std::string text;
};
using Word = std::vector<Fragment>;

// One paragraph (text between '\n'): its words and the run of the space before each word
// after the first.
struct Paragraph {
    // Starts with one empty word, so words.back() is valid from the outset, and spaceRuns stays
    // one entry shorter than words.
    std::vector<Word> words{Word{}};
    std::vector<std::size_t> spaceRuns;
};

// With run 0 holding "a" and run 1 holding "b c", the first word has the fragments a (run 0) and b
// (run 1), the second has c, and the space belongs to run 1.
std::vector<Paragraph> split(const std::vector<TextRun>& runs) {
    std::vector<Paragraph> out(1);
    std::size_t lastRun = 0;
    const auto append = [&](std::size_t run, char c) {
        Word& w = out.back().words.back();
        if (w.empty() || w.back().run != run) {
            w.push_back({run, {}});
        }
        w.back().text += c;
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (isSprite(runs[r])) {
            // A picture joins the word it stands in.
            out.back().words.back().push_back({r, {}});
            continue;
        }
        lastRun = r;
        for (const char c : runs[r].text) {
            if (c == '\n') {
                // A blank line takes its height from the run holding its newline. Without this
                // fragment the line would have no piece and no height.
                if (out.back().words.back().empty()) {
                    out.back().words.back().push_back({r, {}});
                }
                out.emplace_back();
            } else if (c == ' ') {
                // A leading or doubled space ends an empty word, which gets the run of that space.
                if (out.back().words.back().empty()) {
                    out.back().words.back().push_back({r, {}});
                }
                out.back().spaceRuns.push_back(r);
                out.back().words.emplace_back();
            } else {
                append(r, c);
            }
        }
    }
    // Empty words (paragraph ends, double spaces) keep the run they stand in.
    for (Paragraph& p : out) {
        for (Word& w : p.words) {
            // Just the very last word can still be empty here, since '\n' and ' ' fill the word
            // they end. With no runs at all, index 0 lies past the end and style() answers with
            // the base style.
            if (w.empty()) {
                w.push_back({lastRun, {}});
            }
        }
    }
    return out;
}

// Keeps references to the caller's runs, base style and metrics, so it must not outlive them.
class LineBuilder {
  public:
    LineBuilder(const std::vector<TextRun>& runs, const TextStyle& base, const RunMetrics& metrics)
        : runs_(runs), base_(base), metrics_(metrics) {}

    // Joins neighbours of the same run, so "ab", " " and "cd" become one piece measured in one
    // call. The widths of the parts need not add up to the width of the whole, for instance with
    // kerning.
    static void add(std::vector<Fragment>& line, const Fragment& f) {
        if (!line.empty() && line.back().run == f.run) {
            line.back().text += f.text;
        } else {
            line.push_back(f);
        }
    }

    // Adds up the same fragment widths as finish(), so the fit test and the finished line agree.
    float widthOf(const std::vector<Fragment>& line) const {
        float w = 0;
        for (const Fragment& f : line) {
            w += width(f);
        }
        return w;
    }

    // Each piece starts at the width reached so far: pieces 30 and 20 wide start at 0 and 30 and
    // make a line of 50. Pieces without text still count towards the height.
    RunLine finish(const std::vector<Fragment>& line) const {
        RunLine out;
        for (const Fragment& f : line) {
            const float w = width(f);
            out.pieces.push_back({f.run, f.text, out.width, w});
            out.width += w;
            out.height = std::max(out.height, metrics_.lineHeight(style(f.run)));
        }
        return out;
    }

  private:
    // An inline picture is a square as wide as its text is high.
    float width(const Fragment& f) const {
        if (f.run < runs_.size() && isSprite(runs_[f.run])) {
            return static_cast<float>(style(f.run).size);
        }
        return f.text.empty() ? 0 : metrics_.width(f.text, style(f.run));
    }

    TextStyle style(std::size_t run) const {
        return run < runs_.size() ? runStyle(runs_[run], base_) : base_;
    }

    const std::vector<TextRun>& runs_;
    const TextStyle& base_;
    const RunMetrics& metrics_;
};

}  // namespace

// A run can add bold or italic but not take it away: an italic run on a bold base gives
// BoldItalic, and a plain run there stays bold.
TextStyle runStyle(const TextRun& run, const TextStyle& base) {
    TextStyle s = base;
    if (run.size > 0) {
        s.size = run.size;
    }
    const bool bold = run.bold || isBold(base.style);
    const bool italic = run.italic || isItalic(base.style);
    s.style = bold && italic ? FontStyle::BoldItalic
              : bold         ? FontStyle::Bold
              : italic       ? FontStyle::Italic
                             : FontStyle::Normal;
    return s;
}

// Compares resolved styles, so a bold run on a bold base does not count, and neither does a change
// of color alone.
bool runsChangeMetrics(const std::vector<TextRun>& runs, const TextStyle& base) {
    return std::any_of(runs.begin(), runs.end(), [&](const TextRun& r) {
        const TextStyle s = runStyle(r, base);
        return s.size != base.size || s.style != base.style || isSprite(r);
    });
}

RunBlock layoutRuns(const std::vector<TextRun>& runs, const TextStyle& base, float wrapWidth,
                    const RunMetrics& metrics) {
    RunBlock block;
    const LineBuilder builder(runs, base, metrics);
    for (const Paragraph& p : split(runs)) {
        std::vector<Fragment> line;
        for (const Fragment& f : p.words.front()) {
            LineBuilder::add(line, f);
        }
        // With 10 units per character and a wrapWidth of 50, "ab cd ef" keeps "ab cd", which is
        // exactly 50, and moves "ef" to the next line because 80 is too wide.
        for (std::size_t i = 1; i < p.words.size(); ++i) {
            std::vector<Fragment> candidate = line;
            LineBuilder::add(candidate, {p.spaceRuns[i - 1], " "});
            for (const Fragment& f : p.words[i]) {
                LineBuilder::add(candidate, f);
            }
            if (builder.widthOf(candidate) > wrapWidth) {
                // The line is closed without the candidate's space, so a break swallows the space
                // it happens at. The word then starts the new line without a width test of its
                // own, which is how an overlong word ends up alone.
                block.lines.push_back(builder.finish(line));
                candidate.clear();
                for (const Fragment& f : p.words[i]) {
                    LineBuilder::add(candidate, f);
                }
            }
            line = std::move(candidate);
        }
        block.lines.push_back(builder.finish(line));
    }
    for (const RunLine& l : block.lines) {
        block.width = std::max(block.width, l.width);
        block.height += l.height;
    }
    return block;
}

}  // namespace quorva::ui
