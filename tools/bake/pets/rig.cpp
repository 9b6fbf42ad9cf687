/*
 * Reads the rigs under art/pets into parts and clips. For each file, the sections are parsed and
 * handed to a ClipReader, which fills the clip in place: the heading fixes its length, then each
 * row becomes a step, and a part row adds parts as well. Whether the parts and clips that rows
 * name exist is not checked here; Figure does that when it puts clips together. The files are read
 * in a fixed order because a later section replaces an earlier one of the same name.
 */
#include "bake/pets/rig.h"

#include <QRegularExpression>

namespace torvela::bake {
namespace {

using content::Row;

/// Reads one section into a clip.
class ClipReader {
public:
    ClipReader(Clip& clip, const Row& heading) : m_clip(clip)
    {
        heading.expectCells(1, 2);
        clip.heading = heading;
        clip.length = heading.cells.size() > 1 ? heading.number(1, 1, 1000) : 0;
        // "eat" with 53 frames settles at 50, while "idle" has a leftAt of 0 and keeps its full
        // length. A motion can't be a still pose, since each kind needs at least one frame.
        m_settled = clip.length;
        for (const MotionKind& kind : motionKinds) {
            if (heading.text(0) != kind.name)
                continue;
            if (clip.length < kind.leastFrames)
                heading.refuse(QString("needs at least %1 frames").arg(kind.leastFrames));
            if (kind.leftAt > 0)
                m_settled = kind.leftAt;
        }
    }

    void readRow(const Row& row)
    {
        // A "use" row keeps only the clip's name in the step; its windows stay in row.cells, where
        // Figure::addUse reads them.
        const QString& first = row.text(0);
        if (first.startsWith('+'))
            readParts(row, first.mid(1));
        else if (first.startsWith("use "))
            m_clip.steps.push_back({.row = row, .usedClip = first.mid(4).trimmed()});
        else
            readStep(row, first.split(' ', Qt::SkipEmptyParts), row.cells.mid(1));
    }

    /// name | parent | pivot | drawing | options and tracks. Several pivots make name1, name2 and so on.
    void readParts(const Row& row, const QString& name)
    {
        static const QRegularExpression pivotPattern(R"(^ *(@?)(-?[\d.]+) +(-?[\d.]+) *$)");
        RigPart part{.row = row, .parent = row.text(1)};
        // The drawing is rewritten as a show track, so it passes through the same reader as the
        // row's other tracks.
        QStringList cells{"show " + row.text(3)};
        for (const QString& cell : row.cells.mid(4)) {
            if (cell == "mirror")
                part.mirrored = true;
            else if (cell.startsWith("lag "))
                part.lag = cell.mid(4).toInt();
            else
                cells << cell;
        }

        QStringList names;
        const QStringList pivots = row.text(2).split(',');
        for (const QString& text : pivots) {
            const auto pivot = pivotPattern.match(text);
            if (!pivot.hasMatch())
                row.refuse("expected a pivot such as \"0 40\" or \"@0 40\", found \"" + text + '"');
            // The pivots "10 40, -10 40" for leg make leg1 and leg2. They share the options read
            // above, and an @ on one pivot also holds for those after it.
            names << (pivots.size() == 1 ? name : name + QString::number(names.size() + 1));
            part.name = names.last();
            part.centred = part.centred || pivot.capturedLength(1) > 0;
            part.pivot = {pivot.captured(2).toDouble(), pivot.captured(3).toDouble()};
            m_clip.parts.push_back(part);
        }
        readStep(row, names, cells);
    }

private:
    void readStep(const Row& row, const QStringList& parts, const QStringList& cells)
    {
        Step step{.row = row, .parts = parts};
        for (const QString& cell : cells) {
            if (cell.startsWith("stagger "))
                step.stagger = cell.mid(8).toInt();
            else
                step.tracks.emplace_back(row, cell, m_clip.length, m_settled);
        }
        m_clip.steps.push_back(step);
    }

    Clip& m_clip;
    int m_settled;
};

void readFile(const Sources& sources, const QString& source, Rig& rig)
{
    const QString text = sources.read(source);
    rig.text += text.toUtf8();
    for (const content::Section& section : content::parseTable(text, source).sections) {
        const bool isTree = section.name == "parts";
        // Assigning {} clears a clip of the same name from an earlier file. The rest clip is not
        // cleared, so it gathers the parts sections of all the files.
        ClipReader reader(isTree ? rig.rest : (rig.clips[section.heading.text(0)] = {}), section.heading);
        for (const Row& row : section.rows)
            isTree ? reader.readParts(row, row.text(0)) : reader.readRow(row);
    }
}

} // namespace

QString Rig::reference(const QString& drawing) const
{
    return drawing.contains('/') ? drawing : folder.section('/', 1) + "/pieces#" + drawing;
}

std::vector<Rig> readRigs(const Sources& sources)
{
    constexpr QPointF betweenTheFeet(0, 265);
    std::vector<Rig> rigs;
    for (const QString& source : sources.list("art/pets", "rig.txt")) {
        Rig rig{.kind = source.section('/', -2, -2).toInt(), .folder = source.section('/', 0, -2)};
        // Figure takes the first part of the rest clip as the root, so it must stay in front;
        // parts read later are appended.
        rig.rest.parts = {{.name = "root"}, {.name = "part_1", .parent = "root", .pivot = betweenTheFeet}};
        for (const QString& file : {QString("art/pets/moves.txt"), source, rig.folder + "/motions.txt"})
            if (sources.has(file))
                readFile(sources, file, rig);
        rigs.push_back(std::move(rig));
    }
    return rigs;
}

} // namespace torvela::bake
