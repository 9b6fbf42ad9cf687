// A pet as its sources give it: a tree of parts, and the clips (motions, moves and still poses) that move
// them.
#pragma once

#include "bake/job.h"
#include "bake/pets/track.h"
#include "datas/motionKeys.h"

#include <QPointF>

#include <array>

namespace torvela::bake {

struct MotionKind {
    const char* name;
    const char* key;
    int leastFrames;
    int leftAt; ///< The frame at which the screens go back to the idle motion; 0 for a loop.
};

constexpr std::array<MotionKind, motionKeys.size()> motionKinds{{{"idle", motionKeys[0], 53, 0},
                                                                 {"eat", motionKeys[1], 53, 50},
                                                                 {"study", motionKeys[2], 1, 0},
                                                                 {"right", motionKeys[3], 1, 0},
                                                                 {"wrong", motionKeys[4], 1, 0},
                                                                 {"skill1", motionKeys[5], 163, 160},
                                                                 {"skill2", motionKeys[6], 163, 160},
                                                                 {"skill3", motionKeys[7], 163, 160},
                                                                 {"skill4", motionKeys[8], 163, 160},
                                                                 {"skill5", motionKeys[9], 163, 160}}};

struct RigPart {
    content::Row row;
    QString name;
    QString parent;
    QPointF pivot;
    bool centred = false; ///< Its drawings are made about the origin, not in place.
    bool mirrored = false;
    int lag = 0;
};

/// One row of a clip: tracks for some parts, or the use of another clip.
struct Step {
    content::Row row;
    QStringList parts; ///< Names, in which * stands for any text.
    std::vector<Track> tracks;
    int stagger = 0;
    QString usedClip;
};

struct Clip {
    content::Row heading;
    int length = 0; ///< 0 for a still pose.
    std::vector<RigPart> parts;
    std::vector<Step> steps;
};

struct Rig {
    int kind = 0;
    QString folder;
    QByteArray text; ///< All that was read.
    Clip rest;       ///< The parts that every clip has.
    std::map<QString, Clip> clips;

    /// The library's name for a drawing: one of the pet's own pieces, unless it names a file.
    QString reference(const QString& drawing) const;
};

/// The pets that have a rig in art/pets.
std::vector<Rig> readRigs(const Sources& sources);

} // namespace torvela::bake
