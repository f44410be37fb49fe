#pragma once

#include <any>
#include <memory>
#include <string>

#include "games/texas/layouts/desktop/DefaultTexasHoldemMainView.h"
#include "games/texas/layouts/desktop/TexasDesktopInstall.h"
#include "games/texas/layouts/modern/TexasHoldemMainView.h"
#include "games/texas/layouts/modern/TexasModernClasses.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/models/TexasHoldemTableModel.h"
#include "tests/games/texas/TexasSceneFixture.h"

namespace quorva::games::texas::testing {

// The Texas templates with the modern classes; the desktop and the modern
// table made from theirs, each with an outlet that notes its actions.
struct TexasLayoutsTest : TexasSceneTest {
    std::shared_ptr<ManagerPlayerModel> players = std::make_shared<ManagerPlayerModel>();
    std::shared_ptr<TexasHoldemTableModel> table = std::make_shared<TexasHoldemTableModel>();
    std::shared_ptr<OwnUser> user = std::make_shared<OwnUser>();

    TexasLayoutsTest() : TexasSceneTest(&RegisterTexasModernClasses) {}

    // A table of the look, initialised, its outlet noting every action.
    DefaultTexasHoldemMainView& makeTable(DefaultTexasHoldemMainView::Look look) {
        DefaultTexasHoldemMainView& v =
            look == DefaultTexasHoldemMainView::Look::Desktop
                ? make<DefaultTexasHoldemMainView>("DefaultTexasHoldemMainPrefab")
                : static_cast<DefaultTexasHoldemMainView&>(
                      make<TexasHoldemMainView>("TexasModernTablePrefab"));
        run(0.05);
        givePictures(v);
        v.Init();
        v.MainActionView.add([this](const std::string& action, const std::any& data) {
            raised.push_back({action, data});
        });
        return v;
    }

    // The banner's ten pictures under their names (the test has no packed art).
    static void givePictures(DefaultTexasHoldemMainView& v) {
        v.ListRankCard.clear();
        for (std::int32_t rank = 0; DefaultTexasHoldemMainView::RankSpriteName(rank); ++rank) {
            v.ListRankCard.push_back(picture(DefaultTexasHoldemMainView::RankSpriteName(rank)));
        }
    }

    // The last data raised under this action name.
    template <class T>
    T last(const std::string& action) const {
        for (auto it = raised.rbegin(); it != raised.rend(); ++it) {
            if (it->action == action) {
                return std::any_cast<T>(it->data);
            }
        }
        ADD_FAILURE() << "no " << action;
        return T{};
    }
    static std::string textOf(const engine::Ref<ui::Text>& t) { return t ? t->text() : ""; }
};

inline const char* lookName(DefaultTexasHoldemMainView::Look look) {
    return look == DefaultTexasHoldemMainView::Look::Desktop ? "desktop" : "modern";
}

}  // namespace quorva::games::texas::testing
