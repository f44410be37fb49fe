#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Theme.h"

namespace quorva::testing {

// The client's theme from a content folder (content/theme/theme.json), as the client loads it.
inline std::shared_ptr<const ui::Theme> contentTheme(const std::filesystem::path& content) {
    std::string why;
    auto theme = ui::Theme::load((content / "theme" / "theme.json").string(), why);
    EXPECT_TRUE(theme) << why;
    return theme;
}

}  // namespace quorva::testing
