/*
 * Supplies the avatar choices and keeps the chat history. The avatar list is built on demand from
 * the configured base URL and then kept, so a later change of that URL does not alter it. A chat
 * line is stored before it is dispatched, so listeners find it at the front of the list.
 */
#include "common/models/LobbyModels.h"

#include <cstdio>

#include "common/images/UrlHelper.h"
#include "platform/log/Log.h"

namespace quorva::common {

void AvatarModel::ADD(const std::vector<protocol::ImageItem>& images) {
    images_.clear();
    images_.insert(images_.end(), images.begin(), images.end());
}

std::vector<protocol::ImageItem>& AvatarModel::GetListImage() {
    if (!images_.empty()) {
        return images_;
    }
    std::string base;
    if (configModel) {
        if (auto images = configModel->ImageConfig()) {
            base = images->BaseUrl.value_or("");
        }
    }
    // The names run from "00" to "19", zero-padded to two digits.
    for (int i = 0; i < DefaultCount; ++i) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%02d", i);
        protocol::ImageItem item;
        item.Name = digits;
        item.Slug = digits;
        item.Url = UrlHelper::GetAvatarUrl(base, digits);
        images_.push_back(std::move(item));
    }
    return images_;
}

void GlobalChatModel::AddNewChat(const protocol::ChatItem& item) {
    // The cut comes before the insertion, so the list can reach 21 lines.
    if (lines_.size() > maxMsgCount) {
        log::info("AddNewChat::ChatMsgList.Count::" + std::to_string(lines_.size()) +
                  " maxMsgCount::" + std::to_string(maxMsgCount) +
                  " msgRemoveCount::" + std::to_string(lines_.size() - maxMsgCount));
        lines_.resize(maxMsgCount);
    }
    lines_.insert(lines_.begin(), item);
    dispatcher->dispatch(GLOBALCHAT_UPDATE, item);
}

}  // namespace quorva::common
