/*
 * Registers the two stage views by name, together with the members that templates can bind or call
 * on them.
 */
#include "videochat/views/webcam/WebcamClasses.h"

#include "videochat/views/webcam/WebcamMediaView.h"
#include "videochat/views/webcam/WebcamView.h"

namespace quorva::videochat {

using ui::Need;

void RegisterWebcamClasses(ui::ClassRegistry& registry) {
    // One name stands for both, as they are added together; a repeated call changes nothing.
    if (registry.find("WebcamView") != nullptr) {
        return;
    }
    auto stage = registry.add<WebcamView>("WebcamView");
    WebcamView::declare(stage)
        .sprite("uNoCameraTexture", &WebcamView::uNoCameraTexture, Need::Required)
        .method("OnOffVideo", &WebcamView::OnOffVideo);
    auto media = registry.add<WebcamMediaView>("WebcamMediaView");
    WebcamMediaView::declare(media).ref("StateText", &WebcamMediaView::StateText, Need::Optional);
}

}  // namespace quorva::videochat
