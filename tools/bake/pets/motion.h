// One motion of a pet in the form that the app plays, with the parts and counts of art/pets/inventory.txt.
#pragma once

#include "bake/pets/atlas.h"
#include "bake/pets/figure.h"
#include "engine/animation.h"

namespace torvela::bake {

struct BakedMotion {
    AnimationRecord record;
    QString tally;      ///< The cells that it draws, and how many it should.
    bool keepsItsCount; ///< Whether those agree.
};

QString sheetName(const Rig& rig);
QString animationName(const Rig& rig, const MotionKind& kind);

BakedMotion bakeMotion(const Rig& rig, const MotionKind& kind, const Atlas& atlas,
                       const content::Table& inventory);

} // namespace torvela::bake
