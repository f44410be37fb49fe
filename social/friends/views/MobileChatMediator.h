#pragma once

#include <memory>

#include "common/config/IConfigModel.h"
#include "common/crosscontext/IBankModel.h"
#include "common/crosscontext/IFriendListModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "platform/ui/Sprite.h"
#include "social/friends/chat/IChatModel.h"
#include "social/friends/models/ICurrentFriendModel.h"
#include "social/friends/statemachine/IFriendStateMachine.h"
#include "social/friends/views/MobileChatView.h"

namespace quorva::social {

// The private chat window's mediator: the first opening of an entry asks for
// page 1 (the cache emptied first), later ones show the cache; sends go to 54,
// or a public line to 38 for players with gems; the cache's events of the
// current friend reach the view. A page that will not come frees the
// load-more row.
class MobileChatMediator : public ioc::MediatorFor<MobileChatView> {
  public:
    static constexpr std::string_view GEM_REFUSED = "Gem Players Only.";

    void inject(ioc::Injector& injector) {
        MainUserModel = injector.get<common::IMainUserModel>();
        FSM = injector.get<IFriendStateMachine>();
        chatModel = injector.get<IChatModel>();
        CurrentFriendModel = injector.get<ICurrentFriendModel>();
        ConfigModel = injector.tryGet<common::IConfigModel>();
        FriendListModel = injector.get<common::IFriendListModel>();
        soundModel = injector.tryGet<common::ISoundModel>();
        bankModel = injector.tryGet<common::IBankModel>();
        AssetBundleModel = injector.tryGet<ui::SpriteSource>();
    }
    void onRegister() override;

    std::shared_ptr<common::IMainUserModel> MainUserModel;
    std::shared_ptr<IFriendStateMachine> FSM;
    std::shared_ptr<IChatModel> chatModel;
    std::shared_ptr<ICurrentFriendModel> CurrentFriendModel;
    std::shared_ptr<common::IConfigModel> ConfigModel;
    std::shared_ptr<common::IFriendListModel> FriendListModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<ui::SpriteSource> AssetBundleModel;

  private:
    std::string friendKey() const;
    void OnSend(const protocol::ChatItem& item);
    void OnLoadMore(std::int32_t page);
    void OnNewMessage(const protocol::ChatItem& item);
    void OnStateChange();
};

}  // namespace quorva::social
