#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace quorva::render {

// A stretch of text drawn in one font of the chain.
struct FontSpan {
    TTF_Font* font = nullptr;
    std::string_view text;  // a view into the text that was split
    float scale = 1;        // drawn at this scale (fixed-size faces shrunk to the line)
    bool colour = false;    // the glyphs carry their own colours: drawn untinted
};

// TrueType fonts by family, style and size, opened on first use and kept until trim().
// The first family added is the fallback for names that are not known.
// Text is drawn along a chain: the family's font, then the fallback family's,
// then the fallback files (emoji), each code point in the first that has it;
// emoji-presentation code points go to a colour fallback first.
class FontLibrary {
  public:
    static constexpr std::size_t kMaxOpen = 24;

    // Null (reason on the log) when the font engine does not start.
    static std::unique_ptr<FontLibrary> create();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Registers a file for a family in one style; false when it does not
    // exist.
    bool addFile(const std::string& family, bool bold, bool italic, const std::string& path);
    // DejaVu Sans from the system's font folder, as family "DejaVuSans".
    bool addDefaultFonts();
    // A font for code points the families lack, after those already added;
    // `colour` for a face whose glyphs are coloured pictures. False when the
    // file does not exist.
    bool addFallbackFile(const std::string& path, bool colour);
    // Noto Color Emoji from the system's font folder (fonts-noto-color-emoji).
    bool addDefaultFallbacks();

    // The family's font in that style (a missing style is synthesised from the
    // regular face), else the fallback family's; null when no font at all.
    TTF_Font* font(std::string_view family, bool bold, bool italic, int size);
    // Closes the least recently used fonts past kMaxOpen; a font handed out before may be
    // gone after this.
    void trim();

    // Changes whenever a font file is added, so measures and layouts kept for texts are made
    // again; unique across libraries.
    std::uint64_t generation() const { return generation_; }

    // The text cut into spans by the chain's first font that has each code
    // point (a code point none has stays with the family's font).
    std::vector<FontSpan> spans(std::string_view family, bool bold, bool italic, int size,
                                std::string_view text);
    // A span's width in pixels, at its scale.
    static float width(const FontSpan& span);

  private:
    FontLibrary() : generation_(nextGeneration()) {}
    static std::uint64_t nextGeneration();
    struct Fallback {
        std::string path;
        bool colour = false;
        std::map<int, TTF_Font*> open;  // by size
    };
    TTF_Font* fallbackFont(Fallback& fallback, int size);

    using FaceKey = std::tuple<std::string, bool, bool>;
    std::map<FaceKey, std::string> files_;
    std::string fallback_;
    std::uint64_t generation_;
    struct Open {
        TTF_Font* font = nullptr;
        std::uint64_t used = 0;
    };
    std::map<std::tuple<std::string, bool, bool, int>, Open> open_;
    std::uint64_t uses_ = 0;
    std::vector<Fallback> fallbacks_;
};

}  // namespace quorva::render
