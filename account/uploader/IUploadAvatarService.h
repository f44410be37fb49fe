#pragma once

#include "account/uploader/DataItems/ImageItem.h"

namespace quorva::account {

// Sends a picked picture to the configured upload address.
class IUploadAvatarService {
  public:
    virtual ~IUploadAvatarService() = default;
    // Starts the upload and returns at once; the result comes as
    // "UPLOAD_AVATAR_SUCCESS" or "UPLOAD_AVATAR_ERROR" in a later frame.
    virtual void UploadAvatar(const DataItems::ImageItem& item) = 0;
};

}  // namespace quorva::account
