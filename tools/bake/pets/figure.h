// A rig with some of its clips applied: tells where each drawing lies in any frame.
#pragma once

#include "bake/pets/rig.h"

#include <QHash>
#include <QTransform>

namespace torvela::bake {

struct Placed {
    QString part;
    QString drawing;
    QTransform transform; ///< From the drawing's coordinates to the animation's.
    QPointF pivot;        ///< In the drawing's coordinates.
    double opacity;
};

class Figure {
public:
    /// Keeps references into the rig. `asker` is refused when a clip does not exist.
    Figure(const Rig& rig, const QStringList& clips, const content::Row& asker);

    int length() const { return m_length; }
    /// Every drawing that a track names.
    QStringList drawings() const;

    /// From back to front. Parts lag only when the drawings' bounds are given, which tell where their weight
    /// is.
    std::vector<Placed> at(int frame, const QHash<QString, QRect>& bounds = {}) const;

    /// The first frame as SVG, with references into the library.
    QString markup() const;

private:
    /// A clip's own time, and how strongly it applies then.
    struct Moment {
        double frame;
        double weight;
    };
    using Timing = std::function<std::optional<Moment>(double frame)>;

    struct Layer {
        size_t part;
        const Track* track;
        Timing timing;
    };
    struct State;

    const Clip& clipNamed(const QString& name, const content::Row& asker) const;
    std::optional<size_t> indexOf(const QString& part) const;
    void addParts(const Clip& clip, int depth);
    void addLayers(const Clip& clip, const Timing& timing);
    void addUse(const Step& step, const Timing& timing);
    std::vector<State> statesAt(double frame) const;
    QTransform transformOf(size_t part, const std::vector<State>& states) const;
    void addLag(std::vector<State>& states, int frame, const QHash<QString, QRect>& bounds) const;

    const Rig& m_rig;
    int m_length = 0;
    std::vector<const RigPart*> m_parts;
    std::vector<size_t> m_parents;
    std::vector<Layer> m_layers;
};

} // namespace torvela::bake
