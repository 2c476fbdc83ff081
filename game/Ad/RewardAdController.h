// A button that offers a rewarded advertisement: kept unusable, with its loading indicator shown,
// until the advertising manager reports a rewarded advertisement loaded.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Button;
}

namespace game {

class RewardAdController : public eng::Component {
public:
    // Scene values.
    eng::Ref<eng::Button> m_adButton;
    eng::Ref<eng::GameObject> m_loadingObj;
    // The load routine last started on enabling or on the first frame.
    eng::RoutineHandle m_loadCor;

    // The button's click: runs the load routine again (it shows no advertisement itself).
    void ShowAd();

    void OnEnable() override;
    void Start() override;

private:
    eng::Routine LoadRewardAd();
};

}  // namespace game
