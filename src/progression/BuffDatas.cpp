/*
 * Answers the catalog's lookups by passing its own record list to the shared CatalogLookup
 * functions, so duplicates resolve to the earliest record and an empty list gives nullptr.
 */
#include "progression/BuffDatas.h"

#include "progression/CatalogLookup.h"

namespace Orvane {

const BuffData* BuffDatas::GetData(const Platform::Sprite* sprite) const {
    return CatalogLookup::BySprite(_datas, sprite);
}

const BuffData* BuffDatas::GetData(int key) const { return CatalogLookup::ByKey(_datas, key); }

const BuffData* BuffDatas::GetRandomData() const { return CatalogLookup::Random(_datas); }

const BuffData* BuffDatas::GetRandomData(int) const { return nullptr; }

}  // namespace Orvane
