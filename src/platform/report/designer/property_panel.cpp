/*
 * Shows the selected element, the selected band or the report itself on one of three form pages
 * and writes edits back to the document. refresh() fills the page from the model whenever the
 * model or the selection changes; apply() runs when a field is finished and passes all fields of
 * the page shown to one edit(). That edit emits changed(), which leads back to refresh(), so the
 * fields end up showing what was stored. A flag keeps refresh() from setting off apply() on
 * half-filled fields.
 */
#include "platform/report/designer/property_panel.h"

#include "platform/report/report_xml_p.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <initializer_list>
#include <cmath>

namespace platform::report::designer {
namespace {

// The values are the positions in the stacked widget: refresh() selects a page by them and apply()
// decides by them what to write.
enum PageIndex { kReportPage, kBandPage, kElementPage };

// This and the three tests below are used twice: refresh() enables fields by them and
// applyElement() writes by them. Both sides must agree, or a disabled field would be written or an
// enabled one ignored.
bool showsText(ElementKind kind)
{
    return kind == ElementKind::Text || kind == ElementKind::PageNumber;
}

bool hasFont(ElementKind kind)
{
    return showsText(kind) || kind == ElementKind::Field;
}

bool hasFill(ElementKind kind)
{
    return kind == ElementKind::Box || kind == ElementKind::Bar;
}

bool hasLine(ElementKind kind)
{
    return kind == ElementKind::Line || kind == ElementKind::Box;
}

// Takes a spin box's value unless it only shows the stored value rounded to its decimals.
void take(double& into, const QDoubleSpinBox* box)
{
    // With two decimals the limit is 0.005. A stored 12.3456 shows as 12.35, differs by 0.0044 and
    // stays as it is; typing 12.36 differs by 0.0144 and is taken. Without this, leaving an
    // untouched field would round the model and create an undo step.
    if (std::abs(box->value() - into) >= 0.5 * std::pow(10.0, -box->decimals()))
        into = box->value();
}

// The position in this list is cast to and from Align, so the order must match the enumerators.
const QStringList& alignNames()
{
    static const QStringList names{QStringLiteral("links"), QStringLiteral("zentriert"), QStringLiteral("rechts")};
    return names;
}

} // namespace

PropertyPanel::PropertyPanel(DesignDocument& document, ReportCanvas& canvas, QWidget* parent)
    : QWidget(parent), m_document(document), m_canvas(canvas), m_pages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("DesignerEigenschaften"));
    // Inserted in the order of PageIndex, so that each page lands at its own number. The make
    // functions also set the field pointers that refresh() uses, so they must run before the first
    // refresh() and before the signals are connected.
    m_pages->insertWidget(kReportPage, makeReportPage());
    m_pages->insertWidget(kBandPage, makeBandPage());
    m_pages->insertWidget(kElementPage, makeElementPage());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addStretch();
    connect(&m_document, &DesignDocument::changed, this, &PropertyPanel::refresh);
    connect(&m_canvas, &ReportCanvas::selectionChanged, this, &PropertyPanel::refresh);
    refresh();
}

// Builds a length field that reports to apply() when editing is finished. It has no parent yet;
// adding it to a form layout gives it to the page.
QDoubleSpinBox* PropertyPanel::millimetres(const QString& name, double minimum)
{
    auto* box = new QDoubleSpinBox;
    box->setObjectName(name);
    box->setLocale(QLocale(QLocale::German));
    // setValue() clamps to this range, so the minimum must admit the values the model may hold for
    // the field.
    box->setRange(minimum, 2000);
    box->setDecimals(2);
    box->setSingleStep(ReportCanvas::kStep);
    box->setSuffix(QStringLiteral(" mm"));
    box->setKeyboardTracking(false);
    connect(box, &QDoubleSpinBox::editingFinished, this, &PropertyPanel::apply);
    return box;
}

