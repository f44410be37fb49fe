#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetPack.h"

namespace quorva::common {

// One loaded asset pack, as the loader makes it and the loaded-pack registry
// keeps it.
struct AssetBundleItem {
    AssetBundleItem() = default;
    AssetBundleItem(std::string bundleName, std::string url, std::uint32_t version)
        : Version(version), Url(std::move(url)), BundleName(std::move(bundleName)) {}

    std::shared_ptr<assets::AssetPack> AssetBundle;
    std::vector<std::string> Manifest;  // the names of the pack's assets
    std::uint32_t Version = 0;
    std::string Url;
    std::string BundleName;
};

}  // namespace quorva::common
