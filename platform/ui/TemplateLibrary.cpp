/*
 * Turns parsed screen templates into prototype trees and copies those into scenes. A build takes
 * two passes: makeTree creates the elements and components and records a Pending for each
 * component, then bind applies the fields and wires the events. Failures travel as exceptions as
 * far as make, which returns them as text; build keeps that text with the entry, so a failed
 * template is not tried again until it is added anew. instantiate remembers the copies it hands
 * out, and releaseUnused goes by that record to decide which prototypes can be freed.
 */
#include "platform/ui/TemplateLibrary.h"

#include <algorithm>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"

namespace quorva::ui {
namespace {

// Carries a failure from inside the recursion up to make(), which turns it into the returned error
// text.
struct BuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A component that is made but not yet bound. Nothing here is owned: the component lives in the
// tree being built and source points into the entry's template, so both must stay in place until
// bind has run.
struct Pending {
    engine::Component* component;
    const ClassInfo* info;
    const TemplateComponent* source;
    std::string path;
};

std::string joinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw BuildError("element '" + path + "': " + what);
}

// Refuses keys that no field of the class claims, and fields put in the wrong group: one with
// fromValues set fails as an unknown reference when it stands under refs. bind looks fields up by
// name and would pass over a misspelt key in silence, so it has to be caught here.
void checkKeys(const nlohmann::json& given, const ClassInfo& info, bool values,
               const std::string& path) {
    for (const auto& [key, value] : given.items()) {
        const FieldSpec* f = info.field(key);
        if (f == nullptr || f->fromValues != values) {
            fail(path,
                 info.name + ": unknown " + (values ? "value" : "reference") + " '" + key + "'");
        }
    }
}

// Works depth first, parents before children, so pending lists the components in template order.
// root owns the tree from the first object on; when a later element throws, the caller's
// unique_ptr still frees what was made so far.
engine::GameObject& makeTree(const TemplateElement& e, engine::GameObject* parent,
                             std::unique_ptr<engine::GameObject>& root, const std::string& path,
                             ClassRegistry& registry, std::vector<Pending>& pending) {
    engine::GameObject* object = nullptr;
    if (parent == nullptr) {
        root = engine::GameObject::makeTemplate(e.name);
        object = root.get();
    } else {
        object = &parent->createChild(e.name);
    }
    object->setActive(e.active);
    RectTransform::of(*object).setAnchoring(e.rect);
    object->setLocalEulerAngles({0, 0, e.rotation});
    object->setLocalScale({e.scale.x, e.scale.y, 1});
    for (const TemplateComponent& c : e.components) {
        if (c.className == "RectTransform") {
            fail(path, "the rectangle is given by 'rect', not as a component");
        }
        const ClassInfo* info = registry.find(c.className);
        if (info == nullptr) {
            fail(path, "unknown component class '" + c.className + "'");
        }
        if (!info->make) {
            fail(path, "component class '" + c.className + "' cannot be made");
        }
        checkKeys(c.values, *info, true, path);
        checkKeys(c.refs, *info, false, path);
        // bind later fetches the event with at(), which relies on unknown names having been
        // refused here.
        for (const auto& [event, calls] : c.events) {
            if (info->events.find(event) == info->events.end()) {
                fail(path, info->name + " has no event '" + event + "'");
            }
        }
        engine::Component& added = object->addComponent(info->make());
        pending.push_back({&added, info, &c, path});
    }
    for (const TemplateElement& child : e.children) {
        // The path grows by one name per level: below a root named Menu, the child Panel is
        // reported as 'Menu/Panel'.
        makeTree(child, object, root, joinPath(path, child.name), registry, pending);
    }
    return *object;
}

// The nearest component of a class from an element upwards.
engine::Component* nearest(engine::GameObject& from, const ClassInfo& info,
                           const ClassRegistry& registry) {
    // The search starts at the element itself, so a component there wins over one further up.
    for (engine::GameObject* o = &from; o != nullptr; o = o->parent()) {
        if (engine::Component* c = registry.componentOf(*o, info)) {
            return c;
        }
    }
    return nullptr;
}

// Applies one component's fields, then wires its events. Values go before references, and within
// each group the order is that of info->fields, not of the JSON, so all values of this component
// are in place when its first reference is applied. The first failure throws and ends the whole
// build.
void bind(const Pending& p, ClassRegistry& registry, TemplateLibrary* library,
          const SpriteSource* sprites, const Theme* theme) {
    BindContext ctx{registry, library, sprites, p.component->gameObject(), theme};
    // A null JSON stands in for a missing key, so a field left out and a field written as null are
    // handled alike.
    const nlohmann::json none;
    for (const bool values : {true, false}) {
        const nlohmann::json& given = values ? p.source->values : p.source->refs;
        for (const FieldSpec& f : p.info->fields) {
            if (f.fromValues != values) {
                continue;
            }
            const auto it = given.find(f.name);
            const nlohmann::json& j = it == given.end() ? none : *it;
            const std::string where = p.info->name + "." + f.name;
            // Required fields are checked in one of two ways. Without isSet, a null is refused
            // here, before apply. With isSet, the component itself is asked after apply, so a null
            // passes as long as the component reports the field as set.
            if (j.is_null() && f.need == Need::Required && !f.isSet) {
                fail(p.path, where + ": required, not set");
            }
            // Called for fields the template leaves out as well, with null as the value; a
            // non-empty result is the error text.
            if (std::string e = f.apply(*p.component, j, ctx); !e.empty()) {
                fail(p.path, where + ": " + e);
            }
            if (f.need == Need::Required && f.isSet && !f.isSet(*p.component)) {
                fail(p.path, where + ": required, not set");
            }
        }
    }
    for (const auto& [event, targets] : p.source->events) {
        WiredCalls* calls = p.info->events.at(event)(*p.component);
        for (const std::string& target : targets) {
            // The last dot separates class and method: 'a.Menu.close' gives class 'a.Menu' and
            // method 'close'. Without a dot, npos makes both halves the whole text, so 'close' is
            // looked up as a class name first.
            const std::size_t dot = target.rfind('.');
            const std::string cls = target.substr(0, dot);
            const std::string method = target.substr(dot + 1);
            const std::string where = p.info->name + "." + event;
            const ClassInfo* info = registry.find(cls);
            if (info == nullptr) {
                fail(p.path, where + ": unknown class '" + cls + "'");
            }
            const auto m = info->methods.find(method);
            if (m == info->methods.end()) {
                fail(p.path, where + ": " + info->name + " has no method '" + method + "'");
            }
            // The receiver is sought from this element upwards, so a button can call a method of
            // the panel that holds it, but not one of a sibling.
            engine::Component* owner = nearest(p.component->gameObject(), *info, registry);
            if (owner == nullptr) {
                fail(p.path, where + ": no " + info->name + " on this element or above it");
            }
            calls->add(*owner, m->second, target);
        }
    }
}

}  // namespace

