// The catalogue of all 62 animations, each loaded once and never changed. A pet's are read when first
// asked for: all six would take five megabytes and hold up the first frame.
#pragma once

#include "datas/motionKeys.h"
#include "engine/animation.h"

#include <array>

namespace torvela {

/// The positions of a pet's base motions in `charaId_table`.
enum class Motion { idle = 1, eat, study, right, wrong };

struct AnimationGroup {
    std::vector<AnimationRecord> animes;
};

class Ssdatas {
public:
    static constexpr int petKinds = 6;

    /// Reads datas/ of the assets folder, and puts `image` before each picture's file name. Opens no picture.
    /// A file that is missing or broken is logged, and its animation has no frames.
    explicit Ssdatas(QString assetsFolder, QString image = "images/");

    /// `charaId` and `skillNo` count from 1.
    const AnimationRecord& motion(int charaId, Motion motion) const;
    const AnimationRecord& skill(int charaId, int skillNo) const;
    const AnimationRecord& clouds() const { return egg_birth_table.animes.front(); }
    const AnimationRecord& spinner() const { return load_table.animes.front(); }

private:
    AnimationGroup read(const QStringList& names) const;
    /// Fills the pet's entry of a table, unless that has been done.
    const AnimationGroup& petEntry(std::array<AnimationGroup, petKinds>& table, int charaId,
                                   QStringList keys) const;

    QString m_assetsFolder;
    QString m_image;
    mutable std::array<AnimationGroup, petKinds> charaId_table;
    mutable std::array<AnimationGroup, petKinds> charaId_skill_table;
    AnimationGroup egg_birth_table = read({"egg_birth"});
    AnimationGroup load_table = read({"load_1"});
};

} // namespace torvela
