/*
 * Starts the theme once and turns the game's Win and Lose states into one effect each, other
 * states staying silent; Awake and OnDestroy keep the listener paired.
 */
#include "content/GameSounds.h"

#include "services/SoundManager.h"

namespace Orvane::Content {

void GameSounds::Awake() {
    NQBehaviour::Awake();
    if (GAME) GAME->onStateChange().Add(this, &GameSounds::OnStateChange);
}

void GameSounds::OnDestroy() {
    NQBehaviour::OnDestroy();
    // Teardown can come when no game is left to unsubscribe from.
    if (GAME) GAME->onStateChange().Remove(this, &GameSounds::OnStateChange);
}

void GameSounds::Start() {
    if (GameShell::SoundManager* sound = GameShell::SoundManager::Current()) sound->PlayMusic(THEME, MUSIC_VOLUME);
}

void GameSounds::OnStateChange(Game::States state) {
    if (state == Game::States::Win) GameShell::SoundManager::Effect("Win");
    else if (state == Game::States::Lose) GameShell::SoundManager::Effect("Lose");
}

}  // namespace Orvane::Content
