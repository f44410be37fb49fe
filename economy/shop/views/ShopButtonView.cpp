/*
 * Turns clicks on its button into CLICK_EVENT on the view's own dispatcher.
 */
#include "economy/shop/views/ShopButtonView.h"

#include "platform/ui/Selectable.h"

namespace quorva::economy {

void ShopButtonView::Init() {
    auto* button = ClickButton.get();
    // A missing button leaves hooked_ false, so a later Init can still hook one.
    if (button == nullptr || hooked_) {
        return;
    }
    hooked_ = true;
    button->onClick.add([this] { OnClickButton(); });
    button->setNavigation(ui::NavigationMode::None);
}

void ShopButtonView::OnClickButton() {
    viewDispatcher().dispatch(CLICK_EVENT);
}

}  // namespace quorva::economy
