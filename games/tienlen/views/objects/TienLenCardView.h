#pragma once

#include <memory>

#include "common/context/MediatedView.h"
#include "games/tienlen/models/ICardModel.h"
#include "games/tienlen/rules/TienLenCard.h"

namespace quorva::games::tienlen {

// A card of the own hand: a tap raises it into the selection or lowers it
// out of it; the force card ignores taps. Added to a hand card object at run
// time; its button calls Select.
class TienLenCardView : public common::CloneableView<TienLenCardView> {
  public:
    void onCreate() override;

    // By card id.
    int CompareTo(const TienLenCardView& other) const;

    void Select();
    // Raises the card by a quarter of its height and adds it to the selection;
    // IsSelected is left alone.
    void Pop();
    // Lowers the card by a quarter of its height and removes it from the selection.
    void UnPop();

    const TienLenCard* CardValue = nullptr;
    bool IsSelected = false;
    bool IsForceSelected = false;
    engine::NotCopied<std::shared_ptr<ICardModel>> cardModel;

  private:
    void moveBy(float quarters);
};

// Selection helpers of the own hand model: no card twice.
void AddSelected(ICardModel& model, const TienLenCard& card);
void RemoveSelected(ICardModel& model, const TienLenCard& card);

}  // namespace quorva::games::tienlen
