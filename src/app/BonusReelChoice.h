#pragma once

namespace Orvane::App {

// How the bot deals with the bonus-dice reel at Home, one press at a time, as a person would: it taps the reel to
// stop it, and once the die is shown either claims it through the rewarded advertisement (now and then) or says no
// thanks. A claim whose advertisement brings nothing is given up with a no thanks.
class BonusReelChoice {
public:
    static constexpr float CLAIM_CHANCE = 0.4f;
    // Presses (frames) to wait after a claim for its advertisement to come on screen.
    static constexpr int AD_WAIT_PRESSES = 60;

    // One press on the reel menu when it is on screen; false when it is not there.
    bool Press();

private:
    enum class Step { Tap, Decide, Claimed, Done };
    Step _step = Step::Tap;
    bool _sawAdvertisement = false;
    int _waited = 0;
};

}  // namespace Orvane::App
