#include "datas/ssdatas.h"

#include "base/log.h"

#include <QFile>

namespace torvela {

Ssdatas::Ssdatas(QString assetsFolder, QString image)
    : m_assetsFolder(std::move(assetsFolder)), m_image(std::move(image))
{
}

const AnimationRecord& Ssdatas::motion(int charaId, Motion motion) const
{
    return petEntry(charaId_table, charaId, {motionKeys.begin(), motionKeys.begin() + baseMotionCount})
        .animes.at(static_cast<int>(motion) - 1);
}

const AnimationRecord& Ssdatas::skill(int charaId, int skillNo) const
{
    return petEntry(charaId_skill_table, charaId, {motionKeys.begin() + baseMotionCount, motionKeys.end()})
        .animes.at(skillNo - 1);
}

AnimationGroup Ssdatas::read(const QStringList& names) const
{
    AnimationGroup group;
    QByteArray bytes; // one for all files: touching fresh memory is most of what loading costs
    for (const QString& name : names) {
        QFile file(m_assetsFolder + "/datas/" + name + ".anim");
        bytes.resize(file.open(QIODevice::ReadOnly) ? file.size() : 0);
        const bool isRead = !bytes.isEmpty() && file.read(bytes.data(), bytes.size()) == bytes.size();
        auto record = isRead ? decodeAnimation(bytes) : std::nullopt;
        if (!record) {
            logError("the animation " + file.fileName() + " is missing or broken");
            record = AnimationRecord{.name = name};
        }
        for (QString& picture : record->image)
            picture.prepend(m_image);
        group.animes.push_back(std::move(*record));
    }
    return group;
}

const AnimationGroup& Ssdatas::petEntry(std::array<AnimationGroup, petKinds>& table, int charaId,
                                        QStringList keys) const
{
    AnimationGroup& group = table.at(charaId - 1);
    if (group.animes.empty()) {
        for (QString& key : keys)
            key.prepend("charaId" + QString::number(charaId));
        group = read(keys);
    }
    return group;
}

} // namespace torvela
