/*
 * Turns a runtime platform into the name of its asset pack folder by scanning a small fixed table.
 */
#include "common/assets/AssetUtility.h"

#include <array>
#include <utility>

namespace quorva::common {
namespace {

// A new platform needs a row here and a larger array size. Without a row the asset service gets an
// empty folder and builds a pack url such as base//name.
constexpr std::array<std::pair<RuntimePlatform, std::string_view>, 5> kFolders{{
    {RuntimePlatform::IPhonePlayer, "iOS"},
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::WebGLPlayer, "WebGL"},
    {RuntimePlatform::OSXPlayer, "OSX"},
    {RuntimePlatform::WindowsPlayer, "Windows"},
}};

}  // namespace

std::string AssetUtility::GetPlatformForAssetBundles(RuntimePlatform platform) {
    for (const auto& [p, folder] : kFolders) {
        if (p == platform) {
            return std::string(folder);
        }
    }
    return {};
}

std::string AssetUtility::GetPlatformName() {
    return GetPlatformForAssetBundles(currentPlatform());
}

}  // namespace quorva::common
