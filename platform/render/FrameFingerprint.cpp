/*
 * Walks a scene's active objects and folds what they show into one 64-bit hash, so two frames can
 * be compared without drawing them. addCanvases goes down from each root to the first enabled
 * canvas on a branch, addTree feeds the active objects from there on, and addComponent chooses the
 * values by component type. One Digest and one `alive` flag are passed by reference through the
 * whole walk, and the order of feeding is part of the result. A visible property that is not fed
 * here changes nothing, so new ones must be added to addComponent.
 */
#include "platform/render/FrameFingerprint.h"

#include <cstring>
#include <string_view>
#include <type_traits>

#include "platform/anim/ParticleEffect.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace quorva::render {
namespace {

using engine::GameObject;

// FNV-1a over the bytes of what is fed.
class Digest {
  public:
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            h_ = (h_ ^ p[i]) * 1099511628211ULL;
        }
    }
    template <class T>
    void add(const T& v) {
        // Values are hashed by their raw bytes, so a type passed here should have no padding. A
        // pointer counts by its address, not by what it points to.
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char raw[sizeof(T)];
        std::memcpy(raw, &v, sizeof(T));
        bytes(raw, sizeof(T));
    }
    void add(std::string_view s) {
        // The length goes first so that neighbouring strings cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        add(s.size());
        bytes(s.data(), s.size());
    }
    void add(const ui::Color& c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
    std::uint64_t value() const { return h_; }

  private:
    std::uint64_t h_ = 14695981039346656037ULL;
};

void addGraphic(Digest& d, const ui::Graphic& g) {
    d.add(g.color());
}

void addComponent(Digest& d, const engine::Component& c, bool& alive) {
    // Addresses stand for identity, so digests can be compared only within one run of the program.
    d.add(&c);
    if (const auto* image = dynamic_cast<const ui::Image*>(&c)) {
        addGraphic(d, *image);
        d.add(image->sprite().get());
        d.add(image->type());
        d.add(image->fillMethod());
        d.add(image->fillOrigin());
        d.add(image->fillClockwise());
        d.add(image->fillAmount());
        d.add(image->preserveAspect());
    } else if (const auto* raw = dynamic_cast<const ui::RawImage*>(&c)) {
        addGraphic(d, *raw);
        // New pixels in the same texture object leave the digest alone; for a FrameTexture,
        // latestRevision tells of those.
        d.add(raw->texture().get());
    } else if (const auto* text = dynamic_cast<const ui::Text*>(&c)) {
        addGraphic(d, *text);
        d.add(std::string_view(text->text()));
        d.add(std::string_view(text->style().font));
        d.add(text->style().size);
        d.add(text->style().style);
        d.add(text->style().lineSpacing);
        d.add(text->richText());
        d.add(text->alignment());
        d.add(text->wrap());
        d.add(text->overflow());
    } else if (const auto* field = dynamic_cast<const ui::InputField*>(&c)) {
        d.add(field->caretVisible());
    } else if (const auto* group = dynamic_cast<const ui::CanvasGroup*>(&c)) {
        d.add(group->alpha());
    } else if (const auto* skeleton = dynamic_cast<const anim::SkeletonGraphic*>(&c)) {
        if (const anim::Skeleton* s = skeleton->skeleton()) {
            // The pose is taken from the bones' resulting transforms, whichever animation led to
            // them.
            for (const auto& bone : s->bones()) {
                d.add(bone.world);
            }
            for (const auto& slot : s->slots()) {
                d.add(std::string_view(slot.attachment));
                d.add(slot.color);
            }
        }
    } else if (const auto* particles = dynamic_cast<const anim::ParticleEffect*>(&c)) {
        // Particles are not hashed. Once one emitter is alive the flag stays set for the rest of
        // the walk.
        alive = alive || particles->emitter().isAlive();
    }
}

void addTree(Digest& d, const GameObject& object, bool& alive) {
    if (!object.activeInHierarchy()) {
        return;
    }
    d.add(&object);
    d.add(object.position());
    d.add(object.rotation());
    d.add(object.lossyScale());
    if (const auto* rt = object.getComponent<ui::RectTransform>()) {
        d.add(rt->rect());
    }
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const engine::Component& c = object.component(i);
        // The flag is fed for disabled components too, so switching one on or off changes the
        // bytes fed.
        d.add(c.enabled());
        if (c.enabled()) {
            addComponent(d, c, alive);
        }
    }
    // The count marks where the list of children begins and how long it is. Inactive children are
    // included in it, though addTree feeds nothing for them.
    d.add(object.childCount());
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        addTree(d, *object.child(i), alive);
    }
}

void addCanvases(Digest& d, const GameObject& object, bool& alive) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const auto* canvas = object.getComponent<ui::Canvas>(); canvas && canvas->enabled()) {
        d.add(canvas->sortingOrder());
        addTree(d, object, alive);
        // Canvases further down were already walked by addTree as part of this one. Objects
        // outside an enabled canvas feed nothing.
        return;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        addCanvases(d, *object.child(i), alive);
    }
}

}  // namespace

std::uint64_t frameFingerprint(const engine::Scene& scene, bool* moving) {
    Digest d;
    bool alive = false;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        addCanvases(d, scene.root(i), alive);
    }
    if (moving != nullptr) {
        *moving = alive;
    }
    return d.value();
}

}  // namespace quorva::render
