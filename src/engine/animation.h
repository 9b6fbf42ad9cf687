// A sprite-part animation: every frame draws cells of a picture sheet, each placed, turned and faded.
#pragma once

#include <QRect>
#include <QStringList>
#include <QTransform>

#include <cstdint>
#include <optional>
#include <vector>

namespace torvela {

struct AnimationPart {
    QString name;
    int imageNo = 0;
};

/// How one frame draws one part.
struct PartEntry {
    static constexpr std::uint8_t flipLeftRight = 1;
    static constexpr std::uint8_t flipTopBottom = 2;

    std::uint8_t part = 0;
    std::uint8_t flip = 0;  ///< Mirrors the cell about its centre.
    std::uint16_t cell = 0; ///< In the cell list of the part's picture.
    float x = 0;            ///< Where the pivot lies in the animation.
    float y = 0;
    float pivotX = 0; ///< From the centre of the mirrored cell.
    float pivotY = 0;
    float rotation = 0; ///< Degrees, clockwise.
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 1;
};

/// From back to front. A part without an entry is hidden.
using AnimationFrame = std::vector<PartEntry>;

/// The frames in playing order, kept in the bytes that an animation's file gives each part entry, and decoded
/// one at a time when they are drawn: an animation is ready without its frames being copied out of its file.
class AnimationFrames {
public:
    static constexpr qsizetype entrySize = 36;

    struct Span {
        qsizetype at = 0; ///< Where the frame's first entry lies.
        qsizetype count = 0;
    };

    AnimationFrames() = default;
    AnimationFrames(std::initializer_list<AnimationFrame> frames) : AnimationFrames(std::vector(frames)) {}
    AnimationFrames(const std::vector<AnimationFrame>& frames);
    /// Frames whose entries lie in `bytes`.
    AnimationFrames(QByteArray bytes, std::vector<Span> frames)
        : m_bytes(std::move(bytes)), m_frames(std::move(frames))
    {
    }

    qsizetype size() const { return std::ssize(m_frames); }
    bool empty() const { return m_frames.empty(); }
    AnimationFrame operator[](qsizetype number) const;
    AnimationFrame at(qsizetype number) const;
    AnimationFrame front() const { return at(0); }
    AnimationFrame back() const { return at(size() - 1); }
    /// Into a frame whose memory serves again, so that drawing allocates nothing.
    void decode(qsizetype number, AnimationFrame& frame) const;
    /// A frame's entries as a file lays them out.
    QByteArrayView entries(qsizetype number) const;

    void push_back(const AnimationFrame& frame);

private:
    QByteArray m_bytes;
    std::vector<Span> m_frames;
};

struct CellList {
    std::vector<QRect> frames;
};

struct Animation {
    /// Every animation is drawn at this rate, one frame a tick.
    static constexpr double drawnFps = 30;
    /// The side, in its own units, of the square that a screen shows an animation in: the screen scales it
    /// to its own square.
    static constexpr float square = 600;

    double fps = drawnFps;
    std::vector<AnimationPart> parts;
    AnimationFrames ssa;
    std::vector<CellList> imageOptions; ///< One for each picture. A picture without cells is never loaded.

    int imageOf(const PartEntry& entry) const { return parts[entry.part].imageNo; }
    QRect cellOf(const PartEntry& entry) const { return imageOptions[imageOf(entry)].frames[entry.cell]; }
};

/// An animation with its picture list.
struct AnimationRecord {
    QString name;
    Animation anime;
    QStringList image;
};

/// Takes a cell, drawn with its top-left corner at the origin, to its place in the animation.
inline QTransform cellTransform(const PartEntry& entry, QSize cell)
{
    return QTransform::fromTranslate(entry.x, entry.y)
        .rotate(entry.rotation)
        .scale(entry.scaleX, entry.scaleY)
        .translate(-entry.pivotX, -entry.pivotY)
        .scale(entry.flip & PartEntry::flipLeftRight ? -1 : 1, entry.flip & PartEntry::flipTopBottom ? -1 : 1)
        .translate(-cell.width() / 2.0, -cell.height() / 2.0);
}

/// The first rule of the format that the record breaks, if any.
std::optional<QString> formatFault(const AnimationRecord& record);

/// The contents of an animation's file: the same bytes on every machine, whatever the layout of the structs.
QByteArray encodeAnimation(const AnimationRecord& record);

/// Nothing unless the bytes are a whole record that keeps the format's rules: then `fault`, if given, says
/// why. Its frames are read from the bytes when they are drawn: bytes from `QByteArray::fromRawData`, a
/// mapped file's, must outlive it.
std::optional<AnimationRecord> decodeAnimation(const QByteArray& bytes, QString* fault = nullptr);

} // namespace torvela
