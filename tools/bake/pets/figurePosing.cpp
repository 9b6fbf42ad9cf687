// Works out where a figure's parts lie in one frame.
#include "bake/pets/figure.h"

#include <cmath>
#include <numeric>

namespace torvela::bake {

struct Figure::State {
    // These starting values leave a sum or a product unchanged: 0 for the first four channels, 1
    // for the last four. Channels from show onwards have no slot here and must not be used as an
    // index.
    std::array<double, size_t(Channel::show)> numbers{0, 0, 0, 0, 1, 1, 1, 1};
    QString drawing = "-";
    double depth = 0;

    double& operator[](Channel channel) { return numbers[size_t(channel)]; }
    double operator[](Channel channel) const { return numbers[size_t(channel)]; }
};

namespace {

/// From a drawing's coordinates to those of the pet at rest.
QTransform restTransform(const RigPart& part)
{
    // Calls on a QTransform act on a point in reverse order: the drawing is flipped first and then
    // moved, so a centred one turns over about its pivot.
    const QPointF origin = part.centred ? part.pivot : QPointF();
    return QTransform::fromTranslate(origin.x(), origin.y()).scale(part.mirrored ? -1 : 1, 1);
}

} // namespace

std::vector<Figure::State> Figure::statesAt(double frame) const
{
    std::vector<State> states(m_parts.size());
    // Depths start as whole indices. A part put over part 3 gets 3.4 and one put under part 4 gets
    // 3.6, so both land between the two without a tie.
    for (size_t part = 0; part < states.size(); ++part)
        states[part].depth = part;

    for (const auto& [part, track, timing] : m_layers) {
        const auto moment = timing(frame);
        if (!moment)
            continue;
        State& state = states[part];
        const Channel channel = track->channel();
        // The weight blends from the neutral value: a factor of 1.2 at weight 0.5 multiplies by
        // 1.1, and an added 10 gives 5. Words can't be blended, so they take effect at any weight
        // and the last layer wins.
        if (track->multiplies())
            state[channel] *= std::lerp(1.0, track->number(moment->frame), moment->weight);
        else if (!track->holdsWords())
            state[channel] += track->number(moment->frame) * moment->weight;
        else if (const QString word = track->word(moment->frame); word.isEmpty())
            continue;
        else if (channel == Channel::show)
            state.drawing = word;
        else if (const auto other = indexOf(word))
            state.depth = *other + (channel == Channel::over ? 0.4 : -0.4);
        else
            state.depth = part;
    }
    return states;
}

QTransform Figure::transformOf(size_t part, const std::vector<State>& states) const
{
    const State& state = states[part];
    const QPointF pivot = m_parts[part]->pivot;
    // Sideways shifts and turns change sign for a mirrored part, so the same track moves a left
    // and right pair symmetrically.
    const double side = m_parts[part]->mirrored ? -1 : 1;
    QPointF place = pivot + QPointF(side * state[Channel::x], state[Channel::y]);
    // Pushes the part along the line from its parent's pivot: with the pivots (30, 40) apart, 10
    // gives (6, 8). Where they coincide, as for the root, there is no direction and the division
    // would be by zero.
    if (const QPointF away = pivot - m_parts[m_parents[part]]->pivot; !away.isNull())
        place += away * state[Channel::out] / std::hypot(away.x(), away.y());

    QTransform transform = part == 0 ? QTransform() : transformOf(m_parents[part], states);
    return transform.translate(place.x(), place.y())
        .rotate(side * state[Channel::turn])
        .scale(state[Channel::size] * state[Channel::wide], state[Channel::size] * state[Channel::tall])
        .translate(-pivot.x(), -pivot.y());
}

/// Turns each lagging part towards where its parent held it a few frames ago.
void Figure::addLag(std::vector<State>& states, int frame, const QHash<QString, QRect>& bounds) const
{
    constexpr double degreesPerLength = 32;
    constexpr double mostDegrees = 22;
    for (size_t index = 0; index < m_parts.size(); ++index) {
        const RigPart& part = *m_parts[index];
        if (part.lag == 0 || !bounds.contains(states[index].drawing))
            continue;
        const size_t parent = m_parents[index];
        const QTransform toParent = transformOf(parent, states).inverted();
        const QPointF centre = QRectF(bounds[states[index].drawing]).center();
        const QPointF tip = (restTransform(part) * transformOf(index, states) * toParent).map(centre);
        const QPointF arm = tip - part.pivot;
        // Where the parent held the present tip `lag` frames ago, less where it is now. The
        // earlier time can be negative, which the timings wrap to the clip's end, so a loop also
        // lags across its seam. The earlier states carry no lag themselves.
        const QPointF drag = (transformOf(parent, statesAt(frame - part.lag)) * toParent).map(tip) - tip;
        // The cross product over the squared arm approximates an angle in radians; the 400 damps
        // short arms and keeps the divisor above zero. An arm of (0, 40) dragged by (10, 0) gives
        // -400 / 2000 = -0.2, a turn of about -6 degrees after tanh, which holds it within 22.
        const double swing =
            (arm.x() * drag.y() - arm.y() * drag.x()) / (QPointF::dotProduct(arm, arm) + 400);
        // transformOf reverses the turn of a mirrored part, so the sign is reversed here
        // beforehand.
        states[index][Channel::turn] +=
            (part.mirrored ? -1 : 1) * mostDegrees * std::tanh(swing * degreesPerLength / mostDegrees);
    }
}

std::vector<Placed> Figure::at(int frame, const QHash<QString, QRect>& bounds) const
{
    std::vector<State> states = statesAt(frame);
    addLag(states, frame, bounds);
    std::vector<size_t> order(m_parts.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal depths, such as those of two parts put over the same one, fall back to index order.
    std::ranges::sort(order, {}, [&](size_t part) { return std::pair(states[part].depth, part); });

    std::vector<Placed> placed;
    for (const size_t index : order) {
        const RigPart& part = *m_parts[index];
        // The walk below stops short of the root, so the root's alpha is taken first. Opacity
        // multiplies down the tree: 0.5 under a parent at 0.5 shows at 0.25.
        double opacity = states[0][Channel::alpha];
        for (size_t above = index; above != 0; above = m_parents[above])
            opacity *= std::clamp(states[above][Channel::alpha], 0.0, 1.0);
        const QTransform rest = restTransform(part);
        const QTransform transform = rest * transformOf(index, states);
        if (states[index].drawing != "-" && opacity > 0.005 && std::abs(transform.determinant()) > 1e-4)
            placed.push_back(
                {part.name, states[index].drawing, transform, rest.inverted().map(part.pivot), opacity});
    }
    return placed;
}

QString Figure::markup() const
{
    QString text;
    for (const Placed& placed : at(0)) {
        const QTransform& t = placed.transform;
        text += QString::asprintf(R"x(<use transform="matrix(%g %g %g %g %g %g)" opacity="%g" href="%s"/>)x",
                                  t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy(), placed.opacity,
                                  qPrintable(m_rig.reference(placed.drawing)));
    }
    return text;
}

} // namespace torvela::bake
