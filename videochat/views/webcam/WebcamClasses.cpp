#include "videochat/views/webcam/WebcamClasses.h"

#include "videochat/views/webcam/WebcamMediaView.h"
#include "videochat/views/webcam/WebcamView.h"

namespace quorva::videochat {
namespace {

using ui::Need;

template <class V>
ui::ClassBuilder<V>& stageControls(ui::ClassBuilder<V>& c) {
    return c.ref("StartButton", &V::StartButton, Need::Required)
        .ref("StopButton", &V::StopButton, Need::Required)
        .ref("videoButton", &V::videoButton, Need::Required)
        .ref("micButton", &V::micButton, Need::Required)
        .ref("RemoteVideoButton", &V::RemoteVideoButton, Need::Required)
        .ref("RemoteMicButton", &V::RemoteMicButton, Need::Required)
        .ref("volumeSlider", &V::volumeSlider, Need::Required)
        .ref("volumePanel", &V::volumePanel, Need::Required)
        .ref("UsernameText", &V::UsernameText, Need::Required)
        .ref("TimmerText", &V::TimmerText, Need::Required)
        .ref("uLocalVideoImage", &V::uLocalVideoImage, Need::Required);
}

}  // namespace

void RegisterWebcamClasses(ui::ClassRegistry& registry) {
    if (registry.find("WebcamView") != nullptr) {
        return;
    }
    auto stage = registry.add<WebcamView>("WebcamView");
    stageControls(stage)
        .sprite("uNoCameraTexture", &WebcamView::uNoCameraTexture, Need::Required)
        .method("OnOffVideo", &WebcamView::OnOffVideo);
    auto media = registry.add<WebcamMediaView>("WebcamMediaView");
    stageControls(media).ref("StateText", &WebcamMediaView::StateText, Need::Optional);
}

}  // namespace quorva::videochat
