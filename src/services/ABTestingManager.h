#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/scene/Ref.h"
#include "services/BaseManager.h"

namespace Orvane::GameShell {

// The player's A/B test sample: drawn once among ABVersion-"control" and ABVersion-each of ABSamples, stored, and
// kept for ever (a later ABVersion leaves an existing player in no current sample). In a developer build a forced
// sample replaces it for the run.
class ABTestingManager : public BaseManager {
public:
    static ABTestingManager* Current();

    int ExecutionOrder() const override { return -15; }

    std::string GetPlayerSample();
    // The sample is ABVersion + "-" + name.
    bool IsPlayerSample(const std::string& name);
    // The sample starts with ABVersion + "-" and contains `name`.
    bool IsPlayerSampleContains(const std::string& name);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GenerateSample();
    std::string Prefix() const;

    std::map<std::string, bool> _results;
    std::optional<std::string> _sample;

    static Platform::Ref<ABTestingManager> _current;
};

}  // namespace Orvane::GameShell
