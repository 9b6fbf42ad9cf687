#include "engine/widgets/moviePlayer.h"

#include "engine/stage.h"

#include <QPainter>

namespace torvela {
namespace {

constexpr double buttonSize = 48;
constexpr double margin = 5;
constexpr QColor orange{255, 150, 40};
constexpr QColor red{240, 80, 90};

ButtonLook roundLook(const QColor& fill)
{
    return {.plate = {fill, Plate::round, Qt::white, 3}, .label = {.size = 34, .color = Qt::white}};
}

/// Has its frames made at the size at which they are shown, so they are scaled only once.
class MoviePicture : public Node {
public:
    MoviePicture(Node& parent, const Box& box, Video& video) : Node(parent, box), m_video(video) {}

protected:
    void draw(QPainter& painter) override
    {
        painter.drawImage(box().rect(), m_video.frame((box().rect().size() * stage().density()).toSize()));
    }

private:
    Video& m_video;
};

/// Two bars while the movie runs, a triangle while it waits.
class PauseMark : public Node {
public:
    PauseMark(Node& parent, const Box& box, const Video& video) : Node(parent, box), m_video(video) {}

protected:
    void draw(QPainter& painter) override
    {
        painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::white);
        const Box mark = box().scaled(0.32, 0.38);
        if (m_video.paused()) {
            const QRectF arrow = mark.moved(mark.w / 6, 0).rect();
            painter.drawPolygon(QPolygonF({arrow.topLeft(), {arrow.right(), 0}, arrow.bottomLeft()}));
        } else {
            painter.drawRect(mark.across(0, 0.25).rect());
            painter.drawRect(mark.across(0.75, 1).rect());
        }
    }

private:
    const Video& m_video;
};

} // namespace

MoviePlayer::MoviePlayer(Node& parent, const Video::Source& source, Listener ended)
    : Node(parent), m_ended(std::move(ended)),
      m_video(source, {[this] { refresh(); }, [this](Video::End how) { end(how); }})
{
    add<Shape>(stage().screen(), Plate{Qt::black}).swallowTouches();

    // The controls keep clear of the picture: they stay in sight, and must not hide what it explains.
    Box area = stage().safeArea();
    addControls(area.cutBottom(buttonSize + 2 * margin).inset(margin));
    m_picture = &add<MoviePicture>(area, m_video);
    m_picture->onTap([this] { togglePause(); });
    m_waiting = &add<Text>(area.scaled(0.3), "・・・", TextStyle{.size = 48, .color = Qt::white});

    const Box corner = area.inset(margin).cutTop(buttonSize).cutRight(buttonSize);
    add<PlateButton>(corner, roundLook(red), "✕").onRelease([this] { close(); });

    if (source.stepped)
        stage().clock().everyTick(
            *this, [this] { m_video.step(1.0 / Clock::ticksPerSecond) ? refresh() : close(); });
}

void MoviePlayer::addControls(Box bar)
{
    auto& pause = add<PlateButton>(bar.cutLeft(buttonSize, margin), roundLook(orange));
    pause.onRelease([this] { togglePause(); });
    m_pauseMark = &pause.face().add<PauseMark>(pause.box(), m_video);

    // Short of the very end, so that a knob dragged too far doesn't close the movie under the finger.
    m_seekBar = &add<SeekBar>(bar, orange, [this](double progress) {
        m_video.seek(progress * std::max(0.0, m_video.duration() - 1));
    });
}

void MoviePlayer::setPaused(bool paused)
{
    m_video.setPaused(paused);
    m_pauseMark->update();
}

void MoviePlayer::refresh()
{
    m_waiting->setVisible(m_video.opening());
    m_picture->update();
    if (m_video.duration() > 0)
        m_seekBar->setProgress(m_video.position() / m_video.duration());
}

void MoviePlayer::end(Video::End how)
{
    const Listener ended = std::move(m_ended);
    remove();
    ended(how);
}

} // namespace torvela
