// The designer driven through its commands on a data folder made by the installer: every shipped
// report opened, saved unchanged byte for byte, edited by panel, mouse and keys, saved, read back
// and run on the demo records; undo, insertion and deletion, the report's lists, preview, closing.
#include "platform/report/designer/design_preview.h"
#include "platform/report/designer/report_designer.h"
#include "platform/report/designer/row_table_dialog.h"
#include "platform/report/preview_window.h"
#include "report_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

namespace {

using namespace platform::report;
using namespace platform::report::designer;
using platform::gui::MessageAnswer;

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sorted by name, so that the reports are always taken in the same order.
QStringList shippedReports()
{
    return QDir(QStringLiteral(TELV_SHIPPED_REPORTS_DIR))
        .entryList({QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files, QDir::Name);
}

// The first field of the report in print order, the element a user would pick first.
std::optional<ElementRef> firstField(const ReportModel& model)
{
    // The references come from the same model, so bandAt finds a band for each of them and can be
    // followed without a test.
    for (const BandRef& band : bandsInPageOrder(model)) {
        const auto& elements = bandAt(model, band)->elements;
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (elements[i].kind == ElementKind::Field)
                return ElementRef{band, int(i)};
    }
    // A report may consist of texts and lines alone; callers that follow the result directly rely
    // on a report with a field.
    return std::nullopt;
}

// Puts each printed text on a line of its own. A search therefore finds a phrase when it lies
// within one item, not when it is spread over two.
QString documentText(const Document& document)
{
    QString text;
    for (const Page& page : document.pages)
        for (const Item& item : page.items)
            if (const auto* line = std::get_if<TextItem>(&item))
                text += line->text + QLatin1Char('\n');
    return text;
}

// Plays the user for the tests: a report is copied into the data folder, opened in a designer, and
// changed through the canvas and the named fields of its panel.
class Designer : public telv::test::ReportFixture {
protected:
    // A copy of a shipped report in the data folder, so the test may change it.
    QString copyOf(const QString& name)
    {
        // The prefix becomes part of the file name the designer shows, so messages that name the
        // file contain it too.
        const QString path = file(QStringLiteral("Entwurf_") + name);
        // QFile::copy does not overwrite, so a copy from an earlier call has to go first.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(TELV_SHIPPED_REPORTS_DIR "/") + name, path));
        // The copy takes over the permissions of its source, which may be read-only, and saving
        // needs write access.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    // Finds a panel widget by its type and object name. Renaming a widget in the designer
    // therefore breaks these tests at run time, not when they are built.
    template <class Edit>
    Edit& field(ReportDesigner& designer, const char* name)
    {
        auto* edit = designer.panel().findChild<Edit*>(QString::fromLatin1(name));
        EXPECT_NE(edit, nullptr) << name;
        return *edit;
    }

    // Types into a field of the property panel and leaves it, as a user does.
    void enter(ReportDesigner& designer, const char* name, const QString& text)
    {
        // Setting the text by code does not send editingFinished, the signal of leaving the field,
        // so it is sent by hand below.
        auto& edit = field<QLineEdit>(designer, name);
        edit.setText(text);
        emit edit.editingFinished();
    }
};

TEST_F(Designer, EveryShippedReportSavesUnchangedByteForByteAndKeepsAnEditedFieldAndPlace)
{
    addDemoRecords();
    const QStringList names = shippedReports();
    // The count guards against a wrong folder, where the loop would pass without testing anything.
    // It has to follow when a report is added or removed.
    ASSERT_EQ(names.size(), 17);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = copyOf(name);
        const QByteArray original = bytesOf(path);
        // A new designer for each report starts with an empty history, which the two undo steps
        // below count on.
        ReportDesigner designer(folder());
        ASSERT_TRUE(designer.openFile(path));
        // This is a copy, since it must still hold the old values after the document has been
        // edited.
        const ReportModel loaded = designer.document().model();
        ASSERT_TRUE(designer.save());
        EXPECT_EQ(bytesOf(path), original);

        const auto ref = firstField(loaded);
        ASSERT_TRUE(ref);
        designer.canvas().selectElement(*ref);
        // The inner quotes make this a text constant in the report's own expression language, so
        // it needs no field of a table.
        enter(designer, "ElementAusdruck", QStringLiteral("'GEÄNDERT'"));
        designer.canvas().moveSelected(1.5, 0.5);
        ASSERT_TRUE(designer.save());
        EXPECT_FALSE(designer.isWindowModified());

        // Reading from disk shows what was really saved, not what the designer still holds in
        // memory.
        auto reread = ReportFile::load(path);
        ASSERT_TRUE(reread);
        // The same reference serves both models, because neither changing an expression nor moving
        // an element alters its place in the list.
        const ElementSpec& before = *elementAt(loaded, *ref);
        const ElementSpec& after = *elementAt(reread->model(), *ref);
        EXPECT_EQ(after.expression, QStringLiteral("'GEÄNDERT'"));
        // The move is relative: a field at 20 mm must now stand at 21.5 mm.
        EXPECT_DOUBLE_EQ(after.x, before.x + 1.5);
        EXPECT_DOUBLE_EQ(after.y, before.y + 0.5);
        auto pages = layoutModel(reread->model(), folder());
        ASSERT_TRUE(pages) << pages.error().message;
        EXPECT_FALSE(pages->pages.empty());

        // Undo gives back the model read, and with it the bytes read.
        designer.document().undoStack().undo();
        // Two steps, as the move and the expression were entered separately; the move goes first.
        designer.document().undoStack().undo();
        EXPECT_EQ(designer.document().model(), loaded);
        ASSERT_TRUE(designer.save());
        EXPECT_EQ(bytesOf(path), original);
    }
}

TEST_F(Designer, AnEditedFieldPrintsItsNewValue)
{
    addDemoRecords();
    ReportDesigner designer(folder());
    ASSERT_TRUE(designer.openFile(copyOf(QStringLiteral("Kunde.rpt"))));
    designer.canvas().selectElement(*firstField(designer.document().model()));
    enter(designer, "ElementAusdruck", QStringLiteral("'Nr. ' + KUNDEN.K_NUMMER"));
    // The field's own format is cleared, so that it cannot reshape the joined text.
    enter(designer, "ElementFormat", QString());
    // The model is laid out straight from the open document, without saving it first.
    auto pages = layoutModel(designer.document().model(), folder());
    ASSERT_TRUE(pages) << pages.error().message;
    EXPECT_TRUE(documentText(*pages).contains(QStringLiteral("Nr. 00042"))) << documentText(*pages).toStdString();
}

TEST_F(Designer, MouseMovesAndSizesKeysStepAndEachGestureIsOneUndoStep)
{
    ReportDesigner designer(folder());
    ASSERT_TRUE(designer.openFile(copyOf(QStringLiteral("Kunde.rpt"))));
    designer.show();
    ReportCanvas& canvas = designer.canvas();
    // A fixed scale ties pixels to millimetres for the whole test: 4 pixels are 1 mm, so one grid
    // step of half a millimetre is 2 pixels.
    canvas.setPixelsPerMm(4);
    const ElementRef ref = *firstField(designer.document().model());
    const ElementSpec start = *elementAt(designer.document().model(), ref);
    // Looks the element up anew and returns a copy, so no pointer into the model is kept across an
    // edit.
    const auto current = [&] { return *elementAt(designer.document().model(), ref); };

    // Dragged 8.25 mm right and 2.25 mm down, the element snaps to the half-millimetre grid.
    const QPoint grip = canvas.elementRect(ref).center().toPoint();
    QTest::mousePress(&canvas, Qt::LeftButton, {}, grip);
    // A stop on the way: the position in between must not appear in the history as a step of its
    // own.
    QTest::mouseMove(&canvas, grip + QPoint(20, 4));
    // 33 and 9 pixels are 8.25 and 2.25 mm. Both lie halfway between grid lines and end at 8.5 and
    // 2.5.
    QTest::mouseMove(&canvas, grip + QPoint(33, 9));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, grip + QPoint(33, 9));
    EXPECT_EQ(canvas.selectedElement(), ref);
    EXPECT_DOUBLE_EQ(current().x, start.x + 8.5);
    EXPECT_DOUBLE_EQ(current().y, start.y + 2.5);
    EXPECT_EQ(designer.document().undoStack().count(), 1);

    // The corner handle sizes it.
    const QPoint corner = canvas.elementRect(ref).bottomRight().toPoint();
    QTest::mousePress(&canvas, Qt::LeftButton, {}, corner);
    // At 4 pixels per millimetre this makes the element 10 mm narrower and 1 mm higher.
    QTest::mouseMove(&canvas, corner + QPoint(-40, 4));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, corner + QPoint(-40, 4));
    EXPECT_DOUBLE_EQ(current().width, start.width - 10);
    EXPECT_DOUBLE_EQ(current().height, start.height + 1);
    // Sizing at the lower right corner leaves the upper left one where the drag had put it.
    EXPECT_DOUBLE_EQ(current().x, start.x + 8.5);

