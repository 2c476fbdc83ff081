#include "Enemy/EnemySupporter.h"

#include "Player/PlayerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void EnemySupporter::Start() {
    EnemyBase::Start();
    Walk();
    isMoveStop = false;
}

void EnemySupporter::Update() {
    EnemyBase::Update();
    // A linked enemy that went away without an exit report leaves no link behind.
    for (size_t i = supportTargets.size(); i-- > 0;)
        if (!supportTargets[i].enemy) EndLink(i);

    if (isMoveStop) return;
    // Every frame draws a fresh aim point, as every read of the player's aim does.
    eng::Vec3 aim = PlayerManager::Instance()->position();
    if (eng::Vec2::Distance(transform()->localPosition().xy(), aim.xy()) <= kHaltDistance) {
        KillMoveTweens();
        isMoveStop = true;
    }
}

void EnemySupporter::MoveStop() { StopWalking(); }

void EnemySupporter::OnDestroy() {
    // The link area goes with the supporter and hears no exits, so the links end here. An enemy
    // that another supporter still holds stays protected by that one.
    std::vector<EnemySupporter*> others = eng::World::Get().FindObjectsOfType<EnemySupporter>(true);
    for (const SupportTarget& link : supportTargets) {
        if (EnemyBase* enemy = link.enemy.Get()) {
            bool heldElsewhere = false;
            for (EnemySupporter* s : others)
                if (s != this && eng::IsAlive(s) && s->IsLinked(enemy)) heldElsewhere = true;
            if (!heldElsewhere) enemy->SetInvincible(false);
        }
        if (LineDraw* l = link.line.Get()) eng::Destroy(l->gameObject());
    }
    supportTargets.clear();
    EnemyBase::OnDestroy();
}

void EnemySupporter::AddLinkList(EnemyBase* enemy) {
    // Supporters never link themselves or each other.
    if (!eng::IsAlive(enemy) || enemy->Type() == EnemyType::supporter) return;
    enemy->SetInvincible(true);
    LineDraw* drawn = nullptr;
    if (eng::GameObject* go = eng::Templates::Instantiate(line)) {
        drawn = go->GetComponent<LineDraw>();
        if (drawn)
            drawn->LinkStart(gameObject(), enemy->gameObject());
        else
            eng::LogError("{}: line template \"{}\" has no LineDraw", gameObject()->name, line);
    }
    supportTargets.emplace_back(enemy, drawn);
}

void EnemySupporter::RemoveLinkList(EnemyBase* enemy) {
    if (!enemy) return;
    enemy->SetInvincible(false);
    // Matched by the enemy itself: the sniper's shots all carry the same id.
    int index = SearchList(enemy);
    if (index >= 0) EndLink(static_cast<size_t>(index));
}

int EnemySupporter::SearchList(const EnemyBase* enemy) const {
    for (size_t i = 0; i < supportTargets.size(); ++i)
        if (supportTargets[i].enemy == enemy) return static_cast<int>(i);
    return -1;
}

void EnemySupporter::EndLink(size_t index) {
    if (LineDraw* l = supportTargets[index].line.Get()) eng::Destroy(l->gameObject());
    supportTargets.erase(supportTargets.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace game
