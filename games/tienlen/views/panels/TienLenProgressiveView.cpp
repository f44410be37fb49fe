#include "games/tienlen/views/panels/TienLenProgressiveView.h"

#include "platform/log/Log.h"
#include "platform/ui/RichText.h"

namespace quorva::games::tienlen {
namespace {

void show(engine::GameObject* object, bool on) {
    if (object != nullptr) {
        object->setActive(on);
    }
}

}  // namespace

void TienLenProgressiveView::Init() {
    show(SkelThunder.get(), false);
    show(PanelProgressive.get(), false);
    showWinner();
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

void TienLenProgressiveView::OpenClick() {
    if (soundModel) {
        soundModel->Play("click", false, 0);
    }
    if (auto* panel = PanelProgressive.get()) {
        panel->setActive(!panel->activeSelf());
        log::info(std::string("TienLenProgressiveView:: panel ") +
                  (panel->activeSelf() ? "open" : "closed"));
    }
    if (auto* prize = PrizeText.get(); prize != nullptr && tienLenProgressiveModel) {
        prize->RunCountTo(tienLenProgressiveModel->Item().Prize, "");
    }
    if (auto* backdrop = BtnBG.get()) {
        const bool shown = backdrop->gameObject().activeSelf() && backdrop->enabled();
        backdrop->gameObject().setActive(!shown);
    }
}

void TienLenProgressiveView::UpdateView() {
    if (tienLenProgressiveModel) {
        log::info("TienLenProgressiveView:: prize " +
                  std::to_string(tienLenProgressiveModel->Item().Prize));
    }
    auto* prize = PrizeText.get();
    if (prize != nullptr && prize->gameObject().activeInHierarchy() && tienLenProgressiveModel) {
        prize->RunCountTo(tienLenProgressiveModel->Item().Prize, "");
    }
    showWinner();
}

void TienLenProgressiveView::showWinner() {
    auto* text = TxtLastWinners.get();
    if (text == nullptr || !tienLenProgressiveModel) {
        return;
    }
    const std::string name = tienLenProgressiveModel->Item().LastWinName.value_or("");
    text->setText(text->richText() ? ui::escapeRichText(name) : name);
}

}  // namespace quorva::games::tienlen
