/*
 * Copies incoming fields into the held items; UpdateWebcamItem writes all five before it
 * dispatches, so the event carries the finished item.
 */
#include "videochat/models/VideoChatModel.h"

namespace quorva::videochat {

void VideoChatModel::UpdateWebcamItem(const WebcamItemType& webcamItem) {
    webcam_->UserKey = webcamItem.UserKey;
    webcam_->UserName = webcamItem.UserName;
    webcam_->Video = webcamItem.Video;
    webcam_->Audio = webcamItem.Audio;
    webcam_->Prize = webcamItem.Prize;
    // Without a dispatcher the copy still stands.
    if (dispatcher) {
        dispatcher->dispatch(WEBCAM_ITEM_UPDATE, *webcam_);
    }
}

void VideoChatModel::UpdateSettingItem(const SettingItemType& settingItem) {
    setting_->TimeLimitedInSec = settingItem.TimeLimitedInSec;
}

}  // namespace quorva::videochat
