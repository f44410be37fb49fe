#pragma once

namespace quorva::engine {
class GameObject;
}

namespace quorva::ui {

// Runs size fitters (deepest first) and layout groups (outermost first) in the active tree
// under `root`, at once. Canvases do it every frame.
void rebuildLayout(engine::GameObject& root);

}  // namespace quorva::ui
