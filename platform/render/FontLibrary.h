#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace quorva::render {

// TrueType fonts by family, style and size, opened on first use and kept until trim().
// The first family added is the fallback for names that are not known.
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

    // The family's font in that style (a missing style is synthesised from the
    // regular face), else the fallback family's; null when no font at all.
    TTF_Font* font(std::string_view family, bool bold, bool italic, int size);
    // Closes the least recently used fonts past kMaxOpen; a font handed out before may be
    // gone after this.
    void trim();

    // Changes whenever a font file is added, so measures and layouts kept for texts are made
    // again; unique across libraries.
    std::uint64_t generation() const { return generation_; }

  private:
    FontLibrary() : generation_(nextGeneration()) {}
    static std::uint64_t nextGeneration();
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
};

}  // namespace quorva::render
