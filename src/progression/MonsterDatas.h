#pragma once

#include <cstddef>
#include <vector>

#include "progression/Datas.h"
#include "progression/MonsterData.h"

namespace Orvane {

// The monster catalog. On creation it groups the records by their template's DifficultyLevel so the opponent can
// draw a difficulty first and a monster of that difficulty second.
class MonsterDatas : public Datas<MonsterData> {
public:
    static constexpr int DIFFICULTY_COUNT = 6;

    const MonsterData* GetData(const Platform::Sprite* sprite) const override;
    const MonsterData* GetData(int key) const override;
    const MonsterData* GetRandomData() const override;
    // A difficulty drawn uniformly in 0..maximumDifficulty, then a monster of that difficulty. Difficulties without
    // monsters are left out of the draw; nullptr when none up to the maximum has one.
    const MonsterData* GetRandomData(int maximumDifficulty) const override;

    const std::vector<MonsterData>& datas() const { return _datas; }
    // Content builders fill the catalog; the difficulty lists follow at once.
    void SetDatas(std::vector<MonsterData> datas);

protected:
    void Awake() override;

private:
    void GroupByDifficulty();

    std::vector<MonsterData> _datas;
    // Indices into _datas, per difficulty, in _datas order.
    std::vector<std::vector<size_t>> _listMonstersPerDifficulty;
};

}  // namespace Orvane
