#pragma once

#include <string>
#include <string_view>

#include "common/config/RuntimePlatform.h"

namespace quorva::common {

// Folder of the asset packs for a platform under the packs' base address.
class AssetUtility {
  public:
    static constexpr std::string_view AssetBundlesOutputPath = "AssetBundles";

    // "iOS", "Android", "WebGL", "OSX", "Windows"; empty for any other.
    static std::string GetPlatformForAssetBundles(RuntimePlatform platform);
    static std::string GetPlatformName();
};

}  // namespace quorva::common
