// The supporter's protective area: an untagged trigger that reports enemy bodies entering and
// leaving it to its supporter.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Collider2D;
}

namespace game {

class EnemySupporter;

class EnemySupporterLinkArea : public eng::Component {
public:
    // ---- template values --------------------------------------------------------------------
    // The supporter the area reports to.
    eng::Ref<EnemySupporter> supporter;

    // An enemy body came in: the supporter links it.
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    // An enemy body left: the supporter ends its link.
    void OnTriggerExit2D(eng::Collider2D* other) override;
};

}  // namespace game
