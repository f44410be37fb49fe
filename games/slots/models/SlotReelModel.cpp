/*
 * Stores the reel strips and maps reel numbers 1 to 5 to array slots 0 to 4. Reading and writing
 * share one range test, which keeps a wrong number such as 0 or 6 away from the array.
 */
#include "games/slots/models/SlotReelModel.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::games::slots {
namespace {

bool isReel(int reel) {
    return reel >= 1 && reel <= 5;
}

}  // namespace

const std::vector<protocol::slots::ReelItem>& SlotReelModel::ReelList(int reel) const {
    // Static because the function returns a reference, which would dangle with a plain local.
    static const std::vector<protocol::slots::ReelItem> none;
    return isReel(reel) ? strips_[static_cast<std::size_t>(reel - 1)] : none;
}

void SlotReelModel::AddReelList(int whichReel, const std::vector<protocol::slots::ReelItem>& list) {
    if (!isReel(whichReel)) {
        return;
    }
    auto& strip = strips_[static_cast<std::size_t>(whichReel - 1)];
    strip.clear();
    strip.insert(strip.end(), list.begin(), list.end());
}

void SlotReelModel::PrintReel(int reel) const {
    // A number out of range logs nothing, since ReelList then gives an empty list.
    for (const auto& cell : ReelList(reel)) {
        log::info("SlotReelModel:: reel " + std::to_string(reel) + " " +
                  std::to_string(cell.StopNum) + " " + cell.URL.value_or(""));
    }
}

}  // namespace quorva::games::slots
