#include "engine/animation.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace torvela {
namespace {

// Every number is big-endian, whatever the machine: a file baked on one machine is read on another.
// The file is its mark, its name, fps, the list of pictures, the list of parts (name, picture number), the
// list of frames and the list of cell lists (each a list of x, y, width and height). A list is its length and
// its elements; a text is its length in bytes and its UTF-8. Lengths are 16-bit, other whole numbers 32-bit,
// fps a 64-bit real.
constexpr quint32 fileMark = 0x54564132; // "TVA2"
constexpr size_t mostParts = 256;
/// No sheet is wider or taller. A cell beyond it is damage; within it, none is too large to cut.
constexpr qint64 largestSheet = 16'384;

/// Worked out in 64 bits, as a file's numbers may be any 32-bit ones.
bool isSaneCell(qint64 x, qint64 y, qint64 width, qint64 height)
{
    return x >= 0 && y >= 0 && width > 0 && height > 0 && x + width <= largestSheet &&
           y + height <= largestSheet;
}

// A frame is its count of entries and its entries. An entry is its part, flip, cell (16-bit), then x, y,
// pivotX, pivotY, rotation, scaleX, scaleY and opacity as 32-bit reals.
constexpr qsizetype entrySize = AnimationFrames::entrySize;
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

void putEntry(uchar* at, const PartEntry& entry)
{
    at[0] = entry.part;
    at[1] = entry.flip;
    qToBigEndian(entry.cell, at + 2);
    const float reals[] = {entry.x,        entry.y,      entry.pivotX, entry.pivotY,
                           entry.rotation, entry.scaleX, entry.scaleY, entry.opacity};
    for (int place = 0; place < std::ssize(reals); ++place)
        qToBigEndian(std::bit_cast<quint32>(reals[place]), at + 4 + 4 * place);
}

PartEntry entryAt(const uchar* at)
{
    const auto real = [at](int place) {
        return std::bit_cast<float>(qFromBigEndian<quint32>(at + 4 + 4 * place));
    };
    return {.part = at[0],
            .flip = at[1],
            .cell = qFromBigEndian<quint16>(at + 2),
            .x = real(0),
            .y = real(1),
            .pivotX = real(2),
            .pivotY = real(3),
            .rotation = real(4),
            .scaleX = real(5),
            .scaleY = real(6),
            .opacity = real(7)};
}

struct Writer {
    template <typename T>
    void number(T value)
    {
        const qsizetype at = bytes.size();
        bytes.resize(at + qsizetype(sizeof(T)));
        qToBigEndian(value, bytes.data() + at);
    }
    void real(double value) { number(std::bit_cast<quint64>(value)); }
    void text(const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        number(quint16(utf8.size()));
        bytes += utf8;
    }
    template <typename T, typename Write>
    void list(const T& list, Write write)
    {
        number(quint16(list.size()));
        std::ranges::for_each(list, write);
    }
    void frame(QByteArrayView entries)
    {
        number(quint16(entries.size() / entrySize));
        bytes.append(entries);
    }

    QByteArray bytes;
};

/// Once the bytes run short it reads zeros and empty lists, and is no longer ok.
class Reader {
public:
    explicit Reader(QByteArrayView bytes)
        : m_start(reinterpret_cast<const uchar*>(bytes.data())), m_at(m_start), m_end(m_start + bytes.size())
    {
    }

    bool isWhole() const { return m_ok && m_at == m_end; }
    bool isShort() const { return !m_ok; }

    /// The next `size` bytes, or null if there are fewer.
    const uchar* take(qsizetype size)
    {
        if (!m_ok || m_end - m_at < size) {
            m_ok = false;
            return nullptr;
        }
        return std::exchange(m_at, m_at + size);
    }
    template <typename T>
    T number()
    {
        const uchar* at = take(sizeof(T));
        return at ? qFromBigEndian<T>(at) : T();
    }
    double real() { return std::bit_cast<double>(number<quint64>()); }
    QString text()
    {
        const quint16 size = number<quint16>();
        const uchar* at = take(size);
        return at ? QString::fromUtf8(reinterpret_cast<const char*>(at), size) : QString();
    }
    template <typename T, typename Read>
    void list(T& list, Read read)
    {
        list.resize(number<quint16>());
        std::ranges::for_each(list, read);
    }
    /// Only finds the entries.
    void frame(AnimationFrames::Span& frame)
    {
        frame.count = number<quint16>();
        const uchar* entries = take(frame.count * entrySize);
        frame.at = entries ? entries - m_start : 0;
    }

private:
    const uchar* m_start;
    const uchar* m_at;
    const uchar* m_end;
    bool m_ok = true;
};

} // namespace

