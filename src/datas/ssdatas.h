// The catalogue of all 62 animations, loaded once at start-up and never changed.
#pragma once

#include "engine/animation.h"

#include <array>

namespace torvela {

/// The positions of a pet's base motions in `charaId_table`.
enum class Motion { idle = 1, eat, study, right, wrong };

struct AnimationGroup {
    std::vector<AnimationRecord> animes;
};

struct Ssdatas {
    static constexpr int petKinds = 6;

    /// Reads datas/ of the assets folder, and puts `image` before each picture's file name. Opens no picture.
    /// A file that is missing or broken is logged, and its animation has no frames.
    explicit Ssdatas(const QString& assetsFolder, const QString& image = "images/");

    /// `charaId` and `skillNo` count from 1.
    const AnimationRecord& motion(int charaId, Motion motion) const;
    const AnimationRecord& skill(int charaId, int skillNo) const;
    const AnimationRecord& clouds() const { return egg_birth_table.animes.front(); }
    const AnimationRecord& spinner() const { return load_table.animes.front(); }

    std::array<AnimationGroup, petKinds> charaId_table;
    std::array<AnimationGroup, petKinds> charaId_skill_table;
    AnimationGroup egg_birth_table;
    AnimationGroup load_table;
};

} // namespace torvela