QLineEdit* PropertyPanel::line(const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    // Also fires when the field is left without a change. edit() then finds the model equal and
    // makes no step.
    connect(edit, &QLineEdit::editingFinished, this, &PropertyPanel::apply);
    return edit;
}

QCheckBox* PropertyPanel::check(const QString& text, const QString& name)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    // clicked comes from the user only; setChecked() in refresh() does not emit it, as it would
    // toggled.
    connect(box, &QCheckBox::clicked, this, &PropertyPanel::apply);
    return box;
}

QComboBox* PropertyPanel::choice(const QString& name, const QStringList& items)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->addItems(items);
    // activated comes from a choice by the user, not from the clear(), addItem() and
    // setCurrentIndex() calls in refresh().
    connect(box, &QComboBox::activated, this, &PropertyPanel::apply);
    return box;
}

// Creates the element fields and leaves their pointers in m_element. All kinds of element share
// this page; refresh() disables the fields a kind does not use.
QWidget* PropertyPanel::makeElementPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    ElementFields& f = m_element;
    f.kind = new QLabel;
    f.kind->setObjectName(QStringLiteral("ElementArt"));
    f.x = millimetres(QStringLiteral("ElementX"), 0);
    f.y = millimetres(QStringLiteral("ElementY"), 0);
    // Width and height may be negative. With a minimum of 0 the box would show a stored -20 as 0,
    // and the next apply() would store that 0.
    f.width = millimetres(QStringLiteral("ElementBreite"), -2000);
    f.height = millimetres(QStringLiteral("ElementHoehe"), -2000);
    f.text = line(QStringLiteral("ElementText"));
    f.expression = line(QStringLiteral("ElementAusdruck"));
    f.format = line(QStringLiteral("ElementFormat"));
    // Starts empty: the choices are the model's own fonts, which refresh() fills in each time.
    f.font = choice(QStringLiteral("ElementSchrift"), {});
    f.align = choice(QStringLiteral("ElementAusrichtung"), alignNames());
    f.grow = check(QStringLiteral("&Umbrechen und Band vergrößern"), QStringLiteral("ElementUmbruch"));
    f.printWhen = line(QStringLiteral("ElementDruckenWenn"));
    f.lineWidth = millimetres(QStringLiteral("ElementLinie"), 0);
    f.color = line(QStringLiteral("ElementFarbe"));
    f.fill = line(QStringLiteral("ElementFuellung"));
    f.color->setPlaceholderText(QStringLiteral("#rrggbb: schwarz"));
    f.fill->setPlaceholderText(QStringLiteral("#rrggbb: keine"));
    form->addRow(QStringLiteral("Art:"), f.kind);
    // addRow() makes the field the label's buddy, so the letter after & becomes its shortcut. The
    // letters should stay distinct within a page.
    form->addRow(QStringLiteral("&Links:"), f.x);
    form->addRow(QStringLiteral("&Oben:"), f.y);
    form->addRow(QStringLiteral("Brei&te:"), f.width);
    form->addRow(QStringLiteral("&Höhe:"), f.height);
    form->addRow(QStringLiteral("Te&xt:"), f.text);
    form->addRow(QStringLiteral("&Ausdruck:"), f.expression);
    form->addRow(QStringLiteral("&Format:"), f.format);
    form->addRow(QStringLiteral("&Schrift:"), f.font);
    form->addRow(QStringLiteral("Ausrichtun&g:"), f.align);
    form->addRow(QString(), f.grow);
    form->addRow(QStringLiteral("Drucken &wenn:"), f.printWhen);
    form->addRow(QStringLiteral("Rahmen: Lin&ie:"), f.lineWidth);
    form->addRow(QStringLiteral("Rahmen: &Zeichenfarbe:"), f.color);
    form->addRow(QStringLiteral("Rahmen: Hi&ntergrund:"), f.fill);
    return page;
}