AnimationFrames::AnimationFrames(const std::vector<AnimationFrame>& frames)
{
    for (const AnimationFrame& frame : frames)
        push_back(frame);
}

AnimationFrame AnimationFrames::operator[](qsizetype number) const
{
    AnimationFrame frame;
    decode(number, frame);
    return frame;
}

AnimationFrame AnimationFrames::at(qsizetype number) const
{
    if (number < 0 || number >= size())
        throw std::out_of_range("no such frame");
    return (*this)[number];
}

void AnimationFrames::decode(qsizetype number, AnimationFrame& frame) const
{
    const QByteArrayView bytes = entries(number);
    frame.clear();
    for (qsizetype at = 0; at < bytes.size(); at += entrySize)
        frame.push_back(entryAt(reinterpret_cast<const uchar*>(bytes.data() + at)));
}

QByteArrayView AnimationFrames::entries(qsizetype number) const
{
    const Span& frame = m_frames[number];
    return QByteArrayView(m_bytes).sliced(frame.at, frame.count * entrySize);
}

void AnimationFrames::push_back(const AnimationFrame& frame)
{
    const qsizetype at = m_bytes.size();
    m_bytes.resize(at + std::ssize(frame) * entrySize);
    for (auto* entry = reinterpret_cast<uchar*>(m_bytes.data() + at); const PartEntry& each : frame)
        putEntry(std::exchange(entry, entry + entrySize), each);
    m_frames.push_back({at, std::ssize(frame)});
}

