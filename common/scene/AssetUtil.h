#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

namespace asset_util_detail {

template <typename T>
concept Json = nlohmann::detail::is_basic_json<std::remove_cvref_t<T>>::value;

template <typename T>
concept Dictionary = !Json<T> && requires {
    typename T::key_type;
    typename T::mapped_type;
};

template <typename T>
struct IsList : std::false_type {};
template <typename T, typename A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <typename T, typename A>
struct IsList<std::list<T, A>> : std::true_type {};
template <typename T, typename A>
struct IsList<std::deque<T, A>> : std::true_type {};
template <typename T, std::size_t N>
struct IsList<std::array<T, N>> : std::true_type {};

template <typename T, typename... U>
constexpr bool kOneOf = (std::is_same_v<T, U> || ...);

}  // namespace asset_util_detail

// Static toolbox for loaded assets, scene objects and loosely typed data read
// from JSON (nested lists and dictionaries).
class AssetUtil {
  public:
    static constexpr std::string_view Android = "android";
    static constexpr std::string_view iOS = "ios";
    static constexpr std::string_view PC = "pc";

    // The first object named `strName` among `gObj` and its descendants,
    // inactive ones included, depth first with each parent before its children.
    static engine::GameObject* GetChildObject(engine::GameObject& gObj, std::string_view strName) {
        return gObj.findDescendant(strName);
    }
    static engine::GameObject* FindChildObject(engine::GameObject& gObj, std::string_view strName) {
        return gObj.findDescendant(strName);
    }
    template <typename T>
    static T* FindChildObject(engine::GameObject& gObj, std::string_view strName) {
        engine::GameObject* found = gObj.findDescendant(strName);
        return found ? found->getComponent<T>() : nullptr;
    }
    // The first sprite of the list with that name, or none.
    static ui::SpritePtr FindSprite(const std::vector<ui::SpritePtr>& list,
                                    std::string_view strName);
    // A sprite of the whole texture (pivot at the lower left) named after it.
    static ui::SpritePtr TextureConvertSprite(std::shared_ptr<const ui::Texture> texture) {
        return ui::Sprite::wholeTexture(std::move(texture));
    }
    // The first object of the list with that name.
    static engine::GameObject* FindObject(const std::vector<engine::GameObject*>& list,
                                          std::string_view strName);
    // Destroys, at the end of the frame, every active descendant of `gObj`
    // (inactive ones go with their parents), never `gObj` itself.
    static void DestroyAllChildOfObject(engine::GameObject& gObj);

    // "true"/"false" in any letter case with blanks around; any other text is
    // false exactly when it is "0" (trimmed); no text counts as the empty one.
    static bool ToBoolean(std::optional<std::string_view> str);

    // "_" before every capitalised word and every run of capitals not followed
    // by a lower-case letter, then all in lower case: "HTMLParser" ->
    // "_html_parser".
    static std::string ConvertCamelToUnderscore(std::string_view input);

    // "android" on Android, the empty text elsewhere.
    static std::string GetDevice();

    // Dictionaries: adds every key of `mergeDic` that `dic` lacks; keys `dic`
    // has keep their values. Lists of dictionaries: merges the entries of every
    // index both lists have. Nothing when `dic` is neither.
    template <asset_util_detail::Json J>
    static void Merge(J& dic, const J& mergeDic) {
        if (dic.is_object() && mergeDic.is_object()) {
            for (auto it = mergeDic.begin(); it != mergeDic.end(); ++it) {
                if (!dic.contains(it.key())) {
                    dic[it.key()] = it.value();
                }
            }
        } else if (dic.is_array() && mergeDic.is_array()) {
            std::size_t n = std::min(dic.size(), mergeDic.size());
            for (std::size_t i = 0; i < n; ++i) {
                if (dic[i].is_object()) {
                    Merge(dic[i], mergeDic[i]);
                }
            }
        }
    }
    template <asset_util_detail::Dictionary M>
    static void Merge(M& dic, const M& mergeDic) {
        for (const auto& [key, value] : mergeDic) {
            dic.try_emplace(key, value);
        }
    }
    template <asset_util_detail::Dictionary M>
    static void Merge(std::vector<M>& list, const std::vector<M>& mergeList) {
        std::size_t n = std::min(list.size(), mergeList.size());
        for (std::size_t i = 0; i < n; ++i) {
            Merge(list[i], mergeList[i]);
        }
    }

