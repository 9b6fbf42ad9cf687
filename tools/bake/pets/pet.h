// A pet ready to be baked: its rig with all the drawings that its motions need.
#pragma once

#include "bake/pets/motion.h"
#include "bake/svg/library.h"

namespace torvela::bake {

struct Pet {
    Rig rig;
    content::Table inventory;
    std::vector<MotionKind>
        motions;       ///< Those written so far: contact sheets are drawn of an unfinished pet too.
    QStringList poses; ///< Their references in the library.
    QMap<QString, QString> documents; ///< For its atlas.
    QByteArray fingerprint;
};

using Pets = std::vector<std::shared_ptr<const Pet>>;

/// Also adds each pet's still poses to the library, as "pets/<kind>#<pose>".
Pets readPets(const Sources& sources, Library& library);

/// The figure's first frame, in the outline of the pet's pieces.
QString posedPet(const Rig& rig, const Figure& figure, Library& library);

/// One job for each pet: its animations and its sheet. Throws for a rig that lacks a motion.
Jobs petJobs(const Pets& pets);

} // namespace torvela::bake
