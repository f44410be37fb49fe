/*
 * Decides how a room gift travels between two players, each of whom either has a seat or is shown
 * by a badge. AddGift checks and classifies an arriving gift, then plays it at once when both ends
 * are seated or hands it to the queue of the shared flights object. route() takes a waiting gift,
 * looks up the seats again and picks one of the four Play methods, which turn seats and badges
 * into flight ends. A negative seat index means "not seated" throughout, and V supplies the seat
 * lookup and the overlays.
 */
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "common/config/ConfigItems.h"
#include "common/images/UrlHelper.h"
#include "common/room_views/gifts/GiftEffectVO.h"
#include "common/room_views/gifts/GiftFlightsView.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/NotCopied.h"
#include "platform/log/Log.h"

namespace quorva::common {

// Room gifts at a table with seats, over GiftFlightsView. Gifts between two
// seated players fly at once; any other waits (own first, others at most
// kMaxNormal) until a badge is free for each end without a seat. A seated
// recipient keeps the gift's picture; "showbig" gifts only leave that
// picture. V gives `int seatOf(const std::string&) const`, its seat
// overlays (`GiftEffectVO* seatOverlay(int) const`), its image
// configuration (`imageConfig()`) and `kGiftLogName`.
template <class V>
class SeatGiftFlightsView : public GiftFlightsView<V> {
  public:
    static constexpr std::size_t kMaxNormal = 10;

    void Init() { this->InitFlights(myUserKey, kMaxNormal); }

    // An absent id and an empty one are treated alike, because text() turns both into an empty
    // string.
    void AddGift(const protocol::PlayGiftItem& data) {
        const std::string sender = text(data.SenderId);
        const std::string recipient = text(data.RecipientId);
        if (text(data.GiftId).empty() || sender.empty() || recipient.empty()) {
            log::warning(std::string(V::kGiftLogName) +
                         ": a room gift without its gift, sender or recipient id; ignored");
            return;
        }
        // Classification comes before the seat lookup: an unknown gift ends here, and a big one
        // leaves its picture without ever flying or queueing.
        auto& flights = this->giftFlights();
        switch (flights.Classify(data)) {
            case GiftFlights::Kind::Unknown:
                return;
            case GiftFlights::Kind::Big:
                ShowStayGift(data);
                return;
            case GiftFlights::Kind::Small:
                break;
        }
        const int from = self().seatOf(sender);
        const int to = self().seatOf(recipient);
        // This path skips the queue, so a gift from seat 1 to seat 4 can overtake gifts that are
        // still waiting for a badge.
        if (from >= 0 && to >= 0) {
            PlayTableGift(from, to, data);
            return;
        }
        flights.Queue(data);
    }

    // For a recipient without a seat the negative index goes straight to seatOverlay, so V must
    // answer it with null; no picture is then shown.
    void ShowStayGift(const protocol::PlayGiftItem& giftData) {
        if (auto* vo = self().seatOverlay(self().seatOf(text(giftData.RecipientId)))) {
            const ImageConfigItem& images = self().imageConfig();
            vo->ShowStayGift(UrlHelper::GetGiftUrl(text(images.BaseUrl), text(giftData.GiftId)));
        }
    }

    // A seated recipient shows the picture from the start of the flight.
    void PlayTableGift(int fromIndex, int toIndex, const protocol::PlayGiftItem& giftData) {
        ShowStayGift(giftData);
        this->giftFlights().Play(seatEnd(fromIndex), seatEnd(toIndex), giftData);
    }
    // Leaves no picture, as the recipient has no seat overlay to keep it on. The badge shows the
    // recipient's avatar and name.
    void PlayTableToOutsideGift(int fromIndex, SubPlayerVO& to,
                                const protocol::PlayGiftItem& giftData) {
        this->giftFlights().Play(seatEnd(fromIndex),
                                 badge(to, giftData.RecipientAvatar, giftData.RecipientName),
                                 giftData);
    }
    // The badge stands for the sender here, so it takes the sender's avatar and name; the seated
    // recipient gets the picture before the flight starts.
    void PlayOutsideToTableGift(SubPlayerVO& from, int toIndex,
                                const protocol::PlayGiftItem& giftData) {
        ShowStayGift(giftData);
        this->giftFlights().Play(badge(from, giftData.SenderAvatar, giftData.SenderName),
                                 seatEnd(toIndex), giftData);
    }
    void PlayGiftOutside(SubPlayerVO& from, SubPlayerVO& to,
                         const protocol::PlayGiftItem& giftData) {
        this->giftFlights().Play(badge(from, giftData.SenderAvatar, giftData.SenderName),
                                 badge(to, giftData.RecipientAvatar, giftData.RecipientName),
                                 giftData);
    }

