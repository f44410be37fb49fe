/*
 * Keeps the registered asset packs in two containers that share the same items: a hash map for
 * look-up by key and a vector that holds registration order. Searches by asset name walk the
 * vector, so the earliest registered pack that holds a name answers for it. The load functions
 * that take just an asset name find a pack through FindBundleByAssetName and then ask it for the
 * wanted kind of asset. ADD, REMOVE and CLEAR have to change both containers together, or the two
 * kinds of look-up would disagree.
 */
#include "common/assets/AssetBundleModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace quorva::common {

AssetBundleItemPtr AssetBundleModel::AssetBundleItem(const std::string& key) const {
    log::info("AssetBundleModel AssetBundleItem::: key:: " + key);
    auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : it->second;
}

// The map is keyed by url and version, not by bundle name, so this is a linear walk. Two versions
// of one bundle can be registered side by side; the earlier one is returned.
AssetBundleItemPtr AssetBundleModel::AssetBundleItemByName(const std::string& bundleName) const {
    log::info("AssetBundleModel AssetBundleItemByName::: assetName:: " + bundleName);
    for (const auto& [key, item] : order_) {
        if (item->BundleName == bundleName) {
            return item;
        }
    }
    return nullptr;
}

bool AssetBundleModel::ContainsKey(const std::string& key) const {
    return byKey_.count(key) != 0;
}

void AssetBundleModel::ADD(const std::string& key, AssetBundleItemPtr item) {
    log::info("AssetBundleModel ADD::: key:: " + key);
    // A null item is refused because the walks over order_ dereference items without a check.
    // emplace changes nothing and reports false for a known key, which keeps order_ free of
    // duplicates. The map stores a copy of the pointer, so item can still be moved into order_
    // below.
    if (!item || !byKey_.emplace(key, item).second) {
        return;
    }
    order_.emplace_back(key, std::move(item));
}

void AssetBundleModel::REMOVE(const std::string& key) {
    log::info("AssetBundleModel REMOVE::: key:: " + key);
    if (byKey_.erase(key) != 0) {
        // Keys are unique in order_, so this removes one entry and leaves the search order of the
        // others as it was.
        std::erase_if(order_, [&](const auto& e) { return e.first == key; });
    }
}

void AssetBundleModel::CLEAR() {
    log::info("AssetBundleModel:: Clear");
    for (const auto& [key, item] : order_) {
        log::info("AssetBundleModel:: Clear:: " + key);
        if (item->AssetBundle) {
            item->AssetBundle->unload();
        }
        // Callers may still hold the item from an earlier look-up. Clearing its pointer lets them
        // see that the pack is gone.
        item->AssetBundle.reset();
    }
    order_.clear();
    byKey_.clear();
}

std::vector<std::shared_ptr<assets::AssetPack>> AssetBundleModel::LoadedPacks() const {
    std::vector<std::shared_ptr<assets::AssetPack>> out;
    for (const auto& [key, item] : order_) {
        // Items without a pack are left out, so the list can be shorter than the number of
        // registrations.
        if (item->AssetBundle) {
            out.push_back(item->AssetBundle);
        }
    }
    return out;
}

std::shared_ptr<assets::AssetPack> AssetBundleModel::FindBundleByAssetName(
    const std::string& assetName) const {
    log::info("AssetBundleModel FindBundleByAssetName::: assetName:: " + assetName);
    for (const auto& [key, item] : order_) {
        const auto& pack = item->AssetBundle;
        // A registered pack that is not loaded is passed over, and a later pack holding the same
        // name can then serve it.
        if (!pack || !pack->loaded()) {
            log::info("AssetBundleModel Asset bundle " + item->BundleName + " is null");
            continue;
        }
        if (pack->contains(assetName)) {
            log::info("AssetBundleModel FindBundleByAssetName::: found: " + key);
            return pack;
        }
    }
    return nullptr;
}

std::optional<std::string> AssetBundleModel::loadPrefab(const std::string& assetName) const {
    log::info("AssetBundleModel::loadPrefab:: assetName::: " + assetName);
    auto pack = FindBundleByAssetName(assetName);
    if (!pack) {
        return std::nullopt;
    }
    auto text = pack->templateText(assetName);
    // The pack lists the name but has no template text for it. The caller gets the same empty
    // optional as when no pack is found; the error line tells the two apart.
    if (!text) {
        log::error("AssetBundleModel   ....Prefab not Found in assetBundle ");
    }
    return text;
}

