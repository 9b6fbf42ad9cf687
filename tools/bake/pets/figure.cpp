// Puts a figure together: its parts, and one layer for each track that reaches each part.
#include "bake/pets/figure.h"

#include <QRegularExpression>

#include <cmath>

namespace torvela::bake {
namespace {

constexpr int deepest = 32;
constexpr double blendFrames = 6;

bool matches(const QString& pattern, const QString& name)
{
    if (!pattern.contains('*'))
        return pattern == name;
    return name.startsWith(pattern.section('*', 0, 0)) && name.endsWith(pattern.section('*', 1));
}

double wrapped(double frame, int length)
{
    // std::floor rounds downwards, so a negative frame wraps to the end: -5 in a clip of 53 frames
    // becomes 48. A still clip, whose length is 0, stays at frame 0.
    return length > 0 ? frame - std::floor(frame / length) * length : 0;
}

} // namespace

Figure::Figure(const Rig& rig, const QStringList& clips, const content::Row& asker) : m_rig(rig)
{
    // The rest clip goes first so that its root gets index 0, where each walk up the parents
    // stops, and so that its layers apply before those of the named clips.
    std::vector<const Clip*> applied{&rig.rest};
    for (const QString& name : clips)
        applied.push_back(&clipNamed(name, asker));
    for (const Clip* clip : applied) {
        addParts(*clip, 0);
        m_length = std::max(m_length, clip->length);
    }

    // Parents are looked up only once all clips have given their parts, so a part may hang from
    // one that is declared later. The root counts as its own parent.
    for (const RigPart* part : m_parts) {
        const auto parent = part == m_parts.front() ? 0 : indexOf(part->parent);
        if (!parent)
            part->row.refuse("there is no part " + part->parent);
        m_parents.push_back(parent.value_or(0));
    }
    // A loop of parents would never reach 0, so the walk is cut off after 32 links. transformOf
    // and at follow the same chains with no limit of their own.
    for (size_t part = 0; part < m_parts.size(); ++part)
        for (size_t above = part, depth = 0; above != 0; above = m_parents[above])
            if (++depth > deepest)
                m_parts[part]->row.refuse("the part hangs from itself");

    for (const Clip* clip : applied)
        addLayers(*clip, [](double frame) { return Moment{frame, 1}; });
}

QStringList Figure::drawings() const
{
    QStringList names;
    for (const Layer& layer : m_layers)
        if (layer.track->channel() == Channel::show)
            names << layer.track->words();
    names.removeDuplicates();
    names.removeAll("-");
    return names;
}

const Clip& Figure::clipNamed(const QString& name, const content::Row& asker) const
{
    const auto found = m_rig.clips.find(name);
    if (found == m_rig.clips.end())
        asker.refuse(m_rig.folder + " has no pose or move " + name);
    return found->second;
}

std::optional<size_t> Figure::indexOf(const QString& part) const
{
    const auto found = std::ranges::find(m_parts, part, &RigPart::name);
    return found == m_parts.end() ? std::nullopt : std::optional<size_t>(found - m_parts.begin());
}

void Figure::addParts(const Clip& clip, int depth)
{
    // addLayers and addUse recurse along the same path without a depth check, so they depend on
    // this pass having refused a clip that leads back to itself.
    if (depth > deepest)
        clip.heading.refuse("uses itself");
    for (const Step& step : clip.steps)
        if (!step.usedClip.isEmpty())
            addParts(clipNamed(step.usedClip, step.row), depth + 1);
    for (const RigPart& part : clip.parts) {
        // A clip that is used twice meets its own parts again, which their address shows; the same
        // name at another address is a clash.
        const auto known = indexOf(part.name);
        if (!known)
            m_parts.push_back(&part);
        else if (m_parts[*known] != &part)
            part.row.refuse("there is already a part " + part.name);
    }
}

void Figure::addLayers(const Clip& clip, const Timing& timing)
{
    const auto delayedBy = [&](int delay) -> Timing {
        // The outer timing is captured by value because the layers keep it after this call. With a
        // delay of 8, frame 3 of a 53-frame clip reads frame 48.
        return [timing, delay, length = clip.length](double frame) {
            auto moment = timing(frame);
            if (moment)
                moment->frame = wrapped(moment->frame - delay, length);
            return moment;
        };
    };

    for (const Step& step : clip.steps) {
        if (!step.usedClip.isEmpty())
            addUse(step, delayedBy(0));
        for (const Track& track : step.tracks)
            for (const QString& word : track.words())
                if (track.channel() != Channel::show && word != "-" && !indexOf(word))
                    step.row.refuse("there is no part " + word);

        // The count runs on across the step's patterns: with a stagger of 4, the third part
        // reached is 8 frames late, whichever pattern it matched.
        int reached = 0;
        for (const QString& pattern : step.parts) {
            const int before = reached;
            for (size_t part = 0; part < m_parts.size(); ++part) {
                if (!matches(pattern, m_parts[part]->name))
                    continue;
                const Timing delayed = delayedBy(reached++ * step.stagger);
                for (const Track& track : step.tracks)
                    m_layers.push_back({part, &track, delayed});
            }
            if (reached == before)
                step.row.refuse("there is no part " + pattern);
        }
    }
}

void Figure::addUse(const Step& step, const Timing& timing)
{
    static const QRegularExpression windowPattern(R"(^(@?)(\d+)(?:-(\d+))?$)");
    const Clip& used = clipNamed(step.usedClip, step.row);
    if (step.row.cells.size() == 1)
        addLayers(used, timing);
    for (const QString& cell : step.row.cells.mid(1)) {
        const auto window = windowPattern.match(cell);
        const bool frozen = window.capturedLength(1) > 0;
        const int from = window.captured(2).toInt();
        // "20-60" runs from 20 up to but not including 60. A lone "20" lasts as long as the used
        // clip, so a still pose needs an explicit end.
        const int to = window.hasCaptured(3) ? window.captured(3).toInt() : from + used.length;
        if (!window.hasMatch() || to <= from)
            step.row.refuse("expected frames such as 20-60, found \"" + cell + '"');
        addLayers(used, [=, still = used.length == 0](double frame) -> std::optional<Moment> {
            const auto outer = timing(frame);
            // An @ window holds the used clip at frame `from` whenever the outer timing applies;
            // its end is not consulted.
            if (outer && frozen)
                return Moment{double(from), outer->weight};
            if (!outer || outer->frame < from || outer->frame >= to)
                return std::nullopt;
            // A still pose is weighted by its distance from the window's nearer edge: in 20-60,
            // frame 23 is 3 frames in and gets smooth(0.5). A moving clip applies in full from its
            // first frame.
            const double inside = std::min(outer->frame - from, to - outer->frame);
            return Moment{outer->frame - from, outer->weight * (still ? smooth(inside / blendFrames) : 1)};
        });
    }
}

} // namespace torvela::bake
