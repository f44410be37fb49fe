#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/EventSystem.h"

namespace quorva::common {

// Moves the keyboard focus from its own field to PrefabNext on Tab (not
// with Left Shift). One moment is shared by every SelectTab: within 100 ms
// of a move no other moves, so one press moves the focus one field.
class SelectTab final : public ui::View<SelectTab> {
  public:
    static constexpr double kGuardSeconds = 0.1;

    void onCreate() override;
    void onUpdate() override;
    // Forgets the shared moment (a fresh run).
    static void ResetGuard() { timeStatic = -1.0; }

    engine::Ref<engine::GameObject> PrefabNext;
    engine::Ref<engine::GameObject> PrefabBack;
    ui::EventSystem* system = nullptr;
    static double timeStatic;
};

}  // namespace quorva::common
