#pragma once

#include <string>
#include <string_view>

#include "common/behaviours/ScoreManager.h"
#include "common/models/SoundModel.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace quorva::common::jackpot_panel {

// The jackpot panel the card tables share: any of its three buttons opens a
// closed panel (with its backdrop) and closes an open one; the prize counts
// to each new value while the panel shows; the last winner's name is always
// kept current. `Panel` holds the panel's named references; `item` is the
// table's progressive item (Prize, LastWinName), null while there is none.

template <class Panel, class Item>
void ShowWinner(Panel& panel, const Item* item) {
    auto* text = panel.TxtLastWinners.get();
    if (text == nullptr || item == nullptr) {
        return;
    }
    const std::string name = item->LastWinName.value_or("");
    text->setText(text->richText() ? ui::escapeRichText(name) : name);
}

template <class Panel, class Item>
void Init(Panel& panel, const Item* item) {
    for (auto* object : {panel.SkelThunder.get(), panel.PanelProgressive.get()}) {
        if (object != nullptr) {
            object->setActive(false);
        }
    }
    ShowWinner(panel, item);
    for (auto* button : {panel.BtnOpen.get(), panel.BtnBG.get(), panel.BtnBlock_1.get()}) {
        if (button != nullptr) {
            button->onClick.replace([&panel] { panel.OpenClick(); });
        }
    }
    if (auto* backdrop = panel.BtnBG.get()) {
        backdrop->gameObject().setActive(false);
    }
    if (auto* open = panel.BtnOpen.get()) {
        open->setNavigation(ui::NavigationMode::None);
    }
}

template <class Panel, class Item>
void Toggle(Panel& panel, const Item* item, ISoundModel* sound, std::string_view who) {
    if (sound != nullptr) {
        sound->Play("click", false, 0);
    }
    if (auto* body = panel.PanelProgressive.get()) {
        body->setActive(!body->activeSelf());
        log::info(std::string(who) + ":: panel " + (body->activeSelf() ? "open" : "closed"));
    }
    if (auto* prize = panel.PrizeText.get(); prize != nullptr && item != nullptr) {
        prize->RunCountTo(item->Prize, "");
    }
    if (auto* backdrop = panel.BtnBG.get()) {
        const bool shown = backdrop->gameObject().activeSelf() && backdrop->enabled();
        backdrop->gameObject().setActive(!shown);
    }
}

template <class Panel, class Item>
void Update(Panel& panel, const Item* item, std::string_view who) {
    if (item != nullptr) {
        log::info(std::string(who) + ":: prize " + std::to_string(item->Prize));
    }
    auto* prize = panel.PrizeText.get();
    if (prize != nullptr && prize->gameObject().activeInHierarchy() && item != nullptr) {
        prize->RunCountTo(item->Prize, "");
    }
    ShowWinner(panel, item);
}

}  // namespace quorva::common::jackpot_panel
