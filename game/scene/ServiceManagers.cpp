/*
 * Creates three separate objects with one manager component each; only the system manager is given
 * data here, the default SDK settings, right after its component is added.
 */
#include "scene/ServiceManagers.h"

#include "Ad/AdManager.h"
#include "Ad/AnalyticsManager.h"
#include "core/SystemManager.h"
#include "engine/core/GameObject.h"

namespace game {

void BuildServiceManagers() {
    auto* system = eng::GameObject::Create("SystemManager")->AddComponent<SystemManager>();
    system->m_sdkSetting = SDKSetting::LoadDefault();
    eng::GameObject::Create("AdManager")->AddComponent<AdManager>();
    eng::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
}

}  // namespace game
