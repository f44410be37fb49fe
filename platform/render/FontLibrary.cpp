/*
 * Turns a family, style and size into an open SDL_ttf font, and cuts mixed text into spans that
 * each name one font to draw them with. Files are registered first by addFile and addFallbackFile;
 * a font is opened when font or fallbackFont is first asked for it, and the handle, or null after
 * a failure, is then cached. spans builds its chain from both caches, and width measures what it
 * returns. The library owns the handles, so a span is good only until trim closes its font or the
 * library is destroyed, and only while the text it views lives.
 */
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

constexpr const char* kEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// The code point starting at `at` (advanced past it); U+FFFD for a broken sequence.
char32_t decode(std::string_view s, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
    // Refuses 0xF8 and above, a continuation byte standing first, and a sequence cut off by the
    // end of the text. Only one byte is passed, so decoding picks up at the very next byte and
    // still moves forward.
    if ((lead >> 3) > 0x1E || (lead >= 0x80 && lead < 0xC0) || at + length > s.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead, 0x0F for three bytes. E2 82 AC gives 0x2, then
    // 0x2 << 6 | 0x02 = 0x82, then 0x82 << 6 | 0x2C = 0x20AC.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(at + k) & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return cp;
}

bool isVariationSelector(char32_t cp) {
    return cp == 0xFE0E || cp == 0xFE0F;
}

// Parts of an emoji sequence that belong with the picture before them.
bool joinsEmoji(char32_t cp) {
    // The emoji form selector, the zero width joiner, the enclosing keycap and the five skin
    // tones.
    return cp == 0xFE0F || cp == 0x200D || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF);
}

// Pictographs drawn as emoji by default, whatever follows them.
bool emojiByDefault(char32_t cp) {
    return cp >= 0x1F000 && cp <= 0x1FAFF;
}

}  // namespace

// One static counter serves all libraries, so a number kept from one library does not turn up
// again in another. It starts at 1; 0 is not handed out.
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
    // Fonts must be closed while the engine still runs, so TTF_Quit comes last. It pairs with the
    // TTF_Init in create. Null entries are remembered failures.
    for (auto& [key, open] : open_) {
        if (open.font) {
            TTF_CloseFont(open.font);
        }
    }
    for (auto& fallback : fallbacks_) {
        for (auto& [size, font] : fallback.open) {
            if (font) {
                TTF_CloseFont(font);
            }
        }
    }
    TTF_Quit();
}

bool FontLibrary::addFallbackFile(const std::string& path, bool colour) {
    // With an error code passed in, a path that cannot be examined counts as no file instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    fallbacks_.push_back({path, colour, {}});
    generation_ = nextGeneration();
    return true;
}

bool FontLibrary::addDefaultFallbacks() {
    return addFallbackFile(kEmojiFile, true);
}

