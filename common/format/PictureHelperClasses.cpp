/*
 * Registers the card and chip helpers with the class registry and reads their picture maps from
 * JSON. The key of each entry becomes the name of its picture, which is where ChipHelper later
 * reads the chip value.
 */
#include "common/format/PictureHelperClasses.h"

#include <memory>
#include <string>
#include <vector>

#include "common/format/CardHelper.h"
#include "common/format/ChipHelper.h"

namespace quorva::common {
std::string BindNamedPictures(std::vector<ui::SpritePtr>& out, const nlohmann::json& j,
                              ui::BindContext& ctx) {
    // A null leaves out as it was, whereas an empty object clears it.
    if (j.is_null()) {
        return {};
    }
    if (!j.is_object()) {
        return "an object of picture names is expected";
    }
    out.clear();
    for (const auto& [name, art] : j.items()) {
        ui::SpritePtr found;
        if (std::string e = ui::detail::bindSprite(found, art, ctx); !e.empty()) {
            // Pictures bound before the failing entry stay in out.
            return e;
        }
        if (found) {
            // Renamed on a copy, because the found picture may be shared with other users that
            // rely on its own name.
            auto copy = std::make_shared<ui::Sprite>(*found);
            copy->name = name;
            out.push_back(std::move(copy));
        }
    }
    return {};
}

void RegisterPictureHelperClasses(ui::ClassRegistry& r) {
    using ui::Need;
    // The check makes repeated registration harmless and keeps an existing entry.
    if (r.find("CardHelper") == nullptr) {
        r.add<CardHelper>("CardHelper")
            .custom("CardsList", false, Need::Required,
                    [](CardHelper& h, const nlohmann::json& j, ui::BindContext& ctx) {
                        return BindNamedPictures(h.CardsList, j, ctx);
                    });
    }
    if (r.find("ChipHelper") == nullptr) {
        r.add<ChipHelper>("ChipHelper")
            .custom("ChipList", false, Need::Required,
                    [](ChipHelper& h, const nlohmann::json& j, ui::BindContext& ctx) {
                        return BindNamedPictures(h.ChipList, j, ctx);
                    });
    }
}

}  // namespace quorva::common
