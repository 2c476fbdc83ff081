// The rarity stars of a level-up card: shows the first N of its star objects.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class RarityStarControl : public eng::Component {
public:
    // The star objects in order (scene values).
    std::vector<eng::Ref<eng::GameObject>> starList;
    // The number of stars last asked for.
    int32_t rarity = 0;

    // Shows the first `value` stars and hides the rest; a value beyond the stars shows them all.
    void SetRarity(int32_t value);
    // How many stars are showing now.
    int32_t ShownCount() const;
};

}  // namespace game
