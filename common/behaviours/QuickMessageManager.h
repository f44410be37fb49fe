#pragma once

#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tweener.h"

namespace quorva::common {

// A small pool of toast rows that rise and fade. Rows are never destroyed,
// only moved between Pool (hidden) and Used (on show).
class QuickMessageManager final : public engine::Component {
  public:
    explicit QuickMessageManager(tween::Tweener& tweener) : tweener_(tweener) {}
    ~QuickMessageManager() override;

    // The live manager created last; none when there is none.
    static QuickMessageManager* Instance();

    void SpawnError(const std::string& msg) { spawn(msg); }
    void SpawnNoti(const std::string& msg) { spawn(msg); }
    // A free row (or a new copy of Prefab), moved under Used.
    engine::GameObject* GetObject();
    void PoolObject(engine::GameObject& row);

    void onCreate() override;
    void onDestroy() override;
    std::unique_ptr<engine::Component> clone() const override;
    void remapReferences(const engine::CloneMap& map) override;

    // A row carrying an IErrorMessageItem.
    engine::Ref<engine::GameObject> Prefab;
    engine::Ref<engine::GameObject> Pool;
    engine::Ref<engine::GameObject> Used;

  private:
    void spawn(const std::string& msg);
    engine::Routine PoolObjectThread(engine::Ref<engine::GameObject> row);

    tween::Tweener& tweener_;
};

}  // namespace quorva::common