    // Three arrow steps are one step of the history; Shift sizes.
    canvas.setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&canvas, Qt::Key_Left);
    // Shift turns the arrow into a change of size: half a millimetre more height, on top of the 1
    // mm from the mouse.
    QTest::keyClick(&canvas, Qt::Key_Down, Qt::ShiftModifier);
    // Three steps of 0.5 mm to the left take 1.5 mm from the 8.5 reached by dragging.
    EXPECT_DOUBLE_EQ(current().x, start.x + 8.5 - 1.5);
    EXPECT_DOUBLE_EQ(current().height, start.height + 1.5);
    // The four are the drag, the sizing, the three left arrows joined into one, and the arrow with
    // Shift.
    EXPECT_EQ(designer.document().undoStack().count(), 4);
    designer.document().undoStack().undo();
    designer.document().undoStack().undo();
    // The first undo took back the height, the second all three arrows at once.
    EXPECT_DOUBLE_EQ(current().x, start.x + 8.5);
    // Index 0 lies before the first step, so this undoes the drag and the sizing together.
    designer.document().undoStack().setIndex(0);
    EXPECT_EQ(current(), start);
    // Going back to the state that was opened also clears the mark for unsaved changes.
    EXPECT_FALSE(designer.document().isModified());

    // A click beside every element selects its band, and the panel shows the band.
    const QRectF band = canvas.bandRect(ref.band);
    // Two pixels from the left edge and one above the band's lower edge, a place that belongs to
    // the band but to none of its elements.
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(2, int(band.bottom()) - 1));
    EXPECT_FALSE(canvas.selectedElement());
    EXPECT_EQ(canvas.selectedBand(), ref.band);
    EXPECT_DOUBLE_EQ(field<QDoubleSpinBox>(designer, "BandHoehe").value(), bandAt(designer.document().model(), ref.band)->height);
}

