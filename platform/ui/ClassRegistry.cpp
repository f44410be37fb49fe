/*
 * Turns JSON references into live elements, components, sprites, colours and templates, and keeps
 * the list of component classes those references can name. The bind functions share one contract:
 * an empty string means success, and any other string is the error message. Paths start at the
 * context's element, and class names go through the registry, which is searched in registration
 * order by name or by exact type. The same class records drive remapping after a clone and the
 * export of makers to the component factory.
 */
#include "platform/ui/ClassRegistry.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/ui/TemplateLibrary.h"
#include "platform/ui/Theme.h"

namespace quorva::ui {

const FieldSpec* ClassInfo::field(std::string_view n) const {
    for (const FieldSpec& f : fields) {
        if (f.name == n) {
            return &f;
        }
    }
    return nullptr;
}

engine::GameObject* TemplateHandle::instantiate(engine::Scene& scene,
                                                engine::GameObject* parent) const {
    // A handle with no library yields null instead of failing.
    return library_ != nullptr ? library_->instantiate(scene, name_, parent) : nullptr;
}

engine::GameObject* resolvePath(engine::GameObject& from, const std::vector<std::string>& path) {
    engine::GameObject* at = &from;
    for (const std::string& segment : path) {
        // The path {"..", "Title"} goes to the parent and then to its child Title. An empty path
        // gives the starting element, and a step that finds nothing, such as one above the root,
        // ends the walk with null.
        at = segment == ".." ? at->parent() : at->findChild(segment);
        if (at == nullptr) {
            return nullptr;
        }
    }
    return at;
}

namespace detail {
namespace {

std::string elementRef(const nlohmann::json& given, ElementRef& out) {
    if (!given.is_string()) {
        return "a reference must be a string, not " + given.dump();
    }
    const auto parsed = parseTemplateRef(given);
    if (!parsed.ref) {
        return parsed.error;
    }
    // A template reference can parse well and still be of another kind, which is an error here.
    const auto* e = std::get_if<ElementRef>(&*parsed.ref);
    if (e == nullptr) {
        return "'" + given.get<std::string>() + "' does not name an element";
    }
    out = *e;
    return {};
}

std::string assetName(const nlohmann::json& given, std::string_view prefix, std::string& out) {
    if (!given.is_string()) {
        return "expected \"" + std::string(prefix) + "name\", not " + given.dump();
    }
    const std::string& s = given.get_ref<const std::string&>();
    // The name must not be empty: "@sprite:coin" gives "coin", while "@sprite:" alone is refused.
    if (s.rfind(prefix, 0) != 0 || s.size() == prefix.size()) {
        return "expected \"" + std::string(prefix) + "name\", not '" + s + "'";
    }
    out = s.substr(prefix.size());
    return {};
}

}  // namespace

std::string bindElement(engine::GameObject*& out, const nlohmann::json& given, BindContext& ctx) {
    ElementRef ref;
    if (std::string e = elementRef(given, ref); !e.empty()) {
        return e;
    }
    // The result is written even when the lookup fails, so out is null after a "not found" error.
    out = resolvePath(ctx.element, ref.path);
    if (out == nullptr) {
        return "'" + given.get<std::string>() + "' not found";
    }
    return {};
}

std::string bindComponent(engine::Component*& out, const nlohmann::json& given, BindContext& ctx,
                          const std::function<engine::Component*(engine::GameObject&)>& pick,
                          const std::string& kind) {
    ElementRef ref;
    if (std::string e = elementRef(given, ref); !e.empty()) {
        return e;
    }
    const std::string text = given.get<std::string>();
    engine::GameObject* at = resolvePath(ctx.element, ref.path);
    if (at == nullptr) {
        return "'" + text + "' not found";
    }
    // Without a class in the reference, the caller's pick chooses the component; with one, the
    // registry finds the class and the first matching component on the element.
    if (ref.componentClass.empty()) {
        out = pick(*at);
        return out != nullptr ? std::string() : "'" + text + "' has no " + kind;
    }
    const ClassInfo* info = ctx.registry.find(ref.componentClass);
    if (info == nullptr) {
        return "unknown component class '" + ref.componentClass + "'";
    }
    out = ctx.registry.componentOf(*at, *info);
    return out != nullptr ? std::string() : "'" + text + "': no " + ref.componentClass + " there";
}

std::string bindSprite(SpritePtr& out, const nlohmann::json& given, BindContext& ctx) {
    std::string name;
    if (std::string e = assetName(given, "@sprite:", name); !e.empty()) {
        return e;
    }
    if (ctx.sprites == nullptr) {
        return {};  // no packs to look in: left empty
    }
    out = ctx.sprites->sprite(name);
    return out ? std::string() : "sprite '" + name + "' not found";
}

std::string bindColor(Color& out, const nlohmann::json& given, const Theme* theme) {
    if (!given.is_string()) {
        return "expected a colour, not " + given.dump();
    }
    std::string_view s = given.get_ref<const std::string&>();
    if (s.rfind("@color:", 0) == 0) {
        // The prefix is optional and 7 characters long, so "@color:accent" and "accent" are looked
        // up alike.
        s.remove_prefix(7);
    }
    // The theme is asked first, so a name it defines wins over the same text read as a literal
    // colour.
    if (theme != nullptr) {
        if (const auto named = theme->color(s)) {
            out = *named;
            return {};
        }
    }
    const auto c = parseColor(s);
    if (!c) {
        return "bad colour '" + std::string(s) + "'";
    }
    out = *c;
    return {};
}

std::string bindTemplate(TemplateHandle& out, const nlohmann::json& given, BindContext& ctx) {
    std::string name;
    if (std::string e = assetName(given, "@template:", name); !e.empty()) {
        return e;
    }
    // The name is checked now, but the handle keeps just the library pointer and the name, and the
    // template is looked up again on instantiate. The library must therefore outlive the handle.
    if (ctx.library == nullptr || !ctx.library->contains(name)) {
        return "template '" + name + "' not found";
    }
    out = TemplateHandle(ctx.library, name);
    return {};
}

engine::GameObject* fallbackElement(engine::GameObject& self, const Fallback& f) {
    switch (f.kind) {
        case Fallback::Kind::None:
            return nullptr;
        case Fallback::Kind::Self:
        case Fallback::Kind::InChildren:
            // InChildren gives the same element as Self: it is where a search begins, and no
            // search happens here.
            return &self;
        case Fallback::Kind::ChildNamed: {
            engine::GameObject* c = self.findChild(f.name);
            // A match from findChild is preferred, and the wider descendant search runs when there
            // is none.
            return c != nullptr ? c : self.findDescendant(f.name);
        }
        case Fallback::Kind::FirstChild:
            return self.child(0);
    }
    return nullptr;
}

std::string kindName(const ClassRegistry& r, std::type_index type) {
    const ClassInfo* info = r.find(type);
    // A type that was never registered gets a general phrase, so an error message can still be
    // built.
    return info != nullptr ? info->name : std::string("component of the field's kind");
}

}  // namespace detail

ClassInfo& ClassRegistry::store(std::unique_ptr<ClassInfo> info) {
    for (auto& existing : classes_) {
        if (existing->name == info->name) {
            // Registering a name again replaces the record in place and keeps its position in the
            // search order. The old record is destroyed, so pointers to it obtained from find()
            // dangle.
            existing = std::move(info);
            return *existing;
        }
    }
    // Records are held by unique_ptr, so growth of the list does not move them and earlier
    // pointers stay valid.
    classes_.push_back(std::move(info));
    return *classes_.back();
}

std::vector<std::string> ClassRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(classes_.size());
    for (const auto& c : classes_) {
        out.push_back(c->name);
    }
    return out;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    for (const auto& c : classes_) {
        // Full names get a whole pass first, so an exact "Label" beats a "Game.Label" registered
        // before it.
        if (c->name == name) {
            return c.get();
        }
    }
    // By plain name: the part after the last dot.
    for (const auto& c : classes_) {
        const std::size_t dot = c->name.rfind('.');
        // When several classes share a plain name, the first registered wins.
        if (dot != std::string::npos && std::string_view(c->name).substr(dot + 1) == name) {
            return c.get();
        }
    }
    return nullptr;
}

