#pragma once

#include "content/MenuWidgets.h"

namespace Orvane {
class BuffDatas;
class MenuCustomize;
class MonsterDatas;
}  // namespace Orvane

namespace Orvane::Content {

// The customization screen: the monster page and the buff page side by side in a horizontal scroll view that snaps
// to a page, the previous, next, done and back buttons, the drag ghost and the tutorial finger. It creates the
// inventory cells and points the catalog records at them. Needs the catalogs, the registered dice and their face
// sets; none (logged) when the inventories cannot be built.
class MenuCustomizeBuilder {
public:
    static MenuCustomize* Build(const ResourceObject& menus, const MenuWidgets::Palette& palette,
                                MonsterDatas& monsters, BuffDatas& buffs);
};

}  // namespace Orvane::Content