TEST_F(Designer, ElementsAndBandsAreInsertedAndDeletedAndTheFileReadsBack)
{
    const QString path = copyOf(QStringLiteral("Kundenliste.rpt"));
    ReportDesigner designer(folder());
    ASSERT_TRUE(designer.openFile(path));
    const ReportModel loaded = designer.document().model();

    designer.addBand(BandKind::ReportFooter);
    ASSERT_TRUE(designer.canvas().selectedBand());
    // The reference is copied, because the selection moves on to elements while the band is still
    // needed.
    const BandRef footer = *designer.canvas().selectedBand();
    EXPECT_EQ(bandAt(designer.document().model(), footer)->kind, BandKind::ReportFooter);
    // The order matters below, where elements are addressed by index: 0 is the text, 1 the field,
    // 2 the line, 3 the box, 4 the page number.
    for (ElementKind kind : {ElementKind::Text, ElementKind::Field, ElementKind::Line, ElementKind::Box,
                             ElementKind::PageNumber}) {
        // New elements go into the selected band, so it is selected again before each insertion.
        designer.canvas().selectBand(footer);
        designer.insertElement(kind);
    }
    // The new field is given its expression in the panel; the new text its text.
    designer.canvas().selectElement({footer, 1});
    // Without an expression the field would make the layout further down fail.
    enter(designer, "ElementAusdruck", QStringLiteral("DATE()"));
    designer.canvas().selectElement({footer, 0});
    enter(designer, "ElementText", QStringLiteral("Ende der Liste"));
    designer.canvas().selectElement({footer, 2});
    designer.deleteSelected();
    // Five were inserted and the line was deleted. Text and field stand before it, so their
    // indexes did not move.
    EXPECT_EQ(bandAt(designer.document().model(), footer)->elements.size(), 4u);
    ASSERT_TRUE(designer.save());

    auto reread = ReportFile::load(path);
    ASSERT_TRUE(reread);
    // Comparing whole models also covers what the steps above did not look at one by one.
    EXPECT_EQ(reread->model(), designer.document().model());
    auto pages = layoutModel(reread->model(), folder());
    ASSERT_TRUE(pages) << pages.error().message;
    EXPECT_TRUE(documentText(*pages).contains(QStringLiteral("Ende der Liste")));

    // Deleting the band takes its elements; undoing every step gives the file as it was.
    designer.canvas().selectBand(footer);
    // The same command as before now removes the band, because a band is selected and not an
    // element.
    designer.deleteSelected();
    EXPECT_EQ(designer.document().model().bands.size(), loaded.bands.size());
    EXPECT_FALSE(designer.canvas().selectedBand());
    // Saving did not empty the history, so the steps made before it can be undone as well.
    designer.document().undoStack().setIndex(0);
    EXPECT_EQ(designer.document().model(), loaded);
}

