#include "engine/animation.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <bit>
#include <bitset>

namespace torvela {
namespace {

constexpr quint32 fileMark = 0x54564131; // "TVA1"
constexpr size_t mostParts = 256;

// Frames are stored as they lie in memory, so that reading them is one copy.
static_assert(sizeof(PartEntry) == 36 && std::endian::native == std::endian::little);

template <typename T, typename Write>
void writeList(QDataStream& out, const T& list, Write write)
{
    out << quint16(list.size());
    std::ranges::for_each(list, write);
}

template <typename T, typename Read>
void readList(QDataStream& in, T& list, Read read)
{
    quint16 count = 0;
    in >> count;
    list.resize(count);
    std::ranges::for_each(list, read);
}

const char* frameFault(const Animation& anime, const AnimationFrame& frame)
{
    std::bitset<mostParts> drawn;
    for (const PartEntry& entry : frame) {
        if (entry.part >= anime.parts.size())
            return "an unknown part";
        if (drawn[entry.part])
            return "a part drawn twice";
        drawn.set(entry.part);
        if (entry.cell >= anime.imageOptions[anime.imageOf(entry)].frames.size())
            return "an unknown cell";
        if (entry.flip > (PartEntry::flipLeftRight | PartEntry::flipTopBottom))
            return "unknown flip flags";
        if (!(entry.opacity >= 0 && entry.opacity <= 1))
            return "an opacity outside 0 to 1";
    }
    return nullptr;
}

} // namespace

std::optional<QString> formatFault(const AnimationRecord& record)
{
    const Animation& anime = record.anime;
    if (!(anime.fps > 0) || anime.ssa.empty())
        return "no frames";
    if (anime.parts.empty() || anime.parts.size() > mostParts || anime.parts.front().name != "root")
        return "the parts must start with root, and be at most 256";
    if (std::ssize(anime.imageOptions) != record.image.size())
        return "not one cell list for each picture";
    for (const AnimationPart& part : anime.parts)
        if (part.imageNo < 0 || part.imageNo >= record.image.size())
            return "the part " + part.name + " lies on no picture";
    for (size_t number = 0; number < anime.ssa.size(); ++number)
        if (const char* fault = frameFault(anime, anime.ssa[number]))
            return QString("frame %1 has %2").arg(number).arg(fault);
    return std::nullopt;
}

QByteArray encodeAnimation(const AnimationRecord& record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const Animation& anime = record.anime;
    out << fileMark << record.name << anime.fps;
    writeList(out, record.image, [&](const QString& picture) { out << picture; });
    writeList(out, anime.parts, [&](const AnimationPart& part) { out << part.name << part.imageNo; });
    writeList(out, anime.ssa, [&](const AnimationFrame& frame) {
        out << quint8(frame.size());
        out.writeRawData(reinterpret_cast<const char*>(frame.data()), frame.size() * sizeof(PartEntry));
    });
    writeList(out, anime.imageOptions,
              [&](const CellList& cells) { writeList(out, cells.frames, [&](QRect cell) { out << cell; }); });
    return bytes;
}

std::optional<AnimationRecord> decodeAnimation(const QByteArray& bytes)
{
    QDataStream in(bytes);
    quint32 mark = 0;
    if (in >> mark; mark != fileMark)
        return std::nullopt;

    AnimationRecord record;
    Animation& anime = record.anime;
    in >> record.name >> anime.fps;
    readList(in, record.image, [&](QString& picture) { in >> picture; });
    readList(in, anime.parts, [&](AnimationPart& part) { in >> part.name >> part.imageNo; });
    readList(in, anime.ssa, [&](AnimationFrame& frame) {
        quint8 count = 0;
        in >> count;
        frame.resize(count);
        if (count > 0)
            in.readRawData(reinterpret_cast<char*>(frame.data()), count * sizeof(PartEntry));
    });
    readList(in, anime.imageOptions,
             [&](CellList& cells) { readList(in, cells.frames, [&](QRect& cell) { in >> cell; }); });
    if (in.status() != QDataStream::Ok || formatFault(record))
        return std::nullopt;
    return record;
}

} // namespace torvela