namespace {

/// No part lies further than this from the origin, in the animation's units: four of the squares that a
/// screen shows an animation in. The real rigs reach 1,850 at most, and beyond it a part is off any screen.
constexpr float farthest = 4 * Animation::square;

/// With as few digits as are read back as the same number, so that a reason shows what broke the rule.
template <typename Real>
QString exactly(Real value)
{
    char text[32];
    const std::to_chars_result written = std::to_chars(std::begin(text), std::end(text), value);
    return QString::fromLatin1(text, written.ptr - text);
}

/// Reads only the fields that the rules are about: checking every frame of every animation at start-up is
/// then little more than a look at each entry.
std::optional<QString> frameFault(const Animation& anime, QByteArrayView entries)
{
    std::bitset<mostParts> drawn;
    for (qsizetype at = 0; at < entries.size(); at += entrySize) {
        const auto* entry = reinterpret_cast<const uchar*>(entries.data() + at);
        const std::uint8_t part = entry[0];
        if (part >= anime.parts.size())
            return QString("names part %1, of %2").arg(part).arg(anime.parts.size());
        const auto fault = [part](const QString& what) {
            return QString("draws part %1 %2").arg(part).arg(what);
        };
        if (drawn[part])
            return fault("twice");
        drawn.set(part);
        const int picture = anime.parts[part].imageNo;
        const std::vector<QRect>& cells = anime.imageOptions[picture].frames;
        const quint16 cell = qFromBigEndian<quint16>(entry + 2);
        if (cell >= cells.size())
            return fault(QString("on cell %1, which picture %2 lacks").arg(cell).arg(picture));
        if (entry[1] > (PartEntry::flipLeftRight | PartEntry::flipTopBottom))
            return fault(QString("with flip flags %1").arg(entry[1]));

        const PartEntry placed = entryAt(entry);
        const std::array reals{placed.x,        placed.y,      placed.pivotX, placed.pivotY,
                               placed.rotation, placed.scaleX, placed.scaleY, placed.opacity};
        if (!std::ranges::all_of(reals, [](float value) { return std::isfinite(value); }))
            return fault("with a number that isn't finite");
        // Every point of the cell lies this close to the pivot, however it is turned.
        const float reach = std::abs(placed.pivotX) + std::abs(placed.pivotY) +
                            float(cells[cell].width() + cells[cell].height()) / 2;
        if (const float furthest = std::abs(placed.x) + std::abs(placed.y) +
                                   std::max(std::abs(placed.scaleX), std::abs(placed.scaleY)) * reach;
            furthest > farthest)
            return fault(QString("as far as %1 from the origin, further than %2")
                             .arg(exactly(furthest), exactly(farthest)));
        if (placed.opacity < 0 || placed.opacity > 1)
            return fault("at opacity " + exactly(placed.opacity));
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> formatFault(const AnimationRecord& record)
{
    const Animation& anime = record.anime;
    if (anime.fps != Animation::drawnFps)
        return QString("fps %1, not 30").arg(exactly(anime.fps));
    if (anime.ssa.empty())
        return "no frames";
    if (anime.parts.empty() || anime.parts.size() > mostParts)
        return QString("%1 parts, not 1 to 256").arg(anime.parts.size());
    if (anime.parts.front().name != "root")
        return "a first part named " + anime.parts.front().name + ", not root";
    if (std::ssize(anime.imageOptions) != record.image.size())
        return QString("%1 cell lists for %2 pictures")
            .arg(anime.imageOptions.size())
            .arg(record.image.size());
    for (qsizetype number = 0; number < std::ssize(anime.parts); ++number)
        if (const int picture = anime.parts[number].imageNo; picture < 0 || picture >= record.image.size())
            return QString("part %1 on picture %2, of %3").arg(number).arg(picture).arg(record.image.size());
    for (qsizetype picture = 0; picture < std::ssize(anime.imageOptions); ++picture) {
        const std::vector<QRect>& cells = anime.imageOptions[picture].frames;
        for (qsizetype number = 0; number < std::ssize(cells); ++number)
            if (const QRect& cell = cells[number];
                !isSaneCell(cell.left(), cell.top(), qint64(cell.right()) - cell.left() + 1,
                            qint64(cell.bottom()) - cell.top() + 1))
                return QString("cell %1 of picture %2 of no size, or outside a sheet of 16,384 pixels square")
                    .arg(number)
                    .arg(picture);
    }
    for (qsizetype number = 0; number < anime.ssa.size(); ++number)
        if (const std::optional<QString> fault = frameFault(anime, anime.ssa.entries(number)))
            return QString("frame %1 %2").arg(number).arg(*fault);
    return std::nullopt;
}

QByteArray encodeAnimation(const AnimationRecord& record)
{
    Writer out;
    const Animation& anime = record.anime;
    out.number(fileMark);
    out.text(record.name);
    out.real(anime.fps);
    out.list(record.image, [&](const QString& picture) { out.text(picture); });
    out.list(anime.parts, [&](const AnimationPart& part) {
        out.text(part.name);
        out.number(qint32(part.imageNo));
    });
    out.number(quint16(anime.ssa.size()));
    for (qsizetype number = 0; number < anime.ssa.size(); ++number)
        out.frame(anime.ssa.entries(number));
    out.list(anime.imageOptions, [&](const CellList& cells) {
        out.list(cells.frames, [&](QRect cell) {
            for (const int value : {cell.x(), cell.y(), cell.width(), cell.height()})
                out.number(qint32(value));
        });
    });
    return out.bytes;
}

std::optional<AnimationRecord> decodeAnimation(const QByteArray& bytes, QString* fault)
{
    const auto refuse = [fault](const QString& why) {
        if (fault)
            *fault = why;
        return std::nullopt;
    };
    Reader in(bytes);
    if (in.number<quint32>() != fileMark)
        return refuse("it isn't an animation's file");

    AnimationRecord record;
    Animation& anime = record.anime;
    record.name = in.text();
    anime.fps = in.real();
    in.list(record.image, [&](QString& picture) { picture = in.text(); });
    in.list(anime.parts, [&](AnimationPart& part) {
        part.name = in.text();
        part.imageNo = in.number<qint32>();
    });
    std::vector<AnimationFrames::Span> frames;
    in.list(frames, [&](AnimationFrames::Span& frame) { in.frame(frame); });
    anime.ssa = AnimationFrames(bytes, std::move(frames));
    in.list(anime.imageOptions, [&](CellList& cells) {
        in.list(cells.frames, [&](QRect& cell) {
            const qint32 x = in.number<qint32>();
            const qint32 y = in.number<qint32>();
            const qint32 width = in.number<qint32>();
            const qint32 height = in.number<qint32>();
            // A rectangle keeps its far corner, which an insane cell could put past the largest int: such a
            // cell is left empty, and so refused.
            cell = isSaneCell(x, y, width, height) ? QRect(x, y, width, height) : QRect();
        });
    });
    if (!in.isWhole())
        return refuse(in.isShort() ? "it ends early" : "it runs on past its end");
    if (std::optional<QString> broken = formatFault(record))
        return refuse(*broken);
    return record;
}

} // namespace torvela
