#pragma once

#include <memory>
#include <string>

#include "common/models/SpineModel.h"
#include "platform/anim/SkeletonData.h"

namespace quorva::economy {

// The parsed skeleton of the gift `name` (the packs' name + "_SkeletonData");
// none when the model, the data or its text is missing.
std::shared_ptr<const anim::SkeletonData> GiftSkeleton(common::ISpineModel* spine,
                                                       const std::string& name);

}  // namespace quorva::economy