    // Every value stored under `keyName` anywhere in the nested data, once each,
    // in the order found, appended to `list` (an array). A matched value is not
    // searched further; list elements that are not dictionaries are skipped.
    template <asset_util_detail::Json J>
    static J& GetValue(const J& data, std::string_view keyName, J& list) {
        if (!list.is_array()) {
            list = J::array();
        }
        collect(data, keyName, list);
        return list;
    }
    template <asset_util_detail::Json J>
    static J GetValue(const J& data, std::string_view keyName) {
        J list = J::array();
        collect(data, keyName, list);
        return list;
    }

    // The first element of kind T, or none.
    template <typename T, typename Base>
    static std::shared_ptr<T> GetListObject(const std::vector<std::shared_ptr<Base>>& list) {
        for (const auto& element : list) {
            if (auto found = std::dynamic_pointer_cast<T>(element)) {
                return found;
            }
        }
        return nullptr;
    }
    // Every element of kind T, in list order.
    template <typename T, typename Base>
    static std::vector<std::shared_ptr<T>> GetListObjects(
        const std::vector<std::shared_ptr<Base>>& list) {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& element : list) {
            if (auto typed = std::dynamic_pointer_cast<T>(element)) {
                found.push_back(std::move(typed));
            }
        }
        return found;
    }
    // Each value once, at the place of its first occurrence.
    template <typename T>
    static std::vector<T> GetDistinctValues(const std::vector<T>& list) {
        std::vector<T> distinct;
        for (const T& value : list) {
            if (std::find(distinct.begin(), distinct.end(), value) == distinct.end()) {
                distinct.push_back(value);
            }
        }
        return distinct;
    }

    template <typename T>
    static constexpr bool IsInteger() {
        using U = std::remove_cv_t<T>;
        return asset_util_detail::kOneOf<U, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                                         std::int32_t, std::uint32_t, std::int64_t, std::uint64_t,
                                         long, unsigned long, long long, unsigned long long>;
    }
    template <typename T>
    static constexpr bool IsFloat() {
        return std::is_floating_point_v<std::remove_cv_t<T>>;
    }
    template <typename T>
    static constexpr bool IsNumeric() {
        return IsInteger<T>() || IsFloat<T>();
    }
    template <typename T>
    static constexpr bool IsText() {
        using U = std::remove_cv_t<T>;
        return asset_util_detail::kOneOf<U, std::string, std::string_view, char, char8_t, char16_t,
                                         char32_t, wchar_t>;
    }
    template <typename T>
    static constexpr bool IsValueType() {
        return IsText<T>() || IsNumeric<T>();
    }
    template <typename T>
    static constexpr bool IsArray() {
        using U = std::remove_cv_t<T>;
        return std::is_array_v<U> || asset_util_detail::IsList<U>::value;
    }

  private:
    template <typename J>
    static void collect(const J& data, std::string_view keyName, J& list) {
        if (data.is_array()) {
            for (const J& element : data) {
                if (element.is_object()) {
                    collect(element, keyName, list);
                }
            }
            return;
        }
        if (!data.is_object()) {
            return;
        }
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (it.key() == keyName) {
                if (std::find(list.begin(), list.end(), it.value()) == list.end()) {
                    list.push_back(it.value());
                }
            } else if (it.value().is_array() || it.value().is_object()) {
                collect(it.value(), keyName, list);
            }
        }
    }
};

}  // namespace quorva::common
