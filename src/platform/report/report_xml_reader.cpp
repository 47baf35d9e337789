// Reading a report file: the XML of report_file.h into a ReportModel. Strict: an unknown element or
// attribute, a malformed number or a band in the wrong place is a damaged file, reported with its
// line and column, so that a typing error never passes unnoticed.
#include "platform/report/report_file.h"
#include "platform/report/report_xml_p.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace platform::report {
namespace {

// The band's position in kBandKinds, used as sort key: page header 0, detail 3, page footer 6. A
// kind missing from the table would sort last.
std::size_t kindRank(BandKind kind)
{
    for (std::size_t i = 0; i < xml::kBandKinds.size(); ++i)
        if (xml::kBandKinds[i].first == kind)
            return i;
    return xml::kBandKinds.size();
}

// A recursive descent over the XML stream. Each read method starts on the start tag of its
// element, takes the attributes, and returns true only after consuming the matching end tag, so
// that the caller's loop goes on with the next sibling. The first failure is raised as an error on
// the stream itself, which keeps its text and position, and the false result runs up through all
// callers.
class Reader {
public:
    explicit Reader(const QByteArray& xml) : m_xml(xml) {}

    // report := <report format title> { page | font | source | filter | variable | sum | band | group } </report>
    bool read(ReportModel& model)
    {
        // An error of the XML parser itself is kept; only a document without one gets the message
        // about the missing report.
        if (!m_xml.readNextStartElement())
            return m_xml.hasError() ? false : fail(QStringLiteral("kein Bericht"));
        if (m_xml.name() != QLatin1String("report"))
            return fail(QStringLiteral("<report> erwartet, nicht <%1>").arg(m_xml.name()));
        if (!allowOnly({"format", "title"}))
            return false;
        // Needed because number() accepts an absent attribute and would leave the 0.
        if (!m_xml.attributes().hasAttribute(QLatin1String("format")))
            return fail(QStringLiteral("die Angabe »format« fehlt"));
        double format = 0;
        if (!number("format", format))
            return false;
        // "1.0" passes as format 1, while "1.5" and "0" are refused.
        if (format != std::trunc(format) || format < 1)
            return fail(QStringLiteral("unbekanntes Format »%1«").arg(text("format")));
        // Compared as a number first: a huge one does not fit an int.
        if (format > ReportModel::kFormat)
            return fail(QStringLiteral("das Format %1 ist neuer als dieses Programm (bis Format %2)")
                            .arg(text("format"))
                            .arg(ReportModel::kFormat));
        // By now the value is whole and lies between 1 and kFormat, so the cast is exact.
        model.format = static_cast<int>(format);
        model.title = text("title");
        // Children may come in any order; the loop ends at the closing tag of the report or at an
        // error.
        while (m_xml.readNextStartElement()) {
            if (!readChild(model))
                return false;
        }
        // Bands print by kind: the model keeps them in that order, as the writer writes them.
        std::stable_sort(model.bands.begin(), model.bands.end(), [](const BandSpec& a, const BandSpec& b) {
            // Bands read as detail, page footer, page header have ranks 3, 6, 0 and end up as page
            // header, detail, page footer. The sort is stable, so several bands of one kind keep
            // their file order, in which they print.
            return kindRank(a.kind) < kindRank(b.kind);
        });
        // Reads on behind the closing report tag, so that damage after it is noticed too.
        while (!m_xml.atEnd())
            m_xml.readNext();
        return !m_xml.hasError();
    }

