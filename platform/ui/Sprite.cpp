/*
 * Wraps a whole texture as one sprite; a null texture gives null.
 */
#include "platform/ui/Sprite.h"

namespace quorva::ui {

std::shared_ptr<const Sprite> Sprite::wholeTexture(std::shared_ptr<const Texture> texture) {
    if (!texture) {
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->name = texture->name();
    s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->pivot = {0, 0};
    // Moved last: the lines above still read through the pointer.
    s->texture = std::move(texture);
    return s;
}

}  // namespace quorva::ui
