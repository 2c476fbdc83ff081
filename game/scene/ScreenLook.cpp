/*
 * Fills the look of the event screens from JSON field by field, each read replacing a member only
 * when the file offers a usable value, so whatever the member held before serves as its default.
 * Load fetches the file, builds a lenient reader over it and runs the top-level Read, which
 * reaches the palette and both result screens through their own Read functions.
 */
#include "scene/ScreenLook.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "scene/TemplateKit.h"

namespace game {

void ScreenPalette::Read(eng::DataReader& r, ScreenPalette& out) {
    // The first entry spells out std::pair to fix the element type as a key and a colour pointer,
    // so the others can be bare braces. A new colour needs both a member and an entry here.
    for (auto [key, color] : {std::pair{"ink", &out.ink}, {"panelInk", &out.panelInk}, {"cardInk", &out.cardInk},
                              {"white", &out.white}, {"muted", &out.muted}, {"gold", &out.gold}, {"teal", &out.teal},
                              {"red", &out.red}, {"lavender", &out.lavender}, {"darkText", &out.darkText},
                              {"disabledCard", &out.disabledCard}, {"rerollButton", &out.rerollButton},
                              {"returnButton", &out.returnButton}, {"gaugeTrack", &out.gaugeTrack},
                              {"slot", &out.slot}, {"emptySlot", &out.emptySlot}, {"levelBadge", &out.levelBadge},
                              {"pauseButton", &out.pauseButton}})
        r.Optional(key, *color);
}

void ResultScreenLook::Read(eng::DataReader& r, ResultScreenLook& out) {
    r.Optional("title", out.title);
    r.Optional("tagline", out.tagline);
    r.Optional("color", out.color);
    // The pointer is null in a fresh look and stays null when the key is absent.
    r.Optional("sound", out.sound);
}

void ScreenLook::Read(eng::DataReader& r, ScreenLook& out) {
    r.Optional("palette", out.palette);
    r.Optional("title", out.title);
    r.Optional("tagline", out.tagline);
    r.Optional("ready", out.ready);
    for (auto [key, clip] : {std::pair{"startSE", &out.startSE}, {"mainBGM", &out.mainBGM},
                             {"levelupSE", &out.levelupSE}, {"cardSelectSE", &out.cardSelectSE},
                             {"buttonSE", &out.buttonSE}})
        r.Optional(key, *clip);
    r.Optional("gameOver", out.gameOver);
    r.Optional("gameClear", out.gameClear);
    r.Optional("evolutionTitle", out.evolutionTitle);
    r.Optional("evolutionHint", out.evolutionHint);
}

ScreenLook ScreenLook::Load() {
    std::string file;
    // Runs before the reader is built because it also sets `file`, the name the reader's warnings
    // carry.
    const nlohmann::json values = LoadTemplateFile("screens", "EventScreens", file);
    ScreenLook look;
    eng::DataReader r(values, file, eng::ReadMode::Lenient);
    Read(r, look);
    return look;
}

}  // namespace game
