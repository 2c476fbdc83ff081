// How the event screens and the player's display look, as designer data: the palette, the
// screens' texts and their sounds, read leniently from assets/templates/screens/EventScreens.json
// (a broken value is logged naming the file and the field, and its default below used). The
// screen builders keep the layout.
#pragma once

#include <memory>
#include <string>

#include "engine/core/DataReader.h"
#include "engine/core/Math.h"

namespace eng {
class AudioClip;
}  // namespace eng

namespace game {

// The palette: dark inks behind light text, one accent per meaning, and the fixed colours of a
// few buttons and panels.
struct ScreenPalette {
    eng::Color ink = eng::Color::White();
    eng::Color panelInk = eng::Color::White();
    eng::Color cardInk = eng::Color::White();
    eng::Color white = eng::Color::White();
    eng::Color muted = eng::Color::White();
    eng::Color gold = eng::Color::White();
    eng::Color teal = eng::Color::White();
    eng::Color red = eng::Color::White();
    eng::Color lavender = eng::Color::White();
    eng::Color darkText = eng::Color::White();
    // A card that cannot be chosen yet only darkens: its text stays readable while it slides in.
    eng::Color disabledCard = eng::Color::White();
    eng::Color rerollButton = eng::Color::White();
    eng::Color returnButton = eng::Color::White();
    eng::Color gaugeTrack = eng::Color::White();
    eng::Color slot = eng::Color::White();
    eng::Color emptySlot = eng::Color::White();
    eng::Color levelBadge = eng::Color::White();
    eng::Color pauseButton = eng::Color::White();
    static void Read(eng::DataReader& r, ScreenPalette& out);
};

// A result screen's title, its line under it, its colour and the sound it opens with.
struct ResultScreenLook {
    std::string title;
    std::string tagline;
    eng::Color color = eng::Color::White();
    std::shared_ptr<eng::AudioClip> sound;
    static void Read(eng::DataReader& r, ResultScreenLook& out);
};

struct ScreenLook {
    ScreenPalette palette;
    // The start screen's texts and sound.
    std::string title;
    std::string tagline;
    std::string ready;
    std::shared_ptr<eng::AudioClip> startSE;
    // The music and level-up sound when the scene names none; the card and button sounds.
    std::shared_ptr<eng::AudioClip> mainBGM;
    std::shared_ptr<eng::AudioClip> levelupSE;
    std::shared_ptr<eng::AudioClip> cardSelectSE;
    std::shared_ptr<eng::AudioClip> buttonSE;
    ResultScreenLook gameOver;
    ResultScreenLook gameClear;
    // The evolution screen's title and hint.
    std::string evolutionTitle;
    std::string evolutionHint;

    static void Read(eng::DataReader& r, ScreenLook& out);
    // The look as the shipped file says (its defaults where the file is missing or broken).
    static ScreenLook Load();
};

}  // namespace game