TEST_F(Designer, AGroupBandShowsItsGroupWhoseExpressionAndPagingAreEdited)
{
    addDemoRecords();
    ReportDesigner designer(folder());
    ASSERT_TRUE(designer.openFile(copyOf(QStringLiteral("Kunde.rpt"))));
    // Group 0, not a footer, index 0: the first header band of the first group.
    designer.canvas().selectBand({0, false, 0});
    EXPECT_EQ(field<QLineEdit>(designer, "GruppeName").text(), QStringLiteral("BLATT"));
    enter(designer, "GruppeAusdruck", QStringLiteral("KUNDEN.K_NACHNAME"));
    auto& newPage = field<QCheckBox>(designer, "GruppeNeueSeite");
    // A click reverses the state. The shipped group starts on a new page, so it no longer does
    // afterwards.
    newPage.click();
    // Taken after both edits, so the reference shows the model as it now stands.
    const GroupSpec& group = designer.document().model().groups.front();
    EXPECT_EQ(group.expression, QStringLiteral("KUNDEN.K_NACHNAME"));
    EXPECT_FALSE(group.newPage);
    // Leaving the text field and clicking the box are one step each.
    EXPECT_EQ(designer.document().undoStack().count(), 2);
    auto pages = layoutModel(designer.document().model(), folder());
    ASSERT_TRUE(pages) << pages.error().message;

    // A band outside groups has no group to edit.
    designer.canvas().selectBand(bandsInPageOrder(designer.document().model()).back());
    // The last band in page order must lie outside the groups, otherwise the next check would look
    // at a group's own field.
    ASSERT_LT(designer.canvas().selectedBand()->group, 0);
    EXPECT_FALSE(field<QLineEdit>(designer, "GruppeAusdruck").isEnabled());
}

