/*
 * Runs the jackpot panel: Init hides it and gives its buttons one shared handler, OpenClick
 * toggles it, and UpdateView brings in new model values. The prize and the winner's name are read
 * from the model's item at the moment they are needed, so no copy is kept here. The models must be
 * assigned before Init, because Init already shows the last winner.
 */
#include "games/texas/views/extras/MobileTexasProgressiveView.h"

#include "platform/log/Log.h"
#include "platform/ui/RichText.h"

namespace quorva::games::texas {
namespace {

void show(engine::GameObject* object, bool on) {
    if (object != nullptr) {
        object->setActive(on);
    }
}

}  // namespace

void MobileTexasProgressiveView::Init() {
    show(SkelThunder.get(), false);
    show(PanelProgressive.get(), false);
    showWinner();
    // BtnBlock_1 is registered as optional, so a null entry is skipped.
    for (auto* button : {BtnOpen.get(), BtnBG.get(), BtnBlock_1.get()}) {
        if (button != nullptr) {
            button->onClick.replace([this] { OpenClick(); });
        }
    }
    if (auto* backdrop = BtnBG.get()) {
        backdrop->gameObject().setActive(false);
    }
    if (auto* open = BtnOpen.get()) {
        open->setNavigation(ui::NavigationMode::None);
    }
}

void MobileTexasProgressiveView::OpenClick() {
    if (soundModel) {
        soundModel->Play("click", false, 0);
    }
    if (auto* panel = PanelProgressive.get()) {
        panel->setActive(!panel->activeSelf());
        log::info(std::string("MobileTexasProgressiveView:: panel ") +
                  (panel->activeSelf() ? "open" : "closed"));
    }
    // Counting on the click catches up with prizes that UpdateView skipped while the text was
    // hidden.
    if (auto* prize = PrizeText.get(); prize != nullptr && texasProgressiveModel) {
        prize->RunCountTo(texasProgressiveModel->Item().Prize, "");
    }
    if (auto* backdrop = BtnBG.get()) {
        // The backdrop is toggled by its own state, not the panel's. Both start inactive after
        // Init, so with the button enabled the first click shows both and the second hides both.
        const bool shown = backdrop->gameObject().activeSelf() && backdrop->enabled();
        backdrop->gameObject().setActive(!shown);
    }
}

void MobileTexasProgressiveView::UpdateView() {
    if (texasProgressiveModel) {
        log::info("MobileTexasProgressiveView:: prize " +
                  std::to_string(texasProgressiveModel->Item().Prize));
    }
    auto* prize = PrizeText.get();
    // The count is run only while the text is active in the hierarchy.
    if (prize != nullptr && prize->gameObject().activeInHierarchy() && texasProgressiveModel) {
        prize->RunCountTo(texasProgressiveModel->Item().Prize, "");
    }
    // The name is refreshed even while the panel is closed, since OpenClick does not set it.
    showWinner();
}

void MobileTexasProgressiveView::showWinner() {
    auto* text = TxtLastWinners.get();
    if (text == nullptr || !texasProgressiveModel) {
        return;
    }
    const std::string name = texasProgressiveModel->Item().LastWinName.value_or("");
    // On a rich text field a name such as "<b>Al" would be read as markup, so it is escaped; a
    // plain field would show the escaping itself and gets the raw name.
    text->setText(text->richText() ? ui::escapeRichText(name) : name);
}

}  // namespace quorva::games::texas
