#include "Event/RarityStarControl.h"

#include <algorithm>

namespace game {

void RarityStarControl::SetRarity(int32_t value) {
    for (const auto& star : starList)
        if (eng::GameObject* go = star.Get()) go->SetActive(false);
    rarity = value;
    // Stars beyond the list are simply not there to show; the card keeps working.
    const int64_t shown = value < 0 ? 0 : std::min<int64_t>(value, static_cast<int64_t>(starList.size()));
    for (int64_t i = 0; i < shown; ++i)
        if (eng::GameObject* go = starList[static_cast<size_t>(i)].Get()) go->SetActive(true);
}

int32_t RarityStarControl::ShownCount() const {
    int32_t n = 0;
    for (const auto& star : starList)
        if (eng::GameObject* go = star.Get(); go && go->activeSelf()) ++n;
    return n;
}

}  // namespace game
