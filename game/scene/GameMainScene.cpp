#include "scene/GameMainScene.h"

#include <algorithm>
#include <cmath>

#include "core/AspectKeeper.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/RemainTimer.h"
#include "core/SoundManager.h"
#include "Enemy/EnemyManager.h"
#include "Event/GameStartEventControl.h"
#include "Player/PlayerManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/WorldText.h"
#include "engine/render/RichText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/EnemyKindTemplates.h"
#include "scene/EnemyTemplates.h"
#include "scene/CometTemplates.h"
#include "scene/EventScreens.h"
#include "scene/EvolutionScreen.h"
#include "scene/FamiliarTemplates.h"
#include "scene/JacksFieldTemplates.h"
#include "scene/OrbitPulseTemplates.h"
#include "scene/TrapTemplates.h"
#include "scene/PlayerTemplates.h"
#include "typing/PlayerKeyTypeControl.h"
#include "typing/WordManager.h"

namespace game {
namespace {

constexpr const char* kSceneFile = "scenes/GameMain.json";

eng::Vec3 ReadVec(const nlohmann::json& j, eng::Vec3 fallback) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), 0};
}

eng::Color ReadColor(const nlohmann::json& j, const char* key, eng::Color fallback) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_string()) return fallback;
    eng::Color c;
    return eng::RichText::ParseColor(j[key].get<std::string>(), c) ? c : fallback;
}

float ReadFloat(const nlohmann::json& j, const char* key, float fallback) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_number()) return fallback;
    return j[key].get<float>();
}

// Box areas tagged for the physics: each a 1 x 1 template scaled to its size.
void PlaceAreas(const nlohmann::json& list, const char* templateName) {
    if (!list.is_array()) return;
    for (auto& a : list) {
        eng::GameObject* go = eng::Templates::Instantiate(templateName);
        if (!go) continue;
        eng::Vec3 size = ReadVec(a.value("size", nlohmann::json()), {1, 1, 0});
        go->transform()->SetPosition(ReadVec(a.value("position", nlohmann::json()), {}));
        go->transform()->SetLocalScale({size.x, size.y, 1});
    }
}

// A quiet checkerboard of stone tiles so the field reads as ground, not as empty space.
void BuildGround(const nlohmann::json& g, float halfHeight) {
    float tile = std::max(0.5f, ReadFloat(g, "tileSize", 1.8f));
    eng::Color a = ReadColor(g, "colorA", eng::Color::Hex(0x2b3b48));
    eng::Color b = ReadColor(g, "colorB", eng::Color::Hex(0x283745));
    eng::Color path = ReadColor(g, "pathColor", eng::Color::Hex(0x33475a));
    auto* root = eng::GameObject::Create("Ground");
    float halfWidth = halfHeight * 1080.0f / 1920.0f + tile;
    int nx = static_cast<int>(std::ceil(halfWidth / tile));
    int ny = static_cast<int>(std::ceil((halfHeight + tile) / tile));
    for (int iy = -ny; iy <= ny; ++iy) {
        for (int ix = -nx; ix <= nx; ++ix) {
            auto* t = eng::GameObject::Create("Tile");
            t->transform()->SetParent(root->transform(), false);
            t->transform()->SetLocalPosition({ix * tile, iy * tile, 0});
            auto* sr = t->AddComponent<eng::SpriteRenderer>();
            sr->shape = eng::Shape{eng::ShapeKind::RoundedRect};
            sr->shape.roundness = 0.12f;
            sr->size = {tile * 0.96f, tile * 0.96f};
            sr->color = ((ix + iy) & 1) ? a : b;
            sr->SetSortingLayerName("Background");
            sr->sortingOrder = 0;
        }
    }
    // A lighter lane down the middle that leads the eye to the player.
    auto* lane = eng::GameObject::Create("Lane");
    lane->transform()->SetParent(root->transform(), false);
    auto* lr = lane->AddComponent<eng::SpriteRenderer>();
    lr->shape = eng::Shape{eng::ShapeKind::Rect};
    lr->size = {tile * 1.4f, halfHeight * 2.4f};
    lr->color = path.WithAlpha(0.35f);
    lr->SetSortingLayerName("Background");
    lr->sortingOrder = 1;
}

