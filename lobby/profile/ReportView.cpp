/*
 * Runs the report form: it wires the buttons and the reason toggles, keeps the report button in
 * step with the selection and raises the chosen reason's label as an event. The toggle group is
 * the only record of the choice; the view stores none of its own.
 */
#include "lobby/profile/ReportView.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"

namespace quorva::lobby {

void ReportView::playClick() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

// Reads the state afresh from the group on each call. Without a group there can be no reason, so
// the button stays off.
void ReportView::follow() {
    if (auto* report = BtnReport.get()) {
        auto* group = toggleGroup.get();
        report->setInteractable(group != nullptr && group->anyTogglesOn());
    }
}

void ReportView::InitView() {
    for (auto* b : {BtnBG.get(), BtnClose.get()}) {
        if (b != nullptr) {
            b->setNavigation(ui::NavigationMode::None);
            b->onClick.add([this] {
                playClick();
                viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
            });
        }
    }
    if (auto* report = BtnReport.get()) {
        report->setNavigation(ui::NavigationMode::None);
        report->onClick.add([this] {
            playClick();
            OnReport();
        });
    }
    // Sets the button's first state, before any toggle has changed. It comes ahead of the return
    // below, so a form without a group also gets a disabled button.
    follow();
    auto* group = toggleGroup.get();
    if (group == nullptr) {
        return;
    }
    auto& holder = group->gameObject();
    for (std::size_t i = 0; i < holder.childCount(); ++i) {
        if (auto* toggle = holder.child(i)->getComponent<ui::Toggle>()) {
            toggle->setNavigation(ui::NavigationMode::None);
            toggle->onValueChanged.add([this](bool) {
                playClick();
                follow();
            });
        }
    }
}

// Checks the selection again instead of relying on the button's state, because this method is
// public. With no active reason nothing is raised; a reason without a text raises an empty label.
void ReportView::OnReport() {
    auto* group = toggleGroup.get();
    auto* reason = group != nullptr ? group->firstActiveToggle() : nullptr;
    if (reason == nullptr) {
        return;
    }
    const auto* label = reason->gameObject().getComponentInChildren<ui::Text>();
    viewDispatcher().dispatch(CLICK_REPORT_EVENT, label != nullptr ? label->text() : std::string());
}

}  // namespace quorva::lobby
