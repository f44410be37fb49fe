#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "lobby/shell/LogItemVO.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollArea.h"

namespace quorva::lobby {

// The coin and gem history: a cover until the history arrives, then one row
// per line, copied from the hidden row template (which lies outside the
// scroll content, since every update clears the content), blue and white
// by turns from the top.
class LogView : public common::CloneableView<LogView> {
  public:
    static constexpr std::string_view CLICK_CLOSE_EVENT = "CLICK_CLOSE_EVENT";

    void Init();
    void UpdateLogs(const std::vector<protocol::LogItem>& list);

    std::vector<protocol::LogItem> Logs;
    std::shared_ptr<common::ISoundModel> soundModel;
    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Button> BtnClose;
    engine::Ref<engine::GameObject> Cover;
    engine::Ref<ui::ScrollArea> Scroll;
    engine::Ref<LogItemVO> LogPrefab;
    ui::Color White;
    ui::Color Blue;
};

}  // namespace quorva::lobby
