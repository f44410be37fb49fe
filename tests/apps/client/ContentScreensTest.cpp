// Every screen template the client can be given makes with the classes the
// client's start-up registers: the pack sources and the built-in screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/client/ClientBindings.h"
#include "platform/ui/TemplateLibrary.h"

namespace quorva::client {
namespace {

// Template folders below content/: each pack's templates and the built-in ones.
std::vector<std::filesystem::path> templateFolders() {
    const std::filesystem::path content = std::filesystem::path(QUORVA_SOURCE_DIR) / "content";
    std::vector<std::filesystem::path> folders{content / "builtin", content / "resources"};
    std::error_code ec;
    for (const auto& pack : std::filesystem::directory_iterator(content / "packs", ec)) {
        if (std::filesystem::is_directory(pack.path() / "templates")) {
            folders.push_back(pack.path() / "templates");
        }
    }
    return folders;
}

TEST(ContentScreens, EveryTemplateMakesWithTheClientsClasses) {
    const auto setup = MakeClientSetup();
    std::size_t made = 0;
    for (const auto& folder : templateFolders()) {
        SCOPED_TRACE(folder.string());
        ui::TemplateLibrary library(setup->classes());
        EXPECT_EQ(library.addFolder(folder), std::vector<std::string>{});
        EXPECT_FALSE(library.names().empty());
        EXPECT_EQ(library.buildAll(), std::vector<std::string>{});
        made += library.names().size();
    }
    // The lobby's flow screens alone are more than ten.
    EXPECT_GT(made, 10u);
}

}  // namespace
}  // namespace quorva::client
