#pragma once

namespace Orvane::App {

// How the bot answers the timed-bonus offer at Home, one press at a time: now and then it takes a bonus through its
// rewarded advertisement, otherwise (or once the advertisement is over) it says no thanks.
class BonusOfferChoice {
public:
    static constexpr float ACCEPT_CHANCE = 0.3f;
    // Presses (frames) to wait after taking a bonus for its advertisement to come and its reward to show.
    static constexpr int AD_WAIT_PRESSES = 90;

    // One press on the offer while it holds the play button back; false when it does not.
    bool Press();

private:
    bool _decided = false;
    int _waiting = 0;  // presses left to wait for a taken bonus's advertisement
};

}  // namespace Orvane::App
