/*
 * Reads a screen template from JSON into a tree of elements, strictly: an unknown key or a wrong
 * type stops the whole read. parseScreenTemplate turns text into a document and hands it to
 * readScreenTemplate, which checks the top level and starts the recursion in readElement. That in
 * turn calls readRect and readComponent. The readers report trouble by throwing through fail(),
 * with the element path passed down as they descend. readScreenTemplate catches this and turns it
 * into the error string of the result.
 */
#include "platform/ui/ScreenTemplate.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quorva::ui {
namespace {

using nlohmann::json;

// The single list of accepted event keys. A component key that is not here, and is not class,
// values or refs, is refused by readComponent.
constexpr std::array<std::string_view, 4> kEventNames{"onClick", "onValueChanged", "onEndEdit",
                                                      "onSubmit"};

// Carries a finished message up through the nested readers. readScreenTemplate catches it as
// std::exception, along with whatever the JSON library throws.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An empty path means that no element has been named yet, so the message goes out without the
// element prefix.
[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw Failure(path.empty() ? what : "element '" + path + "': " + what);
}

// Exactly two numbers are accepted, whole or fractional, so [1, 2.5] passes while [1] and [1, "2"]
// fail.
Vec2 readVec2(const json& v, const std::string& path, const char* key) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        fail(path, std::string("'") + key + "' must be [x, y]");
    }
    return {v[0].get<float>(), v[1].get<float>()};
}

void readRect(const json& r, TemplateElement& e, const std::string& path) {
    if (!r.is_object()) {
        fail(path, "'rect' must be an object");
    }
    using Member = Vec2 Anchoring::*;
    static const std::array<std::pair<const char*, Member>, 5> kFields{{
        {"anchorMin", &Anchoring::anchorMin},
        {"anchorMax", &Anchoring::anchorMax},
        {"pivot", &Anchoring::pivot},
        {"position", &Anchoring::anchoredPosition},
        {"size", &Anchoring::sizeDelta},
    }};
    // The JSON keys are not all member names: position fills anchoredPosition and size fills
    // sizeDelta. A field that is absent keeps the default from Anchoring.
    for (const auto& [key, member] : kFields) {
        if (const auto it = r.find(key); it != r.end()) {
            e.rect.*member = readVec2(*it, path, key);
        }
    }
    // The loop above looks up known keys and would pass over a misspelt one in silence, so this
    // second pass goes through the keys actually present.
    for (const auto& item : r.items()) {
        const std::string& key = item.key();
        const bool known = std::any_of(kFields.begin(), kFields.end(),
                                       [&](const auto& f) { return key == f.first; });
        if (!known) {
            fail(path, "unknown rect field '" + key + "'");
        }
    }
}

TemplateComponent readComponent(const json& c, const std::string& path) {
    if (!c.is_object()) {
        fail(path, "a component must be an object");
    }
    TemplateComponent out;
    // The class is read before the other keys, whatever their order, because the later error
    // messages start with it.
    const auto cls = c.find("class");
    if (cls == c.end() || !cls->is_string() || cls->get<std::string>().empty()) {
        fail(path, "a component needs a 'class' name");
    }
    out.className = cls->get<std::string>();
    for (const auto& [key, value] : c.items()) {
        if (key == "class") {
            continue;
        }
        // Just the outer type is checked. What is inside values and refs is copied as it stands,
        // so whoever uses it has to check it.
        if (key == "values" || key == "refs") {
            if (!value.is_object()) {
                fail(path, out.className + "." + key + " must be an object");
            }
            (key == "values" ? out.values : out.refs) = value;
            continue;
        }
        if (isTemplateEventName(key)) {
            if (!value.is_array()) {
                fail(path, out.className + "." + key + " must be a list of \"Class.Method\"");
            }
            // The lookup creates the entry even when the list is empty, so such an event is
            // present in the map with no targets.
            auto& targets = out.events[key];
            for (const json& t : value) {
                // A target that is not a string becomes an empty one and fails the same test as
                // bad text. "Shop.Buy" passes, while "Shop", ".Buy" and "Shop." fail. The test
                // looks at the first dot alone, so "A.B.C" passes too.
                const std::string s = t.is_string() ? t.get<std::string>() : std::string();
                const std::size_t dot = s.find('.');
                if (dot == std::string::npos || dot == 0 || dot + 1 == s.size()) {
                    fail(path, out.className + "." + key + ": '" + t.dump() +
                                   "' is not \"Class.Method\"");
                }
                targets.push_back(s);
            }
            continue;
        }
        fail(path, out.className + ": unknown key '" + key + "'");
    }
    return out;
}

