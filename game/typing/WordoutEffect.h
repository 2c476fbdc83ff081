// Display of a word placed in the game world, sorted through the sorting group on its object:
// dims, restores, hides and plays the word's exit.
#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/WorldText.h"
#include "typing/WordoutEffectBase.h"

namespace game {

class WordoutEffect : public WordoutEffectBase<eng::WorldText> {
protected:
    // Finds the sorting group on this object and reads its order.
    std::optional<int> FindOrder() override;
    // Sets the sorting group's order.
    void SetOrder(int order) override;

private:
    eng::Ref<eng::SortingGroup> sortingGroup;
};

}  // namespace game
