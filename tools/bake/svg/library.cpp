/*
 * Makes SVG documents self-contained by copying in the shared drawings they refer to. A document's
 * references are rewritten to local ids, then the drawings behind them are gathered, along with
 * whatever those need in turn, and put in one defs element. Shared files are parsed when first
 * asked for, and their drawings are kept for later documents beside those added by hand.
 */
#include "bake/svg/library.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace torvela::bake {
namespace {

/// A reference is told from a plain "#id" by the slash in its file's name.
const QRegularExpression referencePattern(R"((href="|url\()([\w-]+/[\w/#.-]+))");

// "lib/keys#round" becomes "lib.keys..round". The double dot keeps an element's id apart from that
// of a file in a deeper folder.
QString idOf(QString reference)
{
    return reference.replace('/', '.').replace('#', "..");
}

/// Turns each reference to a shared drawing into one to its copy, and lists them in `references`.
QString localised(const QString& markup, QStringList& references)
{
    // The opening href=" or url( stays as it is, so href="props/apple" becomes
    // href="#props.apple". Repeated references are listed again; gather drops them.
    QString result;
    qsizetype copied = 0;
    for (const auto& match : referencePattern.globalMatch(markup)) {
        references << match.captured(2);
        result += markup.mid(copied, match.capturedStart(2) - copied) + '#' + idOf(references.last());
        copied = match.capturedEnd();
    }
    return result + markup.mid(copied);
}

QString inheritedAttributes(const QXmlStreamAttributes& attributes)
{
    static const QStringList ownOnly{"width", "height", "viewBox", "id", "version"};
    QString text;
    for (const QXmlStreamAttribute& attribute : attributes)
        if (!ownOnly.contains(attribute.name()))
            text += ' ' + attribute.qualifiedName().toString() + "=\"" + attribute.value().toString() + '"';
    return text;
}

} // namespace

QString Library::resolve(const QString& source, const QString& svg)
{
    QStringList references;
    QString document = localised(svg, references);
    // A document without references is returned unchanged, before its end tag is looked for.
    if (references.isEmpty())
        return document;
    QSet<QString> seen;
    QString shared;
    gather(source, references, seen, shared);
    const qsizetype end = document.lastIndexOf("</svg>");
    if (end < 0)
        throw Error(source, "</svg> is missing");
    // Copied markup may use xlink:href, so the prefix is declared here in case the document itself
    // does not.
    return document.insert(end, R"(<defs xmlns:xlink="http://www.w3.org/1999/xlink">)" + shared + "</defs>");
}

void Library::define(const QString& reference, const QString& markup)
{
    Drawing drawing;
    drawing.markup = "<g id=\"" + idOf(reference) + "\">" + localised(markup, drawing.needs) + "</g>";
    m_drawings[reference] = drawing;
}

bool Library::has(const QString& reference)
{
    // A drawing added through define is found before any file is looked for. An unknown file loads
    // nothing, so the answer is false.
    if (!m_drawings.contains(reference))
        load(reference.section('#', 0, 0));
    return m_drawings.contains(reference);
}

QString Library::style(const QString& file)
{
    load(file);
    return m_styles.value(file);
}

void Library::load(const QString& file)
{
    const QString source = "art/" + file + ".svg";
    // An entry in m_styles, even an empty one, marks a file as loaded. A file that does not exist
    // leaves no entry.
    if (m_styles.contains(file) || !m_sources.has(source))
        return;

    // Two files may use the same id, so each id is given its file's name.
    static const QRegularExpression ownId(R"((\sid="))");
    // A file's references to its own elements take the same form as those to other files, so
    // localised lists both among a drawing's needs.
    static const QRegularExpression ownReference(R"((href="|url\()#)");
    QString text = m_sources.read(source);
    text.replace(ownId, "\\1" + idOf(file + '#')).replace(ownReference, "\\1" + file + '#');

    struct Open {
        QString id;
        qsizetype start;
        qsizetype content;
    };
    std::vector<Open> open;
    for (QXmlStreamReader xml(text); !xml.atEnd();) {
        xml.readNext();
        // The reader now stands just past the tag, so the last '<' before this offset begins it:
        // XML allows no bare '<' inside an attribute.
        const qsizetype end = xml.characterOffset();
        if (xml.hasError())
            throw Error(source + ':' + QString::number(xml.lineNumber()), xml.errorString());
        if (xml.isStartElement()) {
            if (open.empty())
                m_styles[file] = inheritedAttributes(xml.attributes());
            // The prefix added above is cut off again. An element without an id gives an empty
            // string and gets no drawing of its own.
            const QString id = xml.attributes().value("id").mid(idOf(file + '#').size()).toString();
            open.push_back({id, text.lastIndexOf('<', end - 1), end});
        } else if (xml.isEndElement()) {
            const auto [id, start, content] = open.back();
            open.pop_back();
            if (open.empty()) {
                const QString inside = text.mid(content, text.lastIndexOf('<', end - 1) - content);
                define(file, "<g" + m_styles[file] + '>' + inside + "</g>");
            } else if (!id.isEmpty()) {
                // The element keeps its own tag, whose prefixed id already equals idOf of its
                // reference, so it needs no wrapper. It lacks the root's attributes, which style
                // gives.
                Drawing drawing;
                drawing.markup = localised(text.mid(start, end - start), drawing.needs);
                m_drawings[file + '#' + id] = drawing;
            }
        }
    }
}

void Library::gather(const QString& source, const QStringList& references, QSet<QString>& seen,
                     QString& markup)
{
    for (const QString& reference : references) {
        if (seen.contains(reference))
            continue;
        // Marked before its needs are followed, so that drawings that refer to each other can't
        // recurse for ever.
        seen << reference;
        if (!has(reference))
            throw Error(source, "there is no drawing " + reference);
        // A copy, because the recursion may load another file, and inserting into the hash can
        // move its entries.
        const Drawing drawing = m_drawings[reference];
        markup += drawing.markup;
        gather(source, drawing.needs, seen, markup);
    }
}

} // namespace torvela::bake
