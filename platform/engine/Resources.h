#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace quorva::engine {

class GameObject;
class Scene;

// Resources the client carries itself, looked up by path: object templates
// ("Prefabs/WaitingPrefab") and items of any other type, such as pictures
// ("Images/defaultAvatar"). A missing path gives none.
class Resources {
  public:
    // Stores a template (made with GameObject::makeTemplate); replaces one
    // already under that path.
    void addTemplate(std::string path, std::unique_ptr<GameObject> prefab);
    const GameObject* findTemplate(std::string_view path) const;
    // A copy of the template under path, see Scene::instantiate; none when missing.
    GameObject* instantiate(Scene& scene, std::string_view path,
                            GameObject* parent = nullptr) const;

    template <class T>
    void add(std::string path, std::shared_ptr<const T> item) {
        items_[typeid(T)][std::move(path)] = std::move(item);
    }
    template <class T>
    std::shared_ptr<const T> find(std::string_view path) const {
        const auto byType = items_.find(typeid(T));
        if (byType == items_.end()) {
            return nullptr;
        }
        const auto it = byType->second.find(path);
        return it == byType->second.end() ? nullptr : std::static_pointer_cast<const T>(it->second);
    }

  private:
    std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>>
        items_;
};

}  // namespace quorva::engine
