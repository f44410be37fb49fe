#pragma once

#include <memory>
#include <string>

#include "common/models/SpineModel.h"
#include "platform/anim/SkeletonData.h"

namespace quorva::games::slots {

// The skeletal data of name + "_SkeletonData" from the loaded packs; none,
// logged once per call, when it is missing or does not read.
std::shared_ptr<const anim::SkeletonData> LoadSlotSkeleton(common::ISpineModel* spine,
                                                           const std::string& name);

}  // namespace quorva::games::slots