const ClassInfo* ClassRegistry::find(std::type_index type) const {
    for (const auto& c : classes_) {
        // The type must match exactly; an object of a derived class does not find its base's
        // record.
        if (c->type == type) {
            return c.get();
        }
    }
    return nullptr;
}

engine::Component* ClassRegistry::componentOf(engine::GameObject& element,
                                              const ClassInfo& info) const {
    for (std::size_t i = 0; i < element.componentCount(); ++i) {
        // The test is the record's own isInstance, not a type comparison, and the first match in
        // component order is returned.
        if (info.isInstance(element.component(i))) {
            return &element.component(i);
        }
    }
    return nullptr;
}

void ClassRegistry::remapFields(engine::Component& copy, const engine::CloneMap& map) const {
    // typeid of a reference to a polymorphic object gives its dynamic type, so the record found is
    // that of the actual class. Unregistered classes are left untouched.
    const ClassInfo* info = find(typeid(copy));
    if (info == nullptr) {
        return;
    }
    for (const FieldSpec& f : info->fields) {
        if (f.remap) {
            f.remap(copy, map);
        }
    }
}

void ClassRegistry::exportTo(engine::ComponentFactory& factory) const {
    for (const auto& c : classes_) {
        // Classes without a maker can still be found by name or type but are not offered to the
        // factory.
        if (c->make) {
            factory.add(c->name, c->make);
        }
    }
}

ClassRegistry& ClassRegistry::global() {
    static ClassRegistry* registry = [] {
        static ClassRegistry r;
        // Runs once, on first use, before any caller receives the registry. The registration has
        // to work on the r it is given, because calling global() from inside it would re-enter
        // this initialisation.
        registerBuiltinClasses(r);
        return &r;
    }();
    return *registry;
}

}  // namespace quorva::ui
