#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/IRandom.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace quorva::common {

// A pool of effect objects made from named templates: each Fire shows a hidden
// copy (made when none is free) for its particle effect's duration plus 1 s.
class MObjectPool final : public engine::Component {
  public:
    using Copies = std::vector<engine::Ref<engine::GameObject>>;

    MObjectPool(engine::IRandom& random, std::vector<const engine::GameObject*> templates)
        : ObjectsToPool(std::move(templates)), random_(random) {}

    void onStart() override { Initialization(); }

    // An empty list under every template's name.
    void Initialization();
    // Shows one effect of template `key` with `username` in its text; nothing
    // when the key has no list or no template.
    void Fire(std::string_view key, std::string_view username);
    // The first hidden copy of the key, in the order made; none when all show.
    engine::GameObject* FindAvailableObjectInPool(std::string_view key);
    // A new hidden copy under the pool at a random place; none when the key
    // has no list or no template.
    engine::GameObject* Spawn(std::string_view key);
    const engine::GameObject* GetPrefab(std::string_view name) const;
    // Forgets every copy: they stay where they are and are never used again.
    void RemoveAll() { PoolingData.clear(); }

    std::vector<const engine::GameObject*> ObjectsToPool;
    std::map<std::string, Copies, std::less<>> PoolingData;

  private:
    engine::Routine FireThenDisable(engine::Ref<engine::GameObject> copy);

    engine::IRandom& random_;
};

}  // namespace quorva::common
