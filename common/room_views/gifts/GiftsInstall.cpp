/*
 * Fills a class registry with the gift panel, the seat gift overlay and the skeleton graphic, each
 * field bound by name to its member. VipGiftView's own entry guards the whole function, so a
 * repeated call changes nothing.
 */
#include "common/room_views/gifts/GiftsInstall.h"

#include "common/room_views/gifts/GiftEffectVO.h"
#include "common/room_views/gifts/VipGiftView.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::common {

void RegisterRoomGiftClasses(ui::ClassRegistry& r) {
    using ui::Need;
    if (r.find("VipGiftView") != nullptr) {
        return;
    }
    // Looked up apart from the guard above, since the graphic may already be registered without
    // the panel.
    if (r.find("SkeletonGraphic") == nullptr) {
        r.add<anim::SkeletonGraphic>("SkeletonGraphic");
    }
    using VV = VipGiftView;
    r.add<VV>("VipGiftView")
        .ref("Panel", &VV::Panel, Need::Required)
        .ref("TxtSender", &VV::TxtSender, Need::Required)
        .ref("TxtReceiver", &VV::TxtReceiver, Need::Required)
        .ref("BtnCloseCurrentView", &VV::BtnCloseCurrentView, Need::Required)
        .ref("SkelGraphic", &VV::SkelGraphic, Need::Required);
    using GV = GiftEffectVO;
    // Every reference here is optional, so an overlay template may lack any of them, while the
    // panel needs all of its own.
    r.add<GV>("GiftEffectVO")
        .ref("BlurImage", &GV::BlurImage, Need::Optional)
        .ref("SkelGraphic", &GV::SkelGraphic, Need::Optional)
        .ref("StayGiftObj", &GV::StayGiftObj, Need::Optional)
        .ref("StayGiftImage", &GV::StayGiftImage, Need::Optional);
}

}  // namespace quorva::common
