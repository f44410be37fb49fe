/*
 * Loads the real screen templates from the content folder, opens the waiting and loading screens
 * through a module's dispatcher and checks that their components came attached and linked. A
 * progress event then travels from the dispatcher to the loading view's label and bar.
 */
#include <gtest/gtest.h>

#include "common/context/EventNames.h"
#include "common/screens/LoadingView.h"
#include "common/screens/RotateLoading.h"
#include "common/screens/ScreenClasses.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/common/screens/ScreensFixture.h"
#include "tests/support/ContentTheme.h"

namespace quorva::common::testing {
namespace {

TEST(BuiltInScreens, LoadingAndWaitingScreensBuildAndWork) {
    RegisterScreenClasses();
    Screens t;
    ui::TemplateLibrary library;
    library.setTheme(::quorva::testing::contentTheme(QUORVA_CONTENT_DIR));
    EXPECT_TRUE(library.addFolder(std::string(QUORVA_CONTENT_DIR) + "/resources/Prefabs").empty());
    // The prefix has to agree with the items below: base "Prefabs" and Url "LoadingPrefab" are
    // looked up as "Prefabs/LoadingPrefab".
    library.publish(*t.resources, "Prefabs/");
    auto& m = t.module("FriendModule");
    for (const char* name : {"WaitingPrefab", "LoadingPrefab"}) {
        protocol::PrefabItem p;
        p.Name = name;
        p.Url = name;
        p.ResourceBaseUrl = "Prefabs";
        m.Dispatcher().dispatch(PrefabEvent::ADD_ITEM, p);
        ASSERT_NE(Screens::prefabs(m).Prefab(name), nullptr) << name;
    }
    // The views must start and be mediated before the progress event is sent, or nothing would
    // carry it to them.
    t.s.frame(20);

    m.Dispatcher().dispatch(LoadingEvent::PROGRESS, 0.5f);
    auto* loading = Screens::prefabs(m).Prefab("LoadingPrefab");
    auto* view = loading->getComponent<LoadingView>();
    ASSERT_NE(view, nullptr);
    // The test assigns none of these, so the template itself must have linked them.
    ASSERT_TRUE(view->PercentText && view->indicator && view->LoadingText);
    EXPECT_EQ(view->PercentText->text(), "50%");
    EXPECT_EQ(view->indicator->target(), 0.5f);
    EXPECT_TRUE(view->LoadingText->gameObject().isDescendantOf(*loading));
    auto* waiting = Screens::prefabs(m).Prefab("WaitingPrefab");
    EXPECT_NE(waiting->findChild("Spinner")->getComponent<RotateLoading>(), nullptr);
}

}  // namespace
}  // namespace quorva::common::testing
