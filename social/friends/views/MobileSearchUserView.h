#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/context/MediatedView.h"
#include "common/crosscontext/IFriendListModel.h"
#include "common/models/SoundModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "protocol/shared/AccountItems.h"
#include "social/friends/models/ISearchUserModel.h"

namespace quorva::social {

// The friends window's search box: the normal and online modes, the field
// and its clear button, and the cover while a search runs. A search leaves
// only with a cleaned text of at least 3 characters that differs from the
// last one; the online mode searches "...".
class MobileSearchUserView : public common::CloneableView<MobileSearchUserView> {
  public:
    static constexpr ioc::Key<protocol::SearchItem> CLICK_SEARCH_EVENT{"CLICK_SEARCH_EVENT"};
    static constexpr ioc::Key<> EXIT_SEARCH_EVENT{"EXIT_SEARCH_EVENT"};
    static constexpr ioc::Key<std::string> SHOW_MESSAGE_EVENT{"SHOW_MESSAGE_EVENT"};
    static constexpr std::string_view kOnline = "...";
    static constexpr std::string_view kTooShort = "At least 3 Character.";
    static constexpr std::int32_t kMinLength = 3;
    static constexpr std::int32_t kLimit = 50;

    // Blanks trimmed at both ends, control characters removed, cut at the
    // longest user name the server accepts (whole characters).
    static std::string CleanSearchText(std::string_view typed);

    void Init();
    void OnSearchClick();
    void OnSearchNormal();
    void OnSearchOnline();
    void ExitSearchMode();
    void HideCover();
    void onUpdate() override;

    engine::Ref<ui::Button> BtnSearchNormal;
    engine::Ref<ui::Button> BtnSearchOnline;
    engine::Ref<ui::Button> SearchButton;
    engine::Ref<ui::Button> ClearButton;
    engine::Ref<ui::InputField> SearchField;
    engine::Ref<engine::GameObject> Cover;
    engine::NotCopied<std::shared_ptr<ISearchUserModel>> SearchUserModel;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<common::IFriendListModel>> friendListModel;

  private:
    void playClick();
    void showModes(bool on);
};

}  // namespace quorva::social
