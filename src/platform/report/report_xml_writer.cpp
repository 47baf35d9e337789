// Writing a report file: one fixed order of elements and attributes, defaults left out, two blanks
// of indentation, so that the text of a model is always the same and a diff shows only real changes.
#include "platform/report/report_file.h"
#include "platform/report/report_xml_p.h"

#include <QXmlStreamWriter>

namespace platform::report {
namespace {

// Each element is built by one call that opens its tag and further calls that add attributes to
// that tag. QXmlStreamWriter takes attributes only until the next element or end tag begins, so
// text(), flag() and writeAttribute() must run before any child is written. The order of the calls
// is the order in the file; moving one changes the text of every report that has the attribute.
class Writer {
public:
    // The stream writer keeps the pointer to the array and appends to it, so the array must
    // outlive this object.
    explicit Writer(QByteArray& out) : m_xml(&out)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(2);
    }

    // Runs once per Writer, since it starts and ends the whole document. The report element stays
    // open from its start tag until the writeEndElement() near the end, and everything between
    // becomes its child.
    void write(const ReportModel& model)
    {
        m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("report"));
        m_xml.writeAttribute(QStringLiteral("format"), QString::number(model.format));
        text("title", model.title);
        writePage(model.page);
        for (const FontSpec& font : model.fonts)
            writeFont(font);
        for (const SourceSpec& source : model.sources)
            writeSource(source);
        // An empty filter drops the whole element, not just its attribute.
        if (!model.filter.isEmpty()) {
            m_xml.writeEmptyElement(QStringLiteral("filter"));
            m_xml.writeAttribute(QStringLiteral("expression"), model.filter);
        }
        for (const VariableSpec& variable : model.variables) {
            // An empty element needs no writeEndElement(), yet still accepts the attributes that
            // follow. The name is written even when empty, whereas init and expression vanish when
            // they are.
            m_xml.writeEmptyElement(QStringLiteral("variable"));
            m_xml.writeAttribute(QStringLiteral("name"), variable.name);
            text("init", variable.init);
            text("expression", variable.expression);
        }
        for (const SumSpec& sum : model.sums) {
            m_xml.writeEmptyElement(QStringLiteral("sum"));
            m_xml.writeAttribute(QStringLiteral("name"), sum.name);
            // Required unless the sum counts: written even when empty, so the file reads back.
            if (sum.count)
                text("expression", sum.expression);
            else
                m_xml.writeAttribute(QStringLiteral("expression"), sum.expression);
            text("reset", sum.reset);
            flag("count", sum.count);
        }
        // ORDER BAND-KINDS: groups stand where their bands print, between report header and detail.
        writeBands(model.bands, {BandKind::PageHeader, BandKind::ReportHeader});
        for (const GroupSpec& group : model.groups)
            writeGroup(group);
        writeBands(model.bands, {BandKind::Detail, BandKind::ReportFooter, BandKind::PageFooter});
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    void writePage(const PageSpec& page)
    {
        m_xml.writeEmptyElement(QStringLiteral("page"));
        m_xml.writeAttribute(QStringLiteral("size"), page.size);
        m_xml.writeAttribute(QStringLiteral("orientation"),
                             page.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
        // The four margins are written even when zero, so a page element has the same set of
        // attributes in any file.
        for (const auto& [name, value] : {std::pair{"left", page.left}, std::pair{"top", page.top},
                                          std::pair{"right", page.right}, std::pair{"bottom", page.bottom}})
            m_xml.writeAttribute(QLatin1String(name), xml::number(value));
    }

    void writeFont(const FontSpec& font)
    {
        m_xml.writeEmptyElement(QStringLiteral("font"));
        m_xml.writeAttribute(QStringLiteral("name"), font.name);
        m_xml.writeAttribute(QStringLiteral("family"), font.family);
        m_xml.writeAttribute(QStringLiteral("size"), xml::number(font.size));
        flag("bold", font.bold);
        flag("italic", font.italic);
    }

    void writeSource(const SourceSpec& source)
    {
        m_xml.writeEmptyElement(QStringLiteral("source"));
        m_xml.writeAttribute(QStringLiteral("alias"), source.alias);
        text("follows", source.follows);
        text("key", source.key);
        flag("single", source.single);
        text("table", source.table);
        text("index", source.index);
        text("tag", source.tag);
    }

    // Headers and footers become direct children of the group with no wrapper around them; the
    // kind attribute that writeBand() writes is what tells them apart.
    void writeGroup(const GroupSpec& group)
    {
        m_xml.writeStartElement(QStringLiteral("group"));
        m_xml.writeAttribute(QStringLiteral("name"), group.name);
        m_xml.writeAttribute(QStringLiteral("expression"), group.expression);
        flag("newPage", group.newPage);
        flag("resetPageNumber", group.resetPageNumber);
        for (const BandSpec& band : group.headers)
            writeBand(band);
        for (const BandSpec& band : group.footers)
            writeBand(band);
        m_xml.writeEndElement();
    }

    // The outer loop runs over the kinds, so the order of the list wins over the order in the
    // model, while bands of one kind keep their model order. With bands Detail A, PageFooter B,
    // Detail C and the list Detail, PageFooter the result is A, C, B. A band whose kind is not
    // listed is passed over by the call.
    void writeBands(const std::vector<BandSpec>& bands, std::initializer_list<BandKind> kinds)
    {
        for (BandKind kind : kinds)
            for (const BandSpec& band : bands)
                if (band.kind == kind)
                    writeBand(band);
    }

    void writeBand(const BandSpec& band)
    {
        // A band without elements becomes a self-closing tag, which leaves nothing open. That is
        // why the same test returns early further down: writeEndElement() would then close the
        // surrounding group or report instead.
        if (band.elements.empty())
            m_xml.writeEmptyElement(QStringLiteral("band"));
        else
            m_xml.writeStartElement(QStringLiteral("band"));
        m_xml.writeAttribute(QStringLiteral("kind"), QLatin1String(xml::nameOf(xml::kBandKinds, band.kind)));
        m_xml.writeAttribute(QStringLiteral("height"), xml::number(band.height));
        text("printWhen", band.printWhen);
        flag("split", band.split);
        flag("repeat", band.repeat);
        if (band.elements.empty())
            return;
        for (const ElementSpec& element : band.elements)
            writeElement(element);
        m_xml.writeEndElement();
    }

    void writeElement(const ElementSpec& e)
    {
        // A default-constructed element serves as the yardstick for what may be left out, so
        // changing an initial value in ElementSpec also changes which attributes appear here.
        const ElementSpec defaults;
        m_xml.writeEmptyElement(QLatin1String(xml::nameOf(xml::kElementKinds, e.kind)));
        // Position and size are written for every kind of element, zeros included.
        for (const auto& [name, value] :
             {std::pair{"x", e.x}, std::pair{"y", e.y}, std::pair{"width", e.width}, std::pair{"height", e.height}})
            m_xml.writeAttribute(QLatin1String(name), xml::number(value));
        text("font", e.font);
        if (e.align != defaults.align)
            m_xml.writeAttribute(QStringLiteral("align"), QLatin1String(xml::nameOf(xml::kAligns, e.align)));
        text("text", e.text);
        // Kinds that need an expression get the attribute even when it is empty; for the others an
        // empty one is left out.
        if (xml::needsExpression(e.kind))
            m_xml.writeAttribute(QStringLiteral("expression"), e.expression);
        else
            text("expression", e.expression);
        text("format", e.format);
        flag("grow", e.grow);
        text("printWhen", e.printWhen);
        if (e.lineWidth != defaults.lineWidth)
            m_xml.writeAttribute(QStringLiteral("lineWidth"), xml::number(e.lineWidth));
        text("color", e.color);
        text("fill", e.fill);
    }

    // Leaves out only a truly empty value; one made of blanks is written.
    void text(const char* name, const QString& value)
    {
        if (!value.isEmpty())
            m_xml.writeAttribute(QLatin1String(name), value);
    }

    // False is expressed by the missing attribute, so "false" never appears in the text.
    void flag(const char* name, bool value)
    {
        if (value)
            m_xml.writeAttribute(QLatin1String(name), QStringLiteral("true"));
    }

    QXmlStreamWriter m_xml;
};

} // namespace

QByteArray ReportFile::serialize(const ReportModel& model)
{
    QByteArray out;
    // The temporary Writer is destroyed at the end of this statement, so its pointer to the local
    // array is gone before the array is returned.
    Writer(out).write(model);
    return out;
}

} // namespace platform::report
