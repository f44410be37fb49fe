/*
 * Describes XPVO to the registry with three references, all required.
 */
#include "common/behaviours/BehaviourClasses.h"

#include "common/behaviours/XPVO.h"

namespace quorva::common {

void RegisterBehaviourClasses(ui::ClassRegistry& r) {
    using ui::Need;
    // A repeated call on the same registry changes nothing.
    if (r.find("XPVO") != nullptr) {
        return;
    }
    r.add<XPVO>("XPVO")
        .ref("StartPos", &XPVO::StartPos, Need::Required)
        .ref("EndPos", &XPVO::EndPos, Need::Required)
        .ref("TxtAmount", &XPVO::TxtAmount, Need::Required);
}

}  // namespace quorva::common
