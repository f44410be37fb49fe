/*
 * Fetches a named skeleton asset from the spine model and parses its bytes, giving a null result
 * after one warning whether the model, the asset, its bytes or a readable skeleton is lacking.
 */
#include "games/slots/views/MobileSlotReel/SlotSkeletons.h"

#include <string_view>

#include "platform/log/Log.h"

namespace quorva::games::slots {

std::shared_ptr<const anim::SkeletonData> LoadSlotSkeleton(common::ISpineModel* spine,
                                                           const std::string& name) {
    const auto asset = spine != nullptr ? spine->GetSkelDataAsset(name) : std::nullopt;
    if (!asset || !asset->bytes) {
        log::warning("Slot:: no skeleton " + name);
        return nullptr;
    }
    // The view borrows the asset's bytes without copying them, so asset has to stay alive through
    // the parse.
    const std::string_view json(reinterpret_cast<const char*>(asset->bytes->data()),
                                asset->bytes->size());
    auto data = anim::SkeletonData::parse(json, asset->name);
    if (!data) {
        log::warning("Slot:: the skeleton " + name + " does not read");
    }
    return data;
}

}  // namespace quorva::games::slots