    QString error() const { return m_xml.errorString(); }
    qint64 line() const { return m_xml.lineNumber(); }
    qint64 column() const { return m_xml.columnNumber(); }
    // True also for a document refused by fail(), which raises a custom error: the XML was
    // readable but its content was not accepted. Lets parse tell the two kinds of damage apart.
    bool wellFormed() const { return m_xml.error() == QXmlStreamReader::CustomError || !m_xml.hasError(); }

private:
    // Reads one child of the report. Repeatable elements are appended first and filled in place,
    // so a failure leaves a half-filled entry behind; parse then drops the whole model.
    bool readChild(ReportModel& model)
    {
        const auto name = m_xml.name();
        if (name == QLatin1String("page"))
            return readPage(model.page);
        if (name == QLatin1String("font"))
            return readFont(model.fonts.emplace_back());
        if (name == QLatin1String("source"))
            return readSource(model.sources.emplace_back());
        if (name == QLatin1String("filter")) {
            // The attribute must be there but may be empty. A second filter element replaces the
            // first.
            if (!allowOnly({"expression"}) || !required("expression"))
                return false;
            model.filter = text("expression");
            return empty();
        }
        if (name == QLatin1String("variable"))
            return readVariable(model.variables.emplace_back());
        if (name == QLatin1String("sum"))
            return readSum(model.sums.emplace_back());
        if (name == QLatin1String("band"))
            return readBand(model.bands.emplace_back(), false);
        if (name == QLatin1String("group"))
            return readGroup(model.groups.emplace_back());
        return fail(QStringLiteral("unbekanntes Element <%1>").arg(name));
    }

    bool readPage(PageSpec& page)
    {
        if (!allowOnly({"size", "orientation", "left", "top", "right", "bottom"}))
            return false;
        if (has("size"))
            page.size = text("size");
        // Also runs when the attribute is absent; the default passes.
        if (page.size != QLatin1String("A4") && page.size != QLatin1String("A5")
            && page.size != QLatin1String("Letter"))
            return fail(QStringLiteral("unbekanntes Papierformat »%1«").arg(page.size));
        // Absent or empty means portrait.
        const QString orientation = text("orientation");
        if (!orientation.isEmpty() && orientation != QLatin1String("portrait")
            && orientation != QLatin1String("landscape"))
            return fail(QStringLiteral("unbekannte Ausrichtung »%1«").arg(orientation));
        page.landscape = orientation == QLatin1String("landscape");
        // empty() has to come last: it moves the stream off the start tag, and the attributes are
        // gone after that. The same holds for the other read methods.
        return number("left", page.left) && number("top", page.top) && number("right", page.right)
               && number("bottom", page.bottom) && empty();
    }

    bool readFont(FontSpec& font)
    {
        if (!allowOnly({"name", "family", "size", "bold", "italic"}) || !required("name"))
            return false;
        font.name = text("name");
        if (has("family"))
            font.family = text("family");
        return number("size", font.size) && boolean("bold", font.bold) && boolean("italic", font.italic) && empty();
    }

    bool readSource(SourceSpec& source)
    {
        if (!allowOnly({"alias", "follows", "key", "single", "table", "index", "tag"}) || !required("alias"))
            return false;
        source.alias = text("alias");
        source.follows = text("follows");
        source.key = text("key");
        source.table = text("table");
        source.index = text("index");
        source.tag = text("tag");
        // A follower is positioned by seeking its key, so here an empty key is refused just like a
        // missing one.
        if (!source.follows.isEmpty() && source.key.isEmpty())
            return fail(QStringLiteral("die Quelle »%1« folgt ohne Schlüssel").arg(source.alias));
        return boolean("single", source.single) && empty();
    }

    bool readVariable(VariableSpec& variable)
    {
        if (!allowOnly({"name", "init", "expression"}) || !required("name"))
            return false;
        variable.name = text("name");
        variable.init = text("init");
        variable.expression = text("expression");
        return empty();
    }

    bool readSum(SumSpec& sum)
    {
        if (!allowOnly({"name", "expression", "reset", "count"}) || !required("name") || !boolean("count", sum.count))
            return false;
        // A count only counts rows and can do without an expression; a total cannot.
        if (!sum.count && !required("expression"))
            return false;
        sum.name = text("name");
        sum.expression = text("expression");
        sum.reset = text("reset");
        return empty();
    }

