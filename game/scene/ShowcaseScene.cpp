#include "engine/render/RenderShowcase.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/AfterImage.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace eng {
namespace {
// Keeps a showcase object moving: swinging side to side (facing the way it goes), scrolling its
// line's texture, or attacking every second.
class ShowcaseMotion : public Component {
public:
    enum class Kind { Swing, Scroll, Attack };
    Kind kind = Kind::Swing;
    float width = 2.0f;
    float t = 0;
    Vec3 origin;
    void Start() override { origin = transform()->position(); }
    void Update() override {
        t += Time::deltaTime();
        switch (kind) {
            case Kind::Swing: {
                float a = Time::time() * 1.5f;
                transform()->SetPosition(origin + Vec3{std::sin(a) * width, 0, 0});
                if (auto* rig = GetComponentInChildren<CharacterRig>()) rig->Face(std::cos(a) >= 0 ? 1 : -1);
                break;
            }
            case Kind::Scroll:
                if (auto* l = GetComponent<LineRenderer>()) l->textureOffset.x -= Time::deltaTime() * 2.0f;
                break;
            case Kind::Attack:
                if (t >= 1.0f) {
                    t = 0;
                    if (auto* rig = GetComponent<CharacterRig>()) rig->PlayAttack();
                }
                break;
        }
    }
};

ShowcaseMotion* Motion(GameObject* go, ShowcaseMotion::Kind kind, float width = 2.0f) {
    auto* m = go->AddComponent<ShowcaseMotion>();
    m->kind = kind;
    m->width = width;
    return m;
}

std::shared_ptr<Texture> BeamTexture() {
    const int w = 32, h = 8;
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float across = 1.0f - std::fabs((static_cast<float>(y) + 0.5f) / h * 2 - 1);
            float along = 0.5f + 0.5f * std::sin(static_cast<float>(x) / w * 2 * kPi);
            uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
            p[0] = static_cast<uint8_t>(180 + 75 * along);
            p[1] = static_cast<uint8_t>(230 + 25 * across);
            p[2] = 255;
            p[3] = static_cast<uint8_t>(255 * std::min(1.0f, across * 1.6f));
        }
    return Texture::Create(w, h, px.data(), Texture::Filter::Linear);
}

GameObject* Rig(RigKind kind, Vec3 pos, CharacterRig::State state, const std::string& label) {
    GameObject* go = GameObject::Create(label);
    go->transform()->SetPosition(pos);
    auto* rig = go->AddComponent<CharacterRig>();
    rig->SetKind(kind);
    rig->SetSortingLayerName(kind == RigKind::PlayerMage ? "Player" : "Enemy");
    rig->SetState(state);
    GameObject* text = GameObject::Create(label + " label");
    text->transform()->SetPosition(pos + Vec3{0, -0.45f, 0});
    auto* wt = text->AddComponent<WorldText>();
    wt->text = label;
    wt->fontSize = 0.28f;
    wt->color = Color::Hex(0xe8f0ff);
    wt->SetSortingLayerName("UI");
    return go;
}
}  // namespace

void RenderShowcase::Register() { SceneManager::Register(kSceneName, [] { Build(); }); }

