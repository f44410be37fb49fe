/*
 * Holds what is known about one seat: the player's record, buy-in and sit-down data, several card
 * lists and the win result. Each setter replaces the old value whole, with no check and no event,
 * so code that changes a seat has to announce it by other means. The fields are independent:
 * clearing the record leaves the cards and the rest as they were.
 */
#pragma once

#include "games/tienlen/models/ITienLenPlayerModel.h"

namespace quorva::games::tienlen {

// A seat as plain values; starts empty (no record).
class TienLenPlayerModel : public ITienLenPlayerModel {
  public:
    // Points at the same record the seat holds, so a change made through it changes the seat too;
    // null means the seat has no record.
    PlayerItemPtr PlayerItem() const override { return playerItem_; }
    void PlayerItem(PlayerItemPtr item) override { playerItem_ = std::move(item); }
    const std::optional<protocol::tienlen::BuyinInfo>& BuyInInfo() const override {
        return buyInInfo_;
    }
    void BuyInInfo(std::optional<protocol::tienlen::BuyinInfo> info) override {
        buyInInfo_ = std::move(info);
    }
    const std::optional<protocol::tienlen::SitDownInfo>& SitDownInfo() const override {
        return sitDownInfo_;
    }
    void SitDownInfo(std::optional<protocol::tienlen::SitDownInfo> info) override {
        sitDownInfo_ = std::move(info);
    }
    // The reference is into the seat: it shows the new list once the setter runs, and must not
    // outlive the seat.
    const CardList& CurrentCards() const override { return currentCards_; }
    void CurrentCards(CardList cards) override { currentCards_ = std::move(cards); }
    const std::string& HoldCreditInfo() const override { return holdCreditInfo_; }
    void HoldCreditInfo(std::string info) override { holdCreditInfo_ = std::move(info); }
    const CardList& FlipCards() const override { return flipCards_; }
    void FlipCards(CardList cards) override { flipCards_ = std::move(cards); }
    const CardList& HotFlipCards() const override { return hotFlipCards_; }
    void HotFlipCards(CardList cards) override { hotFlipCards_ = std::move(cards); }
    const CardList& ClearWinCards() const override { return clearWinCards_; }
    void ClearWinCards(CardList cards) override { clearWinCards_ = std::move(cards); }
    const std::optional<protocol::tienlen::TienLenWin>& WinStatus() const override {
        return winStatus_;
    }
    void WinStatus(std::optional<protocol::tienlen::TienLenWin> win) override {
        winStatus_ = std::move(win);
    }
    const std::string& CurrentPlaying() const override { return currentPlaying_; }
    void CurrentPlaying(std::string key) override { currentPlaying_ = std::move(key); }

  private:
    PlayerItemPtr playerItem_;
    // An empty optional means nothing has been stored, which differs from a stored value full of
    // zeros.
    std::optional<protocol::tienlen::BuyinInfo> buyInInfo_;
    std::optional<protocol::tienlen::SitDownInfo> sitDownInfo_;
    CardList currentCards_;
    std::string holdCreditInfo_;
    CardList flipCards_;
    CardList hotFlipCards_;
    CardList clearWinCards_;
    std::optional<protocol::tienlen::TienLenWin> winStatus_;
    std::string currentPlaying_;
};

}  // namespace quorva::games::tienlen
