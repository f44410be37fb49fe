/*
 * Carries out the upload module's events, from the start of the module to the result of an upload.
 * An ImageItem passes from UPLOAD_AVATAR to the service and returns with UPLOAD_AVATAR_SUCCESS,
 * where its file name goes into a profile update. A failure ends as a toast instead. Both result
 * commands dispatch the removal of the waiting screen before the event that follows from the
 * result.
 */
#include "account/uploader/UploaderCommands.h"

#include <string>

#include "account/uploader/UploaderEvent.h"
#include "account/uploader/UploaderViewModel.h"
#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/ui/RichText.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/ItemCodes.h"

namespace quorva::account {
namespace {

std::string lower(std::string text) {
    for (auto& c : text) {
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, which bytes from 0x80 up can be where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The code whose name is the slug, letter case aside; E{} when none is.
template <class E>
E codeOfSlug(const json::Text& slug) {
    if (slug) {
        for (const auto& m : protocol::CodeTable<E>::members) {
            if (lower(std::string(m.name)) == lower(*slug)) {
                return m.value;
            }
        }
    }
    return E{};
}

// At most limit bytes, cut before a UTF-8 continuation byte.
std::string capped(std::string text, std::size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    // text[cut] is the first byte to be dropped. With a limit of 200 and a three-byte character at
    // 199 to 201, text[200] is a continuation byte, so cut steps back to 199 and the character is
    // dropped whole.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    text.resize(cut);
    return text;
}

void removeWaiting(ioc::EventDispatcher& dispatcher) {
    dispatcher.dispatch(common::PrefabEvent::REMOVE, std::string(UploaderViewModel::WaitingPrefab));
}

}  // namespace

void UploadAvatarCommand::execute() {
    const auto* item = event().dataAs<DataItems::ImageItem>();
    if (item == nullptr) {
        log::error("UploadAvatarCommand:: needs an ImageItem; nothing sent");
        return;
    }
    log::info("UploadAvatarCommand " + item->Extension + " " + item->FileName + " " +
              item->MimeType);
    service->UploadAvatar(*item);
}

void UploadAvatarSuccessCommand::execute() {
    const auto* item = event().dataAs<DataItems::ImageItem>();
    if (item == nullptr) {
        log::error("UploadAvatarSuccessCommand:: needs an ImageItem");
        return;
    }
    protocol::ProfileItem profile;
    profile.AvatarOriginalUrl = item->FileName;
    // Without a user, the update carries only the file name and the defaults of ProfileItem. A
    // type item whose slug matches no member gives the enum's zero value.
    if (const auto user = userModel->UserItem()) {
        profile.Message = user->UserMessage.value_or("");
        if (user->GenderTypeItem) {
            profile.GenderCode = codeOfSlug<protocol::GenderCode>(user->GenderTypeItem->Slug);
        }
        if (user->VisibleStatusTypeItem) {
            profile.VisibleStatusCode =
                codeOfSlug<protocol::VisibleStatusCode>(user->VisibleStatusTypeItem->Slug);
        }
    }
    removeWaiting(dispatcher());
    dispatcher().dispatch(common::UserEvent::USER_UPDATE_PROFILE, profile);
}

void UploadAvatarErrorCommand::execute() {
    // Done before the text is looked at, so the waiting screen also goes when the event has none.
    removeWaiting(dispatcher());
    const auto text = event().text();
    if (!text) {
        dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE.key());
        return;
    }
    // Capped before it is escaped, so the limit counts bytes of the text as received and the cut
    // can't fall inside an escape sequence.
    dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE,
                          ui::escapeRichText(capped(std::string(*text), kToastLimit)));
}

namespace Controllers {

void StartCommand::execute() {
    log::info("UploaderModule::StartCommand");
    common::ViewComponentItem item;
    item.Name = CONTROLLER_NAME;
    item.ScriptName = CONTROLLER_SCRIPT;
    // The controller view is requested before the trigger is fired, so a listener that comes with
    // it can hear the events of the machine's entry.
    dispatcher().dispatch(common::ViewComponentEvent::ADD, item);
    SM->StateFire(UploaderTrigger::state_initialize);
}

}  // namespace Controllers

void UploaderInitializeStateCommand::execute() {
    log::info("UploaderInitializeStateCommand " + fsm::describe(SM->States().state()));
}

void TestCommand::execute() {
    log::info("UploaderModule::TestCommand");
}

}  // namespace quorva::account
