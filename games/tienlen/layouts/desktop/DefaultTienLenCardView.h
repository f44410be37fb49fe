#pragma once

#include <memory>

#include "common/context/MediatedView.h"
#include "games/tienlen/models/ICardModel.h"
#include "games/tienlen/rules/TienLenCard.h"

namespace quorva::games::tienlen {

// A card of the desktop hand: a press raises it by a quarter of its height
// into the selection or lowers it out again; a raised forced card stays up.
// Raising or lowering twice changes nothing.
class DefaultTienLenCardView : public common::CloneableView<DefaultTienLenCardView> {
  public:
    void onCreate() override;

    // By card id.
    int CompareTo(const DefaultTienLenCardView& other) const;

    void Select();
    void Pop();
    void UnPop();

    const TienLenCard* CardValue = nullptr;
    bool IsSelected = false;
    bool IsForceSelected = false;
    engine::NotCopied<std::shared_ptr<ICardModel>> cardModel;

  private:
    void moveBy(float quarters);
};

}  // namespace quorva::games::tienlen
