/*
 * Parses the reference strings of templates into a TemplateRef and describes one as text again.
 * Text starting with '@' is matched against a table of prefixes and its rest handed to the parser
 * of that kind; other text is read as an element path. A result holds either a reference or an
 * error. Only the syntax is judged here, not whether the named element, sprite or template exists.
 */
#include "platform/ui/TemplateRef.h"

#include <array>
#include <utility>

namespace quorva::ui {
namespace {

RefParseResult sprite(std::string_view rest) {
    if (rest.empty()) {
        return {std::nullopt, "empty sprite name"};
    }
    return {SpriteRef{std::string(rest)}, {}};
}

RefParseResult templateName(std::string_view rest) {
    if (rest.empty()) {
        return {std::nullopt, "empty template name"};
    }
    return {TemplateNameRef{std::string(rest)}, {}};
}

RefParseResult color(std::string_view rest) {
    const auto c = parseColor(rest);
    if (!c) {
        return {std::nullopt, "bad colour '" + std::string(rest) + "'"};
    }
    return {ColorRef{*c}, {}};
}

// Splits off the class at the first '#', then cuts the path at its slashes. 'A/./B#Text' gives the
// path A, B and the class Text; '#Text' gives an empty path, meaning the element itself. '..' is
// kept as an ordinary segment for whoever follows the path.
RefParseResult element(std::string_view text) {
    ElementRef out;
    const std::size_t hash = text.find('#');
    std::string_view path = text.substr(0, hash);
    if (hash != std::string_view::npos) {
        out.componentClass = std::string(text.substr(hash + 1));
        // Refuses both 'A#' and 'A#B#C'.
        if (out.componentClass.empty() || out.componentClass.find('#') != std::string::npos) {
            return {std::nullopt, "bad component in '" + std::string(text) + "'"};
        }
    }
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        if (segment.empty()) {
            return {std::nullopt, "empty path segment in '" + std::string(text) + "'"};
        }
        if (segment != ".") {
            out.path.emplace_back(segment);
        }
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
        // A trailing slash has to be caught here: the loop would end on the empty path and accept
        // 'A/' as 'A'.
        if (path.empty()) {
            return {std::nullopt, "empty path segment in '" + std::string(text) + "'"};
        }
    }
    return {std::move(out), {}};
}

}  // namespace

RefParseResult parseTemplateRef(std::string_view text) {
    using Parser = RefParseResult (*)(std::string_view);
    static constexpr std::array<std::pair<std::string_view, Parser>, 3> kAssets{{
        {"@sprite:", &sprite},
        {"@template:", &templateName},
        {"@color:", &color},
    }};
    if (!text.empty() && text[0] == '@') {
        for (const auto& [prefix, parser] : kAssets) {
            if (text.substr(0, prefix.size()) == prefix) {
                return parser(text.substr(prefix.size()));
            }
        }
        // Not passed on as an element path, so a misspelt prefix is reported instead of becoming
        // an element name.
        return {std::nullopt, "unknown asset reference '" + std::string(text) + "'"};
    }
    return element(text);
}

RefParseResult parseTemplateRef(const nlohmann::json& value) {
    if (value.is_null()) {
        // Null is a success holding monostate; nullopt is kept for errors.
        return {TemplateRef{}, {}};
    }
    if (!value.is_string()) {
        return {std::nullopt, "a reference must be a string or null, not " + value.dump()};
    }
    return parseTemplateRef(std::string_view(value.get_ref<const std::string&>()));
}

// An empty path is written as '.'. A colour is given without its value, so that text cannot be
// parsed back.
std::string describeRef(const TemplateRef& ref) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(const ElementRef& e) const {
            std::string s;
            for (const std::string& seg : e.path) {
                s += (s.empty() ? "" : "/") + seg;
            }
            if (s.empty()) {
                s = ".";
            }
            return e.componentClass.empty() ? s : s + "#" + e.componentClass;
        }
        std::string operator()(const SpriteRef& s) const { return "@sprite:" + s.name; }
        std::string operator()(const TemplateNameRef& t) const { return "@template:" + t.name; }
        std::string operator()(const ColorRef&) const { return "@color"; }
    };
    return std::visit(Visitor{}, ref);
}

}  // namespace quorva::ui
