#include "Enemy/LineDraw.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"

namespace game {

void LineDraw::LinkStart(eng::GameObject* origin, eng::GameObject* target) {
    originObject = origin;
    targetObject = target;
    // The call comes right after the line is created, before its Start.
    if (!lineRenderer) lineRenderer = GetComponent<eng::LineRenderer>();
    if (eng::LineRenderer* r = lineRenderer.Get()) r->SetPositionCount(2);
    Follow();
}

void LineDraw::Start() {
    lineRenderer = GetComponent<eng::LineRenderer>();
    if (eng::LineRenderer* r = lineRenderer.Get()) {
        r->startWidth = width;
        r->endWidth = width;
    }
}

void LineDraw::Update() {
    // A line never points at an end that is gone; with nothing left to join it goes too.
    if (!Follow()) eng::Destroy(gameObject());
}

bool LineDraw::Follow() {
    eng::GameObject* origin = originObject.Get();
    eng::GameObject* target = targetObject.Get();
    if (!origin || !target) {
        if (eng::LineRenderer* r = lineRenderer.Get()) r->SetEnabled(false);
        return false;
    }
    if (eng::LineRenderer* r = lineRenderer.Get()) {
        r->SetPosition(0, origin->transform()->position());
        r->SetPosition(1, target->transform()->position());
    }
    return true;
}

}  // namespace game
