#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::social {

// The friends confirm dialog ("FriendConfirmPrefab"): the kind as title and
// "Are you sure want to <kind> <name> ?" as question, the name shown
// literally. Close and Cancel raise CLOSE_CLICK, OK raises OK_CLICK_EVENT,
// each after the click sound.
class MobileFriendConfirmView : public common::CloneableView<MobileFriendConfirmView> {
  public:
    static constexpr ioc::Key<> CLOSE_CLICK_EVENT{"CLOSE_CLICK"};
    static constexpr ioc::Key<> OK_CLICK_EVENT{"OK_CLICK_EVENT"};
    static constexpr ioc::Key<> CANCEL_CLICK_EVENT{"CANCEL_CLICK_EVENT"};

    // The question, before escaping.
    static std::string Question(const std::string& kind,
                                const std::optional<protocol::UserItem>& user);

    void Init();

    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Button> BtnCancel;
    engine::Ref<ui::Button> BtnOk;
    engine::Ref<ui::Text> TxtTittle;
    engine::Ref<ui::Text> TxtInfo;
    std::string PopupType;
    std::optional<protocol::UserItem> OtherUserItem;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;

  private:
    void click(const ioc::Key<>& event);
};

}  // namespace quorva::social
