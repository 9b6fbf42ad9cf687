/*
 * Turns one motion of a rig into an animation record. The inventory sets the part names and
 * counts, a Figure is posed frame by frame, and each placed drawing becomes an entry that refers
 * to its part and cell by index. Those indices follow the order of first use, so the sheet's cells
 * are appended in that order once the frames are done. Too many parts or a format fault refuses
 * the motion, but a wrong cell count is only reported to the caller.
 */
#include "bake/pets/motion.h"

#include <QtMath>

namespace torvela::bake {
namespace {

/// What the inventory says of one motion.
struct Declared {
    QStringList namedParts;
    int partCount = 0;
    std::optional<int> cellCount;
    QStringList partsOnEgg;
};

Declared declaredFor(const content::Section& pet, const QString& motion)
{
    Declared declared;
    // The motion's row ends the search, so a "parts" row counts only if it stands above it. Those
    // shared names come before the motion's own.
    for (const content::Row& row : pet.rows) {
        const auto names = [&row](int cell) { return row.cells.value(cell).split(' ', Qt::SkipEmptyParts); };
        if (row.text(0) == "parts")
            declared.namedParts << names(1);
        if (row.text(0) != motion)
            continue;
        declared.namedParts << names(3);
        // The least count allowed is the number of names gathered so far, so the names must be
        // added first.
        declared.partCount = row.number(1, declared.namedParts.size(), 255);
        if (row.text(2) != "-")
            declared.cellCount = row.number(2, 1, 255);
        declared.partsOnEgg = names(4);
        return declared;
    }
    pet.heading.refuse("the row " + motion + " is missing");
}

/// The record with its pictures and parts, and no frames yet.
AnimationRecord emptyRecord(const Rig& rig, const MotionKind& kind, const Declared& declared)
{
    // The sheet stays last even when the egg picture goes in front of it, since bakeMotion fills
    // imageOptions.back().
    AnimationRecord record{.name = animationName(rig, kind), .image = {sheetName(rig)}};
    if (!declared.partsOnEgg.isEmpty())
        record.image.prepend(QString("anime_%1_egg.png").arg(rig.kind));
    record.anime.imageOptions.resize(record.image.size());

    QStringList names = declared.namedParts;
    // Three names and a count of 5 add NewCell_1 and NewCell_2.
    for (int number = 1; names.size() < declared.partCount; ++number)
        names << "NewCell_" + QString::number(number);
    for (const QString& name : names)
        record.anime.parts.push_back(
            {name, declared.partsOnEgg.contains(name) ? 0 : int(record.image.size()) - 1});
    return record;
}

/// An entry can't shear, so a part turned within a squashed parent keeps its area and its mean direction.
PartEntry entryFor(const Placed& placed, const QRectF& bounds)
{
    const QTransform& t = placed.transform;
    const double side = t.determinant() < 0 ? -1 : 1;
    // For a flipped drawing, `side` cancels the mirroring before the angle is taken, and the flip
    // comes back as a negative scaleX. A drawing made twice as wide and then turned by 90 degrees
    // gives atan2(3, 0), so 90 degrees, with scales of 2 and 1.
    const double angle = std::atan2(side * t.m12() - t.m21(), side * t.m11() + t.m22());
    const QTransform upright = t * QTransform().rotateRadians(-angle);
    const QPointF place = t.map(placed.pivot);
    const QPointF offset = placed.pivot - bounds.center();
    return {.x = float(place.x()),
            .y = float(place.y()),
            .pivotX = float(offset.x()),
            .pivotY = float(offset.y()),
            .rotation = float(qRadiansToDegrees(angle)),
            .scaleX = float(upright.m11()),
            .scaleY = float(upright.m22()),
            .opacity = float(placed.opacity)};
}

qsizetype placeIn(QStringList& list, const QString& name)
{
    if (!list.contains(name))
        list << name;
    return list.indexOf(name);
}

} // namespace

QString sheetName(const Rig& rig)
{
    return QString("chara0%1.png").arg(rig.kind);
}

QString animationName(const Rig& rig, const MotionKind& kind)
{
    return QString("charaId%1%2").arg(rig.kind).arg(kind.key);
}

BakedMotion bakeMotion(const Rig& rig, const MotionKind& kind, const Atlas& atlas,
                       const content::Table& inventory)
{
    const content::Row& heading = rig.clips.at(kind.name).heading;
    const Declared declared = declaredFor(inventory.section(QString::number(rig.kind)), kind.name);
    const Figure figure(rig, {kind.name}, heading);
    AnimationRecord record = emptyRecord(rig, kind, declared);

    // A part that the inventory does not name takes the next NewCell.
    QStringList parts = declared.namedParts;
    QStringList drawings;
    for (int number = 0; number < figure.length(); ++number) {
        AnimationFrame frame;
        for (const Placed& placed : figure.at(number, atlas.bounds)) {
            PartEntry& entry = frame.emplace_back(entryFor(placed, atlas.bounds[placed.drawing]));
            entry.part = placeIn(parts, placed.part);
            entry.cell = placeIn(drawings, placed.drawing);
        }
        record.anime.ssa.push_back(frame);
    }
    for (const QString& drawing : drawings)
        record.anime.imageOptions.back().frames.push_back(atlas.cells[drawing]);

    // The list grows while the frames are made, so it can be judged only now. Entries past the
    // declared count would point beyond the record's parts.
    if (parts.size() > declared.partCount)
        heading.refuse(QString("needs %1 parts, and may have %2").arg(parts.size()).arg(declared.partCount));
    if (const auto fault = formatFault(record))
        heading.refuse(*fault);
    // A "-" in the inventory sets no count, so the motion's own number is taken and the two agree.
    const int wanted = declared.cellCount.value_or(drawings.size());
    const QString tally = QString("%1 draws %2 cells of %3: %4")
                              .arg(kind.name)
                              .arg(drawings.size())
                              .arg(wanted)
                              .arg(drawings.join(' '));
    return {record, tally, wanted == drawings.size()};
}

} // namespace torvela::bake
