/*
 * Looks up and draws monsters from one vector of records, leaving plain lookups and the uncapped
 * draw to CatalogLookup. The draw capped by difficulty goes through lists of indices into that
 * vector instead. Those lists are valid only for the vector they were built from, so both Awake
 * and SetDatas regroup.
 */
#include "progression/MonsterDatas.h"

#include <algorithm>
#include <string>

#include "combat/Monster.h"
#include "platform/base/Log.h"
#include "progression/CatalogLookup.h"

namespace Orvane {

const MonsterData* MonsterDatas::GetData(const Platform::Sprite* sprite) const {
    return CatalogLookup::BySprite(_datas, sprite);
}

const MonsterData* MonsterDatas::GetData(int key) const { return CatalogLookup::ByKey(_datas, key); }

const MonsterData* MonsterDatas::GetRandomData() const { return CatalogLookup::Random(_datas); }

const MonsterData* MonsterDatas::GetRandomData(int maximumDifficulty) const {
    // With every difficulty up to the maximum filled, as content must have it, this is one uniform draw of the
    // difficulty; an empty difficulty or a maximum out of range must not index past the lists.
    const int last = std::min(maximumDifficulty, static_cast<int>(_listMonstersPerDifficulty.size()) - 1);
    // With a maximum of 2 and lists of 3, 0 and 5 monsters, this keeps the first and third. Each
    // is then drawn half the time, so a monster of difficulty 0 has a chance of 1/6 and one of
    // difficulty 2 has 1/10.
    std::vector<const std::vector<size_t>*> filled;
    for (int difficulty = 0; difficulty <= last; ++difficulty) {
        const std::vector<size_t>& monsters = _listMonstersPerDifficulty[static_cast<size_t>(difficulty)];
        if (!monsters.empty()) filled.push_back(&monsters);
    }
    // A negative maximum also ends here, since the loop never runs.
    if (filled.empty()) return nullptr;
    const std::vector<size_t>& monsters =
        *filled[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(filled.size())))];
    return &_datas[monsters[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(monsters.size())))]];
}

void MonsterDatas::SetDatas(std::vector<MonsterData> datas) {
    _datas = std::move(datas);
    GroupByDifficulty();
}

void MonsterDatas::Awake() {
    Datas<MonsterData>::Awake();
    GroupByDifficulty();
}

void MonsterDatas::GroupByDifficulty() {
    // Old lists are dropped first, so grouping again does not enter a monster twice.
    _listMonstersPerDifficulty.assign(DIFFICULTY_COUNT, {});
    for (size_t index = 0; index < _datas.size(); ++index) {
        const MonsterData& record = _datas[index];
        const Platform::GameObject* prefab = record.Prefab();
        const Monster* monster = prefab != nullptr ? prefab->GetComponent<Monster>() : nullptr;
        if (monster == nullptr || monster->DifficultyLevel < 0 || monster->DifficultyLevel >= DIFFICULTY_COUNT) {
            Platform::Log::Error("catalog", "monster " + std::to_string(record.key) +
                                                " has no template with a difficulty from 0 to 5; it is left out of "
                                                "the draws by difficulty");
            continue;
        }
        _listMonstersPerDifficulty[static_cast<size_t>(monster->DifficultyLevel)].push_back(index);
    }
}

}  // namespace Orvane
