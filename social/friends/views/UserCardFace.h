#pragma once

#include <string>

#include "common/format/MoneyHelper.h"
#include "common/images/LoadRemoteImage.h"
#include "platform/engine/Routine.h"
#include "platform/ui/OptionalRefs.h"
#include "platform/ui/RichText.h"
#include "protocol/shared/UserItem.h"
#include "social/friends/views/FriendUserParts.h"

namespace quorva::social::friend_user {

// What the friend card and the searched-user card both show of a user: name,
// coins, message, avatar, status, border, last gift and achievement badge.
// The card's old pictures are cleared and their loads restarted; a missing
// element is skipped.
template <class Card>
void ShowUserFace(Card& card, const protocol::UserItem& user, const std::string& baseUrl,
                  engine::RoutineHandle& avatarLoad, engine::RoutineHandle& badgeLoad) {
    ui::setText(card.TxtName.get(), ui::escapeRichText(user.UserName.value_or("")));
    ui::setText(card.TxtDesc.get(), ui::escapeRichText(user.UserMessage.value_or("")));
    ui::setText(card.TxtCoin.get(), common::MoneyHelper::ConvertMoneyWithComma(
                                        user.BankItem ? user.BankItem->Coin : 0));
    avatarLoad.stop();
    if (auto* avatar = card.AvatarImage.get()) {
        avatar->setSprite(nullptr);
        avatarLoad = card.startRoutine(
            common::LoadRemoteImage::RealLoadImageSprite(avatarUrl(user), card.AvatarImage, true));
    }
    if (auto* status = card.StatusVO.get()) {
        status->ChangeStatus(user.isLogin, statusSlug(user));
    }
    if (auto* border = card.AvatarBorder.get()) {
        border->ChangeGender(genderSlug(user));
    }
    ui::show(card.ObjEmptyGift.get(), !user.PlayGiftItem);
    ui::show(card.ObjGiftHolder.get(), user.PlayGiftItem.has_value());
    if (auto* gift = card.GiftVO.get(); gift != nullptr && user.PlayGiftItem) {
        gift->SetData(baseUrl, *user.PlayGiftItem);
    }
    ui::show(card.BankObj.get(), false);
    badgeLoad.stop();
    if (const auto url = achievementUrl(user); url && card.BankImage) {
        ui::show(card.BankObj.get(), true);
        badgeLoad = card.startRoutine(
            common::LoadRemoteImage::RealLoadImageSprite(baseUrl + *url, card.BankImage, false));
    }
}

}  // namespace quorva::social::friend_user
