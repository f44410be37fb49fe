/*
 * Feeds test results through the same kind of hub and file record that poll() and readPicked()
 * draw on. pick() does the real intake and queues selected before loaded, or a single error.
 */
#include "platform/photopicker/ScriptedPhotoPicker.h"

#include <fstream>
#include <iterator>

namespace quorva::photopicker {

void ScriptedPhotoPicker::browseImage(bool crop, int aspectX, int aspectY) {
    browses_.push_back({crop, aspectX, aspectY});
    if (answer_) {
        answer_(*this);
    }
}

void ScriptedPhotoPicker::produced(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    files_.record(path, bytes.size(), sniff(bytes));
}

void ScriptedPhotoPicker::pick(const std::string& chosen, const std::filesystem::path& folder) {
    auto intake = takePhoto(chosen, folder, files_);
    if (!intake.error.empty()) {
        hub_.error(intake.error);
        return;
    }
    hub_.selected(intake.path.string(), 0);
    hub_.loaded(intake.path.string(), std::move(intake.picture), 0);
}

}  // namespace quorva::photopicker
