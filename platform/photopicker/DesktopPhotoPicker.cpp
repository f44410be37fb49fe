/*
 * Connects the path prompt, the photo intake and the subscribers: an answer from the prompt goes
 * through take() into the hub, and poll() hands the hub's notifications out.
 */
#include "platform/photopicker/DesktopPhotoPicker.h"

#include "platform/log/Log.h"

namespace quorva::photopicker {

DesktopPhotoPicker::DesktopPhotoPicker(std::filesystem::path folder,
                                       std::shared_ptr<IPathPrompt> prompt)
    : folder_(std::move(folder)), prompt_(std::move(prompt)) {}

void DesktopPhotoPicker::browseImage(bool crop, int aspectX, int aspectY) {
    // The square crop is the only one asked for; the picker always cuts to it.
    (void)crop;
    (void)aspectX;
    (void)aspectY;
    // The flag goes up before ask(), since a prompt that answers at once would otherwise leave it
    // up and block later browses.
    if (!prompt_ || *asking_) {
        return;
    }
    *asking_ = true;
    prompt_->ask([this, asking = asking_](std::optional<std::string> path) {
        *asking = false;
        if (!path) {
            hub_.cancelled();
            return;
        }
        take(*path);
    });
}

// The prompt is pumped first, so an answer that arrives now can reach subscribers in the same
// frame.
void DesktopPhotoPicker::poll() {
    if (prompt_) {
        prompt_->pump();
    }
    hub_.poll();
}

void DesktopPhotoPicker::take(const std::string& chosen) {
    log::info("DesktopPhotoPicker:: chosen " + withoutHome(chosen));
    auto intake = takePhoto(chosen, folder_, files_);
    if (!intake.error.empty()) {
        log::info("DesktopPhotoPicker:: refused: " + intake.error);
        hub_.error(intake.error);
        return;
    }
    hub_.selected(intake.path.string(), 0);
    hub_.loaded(intake.path.string(), std::move(intake.picture), 0);
}

}  // namespace quorva::photopicker
