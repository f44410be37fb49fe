/*
 * Stores the state of one table: seats, game state, last status, flags of the revealed cards and
 * some plain values. The plain setters only store, while GameState, UpdateGameInfo,
 * UpdateGameStatus and UpdatePlayer also raise events. Those go through the dispatcher that inject
 * supplies; until then the same calls store silently.
 */
#pragma once

#include <array>
#include <memory>

#include "games/tienlen/models/ITienLenGameModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::games::tienlen {

// The table model of one room; its events go out on the room's dispatcher.
class TienLenGameModel : public ITienLenGameModel {
  public:
    TienLenGameModel();
    // Has to run before the first update whose event matters, since missed events are not sent
    // later.
    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    bool InitComplete() const override { return initComplete_; }
    void InitComplete(bool done) override { initComplete_ = done; }
    std::int32_t GameState() const override { return state_; }
    void GameState(std::int32_t state) override;
    void UpdateGameInfo(const protocol::tienlen::TienLenGameInfo& gameInfo) override;
    void UpdateGameStatus(StatusPtr status) override;
    PlayerModelPtr GetPlayer(std::int32_t index) const override;
    void UpdatePlayer(std::int32_t index, PlayerModelPtr playerModel) override;
    void SetLastestCards(protocol::tienlen::CardIds cards) override {
        lastestCards_ = std::move(cards);
    }
    std::int32_t GetPlayersCount() const override;
    // The reference shows the new cards after the next SetLastestCards; copy the list to keep the
    // old ones.
    const protocol::tienlen::CardIds& GetLastestCards() const override { return lastestCards_; }
    void UpdateFlipCards(const protocol::tienlen::TienLenFlipCardInfo& info) override;
    PlayerItemPtr GetPlayer(const std::string& userKey) const override;
    const std::string& HoldInfo() const override { return holdInfo_; }
    void HoldInfo(std::string info) override { holdInfo_ = std::move(info); }
    bool IsClearWin() const override { return isClearWin_; }
    void IsClearWin(bool value) override { isClearWin_ = value; }
    bool IsCheckHotCard() const override { return isCheckHotCard_; }
    void IsCheckHotCard(bool value) override { isCheckHotCard_ = value; }
    StatusPtr Status() const override { return status_; }
    // Unlike UpdateGameStatus, this neither copies the table state into state_ nor raises an
    // event, so status and state can differ afterwards.
    void Status(StatusPtr status) override { status_ = std::move(status); }
    std::int64_t UnSitHolderCredit() const override { return unSitHolderCredit_; }
    void UnSitHolderCredit(std::int64_t credit) override { unSitHolderCredit_ = credit; }
    std::int64_t HoldAmount() const override { return holdAmount_; }
    void HoldAmount(std::int64_t amount) override { holdAmount_ = amount; }
    const std::string& PrevPlayerKey() const override { return prevPlayerKey_; }
    void PrevPlayerKey(std::string key) override { prevPlayerKey_ = std::move(key); }

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    bool initComplete_ = false;
    // Indexed by seat from 0 to kSeatCount - 1; the constructor fills each slot and UpdatePlayer
    // keeps it non-null.
    std::array<PlayerModelPtr, protocol::tienlen::kSeatCount> players_;
    // Both flags are set by UpdateFlipCards and can be overwritten through their setters.
    bool isClearWin_ = false;
    bool isCheckHotCard_ = false;
    std::string holdInfo_;
    StatusPtr status_;
    std::int32_t state_ = 0;
    std::int64_t unSitHolderCredit_ = 0;
    std::int64_t holdAmount_ = 0;
    std::string prevPlayerKey_;
    protocol::tienlen::CardIds lastestCards_;
};

}  // namespace quorva::games::tienlen
