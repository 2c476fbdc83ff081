// The game's character looks: assets/looks/<id>.json, each read once into a drawing that every
// rig of that look shares.
#pragma once

#include <memory>
#include <string>

#include "engine/render/RigDrawing.h"
#include "look/RigLook.h"

namespace game {

// A rig drawing painted from a look.
class LookDrawing : public eng::RigDrawing {
public:
    explicit LookDrawing(const RigLook& look) : look_(look) {}
    void Paint(const eng::RigPose& pose, eng::RigPainter& p) const override;
    bool MovesWithTime() const override;
    float height() const override { return look_.height; }
    float bulk() const override { return look_.bulk; }
    eng::Color outline() const override { return look_.outlineColor; }
    const RigLook& look() const { return look_; }

private:
    RigLook look_;
};

class Looks {
public:
    static constexpr const char* kFolder = "looks";
    // The shared drawing of look `id`. A missing file is logged and drawn with the default look; a
    // broken field is logged naming the file and field and keeps its default.
    static std::shared_ptr<const LookDrawing> Get(const std::string& id);
    // Reads a look from the text of a file named `file` (for checks of the shipped files).
    static RigLook Parse(const std::string& text, const std::string& file);
    // Forgets every loaded look (the next Get reads the file again).
    static void Clear();
};

}  // namespace game
