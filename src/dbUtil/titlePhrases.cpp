#include "dbUtil/builtInData.h"

#include <QHash>

namespace torvela::builtIn {

const TitlePhrases* phrasesOf(const QString& title)
{
    // Read once, and never changed after: it is a constant of the program, as the rows it comes from.
    static const std::vector<TitlePhrases> all = titlePhrases();
    static const QHash<QString, const TitlePhrases*> byTitle = [] {
        QHash<QString, const TitlePhrases*> made;
        for (const TitlePhrases& each : all)
            made.insert(each.title, &each);
        return made;
    }();
    return byTitle.value(title, nullptr);
}

} // namespace torvela::builtIn