// The camera: holds close on the player, then zooms out to the field when the run starts.
eng::Camera* BuildCamera(const GameMainValues& v, eng::Animator** animatorOut) {
    auto* go = eng::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<eng::Camera>();
    cam->orthographicSize = v.introSize;
    cam->backgroundColor = ReadColor(v.raw.value("camera", nlohmann::json()), "backgroundColor", eng::Color::Hex(0x22303c));
    go->transform()->SetPosition({v.introCentreX, v.introCentreY, -10});
    auto* keeper = go->AddComponent<AspectKeeper>();
    keeper->aspectVec = {1080.0f, 1920.0f};

    auto* anim = go->AddComponent<eng::Animator>();
    eng::Ref<eng::Camera> camRef = cam;
    const float full = v.orthographicSize, intro = v.introSize;
    const eng::Vec3 from{v.introCentreX, v.introCentreY, -10}, to{0, 0, -10};
    anim->AddState("Intro", v.introSeconds, false);
    auto& zoom = anim->AddState("ZoomOut", v.zoomSeconds, false);
    zoom.onUpdate = [camRef, full, intro, from, to](float t) {
        if (!camRef) return;
        float e = 1.0f - (1.0f - t) * (1.0f - t);  // out-quad: fast start, gentle landing
        camRef->orthographicSize = intro + (full - intro) * e;
        camRef->transform()->SetPosition(eng::Vec3::Lerp(from, to, e));
    };
    anim->AddState("Play", 1.0f, true);
    anim->AddTriggerTransition("Intro", "ZoomOut", "Out");
    anim->AddExitTransition("ZoomOut", "Play", 1.0f);
    anim->SetDefaultState("Intro");
    *animatorOut = anim;
    return cam;
}

void BuildSound(const nlohmann::json& s) {
    auto* go = eng::GameObject::Create("SoundManager");
    auto* sm = go->AddComponent<SoundManager>();
    sm->bgmVolume = std::clamp(ReadFloat(s, "bgmVolume", 0.6f), 0.0f, 1.0f);
    sm->seVolume = std::clamp(ReadFloat(s, "seVolume", 0.8f), 0.0f, 1.0f);
    auto* bgm = eng::GameObject::Create("BGM Speaker");
    bgm->transform()->SetParent(go->transform(), false);
    sm->bgmSpeaker = bgm->AddComponent<eng::AudioSource>();
    int n = std::clamp(static_cast<int>(ReadFloat(s, "effectSpeakers", 12)), 1, 64);
    for (int i = 0; i < n; ++i) {
        auto* sp = eng::GameObject::Create("SE Speaker");
        sp->transform()->SetParent(go->transform(), false);
        sm->seSpeakers.push_back(sp->AddComponent<eng::AudioSource>());
    }
}

}  // namespace

GameMainValues GameMainValues::Load() {
    GameMainValues v;
    auto text = eng::Resources::ReadFile(eng::Resources::Root() / kSceneFile);
    if (!text) {
        eng::LogError("Scene values {} not found; the scene uses its defaults", kSceneFile);
        return v;
    }
    try {
        v.raw = nlohmann::json::parse(eng::Resources::StripBom(*text));
    } catch (const std::exception& e) {
        eng::LogError("Scene values {} are not valid JSON ({}); the scene uses its defaults", kSceneFile, e.what());
        v.raw = nlohmann::json::object();
        return v;
    }
    auto cam = v.raw.value("camera", nlohmann::json::object());
    v.orthographicSize = std::max(1.0f, ReadFloat(cam, "orthographicSize", v.orthographicSize));
    v.introSize = std::clamp(ReadFloat(cam, "introSize", v.introSize), 1.0f, v.orthographicSize);
    eng::Vec3 c = ReadVec(cam.value("introCentre", nlohmann::json()), {v.introCentreX, v.introCentreY, 0});
    v.introCentreX = c.x;
    v.introCentreY = c.y;
    v.introSeconds = std::max(0.1f, ReadFloat(cam, "introSeconds", v.introSeconds));
    v.zoomSeconds = std::max(0.1f, ReadFloat(cam, "zoomSeconds", v.zoomSeconds));
    return v;
}

