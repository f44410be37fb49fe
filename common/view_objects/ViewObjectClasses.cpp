/*
 * Describes the view components to the class registry, each under its class name. Every add starts
 * a chain that ties a field name to a member pointer and says whether that field is required, so
 * templates and C++ members meet only through these strings. Renaming a string therefore breaks
 * the link even though the code still compiles.
 */
#include "common/view_objects/ViewObjectClasses.h"

#include "common/view_objects/AvatarBorderVO.h"
#include "common/view_objects/GiftAvatarVO.h"
#include "common/view_objects/HoverInfoVO.h"
#include "common/view_objects/SubPlayerVO.h"
#include "common/view_objects/SubTextVO.h"
#include "common/view_objects/UserStatusVO.h"

namespace quorva::common {

using ui::Fallback;
using ui::Need;

void RegisterViewObjectClasses(ui::ClassRegistry& r) {
    // The first class added stands for the whole set: once it is found, none of the six is added
    // again. Keep this name equal to the one in the first add.
    if (r.find("AvatarBorderVO") != nullptr) {
        return;
    }
    using AB = AvatarBorderVO;
    r.add<AB>("AvatarBorderVO")
        .ref("BorderImage", &AB::BorderImage, Need::Optional, Fallback::self())
        .sprite("BorderGay", &AB::BorderGay, Need::Optional)
        .sprite("BorderMale", &AB::BorderMale, Need::Optional)
        .sprite("BorderFemale", &AB::BorderFemale, Need::Optional);

    using HI = HoverInfoVO;
    r.add<HI>("HoverInfoVO")
        .ref("PanelInfo", &HI::PanelInfo, Need::Required)
        .ref("mText", &HI::mText, Need::Required);

    using US = UserStatusVO;
    // InfoVO may be missing because ChangeStatus checks it before use. statusDict has no entry
    // here, since onCreate fills it from the sprites.
    r.add<US>("UserStatusVO")
        .ref("StatusImage", &US::StatusImage, Need::Optional, Fallback::self())
        .ref("InfoVO", &US::InfoVO, Need::Optional)
        .sprite("SprActive", &US::SprActive, Need::Optional)
        .sprite("SprAway", &US::SprAway, Need::Optional)
        .sprite("SprDoNotDisturb", &US::SprDoNotDisturb, Need::Optional)
        .sprite("SprInvisible", &US::SprInvisible, Need::Optional);

    using GA = GiftAvatarVO;
    // _cor is left out: it is the handle of a running load, not something a template supplies.
    r.add<GA>("GiftAvatarVO")
        .ref("ImgGift", &GA::ImgGift, Need::Required)
        .ref("PanelInfo", &GA::PanelInfo, Need::Required)
        .ref("mText", &GA::mText, Need::Required);

    using SP = SubPlayerVO;
    r.add<SP>("SubPlayerVO")
        .ref("ImgAvatar", &SP::ImgAvatar, Need::Required)
        .ref("BorderVO", &SP::BorderVO, Need::Optional)
        .ref("TxtUserName", &SP::TxtUserName, Need::Required);

    // Optional because SubTextVO::text() looks up the component itself when the field is unset.
    r.add<SubTextVO>("SubTextVO")
        .ref("TxtMessage", &SubTextVO::TxtMessage, Need::Optional, Fallback::self());
}

}  // namespace quorva::common
