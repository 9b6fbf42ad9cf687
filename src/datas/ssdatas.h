// The catalogue of all 62 animations, all read and checked when it is made, before the first scene, and never
// changed: no screen reads an animation's file when it opens, and a file that is missing or breaks the format
// is logged at start-up. The files stay mapped, and a frame is decoded from its file's pages when it is
// drawn. So a baked file is replaced by a new one, never rewritten in place: a running app's frames would
// change under it.
#pragma once

#include "datas/motionKeys.h"
#include "engine/animation.h"

#include <QFile>

#include <array>
#include <memory>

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
    /// A file that is missing or breaks the format is logged, and its animation has no frames. Each
    /// record is named by its file, such as "charaId1_1_1" for charaId1_1_1.anim.
    explicit Ssdatas(const QString& assetsFolder, const QString& image = "images/");

    /// `charaId` and `skillNo` count from 1.
    const AnimationRecord& motion(int charaId, Motion motion) const
    {
        return charaId_table.at(charaId - 1).animes.at(static_cast<int>(motion) - 1);
    }
    const AnimationRecord& skill(int charaId, int skillNo) const
    {
        return charaId_skill_table.at(charaId - 1).animes.at(skillNo - 1);
    }
    const AnimationRecord& clouds() const { return egg_birth_table.animes.front(); }
    const AnimationRecord& spinner() const { return load_table.animes.front(); }

private:
    std::vector<std::unique_ptr<QFile>> m_files; ///< Mapped, with the frames in them.
    std::array<AnimationGroup, petKinds> charaId_table;
    std::array<AnimationGroup, petKinds> charaId_skill_table;
    AnimationGroup egg_birth_table;
    AnimationGroup load_table;
};

} // namespace torvela
