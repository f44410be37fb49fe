/*
 * Declares a seat's state as pairs of methods sharing one name: a call with an argument writes,
 * one without reads. The record is handed out as a shared pointer, so a change made through it is
 * seen by every holder, while the lists, strings and optionals come as const references and are
 * replaced through their setters.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "games/tienlen/rules/TienLenCard.h"
#include "protocol/tienlen/TienLenMessages.h"

namespace quorva::games::tienlen {

using PlayerItemPtr = std::shared_ptr<protocol::tienlen::PlayerItem>;

// One seat of the table: its record (none for an empty seat) and what the
// table keeps beside it. No events.
class ITienLenPlayerModel {
  public:
    virtual ~ITienLenPlayerModel() = default;

    virtual PlayerItemPtr PlayerItem() const = 0;
    virtual void PlayerItem(PlayerItemPtr item) = 0;
    virtual const std::optional<protocol::tienlen::BuyinInfo>& BuyInInfo() const = 0;
    virtual void BuyInInfo(std::optional<protocol::tienlen::BuyinInfo> info) = 0;
    // The method has the same name as the protocol type, so inside the class the type must be
    // written with its namespace.
    virtual const std::optional<protocol::tienlen::SitDownInfo>& SitDownInfo() const = 0;
    virtual void SitDownInfo(std::optional<protocol::tienlen::SitDownInfo> info) = 0;
    virtual const CardList& CurrentCards() const = 0;
    virtual void CurrentCards(CardList cards) = 0;
    virtual const std::string& HoldCreditInfo() const = 0;
    virtual void HoldCreditInfo(std::string info) = 0;
    virtual const CardList& FlipCards() const = 0;
    virtual void FlipCards(CardList cards) = 0;
    virtual const CardList& HotFlipCards() const = 0;
    virtual void HotFlipCards(CardList cards) = 0;
    virtual const CardList& ClearWinCards() const = 0;
    virtual void ClearWinCards(CardList cards) = 0;
    virtual const std::optional<protocol::tienlen::TienLenWin>& WinStatus() const = 0;
    virtual void WinStatus(std::optional<protocol::tienlen::TienLenWin> win) = 0;
    virtual const std::string& CurrentPlaying() const = 0;
    virtual void CurrentPlaying(std::string key) = 0;
};

using PlayerModelPtr = std::shared_ptr<ITienLenPlayerModel>;

}  // namespace quorva::games::tienlen
