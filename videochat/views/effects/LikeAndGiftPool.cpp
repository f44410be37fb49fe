/*
 * Shows named effects from reusable copies and hides each one after its time. Initialization has
 * to give a name its list before Fire can show it. Fire then picks an idle copy, a new one or the
 * longest-running one, places and labels it, and starts a routine that shows and later hides it.
 * The list entry keeps that routine's handle, so a later Fire can stop it. After RemoveAll, Fire
 * shows nothing until Initialization has run again.
 */
#include "videochat/views/effects/LikeAndGiftPool.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "videochat/views/effects/LikeAndGiftScript.h"

namespace quorva::videochat {

// Without a source handed in, the first draw makes one with seed 1 and keeps it, so the places
// come in the same order on each run.
engine::IRandom& LikeAndGiftPool::dice() {
    if (!random.get()) {
        random = std::make_shared<engine::Random>(1);
    }
    return *random.get();
}

void LikeAndGiftPool::Initialization() {
    for (const auto& prefab : ObjectsToPool) {
        if (prefab) {
            // try_emplace leaves an existing list alone, so a second run or two templates of one
            // name lose no copies.
            PoolingData.try_emplace(prefab->name());
        }
    }
}

const engine::GameObject* LikeAndGiftPool::GetPrefab(std::string_view name) const {
    for (const auto& prefab : ObjectsToPool) {
        if (prefab && prefab->name() == name) {
            return prefab.get();
        }
    }
    return nullptr;
}

engine::GameObject* LikeAndGiftPool::FindAvailableObjectInPool(std::string_view key) {
    auto& data = PoolingData;
    auto it = data.find(key);
    if (it == data.end()) {
        return nullptr;
    }
    for (const Copy& copy : it->second) {
        // Idle means inactive: FireThenDisable switches a copy off when its time is up, and that
        // alone frees it.
        if (copy.object && !copy.object->activeSelf()) {
            return copy.object.get();
        }
    }
    return nullptr;
}

engine::GameObject* LikeAndGiftPool::Spawn(std::string_view key) {
    auto& data = PoolingData;
    auto it = data.find(key);
    const engine::GameObject* prefab = GetPrefab(key);
    engine::Scene* owner = scene();
    if (it == data.end() || prefab == nullptr || owner == nullptr) {
        return nullptr;
    }
    engine::GameObject& copy = owner->instantiate(*prefab);
    // Stays hidden until FireThenDisable activates it, after Fire has set its place and name.
    copy.setActive(false);
    copy.setLocalScale(engine::Vector3::one());
    if (auto* canvas = copy.getComponentInChildren<ui::Canvas>(true)) {
        canvas->gameObject().setLocalScale(engine::Vector3::one());
        canvas->gameObject().setPosition({2, 2, 2});
    }
    copy.setLocalPosition(
        {static_cast<float>(dice().range(-300, 0)), static_cast<float>(dice().range(0, -400)), 0});
    copy.setParent(&gameObject(), false);
    // Growing the list can move its entries, so a Copy pointer taken before this call is no longer
    // valid; Fire looks its entry up afterwards.
    it->second.push_back(Copy{engine::Ref<engine::GameObject>(copy), 0, {}});
    return &copy;
}

LikeAndGiftPool::Copy* LikeAndGiftPool::copyOf(std::string_view key,
                                               const engine::GameObject* object) {
    auto& data = PoolingData;
    auto it = data.find(key);
    if (it == data.end()) {
        return nullptr;
    }
    for (Copy& copy : it->second) {
        if (copy.object.get() == object) {
            return &copy;
        }
    }
    return nullptr;
}

// Doesn't check for activity itself: Fire calls it only once no idle copy was found. The lowest
// stamp wins, so of 7, 3 and 9 it picks 3.
LikeAndGiftPool::Copy* LikeAndGiftPool::oldestRunning(std::string_view key) {
    auto& data = PoolingData;
    auto it = data.find(key);
    Copy* oldest = nullptr;
    if (it == data.end()) {
        return nullptr;
    }
    for (Copy& copy : it->second) {
        if (copy.object && (oldest == nullptr || copy.firedAt < oldest->firedAt)) {
            oldest = &copy;
        }
    }
    return oldest;
}

void LikeAndGiftPool::Fire(std::string_view key, std::string_view username) {
    log::info("LikeAndGiftPool:: fire " + std::string(key));
    engine::GameObject* go = FindAvailableObjectInPool(key);
    if (go == nullptr) {
        const auto& data = PoolingData;
        auto it = data.find(key);
        const bool full = it != data.end() && it->second.size() >= kMostCopies;
        if (full) {
            if (Copy* oldest = oldestRunning(key)) {
                // The old routine would still hide the copy at its own time: fired at 0 s and
                // reused at 1 s, it would vanish at 4 s, after only 3 s of the new showing.
                oldest->showing.stop();
                go = oldest->object.get();
            }
        } else {
            go = Spawn(key);
        }
    }
    if (go == nullptr) {
        return;
    }
    const float x = static_cast<float>(dice().range(-600, 0));
    const float y = static_cast<float>(dice().range(0, -400));
    go->setLocalPosition({x, y, 0});
    if (auto* text = go->getComponentInChildren<ui::Text>(true)) {
        text->setText(std::string(username));
    }
    if (auto* script = go->getComponentInChildren<LikeAndGiftScript>(true)) {
        // The draws above have made sure that random is set, so the burst shares the pool's
        // source.
        script->random = random;
    }
    Copy* copy = copyOf(key, go);
    std::uint64_t& fires = fires_;
    const std::uint64_t stamp = ++fires;
    engine::RoutineHandle showing =
        startRoutine(FireThenDisable(engine::Ref<engine::GameObject>(*go)));
    if (copy != nullptr) {
        copy->firedAt = stamp;
        copy->showing = std::move(showing);
    }
}

void LikeAndGiftPool::RemoveAll() {
    PoolingData.clear();
}

engine::Routine LikeAndGiftPool::FireThenDisable(engine::Ref<engine::GameObject> go) {
    go->setActive(true);
    if (auto* script = go->getComponentInChildren<LikeAndGiftScript>(true)) {
        script->Play();
    }
    co_await engine::waitSeconds(kShownSeconds);
    // Checked again, as the object may have gone during the wait.
    if (go) {
        go->setActive(false);
    }
}

}  // namespace quorva::videochat
