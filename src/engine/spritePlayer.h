// Plays sprite-part animations, 30 ticks a second.
#pragma once

#include "engine/animation.h"
#include "engine/assets.h"
#include "engine/node.h"

namespace torvela {

/// The sheets of the animations that one screen shows, cut into cells at the size they are drawn at.
class PlayerSet {
public:
    /// `scale` is the one that the screen gives its animation objects.
    PlayerSet(Assets& assets, double scale) : m_assets(assets), m_scale(scale) {}

    double scale() const { return m_scale; }

    /// The record must outlive the set. A record added again changes nothing.
    void add(const AnimationRecord& record);
    /// In the order in which they were added.
    const std::vector<const AnimationRecord*>& records() const { return m_records; }

    /// Null for a picture that can't be read. All of a sheet's cells are cut when the first is asked for.
    QPixmap cell(const Animation& anime, const PartEntry& entry, double density);

private:
    struct Sheet {
        std::vector<QRect> cells;
        std::vector<QPixmap> pixmaps; ///< one for each cell
        double cutForDensity = 0;
    };

    Assets& m_assets;
    double m_scale;
    std::vector<const AnimationRecord*> m_records;
    std::map<const Animation*, QStringList> m_pictures;
    std::map<QString, Sheet> m_sheets;
};

class AnimationObject : public Node {
public:
    AnimationObject(Node& parent, QPointF origin, std::shared_ptr<PlayerSet> set);

    /// Shows frame 0 at once. The only way to set the count of completed loops back.
    void setAnimation(const Animation& anime);
    const Animation* animation() const { return m_anime; }

    void play();
    void pause() { m_playing = false; }
    bool isPlaying() const { return m_playing; }

    /// 0 plays for ever; otherwise the object stops at the end of the pass that reaches the count.
    void setLoop(double count) { m_loop = count; }

    int frame() const { return int(m_position); }
    /// Shown from the next tick.
    void setFrame(int frame);
    int frameCount() const { return m_anime ? int(m_anime->ssa.size()) : 0; }

    QRectF boundingRect() const override { return m_bounds; }
    bool isHit(QPointF point) const override { return m_bounds.contains(point); }

protected:
    void draw(QPainter& painter) override;

private:
    void wake();
    void tick();
    void advanceFrame();
    void layOut();

    std::shared_ptr<PlayerSet> m_set;
    const Animation* m_anime = nullptr;
    qsizetype m_shownNumber = -1; ///< none
    AnimationFrame m_shown;
    QRectF m_bounds;
    bool m_playing = false;
    double m_position = 0;
    double m_loop = 1;
    int m_completedLoops = 0;
    Clock::Handle m_ticks; ///< pending only while a tick can change something
};

} // namespace torvela
