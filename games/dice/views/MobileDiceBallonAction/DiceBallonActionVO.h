#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::dice {

class MobileDiceBallonActionView;

// A box's balloon source: its texts wait in a queue and show 0.5 s apart.
class DiceBallonActionVO final : public ui::View<DiceBallonActionVO> {
  public:
    static constexpr float kGapSeconds = 0.5f;

    void AddData(std::string msg);

    std::int32_t Code = 0;
    engine::Ref<MobileDiceBallonActionView> ParentView;
    engine::NotCopied<std::deque<std::string>> ListItemData;
    engine::NotCopied<bool> isRun{false};

  private:
    engine::Routine RunCoroutine();
};

}  // namespace quorva::games::dice
