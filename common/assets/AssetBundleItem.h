#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/assets/AssetPack.h"

namespace quorva::common {

// One registered pack: the loaded pack, where it came from and its version.
struct AssetBundleItem {
    AssetBundleItem() = default;
    AssetBundleItem(std::string bundleName, std::string url, std::uint32_t version)
        : Version(version), Url(std::move(url)), BundleName(std::move(bundleName)) {}

    std::shared_ptr<assets::AssetPack> AssetBundle;
    std::string Manifest;  // never set
    std::uint32_t Version = 0;
    std::string Url;
    std::string BundleName;
};

using AssetBundleItemPtr = std::shared_ptr<AssetBundleItem>;

}  // namespace quorva::common