TemplateLibrary::TemplateLibrary(ClassRegistry& registry, const SpriteSource* sprites)
    : registry_(registry), sprites_(sprites) {}

// Defaulted here, where GameObject is a complete type, as the entries' unique_ptr needs to delete
// it.
TemplateLibrary::~TemplateLibrary() = default;

// A parse error leaves the library as it was, including a template already stored under the same
// name.
std::string TemplateLibrary::add(std::string_view json) {
    TemplateParseResult parsed = parseScreenTemplate(json);
    if (!parsed.value) {
        return parsed.error;
    }
    add(std::move(*parsed.value));
    return {};
}

void TemplateLibrary::add(ScreenTemplate t) {
    std::string name = t.name;
    Entry& e = entries_[name];
    // Replacing a template drops its prototype, stored error and record of copies, so the next
    // build starts afresh. Prototype pointers handed out earlier for this name are no longer
    // valid.
    e = Entry{};
    e.source = std::move(t);
}

std::vector<std::string> TemplateLibrary::addFolder(const std::filesystem::path& folder) {
    std::vector<std::string> errors;
    std::error_code ec;
    // A folder that does not exist counts as one without templates, not as an error.
    if (!std::filesystem::is_directory(folder, ec)) {
        return errors;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order. Sorting settles which file wins when two hold the
    // same template name: the one with the later path.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (std::string e = add(text.str()); !e.empty()) {
            errors.push_back(file.string() + ": " + e);
        }
    }
    return errors;
}

// Goes through the templates in name order, as entries_ is sorted. One that failed before reports
// its stored error again without a new attempt.
std::vector<std::string> TemplateLibrary::buildAll() {
    std::vector<std::string> errors;
    for (const std::string& name : names()) {
        if (BuildResult r = build(name); r.prototype == nullptr) {
            errors.push_back(r.error);
        }
    }
    return errors;
}

bool TemplateLibrary::contains(std::string_view name) const {
    return entries_.find(name) != entries_.end();
}

std::vector<std::string> TemplateLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, e] : entries_) {
        out.push_back(name);
    }
    return out;
}

