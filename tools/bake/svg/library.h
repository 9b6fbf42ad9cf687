// The drawings that SVG sources share: href="props/apple" is all of art/props/apple.svg, and
// href="lib/keys#round" is one element of art/lib/keys.svg.
#pragma once

#include "bake/job.h"

#include <QHash>
#include <QSet>

namespace torvela::bake {

class Library {
public:
    explicit Library(const Sources& sources) : m_sources(sources) {}

    /// The document with every shared drawing that it refers to, and no other, copied in.
    QString resolve(const QString& source, const QString& svg);

    /// Adds a drawing that no file holds, such as a posed pet, under a reference like "pets/1#wave".
    void define(const QString& reference, const QString& markup);

    /// Whether the element "lib/keys#round", or the file "props/apple", exists.
    bool has(const QString& reference);

    /// The attributes of a file's <svg> element that its drawings inherit, such as the stroke.
    QString style(const QString& file);

private:
    struct Drawing {
        QString markup;
        QStringList needs;
    };

    void load(const QString& file);
    void gather(const QString& source, const QStringList& references, QSet<QString>& seen, QString& markup);

    const Sources& m_sources;
    QHash<QString, Drawing> m_drawings;
    QHash<QString, QString> m_styles;
};

} // namespace torvela::bake
