/*
 * Draws eight kinds of enemy side by side with SDL's offscreen driver and saves the picture for
 * viewing by eye, skipping itself where that backend cannot start.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include "engine/backend/SdlBackend.h"
#include "engine/render/Camera.h"
#include "EnemyKindFixture.h"
#include "Enemy/EnemySupporter.h"
#include "Enemy/EnemySniper.h"
#include "Enemy/EnemyTank.h"
#include "typing/InputWordControl.h"
namespace {
class ZzTmpLook : public test::EnemyKindFixture {};
TEST_F(ZzTmpLook, Shot) {
    // Has to be set before the backend is created, because SDL reads it when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    eng::SdlBackendOptions opts; opts.width = 540; opts.height = 960; opts.softwareRenderer = true;
    auto backend = std::make_unique<eng::SdlBackend>(opts);
    if (!backend->ok()) GTEST_SKIP();
    // The engine takes ownership below, so this pointer is valid only until the backend is
    // replaced at the end.
    auto* sdl = backend.get();
    eng::Engine::SetBackend(std::move(backend));
    auto* camGo = eng::GameObject::Create("cam"); camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<eng::Camera>(); cam->orthographicSize = 5; cam->backgroundColor = eng::Color::Hex(0x2a3a2a);
    camGo->transform()->SetPosition({0,0,-10});
    const char* names[] = {"EnemyTank","EnemyGroupHead","EnemyShatter","EnemyShatterChild","EnemySniper","EnemySpiderAttack","EnemySupporter","EnemySoldier"};
    eng::Vec3 at[] = {{-1.6f,3,0},{0.9f,3,0},{-1.6f,0.8f,0},{0.9f,0.8f,0},{-1.6f,-1.5f,0},{1.2f,-1.5f,0},{-0.5f,-4,0},{1.5f,-3.6f,0}};
    std::vector<game::EnemyBase*> es;
    for (int i = 0; i < 8; ++i) { auto* e = Spawn(names[i], at[i]); e->speed = 1e6f; e->WordControl()->Setup(); es.push_back(e);}
    // The sniper alone gets a short walk of 0.2 seconds, or 12 frames, so it has arrived well
    // before the picture is taken 43 frames in.
    es[4]->speed = 0.2f;
    Frames(3);
    static_cast<game::EnemyTank*>(es[0])->Damage(false, 12);
    Frames(40);
    sdl->SaveScreenshot("/tmp/hk/look.png");
    // Puts a backend without a window back for whatever test runs next.
    eng::Engine::SetBackend(std::make_unique<eng::HeadlessBackend>());
}
}