// One page serves bands inside and outside groups. The last four fields belong to the group, not
// to the band, and are disabled when the band has none.
QWidget* PropertyPanel::makeBandPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    BandFields& f = m_band;
    f.caption = new QLabel;
    f.caption->setObjectName(QStringLiteral("BandName"));
    f.height = millimetres(QStringLiteral("BandHoehe"), 0);
    f.printWhen = line(QStringLiteral("BandDruckenWenn"));
    f.split = check(QStringLiteral("Über Seiten &teilen"), QStringLiteral("BandTeilen"));
    f.repeat = check(QStringLiteral("Auf jeder Seite wiederho&len"), QStringLiteral("BandWiederholen"));
    form->addRow(QStringLiteral("Band:"), f.caption);
    form->addRow(QStringLiteral("&Höhe:"), f.height);
    form->addRow(QStringLiteral("Drucken &wenn:"), f.printWhen);
    f.groupName = line(QStringLiteral("GruppeName"));
    f.groupExpression = line(QStringLiteral("GruppeAusdruck"));
    f.newPage = check(QStringLiteral("Jede Gruppe auf neuer &Seite"), QStringLiteral("GruppeNeueSeite"));
    f.resetPageNumber = check(QStringLiteral("Seiten je Gruppe &zählen"), QStringLiteral("GruppeSeitenzahl"));
    form->addRow(QString(), f.split);
    form->addRow(QString(), f.repeat);
    form->addRow(QStringLiteral("&Gruppe:"), f.groupName);
    form->addRow(QStringLiteral("Gruppen&ausdruck:"), f.groupExpression);
    form->addRow(QString(), f.newPage);
    form->addRow(QString(), f.resetPageNumber);
    return page;
}

QWidget* PropertyPanel::makeReportPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    ReportFields& f = m_report;
    f.title = line(QStringLiteral("BerichtTitel"));
    // These strings are stored in the model as they stand: refresh() looks the size up by its text
    // and applyReport() writes the text back.
    f.size = choice(QStringLiteral("BerichtPapier"), {QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("Letter")});
    f.landscape = check(QStringLiteral("&Querformat"), QStringLiteral("BerichtQuer"));
    f.left = millimetres(QStringLiteral("BerichtRandLinks"), 0);
    f.top = millimetres(QStringLiteral("BerichtRandOben"), 0);
    f.right = millimetres(QStringLiteral("BerichtRandRechts"), 0);
    f.bottom = millimetres(QStringLiteral("BerichtRandUnten"), 0);
    f.filter = line(QStringLiteral("BerichtFilter"));
    form->addRow(QStringLiteral("&Titel:"), f.title);
    form->addRow(QStringLiteral("&Papier:"), f.size);
    form->addRow(QString(), f.landscape);
    form->addRow(QStringLiteral("Rand &links:"), f.left);
    form->addRow(QStringLiteral("Rand &oben:"), f.top);
    form->addRow(QStringLiteral("Rand rec&hts:"), f.right);
    form->addRow(QStringLiteral("Rand &unten:"), f.bottom);
    form->addRow(QStringLiteral("&Filter:"), f.filter);
    return page;
}