// Rasterises every glyph the scene's texts can show while the scene loads, at the sizes they show
// at in play (after the intro's zoom), so no frame of play opens a face or rasterises: the texts
// of the scene (the hidden screens too) take every printable character, since what they show
// changes; the texts of templates take theirs.
void PrepareTextGlyphs(eng::Camera* camera, float playOrthographicSize) {
    if (!camera || !(playOrthographicSize > 0)) return;
    float ppu = camera->pixelsPerUnit() * camera->orthographicSize / playOrthographicSize;
    const std::string& chars = eng::Font::PrintableAscii();
    for (eng::Text* t : eng::World::Get().FindObjectsOfType<eng::Text>(true)) t->PrepareGlyphs(chars);
    for (eng::WorldText* t : eng::World::Get().FindObjectsOfType<eng::WorldText>(true)) t->PrepareGlyphs(ppu, chars);
    PrepareEnemyTextGlyphs(ppu);
}

void BuildGameMainScene() {
    RegisterEnemyTemplates();
    RegisterEnemyKindTemplates();
    RegisterPlayerTemplates();
    RegisterJacksFieldTemplates();
    RegisterFamiliarTemplates();
    RegisterOrbitPulseTemplates();
    RegisterTrapTemplates();
    RegisterCometTemplates();
    GameData data = GameData::Load();
    GameMainValues v = GameMainValues::Load();
    const auto& raw = v.raw;

    eng::Animator* cameraAnimator = nullptr;
    eng::Camera* camera = BuildCamera(v, &cameraAnimator);
    BuildGround(raw.value("ground", nlohmann::json::object()), v.orthographicSize);
    BuildSound(raw.value("sound", nlohmann::json::object()));
    eng::GameObject::Create("WordManager")->AddComponent<WordManager>();
    eng::GameObject::Create("PlayerKeyTypeControl")->AddComponent<PlayerKeyTypeControl>();

    // Spawn points are the enemy manager's children, taken when it wakes.
    auto* em = eng::GameObject::Create("EnemyManager");
    auto* enemyManager = em->AddComponent<EnemyManager>();
    for (auto& pack : data.SpawnTables()) enemyManager->groups.push_back(pack);
    if (raw.contains("spawnPoints") && raw["spawnPoints"].is_array()) {
        int i = 0;
        for (auto& p : raw["spawnPoints"]) {
            auto* sp = eng::GameObject::Create("SpawnPoint " + std::to_string(i++));
            sp->transform()->SetParent(em->transform(), false);
            sp->transform()->SetLocalPosition(ReadVec(p, {0, 12, 0}));
        }
    }
    PlaceAreas(raw.value("noEntryAreas", nlohmann::json()), kNoEntryAreaTemplate);
    PlaceAreas(raw.value("killZones", nlohmann::json()), kKillZoneTemplate);

    PlayerManager* player = nullptr;
    if (eng::GameObject* p = eng::Templates::Instantiate(kPlayerTemplate)) {
        p->transform()->SetPosition(ReadVec(raw.value("player", nlohmann::json::object()).value("position", nlohmann::json()), {0, -4, 0}));
        player = p->GetComponent<PlayerManager>();
    }

    // The game manager shares its object with the five event screens.
    auto* gmObject = eng::GameObject::Create("GameManager");
    EventScreenValues values;
    values.cameraAnimator = cameraAnimator;
    values.player = player;
    values.lootTable = data.LootTable("main");
    const auto sound = raw.value("sound", nlohmann::json::object());
    values.mainBGM = eng::AudioClip::Load(sound.value("mainBGM", std::string("bgm_main")));
    values.levelupSE = eng::AudioClip::Load(sound.value("levelupSE", std::string("se_levelup")));
    EventScreens screens = BuildEventScreens(gmObject, values);
    BuildEvolutionScreen(gmObject, screens.evolution);
    auto* gm = gmObject->AddComponent<GameManager>();
    gm->gameTime = static_cast<int32_t>(std::max(1.0f, ReadFloat(raw, "gameTimeMinutes", 10)));
    gm->bossTimer = screens.bossTimer;

    // The intro hold ends by telling the start screen to zoom out.
    eng::Ref<GameStartEventControl> start = screens.gamestart;
    cameraAnimator->AddEvent("Intro", 1.0f, [start] {
        if (start) start->StartZoomout();
    });
    PrepareTextGlyphs(camera, v.orthographicSize);
}

}  // namespace game
