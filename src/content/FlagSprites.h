#pragma once

namespace Orvane::Content {

// The flags of the shipped languages, drawn at start and registered as "Sprites/I18n/<code>" (the language button
// shows the current one).
class FlagSprites {
public:
    static constexpr int WIDTH = 120;
    static constexpr int HEIGHT = 80;

    // Registers every flag not yet registered; the number registered in all.
    static int RegisterAll();
};

}  // namespace Orvane::Content
