#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

// An amount text that counts from the shown amount to a new one over
// `duration` seconds instead of jumping. An amount whose digits do not fit
// the text's box is written in the short money form (1.23B), shrunk when even
// that is too wide.
class ScoreManager final : public engine::Component {
  public:
    // Sets the amount at once; -1 stops any count, shows "BALANCE" and makes
    // the amount 0. Any other amount leaves a running count going.
    void SetData(std::int64_t money);
    // Counts from the shown amount to `target`, writing `startTxt` before every
    // number; nothing when `target` is the shown amount.
    void RunCountTo(std::int64_t target, std::string startTxt);

    void onStart() override { findText(); }
    // A copy takes the settings, not the running count.
    std::unique_ptr<engine::Component> clone() const override;
    void remapReferences(const engine::CloneMap& map) override { txt = map.map(txt); }

    float duration = 0.5f;
    std::int64_t score = 0;
    // The text written; when not set, the text on the same object.
    engine::Ref<ui::Text> txt;
    engine::RoutineHandle cor;

  private:
    void findText();
    void show(const std::string& text);
    void showAmount(const std::string& startTxt, std::int64_t amount);
    engine::Routine CountTo(std::int64_t target, std::string startTxt);
};

}  // namespace quorva::common
