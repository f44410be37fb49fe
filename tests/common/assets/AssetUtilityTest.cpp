/*
 * Checks that GetPlatformForAssetBundles maps a runtime platform to the folder name used in pack
 * addresses, and that the editor and the Linux player, which have no folder, give an empty string
 * and not an error.
 */
#include <gtest/gtest.h>

#include "common/assets/AssetUtility.h"

namespace quorva::common {
namespace {

TEST(AssetUtility, PlatformFolders) {
    const struct {
        RuntimePlatform platform;
        const char* folder;
    } rows[] = {
        {RuntimePlatform::IPhonePlayer, "iOS"},      {RuntimePlatform::Android, "Android"},
        {RuntimePlatform::WebGLPlayer, "WebGL"},     {RuntimePlatform::OSXPlayer, "OSX"},
        {RuntimePlatform::WindowsPlayer, "Windows"}, {RuntimePlatform::Editor, ""},
        {RuntimePlatform::LinuxPlayer, ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(AssetUtility::GetPlatformForAssetBundles(row.platform), row.folder);
    }
}

}  // namespace
}  // namespace quorva::common
