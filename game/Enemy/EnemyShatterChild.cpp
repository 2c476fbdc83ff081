#include "Enemy/EnemyShatterChild.h"

#include "engine/ui/Slider.h"

namespace game {

void EnemyShatterChild::Start() {
    EnemyBase::Start();
    // A shard is born with the shatter's health, which is below zero: a gauge ranged from 0 to
    // that would be empty or inverted, so it gets a range of one point and shows empty.
    if (eng::Slider* gauge = healthGauge.Get(); gauge && !(gauge->maxValue() > gauge->minValue())) {
        gauge->SetMaxValue(gauge->minValue() + 1.0f);
        gauge->SetValue(static_cast<float>(health));
    }
    Walk();
}

void EnemyShatterChild::Update() { EnemyBase::Update(); }

void EnemyShatterChild::MoveStop() { StopWalking(); }

}  // namespace game
