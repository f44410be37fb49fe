/*
 * Shows the log as rows copied from a template. Init comes first: it hides the template and raises
 * the cover. UpdateLogs then lowers the cover and replaces the old rows instead of adding to them.
 */
#include "lobby/shell/LogView.h"

#include <string>

#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"

namespace quorva::lobby {

void LogView::Init() {
    if (auto* row = LogPrefab.get()) {
        row->gameObject().setActive(false);
    }
    for (auto* b : {BtnBG.get(), BtnClose.get()}) {
        if (b != nullptr) {
            b->onClick.add([this] {
                if (soundModel) {
                    soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
                }
                viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
            });
        }
    }
    if (auto* cover = Cover.get()) {
        cover->setActive(true);
    }
}

void LogView::UpdateLogs(const std::vector<protocol::LogItem>& list) {
    // The cover is lowered before the checks below, so a missing scroll area or template does not
    // leave it up.
    if (auto* cover = Cover.get()) {
        cover->setActive(false);
    }
    Logs = list;
    auto* area = Scroll.get();
    auto* content = area != nullptr ? area->content() : nullptr;
    auto* row = LogPrefab.get();
    auto* at = scene();
    if (content == nullptr || row == nullptr || at == nullptr) {
        return;
    }
    auto& parent = content->gameObject();
    // The loop relies on destroyImmediate taking the child out at once; with a delayed removal
    // childCount would not fall and the loop would not end.
    while (parent.childCount() > 0) {
        at->destroyImmediate(*parent.child(0));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto& copy = at->instantiate(row->gameObject(), &parent);
        copy.setLocalScale({1, 1, 1});
        // Init hid the template, so the copy is switched on explicitly.
        copy.setActive(true);
        auto* vo = copy.getComponent<LogItemVO>();
        // A copy without the component stays in the list unfilled, and the remaining rows are
        // still built.
        if (vo == nullptr) {
            continue;
        }
        if (auto* bg = vo->ImgBG.get()) {
            bg->setColor(i % 2 == 0 ? Blue : White);
        }
        vo->SetData(list[i]);
    }
}

}  // namespace quorva::lobby
