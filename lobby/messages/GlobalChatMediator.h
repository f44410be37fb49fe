#pragma once

#include <memory>
#include <string_view>

#include "common/config/IConfigModel.h"
#include "common/crosscontext/IBankModel.h"
#include "common/crosscontext/ISettingModel.h"
#include "lobby/messages/GlobalChatView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Sends the lines the global chat raises (gem holders only), opens a sender's
// profile with the chat left open, joins a line's room and closes, and sends
// the moderators' clear as the operator line every client honours.
class GlobalChatMediator : public ioc::MediatorFor<GlobalChatView> {
  public:
    static constexpr std::string_view GEM_REFUSED = "Gem Players Only.";
    // The line that empties every client's global chat when a moderator sends it.
    static constexpr std::string_view SERVER_CLEAR = "!clear";

    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<common::IGlobalChatModel> globalChatModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IConfigModel> configModel;
    std::shared_ptr<common::ISettingModel> settingModel;
    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<ui::SpriteSource> AssetBundle;

  private:
    void OnSend(const protocol::ChatItem& item);
    void OnAvatar(const protocol::UserItem& user);
    void OnJoin(const protocol::RoomItem& room);
    void OnServerClear();
};

}  // namespace quorva::lobby