TEST_F(Designer, TheReportsListsAreEditedInTablesAndABadNumberChangesNothing)
{
    ReportDesigner designer(folder());
    ASSERT_TRUE(designer.openFile(copyOf(QStringLiteral("Kunde.rpt"))));
    // The answer has to be set up before the command is called: editVariables runs the dialog, and
    // the function given here acts in it as the user.
    m_messages.expectDialog<RowTableDialog>(QStringLiteral("DesignerVariablen"), [](RowTableDialog& dialog) {
        dialog.addRow();
        // The new row is added at the end, so its number is one less than the count.
        const int row = dialog.table().rowCount() - 1;
        dialog.table().item(row, 0)->setText(QStringLiteral("cNeu"));
        dialog.table().item(row, 1)->setText(QStringLiteral("'Hallo'"));
        dialog.accept();
    });
    designer.editVariables();
    ASSERT_FALSE(designer.document().model().variables.empty());
    // The third column was left alone and must arrive as an empty text.
    EXPECT_EQ(designer.document().model().variables.back(),
              (VariableSpec{QStringLiteral("cNeu"), QStringLiteral("'Hallo'"), QString()}));

    const auto fonts = designer.document().model().fonts;
    m_messages
        .expectDialog<RowTableDialog>(QStringLiteral("DesignerSchriften"),
                                      [](RowTableDialog& dialog) {
                                          // Column 2 holds the size in points, and the word cannot
                                          // be read as a number.
                                          dialog.table().item(0, 2)->setText(QStringLiteral("neun"));
                                          dialog.accept();
                                      })
        .expectBox(QStringLiteral("ACHTUNG!"), QStringLiteral("„neun“ ist kein gültiger Wert für Größe (Punkt)."));
    designer.editFonts();
    // The dialog was accepted, yet the bad cell stops the whole table from being taken over, not
    // just its own row.
    EXPECT_EQ(designer.document().model().fonts, fonts);

    m_messages.expectDialog<RowTableDialog>(QStringLiteral("DesignerSchriften"), [](RowTableDialog& dialog) {
        // The decimal comma is the form a German user types; it must arrive as 10.5.
        dialog.table().item(0, 2)->setText(QStringLiteral("10,5"));
        // Column 3 is a check box for bold, so it takes a check state instead of a text.
        dialog.table().item(0, 3)->setCheckState(Qt::Checked);
        dialog.accept();
    });
    designer.editFonts();
    EXPECT_DOUBLE_EQ(designer.document().model().fonts[0].size, 10.5);
    EXPECT_TRUE(designer.document().model().fonts[0].bold);

    // Cancelled: nothing changes, and sources come back as they were shown.
    const int steps = designer.document().undoStack().count();
    m_messages.expectDialog<RowTableDialog>(QStringLiteral("DesignerDatenquellen"), [](RowTableDialog& dialog) {
        EXPECT_EQ(dialog.rows().front().front(), QStringLiteral("KUNDEN"));
        // The row disappears from the dialog's table alone; the rejection after it must keep the
        // change out of the model.
        dialog.removeRow();
        dialog.reject();
    });
    designer.editSources();
    // An unchanged count shows that cancelling did not even add an empty step.
    EXPECT_EQ(designer.document().undoStack().count(), steps);
}

TEST_F(Designer, PreviewShowsTheUnsavedModelOnTheDataFolderAndNamesAFaultInABox)
{
    addDemoRecords();
    ReportDesigner designer(folder());
    ASSERT_TRUE(designer.openFile(copyOf(QStringLiteral("Kunde.rpt"))));
    designer.canvas().selectElement(*firstField(designer.document().model()));
    enter(designer, "ElementAusdruck", QStringLiteral("'Vorschau ' + KUNDEN.K_NUMMER"));
    // The dialog is closed from within by reject, otherwise preview would wait for a user.
    m_messages.expectDialog<PreviewDialog>(QStringLiteral("KitPreview"), [](PreviewDialog& dialog) {
        EXPECT_GE(dialog.preview().pageCount(), 1);
        dialog.reject();
    });
    designer.preview();

    // An expression the evaluator refuses, and a field left without one, are named, not run.
    for (const auto& [expression, beginning] :
         {std::pair{QStringLiteral("KUNDEN.GIBTESNICHT"), QStringLiteral("")},
          std::pair{QStringLiteral("   "), QStringLiteral("Ein Feld, Bild oder Balken bei")}}) {
        // The second expression consists of blanks, which count as no expression.
        enter(designer, "ElementAusdruck", expression);
        m_messages.expectBoxBeginning(QStringLiteral("ACHTUNG!"), beginning);
        designer.preview();
        // Checked in each pass, so that a missing message is tied to the expression that should
        // have caused it.
        m_messages.verify();
    }
    // The preview worked from memory; the faulty expression must not have reached the file.
    EXPECT_FALSE(bytesOf(file(QStringLiteral("Entwurf_Kunde.rpt"))).contains("GIBTESNICHT"));
}

