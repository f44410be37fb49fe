#include "platform/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/log/Log.h"

namespace quorva::render {
namespace {

constexpr const char* kDefaultFamily = "DejaVuSans";
constexpr const char* kDefaultFolder = "/usr/share/fonts/truetype/dejavu/";

struct DefaultFile {
    bool bold;
    bool italic;
    const char* file;
};
constexpr DefaultFile kDefaultFiles[] = {
    {false, false, "DejaVuSans.ttf"},
    {true, false, "DejaVuSans-Bold.ttf"},
    {false, true, "DejaVuSans-Oblique.ttf"},
    {true, true, "DejaVuSans-BoldOblique.ttf"},
};

constexpr int kMaxFontSize = 512;

}  // namespace

std::uint64_t FontLibrary::nextGeneration() {
    static std::uint64_t last = 0;
    return ++last;
}

std::unique_ptr<FontLibrary> FontLibrary::create() {
    if (TTF_Init() != 0) {
        log::error(std::string("FontLibrary::create ") + TTF_GetError());
        return nullptr;
    }
    return std::unique_ptr<FontLibrary>(new FontLibrary());
}

FontLibrary::~FontLibrary() {
    for (auto& [key, open] : open_) {
        if (open.font) {
            TTF_CloseFont(open.font);
        }
    }
    TTF_Quit();
}

bool FontLibrary::addFile(const std::string& family, bool bold, bool italic,
                          const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        log::warning("FontLibrary::addFile no font file " + path);
        return false;
    }
    files_[{family, bold, italic}] = path;
    generation_ = nextGeneration();
    if (fallback_.empty()) {
        fallback_ = family;
    }
    return true;
}

bool FontLibrary::addDefaultFonts() {
    bool any = false;
    for (const auto& f : kDefaultFiles) {
        any =
            addFile(kDefaultFamily, f.bold, f.italic, std::string(kDefaultFolder) + f.file) || any;
    }
    return any;
}

TTF_Font* FontLibrary::font(std::string_view familyName, bool bold, bool italic, int size) {
    size = std::clamp(size, 1, kMaxFontSize);
    std::string family(familyName);
    if (!files_.contains({family, false, false}) && !files_.contains({family, bold, italic})) {
        family = fallback_;
    }
    const auto key = std::make_tuple(family, bold, italic, size);
    if (auto it = open_.find(key); it != open_.end()) {
        it->second.used = ++uses_;
        return it->second.font;
    }
    // The exact face, else the regular one with the style drawn by the engine.
    const std::string* path = nullptr;
    bool synthetic = false;
    if (auto it = files_.find({family, bold, italic}); it != files_.end()) {
        path = &it->second;
    } else if (auto regular = files_.find({family, false, false}); regular != files_.end()) {
        path = &regular->second;
        synthetic = true;
    }
    TTF_Font* font = path ? TTF_OpenFont(path->c_str(), size) : nullptr;
    if (font && synthetic) {
        TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    }
    if (!font && path) {
        log::error("FontLibrary::font cannot open " + *path + ": " + TTF_GetError());
    }
    open_[key] = {font, ++uses_};
    return font;
}

void FontLibrary::trim() {
    while (open_.size() > kMaxOpen) {
        const auto oldest = std::min_element(open_.begin(), open_.end(), [](auto& a, auto& b) {
            return a.second.used < b.second.used;
        });
        if (oldest->second.font) {
            TTF_CloseFont(oldest->second.font);
        }
        open_.erase(oldest);
    }
}

}  // namespace quorva::render
