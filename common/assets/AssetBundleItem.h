#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/AssetPack.h"

namespace quorva::common {

// One registered pack: the loaded pack, where it came from and its version.
struct AssetBundleItem {
    std::shared_ptr<assets::AssetPack> AssetBundle;
    std::string Manifest;  // never set
    std::uint32_t Version = 0;
    std::string Url;
    std::string BundleName;
};

using AssetBundleItemPtr = std::shared_ptr<AssetBundleItem>;

}  // namespace quorva::common
