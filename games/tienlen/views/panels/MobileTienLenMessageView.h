#pragma once

#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "games/tienlen/models/ITienLenMessageModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"

namespace quorva::games::tienlen {

// The table's message log: a recycling list of the model's lines with a
// clear button. New lines scroll into view only while the reader is within a
// tenth of a viewport of the end; a reader who scrolled back stays put.
class MobileTienLenMessageView : public common::CloneableView<MobileTienLenMessageView> {
  public:
    static constexpr std::string_view kCellTemplate = "TextMsg";

    void Init();
    ui::ListItem* OnGetItemByIndex(ui::ListView& listView, int index);
    void OnClickClear();
    void UpdateView();

    // Whether the reader is within a tenth of a viewport of the end.
    static bool NearEnd(double contentHeight, double offset, double viewportHeight);

    engine::Ref<ui::ListView> mLoopListView;
    engine::Ref<ui::Button> BtnClear;

    engine::NotCopied<std::shared_ptr<ITienLenMessageModel>> messageModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
};

}  // namespace quorva::games::tienlen
