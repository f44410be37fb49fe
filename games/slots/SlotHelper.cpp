/*
 * Keeps the symbol sprites of a slot screen findable by name. onCreate enters the object as an
 * instance that Api() can return and fills IconDict from IconList, so lookups need onCreate to
 * have run.
 */
#include "games/slots/SlotHelper.h"

#include "common/scene/FirstInstance.h"
#include "platform/log/Log.h"

namespace quorva::games::slots {

SlotHelper::~SlotHelper() {
    common::FirstInstance<SlotHelper>::leave(this);
}

SlotHelper* SlotHelper::Api() {
    return common::FirstInstance<SlotHelper>::first();
}

void SlotHelper::onCreate() {
    common::FirstInstance<SlotHelper>::enter(this);
    // Starting empty keeps a second onCreate from reporting its own earlier icons as duplicates.
    IconDict.clear();
    for (const ui::SpritePtr& sprite : IconList) {
        if (!sprite) {
            continue;
        }
        // Two sprites of one name are a content fault; the first stays.
        if (!IconDict.emplace(sprite->name, sprite).second) {
            log::error("SlotHelper:: icon named twice: " + sprite->name);
        }
    }
}

void SlotHelper::onDestroy() {
    common::FirstInstance<SlotHelper>::leave(this);
}

ui::SpritePtr SlotHelper::GetSpriteByName(std::string_view url) const {
    // The map's std::less<> lets find take the string_view without building a string.
    const auto it = IconDict.find(url);
    if (it == IconDict.end()) {
        log::error("IconHelper:: not contains icon: " + std::string(url));
        return nullptr;
    }
    return it->second;
}

}  // namespace quorva::games::slots
