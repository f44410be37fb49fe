/*
 * Shows short effects by reusing hidden copies of templates. Fire takes a hidden copy or has Spawn
 * make one, writes the user name into it and starts a routine that shows it and later hides it.
 * The active flag is the only sign that a copy is free, so hiding one elsewhere makes it available
 * again. Initialization has to run before Fire can show anything, because Spawn refuses a key
 * without a list.
 */
#include "common/pool/MObjectPool.h"

#include "platform/anim/ParticleEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

void MObjectPool::Initialization() {
    for (const engine::GameObject* prefab : ObjectsToPool) {
        if (prefab != nullptr) {
            // An existing list is kept, so a second run loses no copies. Templates with the same
            // name share one list, and GetPrefab then picks the first.
            PoolingData.try_emplace(prefab->name());
        }
    }
}

const engine::GameObject* MObjectPool::GetPrefab(std::string_view name) const {
    for (const engine::GameObject* prefab : ObjectsToPool) {
        if (prefab != nullptr && prefab->name() == name) {
            return prefab;
        }
    }
    return nullptr;
}

engine::GameObject* MObjectPool::FindAvailableObjectInPool(std::string_view key) {
    auto it = PoolingData.find(key);
    if (it == PoolingData.end()) {
        return nullptr;
    }
    for (const auto& copy : it->second) {
        if (copy && !copy->activeSelf()) {
            return copy.get();
        }
    }
    return nullptr;
}

engine::GameObject* MObjectPool::Spawn(std::string_view key) {
    auto it = PoolingData.find(key);
    const engine::GameObject* prefab = GetPrefab(key);
    engine::Scene* owner = scene();
    // Checked before anything is instantiated, so a refused key leaves no stray object in the
    // scene.
    if (it == PoolingData.end() || prefab == nullptr || owner == nullptr) {
        return nullptr;
    }
    engine::GameObject& copy = owner->instantiate(*prefab);
    copy.setActive(false);
    copy.setLocalScale(engine::Vector3::one());
    if (auto* canvas = copy.getComponentInChildren<ui::Canvas>(true)) {
        canvas->gameObject().setLocalScale(engine::Vector3::one());
        canvas->gameObject().setPosition({2, 2, 2});
    }
    // The place is drawn once per copy; Fire does not move it, so a reused copy is not given a new
    // one.
    float x = static_cast<float>(random_.range(-600, 0));
    float y = static_cast<float>(random_.range(0, -400));
    copy.setPosition({x, y, 0});
    copy.setParent(&gameObject(), false);
    it->second.emplace_back(copy);
    return &copy;
}

void MObjectPool::Fire(std::string_view key, std::string_view username) {
    engine::GameObject* copy = FindAvailableObjectInPool(key);
    if (copy == nullptr) {
        copy = Spawn(key);
    }
    if (copy == nullptr) {
        return;
    }
    // Set on every firing, because a reused copy still carries the previous user's name.
    if (auto* text = copy->getComponentInChildren<ui::Text>(true)) {
        text->setText(std::string(username));
    }
    startRoutine(FireThenDisable(copy));
}

engine::Routine MObjectPool::FireThenDisable(engine::Ref<engine::GameObject> copy) {
    copy->setActive(true);
    // An effect of 2.5 s keeps the copy up for 3.5 s; a copy without an effect is shown for 1 s.
    float shown = 1.0f;
    if (auto* effect = copy->getComponentInChildren<anim::ParticleEffect>(true)) {
        shown += effect->duration();
    }
    co_await engine::waitSeconds(shown);
    // The copy may have gone during the wait, so the reference is tested again before use.
    if (copy) {
        copy->setActive(false);
    }
}

}  // namespace quorva::common
