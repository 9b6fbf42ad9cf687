/*
 * Loads the kanji of grades 1 to 6 from the system's KANJIDIC2 file and tells which kanji of a
 * text a grade has not met. The constructor reads the compressed file line by line and fills a map
 * from character to grade, strokes and readings. The other methods only look things up in that
 * map, so they can be called in any order.
 */
#include "content/kanji.h"

#include <zlib.h>

#include <array>
#include <memory>
#include <string_view>

namespace torvela::content {
namespace {

constexpr auto dictionaryPath = "/usr/share/edict/kanjidic2.xml.gz";
constexpr int lastGrade = 6;

/// What follows `tag` on a line that begins with it, up to the closing tag; otherwise "".
QString valueOf(std::string_view line, std::string_view tag)
{
    if (!line.starts_with(tag))
        return {};
    line.remove_prefix(tag.size());
    return QString::fromUtf8(line.substr(0, line.find('<')));
}

QString plainReading(QString reading)
{
    for (QChar& c : reading)
        if (c >= u'ァ' && c <= u'ヶ')
            c = QChar(c.unicode() - (u'ァ' - u'ぁ'));
    return reading.remove('-');
}

bool isKanji(char32_t character)
{
    // 々 and 〇 have the Han script too, but are left out so that no grade refuses them.
    return QChar::script(character) == QChar::Script_Han && character != U'々' && character != U'〇';
}

} // namespace

// The file has one element a line, and reading it so is many times faster than an XML parser.
KanjiDictionary::KanjiDictionary()
{
    const std::unique_ptr<gzFile_s, int (*)(gzFile)> file(gzopen(dictionaryPath, "rb"), gzclose);
    if (!file)
        throw Refusal(QString(dictionaryPath) + ": cannot be read; install kanjidic-xml");

    QChar literal;
    // Points to the entry being filled, and is null until the current character has shown a grade
    // from 1 to 6. Strokes and readings are therefore taken only from lines after the grade.
    Kanji* kanji = nullptr;
    std::array<char, 1024> buffer{};
    while (gzgets(file.get(), buffer.data(), buffer.size())) {
        const std::string_view line = buffer.data();
        if (const QString text = valueOf(line, "<literal>"); !text.isEmpty()) {
            literal = text.front();
            // Without this reset, the readings of a character outside these grades would be added
            // to the kanji before it.
            kanji = nullptr;
        } else if (const int grade = valueOf(line, "<grade>").toInt(); grade >= 1 && grade <= lastGrade) {
            kanji = &m_kanji[literal];
            kanji->grade = grade;
        } else if (kanji) {
            // Later stroke counts are common miscounts.
            if (kanji->strokes == 0)
                kanji->strokes = valueOf(line, "<stroke_count>").toInt();
            for (const auto* tag : {R"(<reading r_type="ja_on">)", R"(<reading r_type="ja_kun">)"}) {
                const QString reading = plainReading(valueOf(line, tag));
                if (!reading.isEmpty() && !kanji->readings.contains(reading))
                    kanji->readings << reading;
            }
        }
    }
}

const Kanji* KanjiDictionary::find(QChar character) const
{
    const auto found = m_kanji.find(character);
    return found == m_kanji.end() ? nullptr : &found->second;
}

QString KanjiDictionary::beyondGrade(const QString& text, int grade) const
{
    QString untaught;
    // Goes by whole code points, so a character stored as a surrogate pair is tested as one.
    for (const char32_t character : text.toUcs4()) {
        if (!isKanji(character))
            continue;
        const QString written = QString::fromUcs4(&character, 1);
        const Kanji* kanji = find(written.front());
        // A kanji that the dictionary does not hold counts as untaught in every grade. Each is
        // listed once.
        if ((!kanji || kanji->grade > grade) && !untaught.contains(written))
            untaught += written;
    }
    return untaught;
}

void KanjiDictionary::expectGrade(const Row& row, const QString& text, int grade) const
{
    if (const QString untaught = beyondGrade(text, grade); !untaught.isEmpty())
        row.refuse(QString("kanji not taught by grade %1: ").arg(grade) + untaught);
}

} // namespace torvela::content
