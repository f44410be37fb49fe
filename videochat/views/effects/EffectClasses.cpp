/*
 * Registers the room's effect classes with the UI registry, so that JSON data can name them and
 * fill their fields. Plain values and references are bound by member pointer; particle settings
 * and sprite lists go through reader functions. A reader returns an empty string on success or a
 * message at the first error, and its callers pass that message on unchanged.
 */
#include "videochat/views/effects/EffectClasses.h"

#include <nlohmann/json.hpp>

#include "platform/anim/ParticleEffect.h"
#include "videochat/views/effects/LikeAndGiftPool.h"
#include "videochat/views/effects/LikeAndGiftScript.h"
#include "videochat/views/effects/LikeEffectView.h"
#include "videochat/views/effects/VideoChatEffectView.h"
#include "videochat/views/gifts/VideoChatGiftView.h"

namespace quorva::videochat {
namespace {

// A missing colour counts as success and leaves out as it was, which is how the default survives.
std::string readColour(const nlohmann::json& j, const char* name, anim::Rgba& out,
                       ui::BindContext& ctx) {
    if (!j.contains(name)) {
        return {};
    }
    ui::Color c;
    if (std::string e = ui::detail::bindColor(c, j[name], ctx.theme); !e.empty()) {
        return e;
    }
    out = {c.r, c.g, c.b, c.a};
    return {};
}

// A particle system's settings by name; the ones left out keep their defaults.
std::string readParticles(anim::ParticleEffect& effect, const nlohmann::json& j,
                          ui::BindContext& ctx) {
    if (j.is_null()) {
        return {};
    }
    if (!j.is_object()) {
        return "particle settings are an object";
    }
    // Settings gather in this local copy and reach the effect only at the end, so an error on the
    // way leaves its emitter untouched.
    anim::ParticleConfig c;
    const std::pair<const char*, float*> numbers[] = {
        {"duration", &c.duration},
        {"rate", &c.rate},
        {"lifetimeMin", &c.lifetimeMin},
        {"lifetimeMax", &c.lifetimeMax},
        {"speedMin", &c.speedMin},
        {"speedMax", &c.speedMax},
        {"angle", &c.angle},
        {"spread", &c.spread},
        {"gravityX", &c.gravityX},
        {"gravityY", &c.gravityY},
        {"startSize", &c.startSize},
        {"endSize", &c.endSize},
    };
    // A present setting of the wrong type is an error here, unlike the settings further down,
    // which are then skipped: "rate": "fast" fails, but "maxParticles": 2.5 keeps the default.
    for (const auto& [name, field] : numbers) {
        if (j.contains(name)) {
            if (!j[name].is_number()) {
                return std::string(name) + " is a number";
            }
            *field = j[name].get<float>();
        }
    }
    if (j.contains("maxParticles") && j["maxParticles"].is_number_integer()) {
        c.maxParticles = j["maxParticles"].get<int>();
    }
    if (j.contains("looping") && j["looping"].is_boolean()) {
        c.looping = j["looping"].get<bool>();
    }
    if (j.contains("bursts") && j["bursts"].is_array()) {
        for (const auto& b : j["bursts"]) {
            // Takes pairs of a number and a whole number: [0.5, 20] is added, while [0.5] or [0.5,
            // 2.5] is passed over without an error.
            if (b.is_array() && b.size() == 2 && b[0].is_number() && b[1].is_number_integer()) {
                c.bursts.push_back({b[0].get<float>(), b[1].get<int>()});
            }
        }
    }
    for (const auto& [name, field] :
         {std::pair{"startColor", &c.startColor}, std::pair{"endColor", &c.endColor}}) {
        if (std::string e = readColour(j, name, *field, ctx); !e.empty()) {
            return e;
        }
    }
    // Replaces the whole emitter, so settings from an earlier read do not carry over.
    effect.emitter() = anim::ParticleEmitter(c);
    return {};
}

std::string readSprites(LikeAndGiftScript& script, const nlohmann::json& j, ui::BindContext& ctx) {
    if (j.is_null()) {
        return {};
    }
    if (!j.is_array()) {
        return "a list of sprites is expected";
    }
    // Cleared first so that a second read replaces the list instead of adding to it. If a sprite
    // fails to bind, the ones before it stay in the list.
    script.giftImages.clear();
    for (const auto& name : j) {
        ui::SpritePtr sprite;
        if (std::string e = ui::detail::bindSprite(sprite, name, ctx); !e.empty()) {
            return e;
        }
        script.giftImages.push_back(sprite);
    }
    return {};
}

}  // namespace

// A repeated call returns at once. VideoChatEffectView stands for the whole set in that test, so
// the classes below must be registered together with it.
void RegisterEffectClasses(ui::ClassRegistry& registry) {
    if (registry.find("VideoChatEffectView") != nullptr) {
        return;
    }
    using ui::Need;
    // Tested on its own because this general class may already be registered from elsewhere, even
    // when the room's classes are not.
    if (registry.find("ParticleEffect") == nullptr) {
        registry.add<anim::ParticleEffect>("ParticleEffect")
            .custom("particles", true, Need::Optional, &readParticles);
    }
    using E = VideoChatEffectView;
    registry.add<E>("VideoChatEffectView").refs("ObjectsToPool", &E::ObjectsToPool, Need::Required);
    registry.add<LikeAndGiftPool>("LikeAndGiftPool")
        .refs("ObjectsToPool", &LikeAndGiftPool::ObjectsToPool, Need::Required);
    registry.add<LikeEffectView>("LikeEffectView")
        .ref("Pool", &LikeEffectView::Pool, Need::Optional);
    using S = LikeAndGiftScript;
    registry.add<S>("LikeAndGiftScript")
        .custom("giftImages", true, Need::Required, &readSprites)
        .value("giftSize", &S::giftSize)
        .value("giftMoveUpSpeed", &S::giftMoveUpSpeed)
        .value("giftFadeSpeed", &S::giftFadeSpeed)
        .value("giftAmplitude", &S::giftAmplitude)
        .value("giftSnakeScale", &S::giftSnakeScale)
        .method("Play", &S::Play);
    auto gifts = registry.add<VideoChatGiftView>("VideoChatGiftView");
    VideoChatGiftView::declare(gifts);
}

}  // namespace quorva::videochat
