#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TemplateRef.h"
#include "platform/ui/WiredCalls.h"

namespace quorva::engine {
class ComponentFactory;
class Scene;
}  // namespace quorva::engine

namespace quorva::ui {

class ClassRegistry;
class TemplateLibrary;
class Theme;

enum class Need { Required, Optional };

// Where a field left empty by the template is looked for, starting at the view's own element.
struct Fallback {
    enum class Kind { None, Self, ChildNamed, FirstChild, InChildren };
    Kind kind = Kind::None;
    std::string name;

    static Fallback self() { return {Kind::Self, {}}; }
    static Fallback child(std::string name) { return {Kind::ChildNamed, std::move(name)}; }
    static Fallback firstChild() { return {Kind::FirstChild, {}}; }
    static Fallback inChildren() { return {Kind::InChildren, {}}; }
};

// A template's other template, made on demand (a row or a pop-up that a view copies).
class TemplateHandle {
  public:
    TemplateHandle() = default;
    TemplateHandle(TemplateLibrary* library, std::string name)
        : library_(library), name_(std::move(name)) {}
    explicit operator bool() const { return library_ != nullptr; }
    const std::string& name() const { return name_; }
    // A copy under parent; none when the template fails (logged).
    engine::GameObject* instantiate(engine::Scene& scene, engine::GameObject* parent) const;

  private:
    TemplateLibrary* library_ = nullptr;
    std::string name_;
};

// What binding a field sees: where the referring component sits and how to reach assets.
struct BindContext {
    ClassRegistry& registry;
    TemplateLibrary* library;
    const SpriteSource* sprites;
    engine::GameObject& element;
    // Where colour names, text styles and widget styles are looked up; none without a theme.
    const Theme* theme = nullptr;
};

// Resolves an element path ("", ".", "..", "A/B") from an element; none when missing.
engine::GameObject* resolvePath(engine::GameObject& from, const std::vector<std::string>& path);

// One field a template fills: from "values" (plain values) or "refs" (references). `apply`
// gets the template's JSON (null when left out) and returns an error text or "".
struct FieldSpec {
    std::string name;
    bool fromValues = false;
    Need need = Need::Optional;
    std::function<std::string(engine::Component&, const nlohmann::json&, BindContext&)> apply;
    std::function<void(engine::Component&, const engine::CloneMap&)> remap;
    // For references: whether the field holds something after binding.
    std::function<bool(const engine::Component&)> isSet;
};

// A component class templates can name: how to make it, its fields, its wirable events
// (name -> the calls of a component) and its methods (name -> call).
struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<engine::Component>()> make;
    std::function<bool(const engine::Component&)> isInstance;
    std::vector<FieldSpec> fields;
    std::map<std::string, std::function<WiredCalls*(engine::Component&)>, std::less<>> events;
    std::map<std::string, MethodFn, std::less<>> methods;

    const FieldSpec* field(std::string_view n) const;
};

namespace detail {
std::string bindComponent(engine::Component*& out, const nlohmann::json& given, BindContext& ctx,
                          const std::function<engine::Component*(engine::GameObject&)>& pick,
                          const std::string& kind);
std::string bindElement(engine::GameObject*& out, const nlohmann::json& given, BindContext& ctx);
std::string bindSprite(SpritePtr& out, const nlohmann::json& given, BindContext& ctx);
// A palette name of the theme, a named colour or #RRGGBB[AA], with or without "@color:".
std::string bindColor(Color& out, const nlohmann::json& given, const Theme* theme = nullptr);
std::string bindTemplate(TemplateHandle& out, const nlohmann::json& given, BindContext& ctx);
engine::GameObject* fallbackElement(engine::GameObject& self, const Fallback& f);
template <class T>
bool readValue(const nlohmann::json& j, T& out, const Theme* theme = nullptr) {
    if constexpr (std::is_same_v<T, Vec2>) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
            return false;
        }
        out = {j[0].get<float>(), j[1].get<float>()};
        return true;
    } else if constexpr (std::is_same_v<T, Color>) {
        return bindColor(out, j, theme).empty();
    } else {
        bool fits = false;
        if constexpr (std::is_same_v<T, bool>) {
            fits = j.is_boolean();
        } else if constexpr (std::is_integral_v<T>) {
            fits = j.is_number_integer();
        } else if constexpr (std::is_floating_point_v<T>) {
            fits = j.is_number();
        } else if constexpr (std::is_same_v<T, std::string>) {
            fits = j.is_string();
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            fits = j.is_array() &&
                   std::all_of(j.begin(), j.end(), [](const auto& e) { return e.is_string(); });
        }
        if (fits) {
            out = j.get<T>();
        }
        return fits;
    }
}
std::string kindName(const ClassRegistry& r, std::type_index type);
}  // namespace detail