    bool readGroup(GroupSpec& group)
    {
        if (!allowOnly({"name", "expression", "newPage", "resetPageNumber"}) || !required("name")
            || !required("expression"))
            return false;
        group.name = text("name");
        group.expression = text("expression");
        // Both flags are read before the loop below moves on to the first band and its attributes.
        if (!boolean("newPage", group.newPage) || !boolean("resetPageNumber", group.resetPageNumber))
            return false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("band"))
                return fail(QStringLiteral("in <group> ist nur <band> erlaubt, nicht <%1>").arg(m_xml.name()));
            BandSpec band;
            // With `true`, only group headers and footers come back, so whatever is not a header
            // belongs to the footers.
            if (!readBand(band, true))
                return false;
            (band.kind == BandKind::GroupHeader ? group.headers : group.footers).push_back(std::move(band));
        }
        // The loop ends both at the closing tag and on broken XML; only the error state tells
        // which it was.
        return !m_xml.hasError();
    }

    bool readBand(BandSpec& band, bool inGroup)
    {
        if (!allowOnly({"kind", "height", "printWhen", "split", "repeat"}) || !required("kind"))
            return false;
        const auto kind = xml::valueOf(xml::kBandKinds, text("kind"));
        if (!kind)
            return fail(QStringLiteral("unbekannte Bandart »%1«").arg(text("kind")));
        const bool groupKind = *kind == BandKind::GroupHeader || *kind == BandKind::GroupFooter;
        // Refuses both mistakes with one test: a detail band inside a group, and a group header
        // outside of one.
        if (groupKind != inGroup)
            return fail(inGroup ? QStringLiteral("in <group> sind nur Gruppenkopf und Gruppenfuß erlaubt")
                                : QStringLiteral("Gruppenbänder gehören in <group>"));
        band.kind = *kind;
        band.printWhen = text("printWhen");
        // The band's own attributes must be taken before the loop steps to its first element.
        if (!number("height", band.height) || !boolean("split", band.split) || !boolean("repeat", band.repeat))
            return false;
        while (m_xml.readNextStartElement()) {
            const auto elementKind = xml::valueOf(xml::kElementKinds, m_xml.name().toString());
            if (!elementKind)
                return fail(QStringLiteral("unbekanntes Element <%1>").arg(m_xml.name()));
            // The reference stays valid while the element is read, since nothing else is added to
            // the band until the next round.
            ElementSpec& element = band.elements.emplace_back();
            element.kind = *elementKind;
            if (!readElement(element))
                return false;
        }
        return !m_xml.hasError();
    }

    bool readElement(ElementSpec& e)
    {
        if (!allowOnly({"x", "y", "width", "height", "font", "align", "text", "expression", "format", "grow",
                        "printWhen", "lineWidth", "color", "fill"}))
            return false;
        // Only presence is asked for: an empty expression is accepted, as the writer may produce
        // one.
        if (xml::needsExpression(e.kind) && !required("expression"))
            return false;
        e.font = text("font");
        // Looked up only when present, since an absent value would read as an empty name, which is
        // no known alignment.
        if (has("align")) {
            const auto align = xml::valueOf(xml::kAligns, text("align"));
            if (!align)
                return fail(QStringLiteral("unbekannte Ausrichtung »%1«").arg(text("align")));
            e.align = *align;
        }
        e.text = text("text");
        e.expression = text("expression");
        e.format = text("format");
        e.printWhen = text("printWhen");
        e.color = text("color");
        e.fill = text("fill");
        // Absent numbers and flags keep the defaults of ElementSpec, such as a line width of 0.2.
        // An empty color passes, as it stands for the default drawing.
        return number("x", e.x) && number("y", e.y) && number("width", e.width) && number("height", e.height)
               && number("lineWidth", e.lineWidth) && boolean("grow", e.grow) && color(e.color) && color(e.fill)
               && empty();
    }

    // Attribute helpers: an absent attribute keeps the value it had.
    bool has(const char* name) const { return m_xml.attributes().hasAttribute(QLatin1String(name)); }
    // Unlike number() and boolean(), this gives an empty string for an absent attribute. Where a
    // default must survive, as with the font family, the caller asks has() first.
    QString text(const char* name) const { return m_xml.attributes().value(QLatin1String(name)).toString(); }

    bool required(const char* name)
    {
        if (!has(name))
            return fail(QStringLiteral("die Angabe »%1« fehlt bei <%2>").arg(QLatin1String(name), m_xml.name()));
        return true;
    }

    // Called first in every read method, so a misspelt attribute is reported instead of being
    // silently replaced by its default.
    bool allowOnly(std::initializer_list<const char*> names)
    {
        for (const QXmlStreamAttribute& attribute : m_xml.attributes()) {
            bool known = false;
            for (const char* name : names)
                known = known || attribute.name() == QLatin1String(name);
            if (!known)
                return fail(QStringLiteral("unbekannte Angabe »%1« bei <%2>").arg(attribute.name(), m_xml.name()));
        }
        return true;
    }

    bool number(const char* name, double& value)
    {
        if (!has(name))
            return true;
        bool ok = false;
        // The conversion ignores the system's locale: "12.5" is read, "12,5" is refused. It also
        // accepts "inf" and "nan", which the finite test below turns away. On failure `value` is
        // left untouched.
        const double parsed = text(name).toDouble(&ok);
        if (!ok || !std::isfinite(parsed))
            return fail(QStringLiteral("»%1« ist keine Zahl (%2)").arg(text(name), QLatin1String(name)));
        value = parsed;
        return true;
    }

    bool boolean(const char* name, bool& value)
    {
        if (!has(name))
            return true;
        const QString word = text(name);
        // Only these exact words count; "1" or "True" is an error.
        if (word != QLatin1String("true") && word != QLatin1String("false"))
            return fail(QStringLiteral("»%1« ist weder true noch false (%2)").arg(word, QLatin1String(name)));
        value = word == QLatin1String("true");
        return true;
    }

    bool color(const QString& value)
    {
        // "#ff8000" matches, the short form "#f80" does not. Static, so the pattern is built once
        // rather than for every element.
        static const QRegularExpression rgb(QStringLiteral("^#[0-9a-fA-F]{6}$"));
        if (!value.isEmpty() && !rgb.match(value).hasMatch())
            return fail(QStringLiteral("»%1« ist keine Farbe (#rrggbb)").arg(value));
        return true;
    }

    // An element without children or text.
    bool empty()
    {
        // Whitespace and comments are passed over. As child elements are refused, the first end
        // tag met is the element's own.
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isEndElement())
                return true;
            if (m_xml.isStartElement())
                return fail(QStringLiteral("<%1> ist hier nicht erlaubt").arg(m_xml.name()));
            if (m_xml.isCharacters() && !m_xml.isWhitespace())
                return fail(QStringLiteral("Text ist hier nicht erlaubt"));
        }
        // Reached when the stream stops before the end tag.
        return !m_xml.hasError();
    }

    // Returns false so that callers can report and leave in one statement. The raised error also
    // stops the stream, which keeps the line and column where the reader stood.
    bool fail(const QString& what)
    {
        m_xml.raiseError(what);
        return false;
    }

    QXmlStreamReader m_xml;
};

} // namespace

Result<ReportFile> ReportFile::parse(const QByteArray& xml, const QString& name)
{
    ReportModel model;
    Reader reader(xml);
    // Whatever was read before the failure stays in the local model and is dropped with it.
    if (!reader.read(model)) {
        const QString what =
            reader.wellFormed() ? reader.error() : QStringLiteral("kein gültiges XML (%1)").arg(reader.error());
        return makeError(ErrorCode::Corruption,
                         QStringLiteral("Die Berichtsdatei »%1« ist beschädigt (Zeile %2, Spalte %3): %4")
                             .arg(name)
                             .arg(reader.line())
                             .arg(reader.column())
                             .arg(what)
                             .toStdString(),
                         name.toStdString());
    }
    // The constructor gets the model before the next line moves it away, so these two must keep
    // their order. The model as loaded and its original bytes are kept beside it.
    ReportFile file(model);
    file.m_loaded = std::move(model);
    file.m_loadedXml = xml;
    return file;
}

} // namespace platform::report
