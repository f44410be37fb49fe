/*
 * Checks ViewModel, which holds view variants by id and looks up prefab templates through the
 * active one. The tests add small variants made by `view`, switch the active id and then ask for
 * views and prefabs. Lookups that find nothing are expected to give null.
 */
#include <gtest/gtest.h>

#include "common/views/ViewModel.h"

namespace quorva::common {
namespace {

ViewItemPtr view(const char* id, std::vector<const char*> prefabs, bool active = false) {
    auto v = std::make_shared<protocol::ViewItem>();
    v->Id = id;
    v->Name = std::string("view") + id;
    v->IsActive = active;
    // Prefabs is optional; emplacing it gives even a view without names an empty list instead of
    // none.
    v->Prefabs.emplace();
    for (const char* p : prefabs) {
        protocol::PrefabItem item;
        item.Name = p;
        v->Prefabs->push_back(item);
    }
    return v;
}

TEST(ViewModel, FirstVariantOfAnIdWins) {
    ViewModel model;
    auto first = view("1", {"A"});
    model.ADD(first);
    model.ADD(view("1", {"B"}));
    ASSERT_EQ(model.Views().size(), 1u);
    // Compares pointers: the model hands back the very object that was added.
    EXPECT_EQ(model.ViewItem("1"), first);
    EXPECT_EQ(model.ViewItem("2"), nullptr);
}

TEST(ViewModel, ActivationSelectsWhatTemplatesAreFound) {
    ViewModel model;
    model.ADD(view("1", {"Lobby", "Shared"}, true));
    model.ADD(view("2", {"Table", "Shared"}));
    // Ids are matched as text: "02" must stay inactive when "2" is chosen, though both read as the
    // number 2.
    model.ADD(view("02", {"Other"}));
    EXPECT_EQ(model.ActiveViewItem()->Id, "1");  // arrived active
    EXPECT_NE(model.PrefabItem("Lobby"), nullptr);

    model.SetActiveViewItem("2");
    EXPECT_EQ(model.ActiveViewItem()->Id, "2");
    EXPECT_FALSE(model.ViewItem("1")->IsActive);
    EXPECT_FALSE(model.ViewItem("02")->IsActive);
    EXPECT_EQ(model.PrefabItem("Lobby"), nullptr);  // only in an inactive variant
    EXPECT_EQ(model.PrefabItem("Table")->Name, "Table");
    EXPECT_EQ(model.Prefabs()->size(), 2u);

    // An unknown id still switches off the variant that was active, so no prefabs can be found
    // afterwards.
    model.SetActiveViewItem("9");
    EXPECT_EQ(model.ActiveViewItem(), nullptr);
    EXPECT_EQ(model.Prefabs(), nullptr);
    EXPECT_EQ(model.PrefabItem("Table"), nullptr);
}

TEST(ViewModel, RemoveAndClear) {
    ViewModel model;
    model.ADD(view("1", {}));
    model.ADD(view("2", {}));
    // The argument is a new object with the same content, so removal cannot depend on the pointer.
    model.REMOVE(*view("1", {}));
    ASSERT_EQ(model.Views().size(), 1u);
    EXPECT_EQ(model.Views()[0]->Id, "2");
    model.CLEAR();
    EXPECT_TRUE(model.Views().empty());
}

}  // namespace
}  // namespace quorva::common
