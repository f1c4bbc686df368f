/*
 * Settles which test sample the player belongs to and answers questions about it. The first query
 * that finds a data manager draws and stores a sample if none is stored, then keeps the result in
 * _sample for later calls. Names are compared with the version prefix included.
 */
#include "services/ABTestingManager.h"

#include <random>
#include <vector>

#include "services/NQDataManager.h"
#include "services/NQManager.h"

namespace Orvane::GameShell {

Platform::Ref<ABTestingManager> ABTestingManager::_current;

namespace {
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

ABTestingManager* ABTestingManager::Current() { return _current.Get(); }

void ABTestingManager::Awake() {
    if (Root() != nullptr) _current = this;
}

void ABTestingManager::OnDestroy() {
    if (_current == this) _current = nullptr;
    BaseManager::OnDestroy();
}

std::string ABTestingManager::Prefix() const {
    const NQManager* root = Root();
    return std::to_string(root != nullptr ? root->config().ABVersion : 1) + "-";
}

std::string ABTestingManager::GetPlayerSample() {
    if (_sample) return *_sample;
    NQManager* root = Root();
    NQDataManager* data = root != nullptr ? root->dataManager() : nullptr;
    if (data == nullptr) return {};
    if (!data->HasPlayerSample()) GenerateSample();
    const std::string forced = Trimmed(root->config().ABForcedSample);
    // A forced sample lives only in _sample; the stored one stays as it was drawn.
    _sample = NQManager::IsTestBuild() && !forced.empty() ? Prefix() + forced : data->GetPlayerSample();
    return *_sample;
}

// Uses the root and its data manager unchecked; GetPlayerSample calls this only after finding
// both.
void ABTestingManager::GenerateSample() {
    std::vector<std::string> candidates{Prefix() + "control"};
    for (const std::string& sample : Root()->config().ABSamples) candidates.push_back(Prefix() + Trimmed(sample));
    // Not the game's seeded generator: which sample a player gets has nothing to do with how their games play.
    static std::mt19937 generator{std::random_device{}()};
    const float r = std::uniform_real_distribution<float>(0, 1)(generator);
    const size_t count = candidates.size();
    // The range is cut into equal slices, one per candidate: with three, 0.5 is not below 1/3 but
    // is below 2/3, so index 1 wins. The last index is preset in case rounding lets r reach 1.
    size_t chosen = count - 1;
    for (size_t i = 0; i < count; ++i) {
        if (r < static_cast<float>(i + 1) / static_cast<float>(count)) {
            chosen = i;
            break;
        }
    }
    Root()->dataManager()->SetPlayerSample(candidates[chosen]);
}

bool ABTestingManager::IsPlayerSample(const std::string& name) {
    if (const auto cached = _results.find(name); cached != _results.end()) return cached->second;
    const bool result = GetPlayerSample() == Prefix() + name;
    _results[name] = result;
    return result;
}

bool ABTestingManager::IsPlayerSampleContains(const std::string& name) {
    const std::string sample = GetPlayerSample();
    // Searching backwards from position 0 can match only at the start, so a stored "1-control"
    // fails once ABVersion is 2.
    return sample.rfind(Prefix(), 0) == 0 && sample.find(name) != std::string::npos;
}

}  // namespace Orvane::GameShell