// Declares the fields and methods of class C for templates.
template <class C>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // A component (T a component class or interface) or an element (T = engine::GameObject).
    template <class T>
    ClassBuilder& ref(std::string name, engine::Ref<T> C::*member, Need need,
                      Fallback fallback = {}) {
        FieldSpec f{std::move(name), false, need, nullptr, nullptr, nullptr};
        f.apply = [member, fallback](engine::Component& self, const nlohmann::json& given,
                                     BindContext& ctx) -> std::string {
            auto& c = static_cast<C&>(self);
            if (given.is_null()) {
                if (engine::GameObject* at = detail::fallbackElement(ctx.element, fallback)) {
                    c.*member = pick<T>(*at, fallback.kind == Fallback::Kind::InChildren);
                }
                return {};
            }
            return bindOne<T>(c.*member, given, ctx);
        };
        f.remap = [member](engine::Component& self, const engine::CloneMap& map) {
            auto& c = static_cast<C&>(self);
            c.*member = map.map(c.*member);
        };
        f.isSet = [member](const engine::Component& self) {
            return static_cast<bool>(static_cast<const C&>(self).*member);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // An ordered list of components or elements.
    template <class T>
    ClassBuilder& refs(std::string name, std::vector<engine::Ref<T>> C::*member, Need need) {
        FieldSpec f{std::move(name), false, need, nullptr, nullptr, nullptr};
        f.apply = [member](engine::Component& self, const nlohmann::json& given,
                           BindContext& ctx) -> std::string {
            auto& list = static_cast<C&>(self).*member;
            list.clear();
            if (given.is_null()) {
                return {};
            }
            if (!given.is_array()) {
                return "a list of references is expected";
            }
            for (const auto& item : given) {
                engine::Ref<T> one;
                if (std::string e = bindOne<T>(one, item, ctx); !e.empty()) {
                    return e;
                }
                list.push_back(one);
            }
            return {};
        };
        f.remap = [member](engine::Component& self, const engine::CloneMap& map) {
            for (auto& r : static_cast<C&>(self).*member) {
                r = map.map(r);
            }
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    ClassBuilder& sprite(std::string name, SpritePtr C::*member, Need need) {
        return custom(std::move(name), false, need,
                      [member](C& c, const nlohmann::json& j, BindContext& ctx) {
                          return j.is_null() ? std::string()
                                             : detail::bindSprite(c.*member, j, ctx);
                      });
    }
    ClassBuilder& color(std::string name, Color C::*member, Need need) {
        return custom(std::move(name), false, need,
                      [member](C& c, const nlohmann::json& j, BindContext& ctx) {
                          return j.is_null() ? std::string()
                                             : detail::bindColor(c.*member, j, ctx.theme);
                      });
    }
    ClassBuilder& templateRef(std::string name, TemplateHandle C::*member, Need need) {
        return custom(std::move(name), false, need,
                      [member](C& c, const nlohmann::json& j, BindContext& ctx) {
                          return j.is_null() ? std::string()
                                             : detail::bindTemplate(c.*member, j, ctx);
                      });
    }
    // A plain value (bool, integer, float, string, Vec2, Color, list of strings) from "values".
    template <class T>
    ClassBuilder& value(std::string name, T C::*member, Need need = Need::Optional) {
        return custom(std::move(name), true, need,
                      [member](C& c, const nlohmann::json& j, BindContext& ctx) {
                          if (j.is_null()) {
                              return std::string();
                          }
                          if constexpr (std::is_same_v<T, Color>) {
                              return detail::bindColor(c.*member, j, ctx.theme);
                          }
                          return detail::readValue(j, c.*member, ctx.theme)
                                     ? std::string()
                                     : "wrong kind of value " + j.dump();
                      });
    }
    // A plain value through a setter.
    template <class T>
    ClassBuilder& value(std::string name, std::function<void(C&, T)> set,
                        Need need = Need::Optional) {
        return custom(std::move(name), true, need,
                      [set = std::move(set)](C& c, const nlohmann::json& j, BindContext& ctx) {
                          if (j.is_null()) {
                              return std::string();
                          }
                          T v{};
                          if constexpr (std::is_same_v<T, Color>) {
                              if (std::string e = detail::bindColor(v, j, ctx.theme); !e.empty()) {
                                  return e;
                              }
                          } else if (!detail::readValue(j, v, ctx.theme)) {
                              return "wrong kind of value " + j.dump();
                          }
                          set(c, v);
                          return std::string();
                      });
    }
    // Any field with its own reading; JSON null means "left out".
    ClassBuilder& custom(
        std::string name, bool fromValues, Need need,
        std::function<std::string(C&, const nlohmann::json&, BindContext&)> apply) {
        FieldSpec f{std::move(name), fromValues, need, nullptr, nullptr, nullptr};
        f.apply = [apply = std::move(apply)](engine::Component& self, const nlohmann::json& j,
                                             BindContext& ctx) {
            return apply(static_cast<C&>(self), j, ctx);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    // A template event of this class ("onClick") and the calls it runs.
    ClassBuilder& event(std::string name, WiredCalls C::*calls) {
        info_.events[std::move(name)] = [calls](engine::Component& c) {
            return &(static_cast<C&>(c).*calls);
        };
        return *this;
    }
    // Methods a template may wire to events.
    ClassBuilder& method(std::string name, void (C::*m)()) {
        info_.methods[std::move(name)] = [m](engine::Component& c, const EventArg&) {
            (static_cast<C&>(c).*m)();
        };
        return *this;
    }
    template <class A>
    ClassBuilder& method(std::string name, void (C::*m)(A)) {
        using Plain = std::remove_cvref_t<A>;
        info_.methods[std::move(name)] = [m](engine::Component& c, const EventArg& arg) {
            if (const Plain* v = std::get_if<Plain>(&arg)) {
                (static_cast<C&>(c).*m)(*v);
            } else {
                (static_cast<C&>(c).*m)(Plain{});
            }
        };
        return *this;
    }

  private:
    template <class T>
    static engine::Ref<T> pick(engine::GameObject& at, bool inChildren) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return engine::Ref<T>(&at);
        } else {
            return engine::Ref<T>(inChildren ? at.getComponentInChildren<T>(true)
                                             : at.getComponent<T>());
        }
    }

    template <class T>
    static std::string bindOne(engine::Ref<T>& out, const nlohmann::json& given, BindContext& ctx) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            engine::GameObject* o = nullptr;
            std::string e = detail::bindElement(o, given, ctx);
            out = o;
            return e;
        } else {
            engine::Component* c = nullptr;
            std::string e = detail::bindComponent(
                c, given, ctx,
                [](engine::GameObject& at) -> engine::Component* {
                    return dynamic_cast<engine::Component*>(at.getComponent<T>());
                },
                detail::kindName(ctx.registry, typeid(T)));
            if (!e.empty()) {
                return e;
            }
            T* typed = dynamic_cast<T*>(c);
            if (c != nullptr && typed == nullptr) {
                return "'" + given.get<std::string>() + "' is not a " +
                       detail::kindName(ctx.registry, typeid(T));
            }
            out = typed;
            return {};
        }
    }

    ClassInfo& info_;
};

// The component classes templates can name, by full name ("MobileView.TopBarView") or plain
// name (the last dotted part). The built-in widgets are registered in global().
class ClassRegistry {
  public:
    ClassRegistry() = default;
    ClassRegistry(const ClassRegistry&) = delete;
    ClassRegistry& operator=(const ClassRegistry&) = delete;

    // The process-wide registry, with the built-in classes.
    static ClassRegistry& global();

    template <class C>
    ClassBuilder<C> add(std::string name) {
        auto info = std::make_unique<ClassInfo>();
        info->name = std::move(name);
        info->type = typeid(C);
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>) {
            info->make = [] { return std::make_unique<C>(); };
        }
        info->isInstance = [](const engine::Component& c) {
            return dynamic_cast<const C*>(&c) != nullptr;
        };
        ClassInfo& stored = store(std::move(info));
        return ClassBuilder<C>(stored);
    }

    const ClassInfo* find(std::string_view name) const;
    const ClassInfo* find(std::type_index type) const;
    // The registered classes' full names, in registration order.
    std::vector<std::string> names() const;
    // The first component on the element that is of the named class.
    engine::Component* componentOf(engine::GameObject& element, const ClassInfo& info) const;
    // Points the declared reference fields of a copy at the copied tree.
    void remapFields(engine::Component& copy, const engine::CloneMap& map) const;
    // Adds every class that can be made to an engine factory (for "add a component by name").
    void exportTo(engine::ComponentFactory& factory) const;

  private:
    ClassInfo& store(std::unique_ptr<ClassInfo> info);

    std::vector<std::unique_ptr<ClassInfo>> classes_;
};

void registerBuiltinClasses(ClassRegistry& registry);

// Base of view components: their declared fields are remapped on copies.
template <class Derived>
class View : public engine::Cloneable<Derived> {
  public:
    void remapReferences(const engine::CloneMap& map) override {
        ClassRegistry::global().remapFields(*this, map);
    }
};

}  // namespace quorva::ui
