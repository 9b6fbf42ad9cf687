/*
 * Builds one picture for each row of a pet's card table. The row picks a secret by number, names
 * the clips that pose the pet and lists props; the results fill in a shared SVG card, which the
 * library then resolves. A pet without a secrets file gets no cards.
 */
#include "bake/pets/secretCards.h"

#include "bake/svg/variants.h"

namespace torvela::bake {
namespace {

/// The lines, centred on the origin, as large as the card's panel allows.
QString sentences(const QStringList& lines)
{
    constexpr double panelWidth = 240;
    // std::ranges::max needs at least one line, which expectCells(2, 5) in the caller ensures. A
    // longest line of 12 characters gives a size of 20, and one of 10 stops at 21.
    const qsizetype longest = std::ranges::max(lines, {}, &QString::size).size();
    const double size = std::min(21.0, panelWidth / longest);
    const double pitch = lines.size() > 3 ? 26 : 31;
    QString markup;
    // Three lines sit at -31, 0 and 31; adding 0.36 of the size lowers the baselines so that the
    // letters are roughly centred there.
    for (qsizetype line = 0; line < lines.size(); ++line)
        markup += QString(R"(<text y="%1" font-size="%2">%3</text>)")
                      .arg((line - (lines.size() - 1) / 2.0) * pitch + 0.36 * size)
                      .arg(size)
                      .arg(lines[line].toHtmlEscaped());
    return markup;
}

/// The props side by side, centred on the origin.
QString propRow(const Rig& rig, const QStringList& props)
{
    constexpr double pitch = 180;
    QString markup;
    // Two props land at -90 and 90, and a single one at 0.
    for (qsizetype place = 0; place < props.size(); ++place)
        markup += QString(R"(<use x="%1" href="%2"/>)")
                      .arg((place - (props.size() - 1) / 2.0) * pitch)
                      .arg(rig.reference(props[place]));
    return markup;
}

} // namespace

std::vector<Picture> secretCards(const Sources& sources, const Rig& rig, Library& library)
{
    const QString source = rig.folder + "/secrets.txt";
    if (!sources.has(source))
        return {};
    const QString wordsSource = QString("content/pets/%1.txt").arg(rig.kind);
    // `auto` copies the rows, so they outlast the temporary table that they come from.
    const auto secrets = content::parseTable(sources.read(wordsSource), wordsSource).section("secrets").rows;
    const content::Table table = content::parseTable(sources.read(source), source);
    const QString card = sources.read("art/pets/secret.svg");

    // The colours are set once and hold for all the cards; the other values are overwritten for
    // each card before fillIn reads them.
    Values values;
    for (const content::Row& row : table.section("colours").rows)
        values[row.text(0)] = row.text(1);

    std::vector<Picture> cards;
    for (const content::Row& row : table.section("cards").rows) {
        const int number = row.number(0, 1, secrets.size());
        const content::Row& secret = secrets[number - 1];
        secret.expectCells(2, 5);
        values["number"] = QString::number(number);
        values["name"] = secret.text(0).toHtmlEscaped();
        values["sentences"] = sentences(secret.cells.mid(1));
        values["pet"] = posedPet(rig, Figure(rig, row.text(1).split(' ', Qt::SkipEmptyParts), row), library);
        values["props"] = propRow(rig, row.text(2).split(' ', Qt::SkipEmptyParts));
        cards.push_back({source, QString("secret/prize_secret_%1_%2").arg(rig.kind).arg(number),
                         library.resolve(source, fillIn(source, card, values))});
    }
    return cards;
}

} // namespace torvela::bake