    anim::SkeletonGraphic* GetQuickGiftItem() { return this->giftFlights().GetQuickGiftItem(); }
    void PoolQuickGiftItem(anim::SkeletonGraphic& item) {
        this->giftFlights().PoolQuickGiftItem(item);
    }
    // Only the event is passed on; the track entry plays no part in the handling.
    void HandlerSpineEvent(anim::TrackEntry& trackEntry, const anim::Event& e) {
        (void)trackEntry;
        this->giftFlights().HandlerSpineEvent(e);
    }

    const std::deque<protocol::PlayGiftItem>& prioritizeList() const {
        return this->flights().prioritizeList();
    }
    const std::deque<protocol::PlayGiftItem>& normalList() const {
        return this->flights().normalList();
    }
    std::size_t flying() const { return this->flights().flying(); }

    engine::NotCopied<std::string> myUserKey;

  protected:
    SeatGiftFlightsView() = default;
    SeatGiftFlightsView(const SeatGiftFlightsView& other) = default;

    static std::string text(const json::Text& t) { return t.value_or(std::string()); }

  private:
    // Lets the base class reach the private route(), which nothing in this class calls.
    friend class GiftFlightsView<V>;

    // The cast holds only while V is the class that derives from SeatGiftFlightsView<V>.
    const V& self() const { return static_cast<const V&>(*this); }

    static GiftFlights::End badge(SubPlayerVO& vo, const json::Text& avatar,
                                  const json::Text& name) {
        return GiftFlightsView<V>::badgeEnd(vo, avatar, name, "a badge");
    }

    // A seat's end is its gift overlay.
    GiftFlights::End seatEnd(int seat) const {
        // The anchor stays empty when the seat has no overlay. A seat needs no badge, avatar or
        // name, so those parts of the end are left blank, and the label, such as "seat 3", names
        // the end.
        engine::Ref<engine::GameObject> anchor;
        if (auto* vo = self().seatOverlay(seat)) {
            anchor = &vo->gameObject();
        }
        return {nullptr, anchor, {}, {}, "seat " + std::to_string(seat)};
    }

    // A badge must be free for each end without a seat; else the gift waits
    // first in its queue.
    bool route(const protocol::PlayGiftItem& data) {
        // Seats are looked up anew because players may sit down or leave while the gift waits: one
        // queued for an unseated recipient who has since taken seat 2 is now played to that seat.
        const int from = self().seatOf(text(data.SenderId));
        const int to = self().seatOf(text(data.RecipientId));
        auto& flights = this->giftFlights();
        // The sender's badge is sought on the left and the recipient's on the right, and only for
        // an end without a seat. With from = 2 and to = -1, just FreeRight is asked.
        SubPlayerVO* left = from < 0 ? flights.FreeLeft() : nullptr;
        SubPlayerVO* right = to < 0 ? flights.FreeRight() : nullptr;
        // Both ends are settled before anything is played, so a false result leaves no picture and
        // no half-started flight.
        if ((from < 0 && left == nullptr) || (to < 0 && right == nullptr)) {
            return false;
        }
        // The check above guarantees that left is non-null where from is negative, and right where
        // to is negative, so each branch dereferences only a badge that was found.
        if (from >= 0 && to >= 0) {
            PlayTableGift(from, to, data);
        } else if (from >= 0) {
            PlayTableToOutsideGift(from, *right, data);
        } else if (to >= 0) {
            PlayOutsideToTableGift(*left, to, data);
        } else {
            PlayGiftOutside(*left, *right, data);
        }
        return true;
    }
};

}  // namespace quorva::common
