#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/IRandom.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::videochat {

// The like effects of the room, copies of named templates at random places
// left of and below the pool's centre (its own coordinates):
// each Fire shows an idle copy (a new one while fewer than kMostCopies of
// that template exist, else the longest-running one again) with the sender's
// name for 4 s and plays its burst. RemoveAll forgets every copy. A copy's
// templates are the copied ones under it.
class LikeAndGiftPool final : public ui::View<LikeAndGiftPool> {
  public:
    static constexpr std::size_t kMostCopies = 10;
    static constexpr float kShownSeconds = 4;

    struct Copy {
        engine::Ref<engine::GameObject> object;
        std::uint64_t firedAt = 0;  // the Fire that showed it last
        engine::RoutineHandle showing;
    };

    void onStart() override { Initialization(); }

    // An empty list under every template's name.
    void Initialization();
    // Shows one effect of template `key` with `username` (shown as given)
    // in its first text; nothing when the key has no list or no template.
    void Fire(std::string_view key, std::string_view username);
    engine::GameObject* FindAvailableObjectInPool(std::string_view key);
    engine::GameObject* Spawn(std::string_view key);
    const engine::GameObject* GetPrefab(std::string_view name) const;
    void RemoveAll();

    std::vector<engine::Ref<engine::GameObject>> ObjectsToPool;
    engine::NotCopied<std::map<std::string, std::vector<Copy>, std::less<>>> PoolingData;
    engine::NotCopied<std::shared_ptr<engine::IRandom>> random;

  private:
    engine::Routine FireThenDisable(engine::Ref<engine::GameObject> go);
    Copy* copyOf(std::string_view key, const engine::GameObject* object);
    Copy* oldestRunning(std::string_view key);
    engine::IRandom& dice();

    engine::NotCopied<std::uint64_t> fires_{0};
};

}  // namespace quorva::videochat