TEST_F(Designer, AnEmptyExpressionThatEveryRowNeedsIsNamedNotRun)
{
    auto file = ReportFile::load(copyOf(QStringLiteral("Rechnung.rpt")));
    ASSERT_TRUE(file);
    const ReportModel loaded = file->model();
    // Looks for a source that follows another one, since it is looked up by a key that can then be
    // emptied.
    const auto follower = std::find_if(loaded.sources.begin(), loaded.sources.end(),
                                       [](const SourceSpec& s) { return !s.follows.isEmpty(); });
    ASSERT_NE(follower, loaded.sources.end());
    // Each case pairs a change to the model with the exact message it must cause. Names come from
    // the loaded report, so renaming a group or source there does not break the test.
    const std::vector<std::pair<std::function<void(ReportModel&)>, QString>> cases{
        {[](ReportModel& m) { m.groups.front().expression = QStringLiteral(" "); },
         QStringLiteral("Die Gruppe »%1« hat keinen Ausdruck.").arg(loaded.groups.front().name)},
        {[&](ReportModel& m) { m.sources[std::size_t(follower - loaded.sources.begin())].key.clear(); },
         QStringLiteral("Der Schlüssel der Datenquelle »%1« hat keinen Ausdruck.").arg(follower->alias)},
        {[](ReportModel& m) { m.sums.push_back({QStringLiteral("nLeer"), QString(), QString(), false}); },
         QStringLiteral("Die Summe »nLeer« hat keinen Ausdruck.")},
        {[](ReportModel& m) {
             // The position is left at its default, hence "0 mm, 0 mm" in the message; an element
             // has no name, so it is identified by its place.
             ElementSpec bar;
             bar.kind = ElementKind::Bar;
             m.bands.back().elements.push_back(bar);
         },
         QStringLiteral("Ein Feld, Bild oder Balken bei 0 mm, 0 mm hat keinen Ausdruck.")},
    };
    for (const auto& [change, message] : cases) {
        // A fresh copy for each case keeps the faults apart, so the message can come from just one
        // of them.
        ReportModel model = loaded;
        change(model);
        auto pages = layoutModel(model, folder());
        ASSERT_FALSE(pages);
        EXPECT_EQ(QString::fromStdString(pages.error().message), message);
    }
}

TEST_F(Designer, ClosingAsksForUnsavedChangesAndABrokenFileIsNamed)
{
    const QString path = copyOf(QStringLiteral("Kunde.rpt"));
    // Kept to prove at the end that answering No wrote nothing.
    const QByteArray original = bytesOf(path);
    ReportDesigner designer(folder());
    ASSERT_TRUE(designer.openFile(path));
    designer.show();
    EXPECT_TRUE(designer.close());  // unchanged: no question
    // Closing hid the window, so it is shown again before the next attempt.
    designer.show();
    designer.canvas().selectElement(*firstField(designer.document().model()));
    designer.canvas().moveSelected(0, 1);
    EXPECT_TRUE(designer.isWindowModified());
    const QString question = QStringLiteral("Die Änderungen an Entwurf_Kunde.rpt speichern?");
    // Cancel keeps the window open, so the same question can be asked again below and answered
    // with No.
    m_messages.expectBox(QStringLiteral("HINWEIS!"), question, MessageAnswer::Cancel);
    EXPECT_FALSE(designer.close());
    m_messages.expectBox(QStringLiteral("HINWEIS!"), question, MessageAnswer::No);
    // No closes the window and drops the change.
    EXPECT_TRUE(designer.close());
    EXPECT_EQ(bytesOf(path), original);

    const QString broken = file(QStringLiteral("Kaputt.rpt"));
    QFile out(broken);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The text breaks off inside a tag, so it is not well-formed XML and cannot be read as a
    // report.
    out.write("<report format=\"1\"><band kind=\"detail\"");
    out.close();
    ReportDesigner other(folder());
    m_messages.expectBoxBeginning(QStringLiteral("ACHTUNG!"), QString());
    EXPECT_FALSE(other.openFile(broken));
    // A failed opening leaves the designer without a document, not with a half-read one.
    EXPECT_FALSE(other.document().isOpen());
}

