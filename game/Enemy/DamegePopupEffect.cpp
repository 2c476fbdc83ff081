#include "Enemy/DamegePopupEffect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"

namespace game {

void DamegePopupEffect::Execute(float damege, eng::Vec3 startPosition, bool isCritical) {
    float rx = eng::Random::Range(-1.0f, 1.0f);
    float ry = eng::Random::Range(-1.0f, 1.0f);
    if (!text) text = GetComponent<eng::WorldText>();

    if (eng::WorldText* t = text.Get()) {
        t->SetText(std::to_string(eng::Mathf::SaturateToInt(damege)));
        if (isCritical) t->fontSize = kCriticalFontSize;
        eng::tween::Fade(
            t, [t] { return t->color; }, [t](eng::Color c) { t->color = c; }, 0.0f, effectTime * 1.5f);
    }

    eng::Vec3 placed = startPosition + eng::Vec3{rx, ry + kStartHeight, 0};
    transform()->SetPosition(placed);
    eng::Ref<eng::GameObject> self = gameObject();
    eng::tween::Move(transform(), placed + eng::Vec3{0, kRise, 0}, effectTime)
        .SetEase(eng::Ease::OutQuart)
        .OnComplete([self] {
            if (eng::GameObject* go = self.Get()) eng::Destroy(go);
        });
}

}  // namespace game
