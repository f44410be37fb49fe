/*
 * Implements the helpers that need no template: reading loosely written booleans, turning
 * camel-case names into underscore form, finding objects and sprites by name, and clearing an
 * object's children. The character tests cover ASCII only and ignore the locale, so other bytes
 * pass through unchanged. The lookups scan in list order, skip null entries and give null when
 * nothing matches.
 */
#include "common/scene/AssetUtil.h"

#include "platform/engine/Scene.h"

namespace quorva::common {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
// A comma counts as part of a word, so "Abc,Def" splits into "Abc," and "Def" and becomes
// "_abc,_def".
bool isWordTail(char c) {
    return isLower(c) || (c >= '0' && c <= '9') || c == ',';
}

// The result is a view into the caller's text, valid only as long as that text.
std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (isUpper(c)) {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// Length of the capitalised word or run of capitals starting at `i`, 0 when
// none starts there.
std::size_t wordAt(std::string_view text, std::size_t i) {
    if (!isUpper(text[i])) {
        return 0;
    }
    std::size_t end = i + 1;
    while (end < text.size() && isWordTail(text[end])) {
        ++end;
    }
    if (end > i + 1) {
        return end - i;
    }
    // A run of capitals, given back until no lower-case letter follows.
    while (end < text.size() && isUpper(text[end])) {
        ++end;
    }
    // For "HTMLParser" the run first reaches "HTMLP"; the "a" after it gives the "P" back, leaving
    // length 4 so that "Parser" starts the next word.
    while (end > i && end < text.size() && isLower(text[end])) {
        --end;
    }
    return end - i;
}

}  // namespace

bool AssetUtil::ToBoolean(std::optional<std::string_view> str) {
    std::string trimmed = lowerAscii(trim(str.value_or(std::string_view{})));
    if (trimmed == "true") {
        return true;
    }
    if (trimmed == "false") {
        return false;
    }
    // Absent or blank text therefore gives true, as does any other word, such as "no".
    return trimmed != "0";
}

std::string AssetUtil::ConvertCamelToUnderscore(std::string_view input) {
    std::string out;
    // Each turn moves on by one character or by a whole word, so the loop ends. Underscores
    // already present are copied, so "My_Name" becomes "_my__name".
    for (std::size_t i = 0; i < input.size();) {
        std::size_t length = wordAt(input, i);
        if (length == 0) {
            out += input[i++];
            continue;
        }
        out += '_';
        out.append(input.substr(i, length));
        i += length;
    }
    return lowerAscii(out);
}

engine::GameObject* AssetUtil::FindObject(const std::vector<engine::GameObject*>& list,
                                          std::string_view strName) {
    for (engine::GameObject* object : list) {
        if (object != nullptr && object->name() == strName) {
            return object;
        }
    }
    return nullptr;
}

ui::SpritePtr AssetUtil::FindSprite(const std::vector<ui::SpritePtr>& list,
                                    std::string_view strName) {
    for (const ui::SpritePtr& sprite : list) {
        if (sprite && sprite->name == strName) {
            return sprite;
        }
    }
    return nullptr;
}

void AssetUtil::DestroyAllChildOfObject(engine::GameObject& gObj) {
    engine::Scene* scene = gObj.scene();
    if (scene == nullptr) {
        return;
    }
    // Walking by index relies on destruction waiting for the end of the frame; children removed at
    // once would shift the rest and some would be skipped. A direct child that is inactive stays,
    // with everything under it.
    for (std::size_t i = 0; i < gObj.childCount(); ++i) {
        engine::GameObject* child = gObj.child(i);
        if (child->activeInHierarchy()) {
            scene->destroy(*child);
        }
    }
}

std::string AssetUtil::GetDevice() {
#if defined(__ANDROID__)
    // The platform is chosen at compile time, not by asking the device.
    return std::string(Android);
#else
    return {};
#endif
}

}  // namespace quorva::common
