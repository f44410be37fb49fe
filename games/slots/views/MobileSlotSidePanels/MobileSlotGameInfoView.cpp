/*
 * Slides the panel in with its own tweener, which init creates and onUpdate drives with frame
 * time, and reports a press of either button as one and the same close event.
 */
#include "games/slots/views/MobileSlotSidePanels/MobileSlotGameInfoView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/Canvas.h"

namespace quorva::games::slots {

void MobileSlotGameInfoView::onUpdate() {
    if (tweener_.get() && scene() != nullptr) {
        tweener_.get()->update(scene()->clock().deltaTime());
    }
}

void MobileSlotGameInfoView::init() {
    tweener_ = std::make_shared<tween::Tweener>();
    if (Panel) {
        float height = 720.0f;
        // The walk starts at this object and stops at the nearest canvas, whose screen height
        // becomes the y the slide starts from; 720 serves when neither this object nor an ancestor
        // has one.
        for (auto* at = &gameObject(); at != nullptr; at = at->parent()) {
            if (const auto* canvas = at->getComponent<ui::Canvas>()) {
                height = canvas->screenSize().y;
                break;
            }
        }
        tween::moveLocalFrom(*tweener_.get(), *Panel, {0, height, 0}, kSlideSeconds);
    }
    for (auto* button : {&BtnClose, &BtnBG}) {
        if (*button) {
            (*button)->onClick.replace([this] { OnCloseClick(); });
        }
    }
}

void MobileSlotGameInfoView::OnCloseClick() {
    if (roomSoundModel) {
        roomSoundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
    viewDispatcher().dispatch(REMOVE_PREFAB_EVENT);
}

}  // namespace quorva::games::slots