// Both passes work on locals and the entry receives its prototype only at the end, so a failure
// leaves the entry unchanged and frees the partial tree. The built flag is left to the caller,
// which lets publish use this on a temporary entry.
std::string TemplateLibrary::make(Entry& entry) {
    std::vector<Pending> pending;
    std::unique_ptr<engine::GameObject> root;
    try {
        makeTree(entry.source.root, nullptr, root, entry.source.root.name, registry_, pending);
        // Binding waits for the complete tree, so a reference in the first element may name the
        // last one.
        for (const Pending& p : pending) {
            bind(p, registry_, this, sprites_, theme_.get());
        }
    } catch (const std::exception& e) {
        return "template '" + entry.source.name + "': " + e.what();
    }
    entry.prototype = std::move(root);
    return {};
}

// The entry keeps ownership: the returned pointer lasts until the template is replaced or
// releaseUnused frees its prototype.
BuildResult TemplateLibrary::build(std::string_view name) {
    const auto it = entries_.find(name);
    if (it == entries_.end()) {
        return {nullptr, "template '" + std::string(name) + "' not found"};
    }
    Entry& e = it->second;
    if (!e.built) {
        // Set before make runs, because binding is given this library: if it asks for the same
        // template again, it gets a null prototype instead of recursing without end.
        e.built = true;
        e.error = make(e);
    }
    return {e.prototype.get(), e.error};
}

engine::GameObject* TemplateLibrary::instantiate(engine::Scene& scene, std::string_view name,
                                                 engine::GameObject* parent, std::string* error) {
    const BuildResult built = build(name);
    if (built.prototype == nullptr) {
        log::error("TemplateLibrary::instantiate " + built.error);
        if (error != nullptr) {
            *error = built.error;
        }
        return nullptr;
    }
    engine::GameObject& copy = scene.instantiate(*built.prototype, parent);
    Entry& entry = entries_.find(name)->second;
    // Destroyed copies are dropped on each call, so the list does not keep growing for a screen
    // opened and closed many times.
    std::erase_if(entry.copies, [](const auto& c) { return !c; });
    entry.copies.emplace_back(&copy);
    entry.copied = true;
    // The prototype's root had no parent rectangle: place it in the real one, and every element
    // below at the anchored position it has in the prototype.
    std::vector<const engine::GameObject*> from;
    std::vector<engine::GameObject*> to;
    const auto walk = [](auto& self, auto* object, auto& out) -> void {
        out.push_back(object);
        for (std::size_t i = 0; i < object->childCount(); ++i) {
            self(self, object->child(i), out);
        }
    };
    // Both walks list the root first and then go depth first, so equal indices mean matching
    // elements while the copy has the prototype's shape. The loop below stops at the shorter list
    // should the two differ.
    walk(walk, built.prototype, from);
    walk(walk, &copy, to);
    RectTransform::of(copy).setAnchoring(entry.source.root.rect);
    // Starts at 1, since the root has just been placed by the template's own rectangle.
    for (std::size_t i = 1; i < from.size() && i < to.size(); ++i) {
        const auto* source = from[i]->getComponent<RectTransform>();
        if (auto* target = to[i]->getComponent<RectTransform>(); source != nullptr && target) {
            target->setAnchoredPosition(source->anchoredPosition());
        }
    }
    return &copy;
}

std::size_t TemplateLibrary::releaseUnused() {
    std::size_t released = 0;
    for (auto& [name, e] : entries_) {
        std::erase_if(e.copies, [](const auto& c) { return !c; });
        if (e.prototype && e.copied && e.copies.empty()) {
            e.prototype.reset();
            // Clearing built lets the next build make the prototype again from source, which is
            // kept.
            e.built = false;
            e.copied = false;
            ++released;
        }
    }
    return released;
}

std::size_t TemplateLibrary::heldPrototypes() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const auto& e) { return e.second.prototype != nullptr; }));
}

void TemplateLibrary::publish(engine::Resources& resources, std::string_view prefix) {
    for (auto& [name, e] : entries_) {
        // The resources own their templates: give them a prototype of their own.
        Entry own;
        own.source = e.source;
        // Built from the source even when the library already holds a prototype, whose state stays
        // as it is. A template that fails is logged and the others are still published.
        if (std::string err = make(own); !err.empty()) {
            log::error("TemplateLibrary::publish " + err);
            continue;
        }
        resources.addTemplate(std::string(prefix) + name, std::move(own.prototype));
    }
}

}  // namespace quorva::ui