TEST_F(Designer, ElementsThatPrintOneInsteadOfAnotherShowOneAtATimeAndAClickShowsTheNext)
{
    ReportDesigner designer(folder());
    ASSERT_TRUE(designer.openFile(copyOf(QStringLiteral("Rechnung.rpt"))));
    designer.show();
    ReportCanvas& canvas = designer.canvas();
    // The labels below the date of service: the delivery date beside a period, else the customer's VAT id.
    std::vector<ElementRef> labels;
    // Collects the labels that share one place. The first match sets the position, and a later one
    // counts when its x and y are exactly the same and it has a condition for printing.
    for (const BandRef& band : bandsInPageOrder(designer.document().model())) {
        const auto& elements = bandAt(designer.document().model(), band)->elements;
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (elements[i].kind == ElementKind::Text && !elements[i].printWhen.isEmpty()
                && QStringList({"Lieferdatum", "Ihre USt-IdNr."}).contains(elements[i].text)
                && (labels.empty() || (elements[i].x == elementAt(designer.document().model(), labels[0])->x
                                       && elements[i].y == elementAt(designer.document().model(), labels[0])->y)))
                labels.push_back({band, int(i)});
    }
    // Both alternatives must be found, as the checks below use index 0 and 1.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_TRUE(canvas.isShown(labels[0]));
    EXPECT_FALSE(canvas.isShown(labels[1]));
    // Taken once and used for all clicks, so a different element can come up just because of the
    // clicking, not because the mouse moved.
    const QPoint place = canvas.elementRect(labels[0]).center().toPoint();
    std::vector<QString> seen;
    // The first click selects the label already shown, the second brings up the other, and the
    // third returns to the first.
    for (int click = 0; click < 3; ++click) {
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, place);
        ASSERT_TRUE(canvas.selectedElement());
        seen.push_back(elementAt(designer.document().model(), *canvas.selectedElement())->text);
        // What is selected must also be visible, or the user would be editing a hidden element.
        EXPECT_TRUE(canvas.isShown(*canvas.selectedElement()));
    }
    EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("Lieferdatum"), QStringLiteral("Ihre USt-IdNr."),
                                          QStringLiteral("Lieferdatum")}));
    EXPECT_EQ(designer.document().undoStack().count(), 0) << "showing another alternative changes nothing";
    // The field beside the label shows with it: the VAT id beside "Ihre USt-IdNr.".
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, place);
    // This was the fourth click. The third ended at "Lieferdatum", so the VAT label is next in
    // turn.
    const ElementSpec& shown = *elementAt(designer.document().model(), *canvas.selectedElement());
    ASSERT_EQ(shown.text, "Ihre USt-IdNr.");
    const auto& row = bandAt(designer.document().model(), labels[0].band)->elements;
    // Elements belong together when their print conditions are the same text; a field with the
    // label's condition must be shown along with it.
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i].kind == ElementKind::Field && row[i].printWhen == shown.printWhen)
            EXPECT_TRUE(canvas.isShown({labels[0].band, int(i)})) << row[i].expression.toStdString();
    // Lets pending layout and paint events run before the picture is taken.
    QCoreApplication::processEvents();
    const auto path = telv::test::artifactFolder() / "berichtsdesigner-alternativen.png";
    // The picture takes in 200 pixels to the left, 500 to the right and 60 above and below, so the
    // neighbouring fields can be seen too.
    EXPECT_TRUE(canvas.grab(canvas.elementRect(labels[0]).toRect().adjusted(-200, -60, 500, 60)).save(QString::fromStdString(path.string())));
}

TEST_F(Designer, ScreenshotWithAnInvoiceOpen)
{
    ReportDesigner designer(folder());
    ASSERT_TRUE(designer.openFile(copyOf(QStringLiteral("Rechnung.rpt"))));
    designer.show();
    designer.canvas().selectElement(*firstField(designer.document().model()));
    QCoreApplication::processEvents();
    // The scale goes into the file name: a ratio of 1.5 gives 150, so runs at different scales do
    // not overwrite each other's picture.
    const int percent = qRound(QGuiApplication::primaryScreen()->devicePixelRatio() * 100);
    const auto path = telv::test::artifactFolder() / ("berichtsdesigner-" + std::to_string(percent) + ".png");
    EXPECT_TRUE(designer.grab().save(QString::fromStdString(path.string())));
    // The panel's labels are whole: the form gives each its full text width.
    for (const auto* label : designer.panel().findChildren<QLabel*>()) {
        // Hidden labels need not have been given their final width, and empty ones have nothing to
        // cut off.
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // The & marks a shortcut letter and is not drawn as a character, so it is taken out before
        // measuring. The removal works on a copy of the text.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text().remove(QLatin1Char('&'))))
            << label->text().toStdString();
    }
}

} // namespace
