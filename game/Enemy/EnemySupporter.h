// A haloed healer: walks at the player, halts close to it and makes every other non-supporter
// enemy in its link area invincible, joined to it by a drawn line while the link lasts.
#pragma once

#include <string>
#include <vector>

#include "Enemy/EnemyBase.h"
#include "Enemy/LineDraw.h"

namespace game {

class EnemySupporter : public EnemyBase {
public:
    // Distance on the screen plane from the player's aim point at which the supporter halts.
    static constexpr float kHaltDistance = 1.0f;

    // One link: the protected enemy and the line drawn to it (the link owns the line).
    struct SupportTarget {
        SupportTarget(EnemyBase* enemy, LineDraw* line) : enemy(enemy), line(line) {}
        eng::Ref<EnemyBase> enemy;
        eng::Ref<LineDraw> line;
    };

    // ---- template values (個別パラメータ) -------------------------------------------------------
    // Template of the link lines.
    std::string line;

    // Walks at the player.
    void Start() override;
    // The hit shake, the halt near the player, and links whose enemy is gone end.
    void Update() override;
    // Stops where it stands.
    void MoveStop() override;
    // Ends every link (its enemies lose the protection, the lines go) before the supporter goes.
    void OnDestroy() override;

    // Links an enemy that came into the area: invincible, with a line (never another supporter).
    void AddLinkList(EnemyBase* enemy);
    // Ends the first link of an enemy that left the area; the enemy loses its invincibility.
    void RemoveLinkList(EnemyBase* enemy);

    // The current links in the order they were made.
    const std::vector<SupportTarget>& SupportTargets() const { return supportTargets; }
    // Whether this supporter holds a link to the enemy.
    bool IsLinked(const EnemyBase* enemy) const { return SearchList(enemy) >= 0; }
    // Whether the supporter has halted near the player.
    bool IsMoveStop() const { return isMoveStop; }

private:
    // Index of the first link of this very enemy, or -1.
    int SearchList(const EnemyBase* enemy) const;
    // Removes link `index` and its line.
    void EndLink(size_t index);

    std::vector<SupportTarget> supportTargets;
    bool isMoveStop = false;
};

}  // namespace game
