// The start screen as the GameMain scene opens: the camera holds close on the player, and the
// title, the tagline and "Get ready..." keep clear of the wizard.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterRig.h"
#include "engine/ui/RectTransform.h"
#include "scene/GameScenes.h"
#include "support/EngineFixture.h"

namespace {

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class StartScreenLayoutTest : public test::EngineFixture {};

TEST_F(StartScreenLayoutTest, TheTextsKeepClearOfTheWizard) {
    eng::logging::SetConsoleLevel(eng::LogLevel::Error);
    game::RegisterGameScenes();
    ASSERT_TRUE(eng::SceneManager::LoadSceneImmediate("GameMain"));
    Frames(2);
    eng::Camera* cam = eng::Camera::main();
    eng::GameObject* player = eng::World::Get().Find("Player");
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(player, nullptr);
    auto rigs = player->GetComponentsInChildren<eng::CharacterRig>();
    ASSERT_FALSE(rigs.empty());
    for (eng::CharacterRig* rig : rigs) {
        // The drawing stands on the object's place, its height tall; the hat's tip and the
        // staff's gem reach a little higher.
        const eng::Vec3 feet = rig->transform()->position();
        const float tall = rig->height() * std::fabs(rig->transform()->lossyScale().y);
        const float lo = cam->WorldToScreenPoint({feet.x, feet.y - 0.1f * tall, 0}).y;
        const float hi = cam->WorldToScreenPoint({feet.x, feet.y + 1.15f * tall, 0}).y;
        const eng::Rect wizard{0, lo, 1e6f, hi - lo};
        ASSERT_GT(wizard.height, 100.0f) << "the camera holds close on the player";
        for (const char* name : {"Title", "Tagline", "Ready"}) {
            eng::GameObject* label = nullptr;
            for (eng::RectTransform* r : eng::World::Get().Find("StartScreen")->GetComponentsInChildren<eng::RectTransform>())
                if (r->gameObject()->name == name) label = r->gameObject();
            ASSERT_NE(label, nullptr) << name;
            const eng::Rect r = eng::RectTransform::Of(label)->ScreenRect();
            EXPECT_FALSE(Overlap(r, wizard)) << name << " at y " << r.y << ".." << r.y + r.height << ", the wizard "
                                             << wizard.y << ".." << wizard.y + wizard.height;
        }
    }
}

}  // namespace
