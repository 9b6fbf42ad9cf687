#include "datas/ssdatas.h"

#include "base/log.h"

#include <QFile>

namespace torvela {

Ssdatas::Ssdatas(const QString& assetsFolder, const QString& image)
{
    QByteArray bytes; // one for all files: touching fresh memory is most of what loading costs
    const auto load = [&](AnimationGroup& group, const QString& name) {
        QFile file(assetsFolder + "/datas/" + name + ".anim");
        bytes.resize(file.open(QIODevice::ReadOnly) ? file.size() : 0);
        const bool isRead = !bytes.isEmpty() && file.read(bytes.data(), bytes.size()) == bytes.size();
        auto record = isRead ? decodeAnimation(bytes) : std::nullopt;
        if (!record) {
            logError("the animation " + file.fileName() + " is missing or broken");
            record = AnimationRecord{.name = name};
        }
        for (QString& picture : record->image)
            picture.prepend(image);
        group.animes.push_back(std::move(*record));
    };

    for (int kind = 0; kind < petKinds; ++kind) {
        const QString pet = "charaId" + QString::number(kind + 1);
        for (const char* key : {"_1_1", "_2_1", "_3_1", "_4_1", "_4_2"})
            load(charaId_table[kind], pet + key);
        for (const char* key : {"_5_1", "_5_2", "_5_3", "_5_4", "_5_5"})
            load(charaId_skill_table[kind], pet + key);
    }
    load(load_table, "load_1");
    load(egg_birth_table, "egg_birth");
}

const AnimationRecord& Ssdatas::motion(int charaId, Motion motion) const
{
    return charaId_table.at(charaId - 1).animes.at(static_cast<int>(motion) - 1);
}

const AnimationRecord& Ssdatas::skill(int charaId, int skillNo) const
{
    return charaId_skill_table.at(charaId - 1).animes.at(skillNo - 1);
}

} // namespace torvela
