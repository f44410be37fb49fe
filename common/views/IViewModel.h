#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/shared/ModuleItem.h"

namespace quorva::common {

using ViewItemPtr = std::shared_ptr<protocol::ViewItem>;

// The view variants of one context and the active one. Callers get the
// model's own objects; a PrefabItem pointer stays valid while its variant is
// in the model.
class IViewModel {
  public:
    virtual ~IViewModel() = default;

    virtual const std::vector<ViewItemPtr>& Views() const = 0;
    virtual void Views(std::vector<ViewItemPtr> views) = 0;
    virtual ViewItemPtr ViewItem(const std::string& key) const = 0;
    virtual ViewItemPtr ActiveViewItem() const = 0;
    // The active variant's templates; none without an active variant.
    virtual std::vector<protocol::PrefabItem>* Prefabs() const = 0;
    virtual protocol::PrefabItem* PrefabItem(const std::string& name) const = 0;
    virtual void SetActiveViewItem(const std::string& id) = 0;
    virtual void ADD(ViewItemPtr viewItem) = 0;
    virtual void REMOVE(const protocol::ViewItem& viewItem) = 0;
    virtual void CLEAR() = 0;
    virtual void Show() const = 0;
};

}  // namespace quorva::common
