/*
 * Owns the list of buff records and exposes it through the generic Datas lookup interface.
 */
#pragma once

#include <utility>
#include <vector>

#include "progression/BuffData.h"
#include "progression/Datas.h"

namespace Orvane {

// The buff catalog.
class BuffDatas : public Datas<BuffData> {
public:
    const BuffData* GetData(const Platform::Sprite* sprite) const override;
    const BuffData* GetData(int key) const override;
    const BuffData* GetRandomData() const override;
    // Buffs have no difficulty: always nullptr.
    const BuffData* GetRandomData(int maximumDifficulty) const override;

    const std::vector<BuffData>& datas() const { return _datas; }
    // The lookups return pointers into this vector, so a pointer obtained before the list is
    // replaced must not be used afterwards.
    void SetDatas(std::vector<BuffData> datas) { _datas = std::move(datas); }

private:
    std::vector<BuffData> _datas;
};

}  // namespace Orvane
