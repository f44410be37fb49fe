/*
 * Builds a VideoChatView in code, so a test needs no stored screen layout. Every part is a named
 * child of the given root, made by one helper that gives it a RectTransform before the caller adds
 * the button or text. The view is a component of root itself, so the returned reference is good
 * only while root lives.
 */
#pragma once

#include "common/behaviours/ScoreManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "videochat/views/room/VideoChatView.h"

namespace quorva::videochat::testing {

inline engine::GameObject& screenPart(engine::GameObject& root, const char* name) {
    auto& c = root.createChild(name);
    c.addComponent<ui::RectTransform>();
    return c;
}

// A room screen on `root` with every button, the credit text and the pot.
inline VideoChatView& buildRoomScreen(engine::GameObject& root) {
    auto& view = root.addComponent<VideoChatView>();
    view.RaisehandButton = &screenPart(root, "Hand").addComponent<ui::Button>();
    view.SettingButton = &screenPart(root, "Setting").addComponent<ui::Button>();
    view.BuyinButton = &screenPart(root, "BuyIn").addComponent<ui::Button>();
    view.GiftButton1 = &screenPart(root, "Gift1").addComponent<ui::Button>();
    view.GiftButton2 = &screenPart(root, "Gift2").addComponent<ui::Button>();
    view.GiftButton3 = &screenPart(root, "Gift3").addComponent<ui::Button>();
    view.GiftButton4 = &screenPart(root, "Gift4").addComponent<ui::Button>();
    view.CloseButton = &screenPart(root, "Close").addComponent<ui::Button>();
    view.UserCreditText = &screenPart(root, "Credit").addComponent<ui::Text>();
    auto& pot = screenPart(root, "Pot");
    // The pot object carries two components, a text and the ScoreManager, and the view is handed
    // only the latter.
    pot.addComponent<ui::Text>();
    view.GoldPotText = &pot.addComponent<common::ScoreManager>();
    return view;
}

}  // namespace quorva::videochat::testing
