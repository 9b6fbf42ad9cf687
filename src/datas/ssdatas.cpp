#include "datas/ssdatas.h"

#include "base/log.h"

namespace torvela {
namespace {

/// Mapped, and left in its file: its frames are decoded from there as they are drawn.
AnimationRecord read(std::vector<std::unique_ptr<QFile>>& files, const QString& folder, const QString& image,
                     const QString& name)
{
    auto file = std::make_unique<QFile>(folder + "/datas/" + name + ".anim");
    // The size of what is mapped, read once: the name may lead to another file by the time it is read again.
    const qint64 size = file->open(QIODevice::ReadOnly) ? file->size() : 0;
    const uchar* mapped = size > 0 ? file->map(0, size) : nullptr;
    file->close(); // the mapping stays until the file object goes
    QString fault = size > 0 ? "it can't be mapped" : "it is empty, or can't be read";
    std::optional<AnimationRecord> record =
        mapped ? decodeAnimation(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size), &fault)
               : std::nullopt;
    if (record) {
        files.push_back(std::move(file));
    } else {
        logError("the animation " + file->fileName() + " is refused: " + fault);
        record.emplace();
    }
    // Named by its file, never by the name in it: that is what a refusal names.
    record->name = name;
    for (QString& picture : record->image)
        picture.prepend(image);
    return std::move(*record);
}

} // namespace

Ssdatas::Ssdatas(const QString& assetsFolder, const QString& image)
{
    const auto read = [&](const QString& name) { return torvela::read(m_files, assetsFolder, image, name); };
    for (int kind = 0; kind < petKinds; ++kind)
        for (int index = 0; const char* key : motionKeys) {
            AnimationGroup& group =
                index++ < baseMotionCount ? charaId_table[kind] : charaId_skill_table[kind];
            group.animes.push_back(read("charaId" + QString::number(kind + 1) + key));
        }
    load_table.animes.push_back(read("load_1"));
    egg_birth_table.animes.push_back(read("egg_birth"));
}

} // namespace torvela
