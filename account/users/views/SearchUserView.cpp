/*
 * Turns a press on the search button into an event that carries the search.
 */
#include "account/users/views/SearchUserView.h"

#include "platform/ui/ClassRegistry.h"

namespace quorva::account {

void SearchUserView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void SearchUserView::Init() {
    if (auto* b = SearchButton.get()) {
        // The field is read at press time, so the event has the current text; without a field the
        // text is empty, not unset.
        b->onClick.add([this] {
            protocol::SearchItem item;
            item.SearchText = SearchField ? SearchField->text() : std::string();
            item.Page = 0;
            item.Limit = 50;
            viewDispatcher().dispatch(CLICK_SEARCH_EVENT, item);
        });
    }
}

}  // namespace quorva::account
