#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/tienlen/rules/TienLenCard.h"
#include "platform/engine/IRandom.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::tienlen {

// What the desktop and modern tables share about card objects: the face
// picture of an id and its cache, where a play lies on the table, the group
// order of a hand and the penalty cards of a turn-up. No scene objects.
struct TableCards {
    using FaceCache = std::map<std::int32_t, ui::SpritePtr>;

    // "Assets/.../Images/<rank>_<suit+1>.png"; none for an id outside the
    // rules (0, the back, included).
    static std::optional<std::string> FacePath(std::int32_t cardId);
    // From the cache, else loaded (the shared card art "cards/<rank><suit>",
    // which the packs hold in place of the asset path) and kept; a picture the loaded packs lack is
    // not kept, so a later call finds it once its pack is there. None for an
    // id outside the rules (logged) and without a source.
    static ui::SpritePtr Face(FaceCache& cache, const ui::SpriteSource* sprites,
                              std::int32_t cardId);
    // One draw of x0 in [-w n / 5, 0] and y0 in [-30, 30); card k at x0 + w k / 2.5.
    static std::vector<engine::Vector3> TablePositions(float cardWidth, std::size_t cardCount,
                                                       engine::IRandom& random);
    // The hand's cards group by group: double straights, fours, straights,
    // triples, pairs, singles, each kind lowest first.
    static std::vector<std::int32_t> GroupOrder(const CardList& hand);
    // The ids a turn-up marks: a loser's twos (a winner's only when all four),
    // then every four of a kind, then every double straight of the rest.
    static std::vector<std::int32_t> PenaltyCards(const CardList& flipCards, bool isWinner);
    // The own hand that a deal gives: the private cards that are cards, at
    // most 13.
    static CardList DealtHand(const CardList& privateCards);
    // RemainCards limited to 0..13 (logged when outside).
    static std::int32_t HandSize(std::int32_t remainCards);
};

}  // namespace quorva::games::tienlen
