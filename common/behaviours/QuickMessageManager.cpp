/*
 * Shows toast messages on recycled rows. Spawning takes a row from Pool, or copies Prefab when
 * Pool is empty, resets it, fills it and starts a routine. The routine waits, then fades and lifts
 * the row, and the end of the lift hands it back to Pool. A row is therefore away for about 1 + 2
 * = 3 seconds, and messages arriving meanwhile use other rows.
 */
#include "common/behaviours/QuickMessageManager.h"

#include "common/behaviours/IErrorMessageItem.h"
#include "common/scene/FirstInstance.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/tween/NodeTweens.h"

namespace quorva::common {
namespace {

constexpr float kRestSeconds = 1.0f;
constexpr float kFadeSeconds = 2.0f;
constexpr float kRise = 250.0f;

}  // namespace

QuickMessageManager::~QuickMessageManager() {
    FirstInstance<QuickMessageManager>::leave(this);
}

QuickMessageManager* QuickMessageManager::Instance() {
    return FirstInstance<QuickMessageManager>::last();
}

void QuickMessageManager::onCreate() {
    FirstInstance<QuickMessageManager>::enter(this);
    if (Prefab) {
        // The prefab is only a template for copies, so it is kept hidden itself.
        Prefab->setActive(false);
    }
}

void QuickMessageManager::onDestroy() {
    FirstInstance<QuickMessageManager>::leave(this);
}

std::unique_ptr<engine::Component> QuickMessageManager::clone() const {
    auto copy = std::make_unique<QuickMessageManager>(tweener_);
    copy->setEnabled(enabled());
    // These still point at the original's objects until remapReferences exchanges them for their
    // copies.
    copy->Prefab = Prefab;
    copy->Pool = Pool;
    copy->Used = Used;
    return copy;
}

void QuickMessageManager::remapReferences(const engine::CloneMap& map) {
    Prefab = map.map(Prefab);
    Pool = map.map(Pool);
    Used = map.map(Used);
}

engine::GameObject* QuickMessageManager::GetObject() {
    engine::Scene* owner = scene();
    if (!Pool || !Used || owner == nullptr) {
        return nullptr;
    }
    engine::GameObject* row = Pool->child(0);
    if (row == nullptr) {
        if (!Prefab) {
            return nullptr;
        }
        row = &owner->instantiate(*Prefab, Pool.get());
    }
    // Leaving Pool marks the row as taken; otherwise the next call would find it as child 0 again.
    row->setParent(Used.get(), true);
    return row;
}

void QuickMessageManager::PoolObject(engine::GameObject& row) {
    row.setActive(false);
    if (Pool) {
        row.setParent(Pool.get(), true);
    }
}

void QuickMessageManager::spawn(const std::string& msg) {
    engine::GameObject* row = GetObject();
    // Without Pool, Used or a scene, or with Pool empty and no Prefab, the message is dropped.
    if (row == nullptr) {
        return;
    }
    // A recycled row comes back 250 units above where it started, so its place is reset before it
    // is shown.
    row->setLocalScale(engine::Vector3::one());
    row->setPosition(engine::Vector3::zero());
    if (auto* item = row->getComponent<IErrorMessageItem>()) {
        item->SetData(msg);
    }
    row->setActive(true);
    startRoutine(PoolObjectThread(row));
}

engine::Routine QuickMessageManager::PoolObjectThread(engine::Ref<engine::GameObject> row) {
    co_await engine::waitSeconds(kRestSeconds);
    // The row may have been destroyed during the wait.
    if (!row) {
        co_return;
    }
    if (auto* item = row->getComponent<IErrorMessageItem>()) {
        item->FadeOut(kFadeSeconds);
    }
    engine::Ref<QuickMessageManager> self = this;
    // The rise takes as long as the fade, so the row goes back to Pool when both are over. The
    // callback checks both references because either object may be gone by then.
    tween::moveWorldY(tweener_, *row, row->position().y + kRise, kFadeSeconds,
                      tween::Options{}.withCompletion([self, row] {
                          if (self && row) {
                              self->PoolObject(*row);
                          }
                      }));
}

}  // namespace quorva::common