// Picks the page by what the selection still resolves to: an element first, then a band, otherwise
// the report. A reference left over after an undo gives nullptr and falls through to the next
// case.
void PropertyPanel::refresh()
{
    // Disabling a field or switching the page can take the focus from a line or spin box, which
    // then emits editingFinished. Without the flag apply() would write a mix of old and new fields
    // into the model.
    m_refreshing = true;
    const ReportModel& model = m_document.model();
    const auto& elementRef = m_canvas.selectedElement();
    const auto& bandRef = m_canvas.selectedBand();
    if (const ElementSpec* e = elementRef ? elementAt(model, *elementRef) : nullptr) {
        ElementFields& f = m_element;
        f.kind->setText(elementKindName(e->kind));
        f.x->setValue(e->x);
        f.y->setValue(e->y);
        f.width->setValue(e->width);
        f.height->setValue(e->height);
        f.text->setText(e->text);
        f.expression->setText(e->expression);
        f.format->setText(e->format);
        f.font->clear();
        for (const FontSpec& font : model.fonts)
            f.font->addItem(font.name);
        // Matches the name without regard to case. An element that names no font is not found,
        // which gives -1, and so shows the first font, the one it prints in.
        f.font->setCurrentIndex(std::max(0, f.font->findText(e->font, Qt::MatchFixedString)));
        f.align->setCurrentIndex(int(e->align));
        f.grow->setChecked(e->grow);
        f.printWhen->setText(e->printWhen);
        f.lineWidth->setValue(e->lineWidth);
        f.color->setText(e->color);
        f.fill->setText(e->fill);
        // Fields a kind does not use still show their stored value but cannot be edited, and
        // applyElement() leaves those values alone.
        f.text->setEnabled(showsText(e->kind));
        f.expression->setEnabled(xml::needsExpression(e->kind));
        f.format->setEnabled(e->kind == ElementKind::Field);
        f.grow->setEnabled(e->kind == ElementKind::Field);
        f.font->setEnabled(hasFont(e->kind));
        f.align->setEnabled(hasFont(e->kind));
        f.lineWidth->setEnabled(hasLine(e->kind));
        f.fill->setEnabled(hasFill(e->kind));
        m_pages->setCurrentIndex(kElementPage);
    } else if (const BandSpec* b = bandRef ? bandAt(model, *bandRef) : nullptr) {
        m_band.caption->setText(bandCaption(model, *bandRef));
        m_band.height->setValue(b->height);
        m_band.printWhen->setText(b->printWhen);
        m_band.split->setChecked(b->split);
        m_band.repeat->setChecked(b->repeat);
        // Only group headers can repeat; applyBand() writes the box under the same condition.
        m_band.repeat->setEnabled(b->kind == BandKind::GroupHeader);
        // The band was found through this reference, so its group exists and needs no further
        // check.
        const GroupSpec* group = bandRef->group >= 0 ? &model.groups[std::size_t(bandRef->group)] : nullptr;
        m_band.groupName->setText(group ? group->name : QString());
        m_band.groupExpression->setText(group ? group->expression : QString());
        m_band.newPage->setChecked(group && group->newPage);
        m_band.resetPageNumber->setChecked(group && group->resetPageNumber);
        for (QWidget* field : std::initializer_list<QWidget*>{m_band.groupName, m_band.groupExpression,
                                                              m_band.newPage, m_band.resetPageNumber})
            field->setEnabled(group != nullptr);
        m_pages->setCurrentIndex(kBandPage);
    } else {
        // Reached with nothing selected, and also when neither reference fits the model any more.
        ReportFields& f = m_report;
        f.title->setText(model.title);
        f.size->setCurrentIndex(std::max(0, f.size->findText(model.page.size)));
        f.landscape->setChecked(model.page.landscape);
        f.left->setValue(model.page.left);
        f.top->setValue(model.page.top);
        f.right->setValue(model.page.right);
        f.bottom->setValue(model.page.bottom);
        f.filter->setText(model.filter);
        m_pages->setCurrentIndex(kReportPage);
    }
    m_refreshing = false;
}

// Does nothing while refresh() is filling the fields or before a file has been loaded.
void PropertyPanel::apply()
{
    if (m_refreshing || !m_document.isOpen())
        return;
    // The page shown decides, since its fields are the ones filled. The selection is checked again
    // before it is dereferenced.
    switch (m_pages->currentIndex()) {
    case kElementPage:
        if (m_canvas.selectedElement())
            applyElement(*m_canvas.selectedElement());
        break;
    case kBandPage:
        if (m_canvas.selectedBand())
            applyBand(*m_canvas.selectedBand());
        break;
    default:
        applyReport();
        break;
    }
}