TTF_Font* FontLibrary::fallbackFont(Fallback& fallback, int size) {
    // A colour face has fixed picture sizes: one opening serves every size.
    const int key = fallback.colour ? 0 : std::clamp(size, 1, kMaxFontSize);
    if (auto it = fallback.open.find(key); it != fallback.open.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(fallback.path.c_str(), std::max(key, 1));
    if (!font) {
        log::warning("FontLibrary::font cannot open " + fallback.path + ": " + TTF_GetError());
    }
    // A failed opening is stored as null too, so the file is not tried, nor the warning logged,
    // again for each text.
    fallback.open[key] = font;
    return font;
}

float FontLibrary::width(const FontSpan& span) {
    int w = 0, h = 0;
    // The view has no terminating zero, so the text is copied for the C call. A null font, empty
    // text or a failed measurement counts as 0. A measured 136 at scale 0.25 gives 34.
    if (span.font == nullptr || span.text.empty() ||
        TTF_SizeUTF8(span.font, std::string(span.text).c_str(), &w, &h) != 0) {
        return 0;
    }
    return static_cast<float>(w) * span.scale;
}

std::vector<FontSpan> FontLibrary::spans(std::string_view family, bool bold, bool italic, int size,
                                         std::string_view text) {
    std::vector<FontSpan> out;
    TTF_Font* primary = font(family, bold, italic, size);
    if (primary == nullptr || text.empty()) {
        return out;
    }
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Text of ASCII alone goes whole to the primary font, with no glyph lookups and no fallback
    // opened.
    if (ascii) {
        out.push_back({primary, text, 1, false});
        return out;
    }
    struct Member {
        TTF_Font* font;
        bool colour;
    };
    // The order of members is the order of search. Both lists must be complete before the loop
    // over the text, because pick returns pointers into them that a later push_back could
    // invalidate.
    std::vector<Member> plain{{primary, false}};
    if (TTF_Font* second = font(fallback_, bold, italic, size); second && second != primary) {
        plain.push_back({second, false});
    }
    std::vector<Member> colour;
    for (auto& fallback : fallbacks_) {
        if (TTF_Font* f = fallbackFont(fallback, size)) {
            (fallback.colour ? colour : plain).push_back({f, fallback.colour});
        }
    }
    // A face more than a fifth taller than the primary is shrunk to the primary's height. With a
    // primary of 20 the limit is 24: a face of 24 keeps scale 1, one of 128 gets 20 / 128 =
    // 0.15625.
    const auto scaleOf = [primary](TTF_Font* f) {
        const int mine = TTF_FontHeight(primary);
        const int theirs = TTF_FontHeight(f);
        return theirs > mine + mine / 5 ? static_cast<float>(mine) / static_cast<float>(theirs)
                                        : 1.0F;
    };
    const auto pick = [](const std::vector<Member>& members, char32_t cp) -> const Member* {
        for (const Member& m : members) {
            if (TTF_GlyphIsProvided32(m.font, cp)) {
                return &m;
            }
        }
        return nullptr;
    };
    const Member* current = nullptr;
    std::size_t start = 0;
    // Emits the open span up to `end`. It does nothing when no span is open or the stretch is
    // empty, so it may be called at each change of font.
    const auto close = [&](std::size_t end) {
        if (current != nullptr && end > start) {
            out.push_back({current->font, text.substr(start, end - start),
                           current->colour ? scaleOf(current->font) : 1.0F, current->colour});
        }
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t here = at;
        const char32_t cp = decode(text, at);
        std::size_t peek = at;
        // Looks one code point ahead without moving `at`, since a following FE0F asks for the
        // emoji form: U+2764 alone is sought in the plain faces first, with FE0F in the colour
        // ones first.
        const char32_t next = at < text.size() ? decode(text, peek) : 0;
        const bool emoji = emojiByDefault(cp) || next == 0xFE0F;
        const bool keeps = current != nullptr && TTF_GlyphIsProvided32(current->font, cp);
        if (current != nullptr && current->colour && joinsEmoji(cp) && keeps) {
            continue;  // stays in the picture's span
        }
        // Also taken when no span is open, as `keeps` is false then. The selector's bytes end up
        // in no span, so the spans laid end to end can be shorter than the text.
        if (isVariationSelector(cp) && !keeps) {
            // Not drawn by a face without it: the span ends before it and resumes after.
            close(here);
            current = nullptr;
            start = at;
            continue;
        }
        // Emoji look through the colour faces first, then the plain ones. Other code points look
        // the opposite way round, so a digit that a colour face also has stays in the text font.
        const Member* member = emoji ? pick(colour, cp) : nullptr;
        if (member == nullptr) {
            member = pick(plain, cp);
        }
        if (member == nullptr) {
            member = pick(colour, cp);
        }
        if (member == nullptr) {
            member = &plain.front();
        }
        if (current == nullptr || member->font != current->font) {
            close(here);
            current = member;
            start = here;
        }
    }
    close(text.size());
    return out;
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
        // addFile stands left of the || so that it runs for each face, even after an earlier one
        // was found. One file present is enough for true.
        any =
            addFile(kDefaultFamily, f.bold, f.italic, std::string(kDefaultFolder) + f.file) || any;
    }
    return any;
}

TTF_Font* FontLibrary::font(std::string_view familyName, bool bold, bool italic, int size) {
    size = std::clamp(size, 1, kMaxFontSize);
    std::string family(familyName);
    // A family counts as known with its regular face or the very style asked for. One that has
    // only a bold file goes to the fallback family when italic is wanted.
    if (!files_.contains({family, false, false}) && !files_.contains({family, bold, italic})) {
        family = fallback_;
    }
    // The key holds the resolved family, so unknown names share the fallback family's open fonts
    // instead of opening their own.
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
    // Null is kept as well, so a file that does not open is logged once, until trim drops the
    // entry.
    open_[key] = {font, ++uses_};
    return font;
}

// Each pass drops the entry with the lowest use count, so 26 entries lose the two oldest. Null
// entries count towards the limit. Fonts of the fallback files live outside open_ and stay open.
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
