/*
 * Keeps object templates in the shared typed store under GameObject and copies them into a scene
 * on request.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/Scene.h"

namespace quorva::engine {

void Resources::addTemplate(std::string path, std::unique_ptr<GameObject> prefab) {
    add<GameObject>(std::move(path), std::shared_ptr<const GameObject>(std::move(prefab)));
}

const GameObject* Resources::findTemplate(std::string_view path) const {
    // The raw pointer stays valid only while the store holds the template; replacing that path can
    // free it.
    return find<GameObject>(path).get();
}

GameObject* Resources::instantiate(Scene& scene, std::string_view path, GameObject* parent) const {
    const GameObject* prefab = findTemplate(path);
    return prefab == nullptr ? nullptr : &scene.instantiate(*prefab, parent);
}

}  // namespace quorva::engine
