/*
 * Checks that a cache of parsed screen templates serves objects by the text it is given and not
 * merely by the template name inside it. Each test builds its own clock, scene and cache over an
 * empty library, then reads results through one helper that turns a made object into its name and
 * a null into a marker string.
 */
#include "apps/client/ScreenTemplateCache.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"

namespace quorva::client {
namespace {

std::string made(ScreenTemplateCache& cache, engine::Scene& scene, const std::string& text) {
    const auto* object = cache.make(scene, text);
    return object != nullptr ? object->name() : "<none>";
}

TEST(ScreenTemplateCache, APreparedTextServesItsScreensUntilAnotherTextOfItsNameComes) {
    engine::ManualClock clock;
    engine::Scene scene(clock);
    ScreenTemplateCache cache(std::make_shared<ui::TemplateLibrary>());
    const std::string first = R"({"template": "Connect", "root": {"name": "First"}})";
    const std::string second = R"({"template": "Connect", "root": {"name": "Second"}})";

    // Both texts name the template "Connect", so a cache keyed by that name alone would answer
    // "First" for the second text.
    cache.prepare(first);
    EXPECT_EQ(made(cache, scene, first), "First");
    EXPECT_EQ(made(cache, scene, first), "First");
    EXPECT_EQ(made(cache, scene, second), "Second");
    EXPECT_EQ(made(cache, scene, first), "First") << "the replaced preparation is not served";
    EXPECT_EQ(made(cache, scene, second), "Second");
}

TEST(ScreenTemplateCache, TextsWithoutATemplateMakeNothing) {
    engine::ManualClock clock;
    engine::Scene scene(clock);
    ScreenTemplateCache cache(std::make_shared<ui::TemplateLibrary>());
    // The rows fail at different depths: unparsable text, no template key, a template that is a
    // number, and a template name with no root.
    for (const std::string text :
         {"not json", "{}", R"({"template": 3})", R"({"template": "T"})"}) {
        cache.prepare(text);
        EXPECT_EQ(made(cache, scene, text), "<none>") << text;
    }
}

}  // namespace
}  // namespace quorva::client