SpritePtr AssetBundleModel::loadImage(const std::string& imageUrl) const {
    log::info("AssetBundleModel::loadImage::: imageUrl::" + imageUrl);
    // A pack that lists the name itself settles the result, even if its sprite is null. The slice
    // search below runs only when no loaded pack lists it.
    if (auto pack = FindBundleByAssetName(imageUrl)) {
        return pack->sprite(imageUrl);
    }
    // Drawn art comes as slices of sprite sheets, named "<sheet>/<file>": only the sheet that
    // holds the slice is decoded.
    for (const auto& [key, item] : order_) {
        const auto& pack = item->AssetBundle;
        if (!pack || !pack->loaded()) {
            continue;
        }
        for (const auto& name : pack->names()) {
            // The manifest names the slices: only the sheet holding the sprite is decoded.
            const auto layout = pack->spriteLayout(name);
            if (!layout || std::find(layout->slices.begin(), layout->slices.end(), imageUrl) ==
                               layout->slices.end()) {
                continue;
            }
            // If no decoded slice has the name after all, the search goes on with the next sheet
            // and then the next pack.
            for (auto& slice : pack->sprites(name)) {
                if (slice->name == imageUrl) {
                    return slice;
                }
            }
        }
    }
    return nullptr;
}

std::optional<std::vector<SpritePtr>> AssetBundleModel::loadAllImages(
    const std::string& imageUrl) const {
    log::info("AssetBundleModel::loadImage::: imageUrl::" + imageUrl);
    auto pack = FindBundleByAssetName(imageUrl);
    if (!pack) {
        return std::nullopt;
    }
    auto sprites = pack->sprites(imageUrl);
    // An empty list becomes an empty optional, so a caller that gets a value has at least one
    // sprite.
    if (sprites.empty()) {
        return std::nullopt;
    }
    return sprites;
}

std::string AssetBundleModel::loadText(const std::string& assetName) const {
    log::info("AssetBundleModel loadText::: assetName::" + assetName);
    auto pack = FindBundleByAssetName(assetName);
    if (pack) {
        log::info("         tring to load :: " + assetName);
        const auto text = pack->text(assetName).value_or("");
        // With exceptions turned off, malformed or empty text parses to a discarded value, which
        // fails the is_object test instead of throwing.
        const auto record = nlohmann::json::parse(text, nullptr, false);
        if (record.is_object() && record.contains("name") && record["name"].is_string()) {
            log::info("         tring to load :: " + record["name"].get<std::string>());
        }
    }
    return {};
}

std::optional<assets::SkeletonData> AssetBundleModel::loadSkelData(
    const std::string& skelName) const {
    log::info("AssetBundleModel::loadSkelData::: skelName::" + skelName);
    auto pack = FindBundleByAssetName(skelName);
    return pack ? pack->skeleton(skelName) : std::nullopt;
}

std::optional<assets::AudioClip> AssetBundleModel::loadSound(const std::string& soundName) const {
    log::info("AssetBundleModel::loadSound::: " + soundName);
    auto pack = FindBundleByAssetName(soundName);
    return pack ? pack->audio(soundName) : std::nullopt;
}

void AssetBundleModel::Unload(const std::string& bundleName) {
    (void)AssetBundleItemByName(bundleName);
}

// The key is the url followed directly by the version in decimal, as the asset service builds it:
// a url ending in /lobby with version 7 gives a key ending in /lobby7.
void AssetBundleModel::Unload(const std::string& url, std::int32_t version, bool) {
    (void)AssetBundleItem(url + std::to_string(version));
}

std::optional<std::string> AssetBundleModel::loadAsset(const std::string& bundleName,
                                                       const std::string& assetName) const {
    // The first argument is matched against the registration key, so a plain bundle name finds
    // nothing unless the pack was added under it.
    auto item = AssetBundleItem(bundleName);
    log::info("AssetBundleModel FindBundleByAssetName::: assetName:: " + assetName);
    if (!item || !item->AssetBundle) {
        return std::nullopt;
    }
    return item->AssetBundle->templateText(assetName);
}

}  // namespace quorva::common
