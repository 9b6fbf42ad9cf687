// One SVG source that yields many pictures: {blanks} filled in from the rows of its <?each ...?> tables.
#pragma once

#include <QMap>
#include <QString>

#include <vector>

namespace torvela::bake {

using Values = QMap<QString, QString>;

/// The text with each {name} replaced by its value, which may itself hold blanks.
QString fillIn(const QString& source, QString text, const Values& values);

struct Variant {
    QString name; ///< From <?picture ...?>, or else the source's own.
    QString svg;
};

/// One variant for every way of taking a row from each table.
std::vector<Variant> variantsOf(const QString& source, QString svg);

} // namespace torvela::bake