void RenderShowcase::Build() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 8.0f;
    cam->backgroundColor = Color::Hex(0x1d2740);

    // Ground: a few bands of colour for depth.
    const uint32_t bands[] = {0x2c3a5a, 0x33476a, 0x3b5378};
    for (int i = 0; i < 3; ++i) {
        GameObject* g = GameObject::Create("Ground");
        g->transform()->SetPosition({0, -9.0f + static_cast<float>(i) * 3.0f, 0});
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->size = {12, 3.2f};
        sr->color = Color::Hex(bands[2 - i]);
        sr->SetSortingLayerName("Background");
        sr->sortingOrder = i;
    }

    struct Entry {
        RigKind kind;
        const char* name;
    };
    const Entry kinds[] = {
        {RigKind::PlayerMage, "mage"},   {RigKind::Soldier, "soldier"},     {RigKind::Covert, "covert"},
        {RigKind::Tank, "tank"},         {RigKind::Sniper, "sniper"},       {RigKind::SniperBullet, "spider"},
        {RigKind::Shatter, "shatter"},   {RigKind::ShatterChild, "shard"}, {RigKind::Supporter, "supporter"},
        {RigKind::GroupHead, "head"},    {RigKind::GroupChild, "child"},   {RigKind::Wolf, "wolf"},
        {RigKind::Fairy, "fairy"},
    };
    int i = 0;
    for (const Entry& e : kinds) {
        float x = -3.6f + static_cast<float>(i % 4) * 2.4f;
        float y = 4.6f - static_cast<float>(i / 4) * 2.6f;
        GameObject* go = Rig(e.kind, {x, y, 0}, CharacterRig::State::Idle, e.name);
        go->transform()->SetLocalScale({1.4f, 1.4f, 1});
        ++i;
    }
    // The same soldier in each state.
    const CharacterRig::State states[] = {CharacterRig::State::Idle, CharacterRig::State::Run,
                                          CharacterRig::State::Attack, CharacterRig::State::Dead};
    const char* stateNames[] = {"idle", "run", "attack", "dead"};
    for (int s = 0; s < 4; ++s) {
        GameObject* go = Rig(RigKind::Soldier, {-3.6f + 2.4f * static_cast<float>(s), -5.2f, 0}, states[s], stateNames[s]);
        go->transform()->SetLocalScale({1.2f, 1.2f, 1});
        if (s == 1) Motion(go, ShowcaseMotion::Kind::Swing, 0.6f);
        if (s == 2) Motion(go, ShowcaseMotion::Kind::Attack);
    }

    // A dashing wolf with its after-image.
    GameObject* wolf = GameObject::Create("wolf dash");
    wolf->transform()->SetPosition({0, -2.9f, 0});
    auto* rig = wolf->AddComponent<CharacterRig>();
    rig->SetKind(RigKind::Wolf);
    rig->SetState(CharacterRig::State::Run);
    rig->SetSortingLayerName("Enemy");
    wolf->AddComponent<AfterImage>();
    Motion(wolf, ShowcaseMotion::Kind::Swing, 3.0f);

    // A scrolling beam from the mage to the tank, and a range circle.
    GameObject* beam = GameObject::Create("beam");
    auto* line = beam->AddComponent<LineRenderer>();
    line->SetPositions({{-3.6f, 5.2f, 0}, {3.6f, 5.2f, 0}});
    line->SetWidth(0.25f);
    line->texture = BeamTexture();
    line->textureScale = {6, 1};
    line->SetSortingLayerName("Effect");
    Motion(beam, ShowcaseMotion::Kind::Scroll);

    GameObject* circle = GameObject::Create("range");
    auto* ring = circle->AddComponent<LineRenderer>();
    ring->SetWidth(0.06f);
    ring->SetColor(Color(1.0f, 0.85f, 0.3f, 0.9f));
    ring->SetSortingLayerName("Effect");
    std::vector<Vec3> pts;
    for (int k = 0; k <= 32; ++k) {
        float th = static_cast<float>(k) * kPi * 2 / 32;
        pts.push_back({3.6f + 1.2f * std::sin(th), -0.6f + 1.2f * std::cos(th), 0});
    }
    ring->SetPositions(pts);

    GameObject* sparks = GameObject::Create("sparks");
    sparks->transform()->SetPosition({3.6f, -0.6f, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->emitterShape = ParticleSystem::EmitterShape::Circle;
    ps->radius = 1.2f;
    ps->radiusThickness = 0.05f;
    ps->rateOverTime = 40;
    ps->startLifetime = 0.8f;
    ps->startSpeed = 0.3f;
    ps->startSize = 0.12f;
    ps->startColor = Color::Hex(0xffd54f);
    ps->endSizeMultiplier = 0.2f;
    ps->SetSortingLayerName("Effect");

    // An enemy word as the game shows it: the typed part in black.
    GameObject* word = GameObject::Create("word");
    word->transform()->SetPosition({0, 7.1f, 0});
    word->AddComponent<SortingGroup>()->SetSortingLayerName("UI");
    auto* wt = word->AddComponent<WorldText>();
    wt->text = "<color=\"black\">key</color>storm";
    wt->fontSize = 0.9f;
    wt->color = Color::Hex(0xffffff);
    GameObject* plate = GameObject::Create("word plate");
    plate->transform()->SetParent(word->transform(), false);
    auto* pr = plate->AddComponent<SpriteRenderer>();
    pr->shape = Shape{ShapeKind::RoundedRect};
    pr->shape.roundness = 0.5f;
    pr->size = {4.6f, 1.1f};
    pr->color = Color(1.0f, 0.55f, 0.25f, 0.9f);
    pr->sortingOrder = -1;

    // Shapes the renderers can draw.
    const ShapeKind shapes[] = {ShapeKind::Rect, ShapeKind::Circle, ShapeKind::Ring, ShapeKind::Triangle,
                                ShapeKind::Diamond, ShapeKind::Star, ShapeKind::Capsule, ShapeKind::RoundedRect};
    for (int k = 0; k < 8; ++k) {
        GameObject* g = GameObject::Create("shape");
        g->transform()->SetPosition({-4.2f + 1.2f * static_cast<float>(k), -7.4f, 0});
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->shape = Shape{shapes[k]};
        sr->size = {0.9f, 0.9f};
        sr->color = Color::Lerp(Color::Hex(0x4fc3f7), Color::Hex(0xf06292), static_cast<float>(k) / 7.0f);
    }
}

}  // namespace eng
