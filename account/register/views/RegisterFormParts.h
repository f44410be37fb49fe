#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/crosscontext/IMainStateMachine.h"
#include "common/models/SoundModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"

namespace quorva::account {

// Small pieces the three registration forms share: reading and writing their
// elements when present, the click sound and closing the module.
namespace form {

std::string textOf(const engine::Ref<ui::InputField>& field);
void setText(const engine::Ref<ui::Text>& text, const std::string& value);
// Binds the action to the button when the template has it.
void bind(const engine::Ref<ui::Button>& button, std::function<void()> action);
void show(const engine::Ref<engine::GameObject>& object, bool shown);
void playClick(const std::shared_ptr<common::ISoundModel>& sound);
// Shows the text on the success panel.
void success(const engine::Ref<ui::Text>& text, const engine::Ref<engine::GameObject>& panel,
             const std::string& message);
// Ends the registration context, then returns the application to its login screen.
void closeModule(ioc::EventDispatcher& context, std::shared_ptr<common::IMainStateMachine> MSM);

}  // namespace form
}  // namespace quorva::account
