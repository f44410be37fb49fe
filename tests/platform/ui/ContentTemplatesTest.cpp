#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/ui/TemplateLibrary.h"
#include "platform/ui/Theme.h"

namespace quorva::ui {
namespace {

// Every template of every pack source in content/ parses and makes with the client's theme.
// Screen views register in their own modules, so here a template may name a class this layer
// does not know; anything else is template drift.
TEST(ContentTemplates, EveryPackTemplateMakes) {
    const std::filesystem::path content = std::filesystem::path(QUORVA_SOURCE_DIR) / "content";
    const std::filesystem::path packs = content / "packs";
    std::string why;
    const auto theme = Theme::load((content / "theme/theme.json").string(), why);
    ASSERT_TRUE(theme) << why;
    TemplateLibrary library;
    library.setTheme(theme);
    std::vector<std::string> errors;
    std::error_code ec;
    for (const auto& pack : std::filesystem::directory_iterator(packs, ec)) {
        for (std::string& e : library.addFolder(pack.path() / "templates")) {
            errors.push_back(std::move(e));
        }
    }
    for (std::string& e : library.buildAll()) {
        if (e.find("unknown component class") == std::string::npos) {
            errors.push_back(std::move(e));
        }
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST(ContentTemplates, FolderErrorsNameTheFile) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("quorva_ui_templates_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Lobby");
    {
        std::ofstream(dir / "Lobby/Good.json") << R"({"template": "Good", "root": {"name": "G"}})";
        std::ofstream(dir / "Lobby/Bad.json") << R"({"template": "Bad"})";
        std::ofstream(dir / "notes.txt") << "not a template";
    }
    TemplateLibrary library;
    const auto errors = library.addFolder(dir);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("Bad.json: template 'Bad': a template needs a 'root' element"),
              std::string::npos);
    EXPECT_EQ(library.names(), std::vector<std::string>{"Good"});
    EXPECT_TRUE(library.buildAll().empty());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quorva::ui
