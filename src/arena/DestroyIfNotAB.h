#pragma once

#include <string>

#include "core/NQBehaviour.h"

namespace Orvane {

// Marks an object that exists for one A/B test's sample only: for players outside it the object removes itself on
// creation, before its first frame.
class DestroyIfNotAB : public NQBehaviour {
public:
    std::string _nameMandatoryAB;

protected:
    void Awake() override;

private:
    // The game has no A/B testing service yet, so every player counts as in every sample and every object is kept.
    static bool IsPlayerSample(const std::string&) { return true; }
};

}  // namespace Orvane
