/*
 * Ties each upload event name to its payload type: a picture for the request and the success, a
 * text for the error.
 */
#pragma once

#include <string>

#include "account/uploader/DataItems/ImageItem.h"
#include "platform/ioc/EventKey.h"

namespace quorva::account {

// The avatar upload module's event names.
struct UploaderEvent {
    static constexpr ioc::Key<DataItems::ImageItem> UPLOAD_AVATAR{"UPLOAD_AVATAR"};
    static constexpr ioc::Key<DataItems::ImageItem> UPLOAD_AVATAR_SUCCESS{"UPLOAD_AVATAR_SUCCESS"};
    static constexpr ioc::Key<std::string> UPLOAD_AVATAR_ERROR{"UPLOAD_AVATAR_ERROR"};
};

}  // namespace quorva::account