// Recursive: each child is read with this element's path as its parent path. Until the name is
// known, errors can point no closer than the parent.
TemplateElement readElement(const json& e, const std::string& parentPath) {
    if (!e.is_object()) {
        fail(parentPath, "an element must be an object");
    }
    TemplateElement out;
    const auto name = e.find("name");
    if (name == e.end() || !name->is_string() || name->get<std::string>().empty()) {
        fail(parentPath, "an element needs a 'name'");
    }
    out.name = name->get<std::string>();
    // Paths join names with '/', so a name containing one would make a path ambiguous.
    if (out.name.find_first_of("/#") != std::string::npos || out.name == "." || out.name == "..") {
        fail(parentPath, "bad element name '" + out.name + "'");
    }
    // Under the parent "Panel" an element "Title" gets the path "Panel/Title", while the root's
    // path is its bare name.
    const std::string path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
    for (const auto& [key, value] : e.items()) {
        if (key == "name") {
            continue;
        }
        if (key == "active") {
            if (!value.is_boolean()) {
                fail(path, "'active' must be true or false");
            }
            out.active = value.get<bool>();
        } else if (key == "rect") {
            readRect(value, out, path);
        } else if (key == "rotation") {
            if (!value.is_number()) {
                fail(path, "'rotation' must be a number");
            }
            out.rotation = value.get<float>();
        } else if (key == "scale") {
            out.scale = readVec2(value, path, "scale");
        } else if (key == "components") {
            if (!value.is_array()) {
                fail(path, "'components' must be a list");
            }
            for (const json& c : value) {
                out.components.push_back(readComponent(c, path));
            }
        } else if (key == "children") {
            if (!value.is_array()) {
                fail(path, "'children' must be a list");
            }
            for (const json& child : value) {
                out.children.push_back(readElement(child, path));
            }
        } else {
            fail(path, "unknown key '" + key + "'");
        }
    }
    return out;
}

}  // namespace

bool isTemplateEventName(std::string_view event) {
    return std::find(kEventNames.begin(), kEventNames.end(), event) != kEventNames.end();
}

TemplateParseResult readScreenTemplate(const nlohmann::json& doc) {
    TemplateParseResult result;
    std::string name;
    try {
        if (!doc.is_object()) {
            fail("", "a template must be an object");
        }
        const auto t = doc.find("template");
        if (t == doc.end() || !t->is_string() || t->get<std::string>().empty()) {
            fail("", "a template needs a 'template' name");
        }
        // Kept outside the try block's scope so that the catch below can still name the template.
        name = t->get<std::string>();
        const auto root = doc.find("root");
        if (root == doc.end()) {
            fail("", "a template needs a 'root' element");
        }
        // The required keys are looked up first, so a misspelt "root" is reported as a missing
        // root element and not as an unknown key.
        for (const auto& [key, value] : doc.items()) {
            if (key != "template" && key != "root") {
                fail("", "unknown key '" + key + "'");
            }
        }
        ScreenTemplate st;
        st.name = name;
        st.root = readElement(*root, "");
        // The tree is handed over after it has been read completely, so a failure leaves value
        // empty and not half filled.
        result.value = std::move(st);
    } catch (const std::exception& e) {
        // A typical message reads: template 'Shop': element 'Panel/Title': 'rotation' must be a
        // number. The "?" appears when reading failed before the name was known.
        result.error = "template '" + (name.empty() ? std::string("?") : name) + "': " + e.what();
    }
    return result;
}

TemplateParseResult parseScreenTemplate(std::string_view text) {
    // The false argument makes bad JSON come back as a discarded value instead of an exception,
    // which matters because this call is outside the try block of readScreenTemplate.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        return {std::nullopt, "template: not valid JSON"};
    }
    return readScreenTemplate(doc);
}

}  // namespace quorva::ui
