/*
 * Reads each rig into a Pet and makes the job that bakes it. readPets adds still poses to the
 * library and resolves the drawings that the motions need; petJobs then lists the outputs, and the
 * job builds an atlas from those drawings and writes the animations before the pictures. Paths are
 * matched to outputs by position alone, so petJobs and bakePet must go through the motions and
 * densities in the same order.
 */
#include "bake/pets/pet.h"

#include "bake/picture/picture.h"

namespace torvela::bake {
namespace {

QString styled(const Rig& rig, const QString& markup, Library& library)
{
    // For art/pets/3, reference("") is "pets/3/pieces#", and chopped(1) drops the #.
    return "<g" + library.style(rig.reference("").chopped(1)) + '>' + markup + "</g>";
}

void addDrawings(Pet& pet, const QString& motion, Library& library)
{
    const content::Row& heading = pet.rig.clips.at(motion).heading;
    for (const QString& drawing : Figure(pet.rig, {motion}, heading).drawings()) {
        if (pet.documents.contains(drawing))
            continue;
        const QString use = styled(pet.rig, "<use href=\"" + pet.rig.reference(drawing) + "\"/>", library);
        const QRect view(-Atlas::reach, -Atlas::reach, 2 * Atlas::reach, 2 * Atlas::reach);
        pet.documents[drawing] = library.resolve(heading.file, svgDocument(view, use));
        // The resolved drawing joins the fingerprint, so a change in a library piece shows even
        // where the rig's text stays the same.
        pet.fingerprint += pet.documents[drawing].toUtf8();
    }
}

void bakePet(const Pet& pet, const QStringList& paths)
{
    const Atlas atlas(pet.documents);
    auto path = paths.begin();
    for (const MotionKind& kind : pet.motions) {
        const BakedMotion motion = bakeMotion(pet.rig, kind, atlas, pet.inventory);
        if (!motion.keepsItsCount)
            pet.rig.clips.at(kind.name).heading.refuse(motion.tally);
        writeFile(*path++, encodeAnimation(motion.record));
    }
    for (int density = 1; density <= densities; ++density)
        writePng(*path++, atlas.image(density));
}

} // namespace

QString posedPet(const Rig& rig, const Figure& figure, Library& library)
{
    return styled(rig, figure.markup(), library);
}

Pets readPets(const Sources& sources, Library& library)
{
    const QString inventorySource = "art/pets/inventory.txt";
    Pets pets;
    for (Rig& read : readRigs(sources)) {
        const QString inventory = sources.read(inventorySource);
        Pet pet{.rig = std::move(read), .inventory = content::parseTable(inventory, inventorySource)};
        const Rig& rig = pet.rig;
        pet.fingerprint = rig.text + inventory.toUtf8();
        for (const auto& [name, clip] : rig.clips) {
            // Only still poses from the pet's own folder are published; those from the shared
            // moves file are passed over.
            if (clip.length > 0 || !clip.heading.file.startsWith(rig.folder))
                continue;
            pet.poses << QString("pets/%1#%2").arg(rig.kind).arg(name);
            library.define(pet.poses.last(), posedPet(rig, Figure(rig, {name}, clip.heading), library));
        }
        for (const MotionKind& kind : motionKinds) {
            if (!rig.clips.contains(kind.name))
                continue;
            pet.motions.push_back(kind);
            addDrawings(pet, kind.name, library);
        }
        pets.push_back(std::make_shared<Pet>(std::move(pet)));
    }
    return pets;
}

Jobs petJobs(const Pets& pets)
{
    Jobs jobs;
    for (const auto& pet : pets) {
        QStringList outputs;
        for (const MotionKind& kind : motionKinds) {
            // With no motion lacking, pet->motions has one entry for each .anim path, which
            // bakePet relies on as it steps through the paths.
            if (!pet->rig.clips.contains(kind.name))
                throw Error(pet->rig.folder, QString("lacks the motion ") + kind.name);
            outputs << "datas/" + animationName(pet->rig, kind) + ".anim";
        }
        outputs << pictureOutputs(QFileInfo(sheetName(pet->rig)).baseName());
        // The lambda shares ownership of the pet, so the pet lives as long as the job can still
        // run.
        jobs.push_back({pet->rig.folder, outputs, pet->fingerprint, "",
                        [pet](const QStringList& paths) { bakePet(*pet, paths); }});
    }
    return jobs;
}

} // namespace torvela::bake
