#pragma once

#include <cstdint>
#include <string>

#include "common/behaviours/ScoreManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::slots {

// The jackpot win banner: the winner's name (escaped), the pool and the
// counted amount, shown and hidden through its group's transparency.
class SpineWinThunderVO final : public engine::Cloneable<SpineWinThunderVO> {
  public:
    void SetData(const std::string& name, int index, std::int64_t value);

    void remapReferences(const engine::CloneMap& map) override {
        CGroup = map.map(CGroup);
        WinValue = map.map(WinValue);
        TxtName = map.map(TxtName);
        TxtIndex = map.map(TxtIndex);
    }

    engine::Ref<ui::CanvasGroup> CGroup;
    engine::Ref<common::ScoreManager> WinValue;
    engine::Ref<ui::Text> TxtName;
    engine::Ref<ui::Text> TxtIndex;
};

}  // namespace quorva::games::slots