// Writes every field of the page that the element's kind uses, not just the one edited; untouched
// fields give back what they showed, so only the real change remains. No merge key is passed, so
// each call that changes something is an undo step of its own.
void PropertyPanel::applyElement(const ElementRef& ref)
{
    const ElementFields& f = m_element;
    // The change runs inside edit() on a copy of the model, before edit() returns, so capturing
    // the locals by reference is sound. Returning early leaves the copy equal and makes no step.
    m_document.edit(QStringLiteral("Element ändern"), [&](ReportModel& model) {
        ElementSpec* e = elementAt(model, ref);
        if (!e)
            return;
        take(e->x, f.x);
        take(e->y, f.y);
        take(e->width, f.width);
        take(e->height, f.height);
        if (showsText(e->kind))
            e->text = f.text->text();
        if (xml::needsExpression(e->kind))
            e->expression = f.expression->text();
        if (e->kind == ElementKind::Field) {
            e->format = f.format->text();
            e->grow = f.grow->isChecked();
        }
        if (hasFont(e->kind)) {
            // An element without a font prints in the first: it keeps naming none until another is chosen.
            const QString shown = e->font.isEmpty() && !model.fonts.empty() ? model.fonts.front().name : e->font;
            // If the first font is "Klein" and the element names none, the list shows "Klein", the
            // names match and the element keeps its empty name; choosing "Gross" stores "Gross".
            // An index of -1 means the model has no fonts to choose from.
            if (f.font->currentIndex() >= 0 && f.font->currentText().compare(shown, Qt::CaseInsensitive) != 0)
                e->font = f.font->currentText();
            // An empty choice has index -1, which is raised to 0 so that the cast gives a listed
            // alignment.
            e->align = Align(std::max(0, f.align->currentIndex()));
        }
        e->printWhen = f.printWhen->text();
        if (hasLine(e->kind))
            take(e->lineWidth, f.lineWidth);
        // Trimmed so that a field of blanks is stored as empty, the state the placeholder
        // describes. The refresh() after the edit shows the trimmed text.
        e->color = f.color->text().trimmed();
        if (hasFill(e->kind))
            e->fill = f.fill->text().trimmed();
    });
}

// Writes the band's fields and, for a band in a group, the group's as well.
void PropertyPanel::applyBand(const BandRef& ref)
{
    const BandFields& f = m_band;
    m_document.edit(QStringLiteral("Band ändern"), [&](ReportModel& model) {
        BandSpec* b = bandAt(model, ref);
        if (!b)
            return;
        take(b->height, f.height);
        b->printWhen = f.printWhen->text();
        b->split = f.split->isChecked();
        if (b->kind == BandKind::GroupHeader)
            b->repeat = f.repeat->isChecked();
        // Bands outside groups end here; their group fields are empty and disabled.
        if (ref.group < 0)
            return;
        // The group is shared by all its header and footer bands, so a name or expression changed
        // from one of them holds for the others too. The index is valid because bandAt() found the
        // band.
        GroupSpec& group = model.groups[std::size_t(ref.group)];
        group.name = f.groupName->text();
        group.expression = f.groupExpression->text();
        group.newPage = f.newPage->isChecked();
        group.resetPageNumber = f.resetPageNumber->isChecked();
    });
}

// Needs no reference, as the report's own settings are always there. The margins go through take()
// like the other lengths, so a margin finer than two decimals survives a change to the title.
void PropertyPanel::applyReport()
{
    const ReportFields& f = m_report;
    m_document.edit(QStringLiteral("Bericht ändern"), [&](ReportModel& model) {
        model.title = f.title->text();
        model.page.size = f.size->currentText();
        model.page.landscape = f.landscape->isChecked();
        take(model.page.left, f.left);
        take(model.page.top, f.top);
        take(model.page.right, f.right);
        take(model.page.bottom, f.bottom);
        model.filter = f.filter->text();
    });
}

} // namespace platform::report::designer
