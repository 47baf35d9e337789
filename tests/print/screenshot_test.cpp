// Screenshots of the printing windows for the reviewer (TELV_TEST_ARTIFACTS): the print-selection
// dialog, the print options, a preview page, the margins, the template kinds, the letter windows and
// the date range. The test that runs them at 125 % adds "_125" to the names. Each form is checked
// for texts that do not fit their control.
#include "invoices/dlgrevonbis.h"
#include "print/dlgdruck.h"
#include "print/dlgdruckvorlage.h"
#include "print/dtadlgtype.h"
#include "print/dtadlgvorlage.h"
#include "print_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QLabel>
#include <cstdlib>

namespace {

using telv::test::Output;
using telv::test::PrintFixture;

class PrintScreenshots : public PrintFixture {
protected:
    // The width a check or radio box needs for its indicator and its whole text.
    static int indicated(const QAbstractButton& box, QStyle::PixelMetric indicator, QStyle::PixelMetric spacing)
    {
        return box.style()->pixelMetric(indicator, nullptr, &box) + box.style()->pixelMetric(spacing, nullptr, &box)
               + box.fontMetrics().horizontalAdvance(QString(box.text()).remove(QLatin1Char('&')));
    }
    static void save(QWidget& widget, const QString& name)
    {
        const char* suffix = std::getenv("TELV_SCREENSHOT_SUFFIX");
        const QString file = name + QString::fromLatin1(suffix ? suffix : "") + QStringLiteral(".png");
        EXPECT_TRUE(widget.grab().save(artifact(file)));
        // Every text shows whole: check and radio boxes with their indicator, push buttons with
        // their frame, plain texts as they are.
        for (QWidget* child : widget.findChildren<QWidget*>()) {
            if (!child->isVisibleTo(&widget))
                continue;
            int needed = 0;
            if (auto* button = qobject_cast<QPushButton*>(child))
                needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) + 6;
            else if (auto* box = qobject_cast<QCheckBox*>(child))
                needed = indicated(*box, QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing);
            else if (auto* radio = qobject_cast<QRadioButton*>(child))
                needed = indicated(*radio, QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_RadioButtonLabelSpacing);
            else if (auto* label = qobject_cast<QLabel*>(child); label && !label->wordWrap())
                needed = label->fontMetrics().horizontalAdvance(label->text());
            EXPECT_LE(needed, child->width()) << name.toStdString() << ": " << child->objectName().toStdString();
        }
    }
};

TEST_F(PrintScreenshots, ThePrintSelectionDialogTheOptionsAndAPreviewPage)
{
    auto dialog = openDialog(requestFor(QStringLiteral("3_RURI_PAU_1"), QStringLiteral("000000123")),
                             QStringLiteral("Rechnung"));
    save(*dialog, QStringLiteral("druckmenue"));
    auto customers = openDialog(requestFor(QStringLiteral("1_KUNDE"), QStringLiteral("00042")));
    customers->CHK_ANZEIGE()->click();
    save(*customers, QStringLiteral("druckmenue_alle_drucke"));

    m_messages.expectDialog<DLGRECH_UNI>(QStringLiteral("dlgRuri_Uni_VO"), [](DLGRECH_UNI& options) {
        options.show();
        save(options, QStringLiteral("druckoptionen_rechnung"));
        options.control<QRadioButton>(QStringLiteral("RDBVORSCHAU"))->setChecked(true);
        options.PSHOK();
    });
    m_messages.expectDialog(QStringLiteral("KitPreview"), [](QDialog& preview) {
        preview.resize(900, 1000);
        preview.show();
        save(preview, QStringLiteral("druckvorschau_rechnung"));
        preview.reject();
    });
    dialog->CHKVORSCHAU()->setChecked(true);
    dialog->PSHDRUCKEN();
    m_messages.verify();
}

TEST_F(PrintScreenshots, MarginsTemplateKindsLettersAndDates)
{
    DLGDRUCK margins(nullptr, 1.5, 2, 0.8, 0.8);
    margins.show();
    save(margins, QStringLiteral("druckraender"));

    DLGDRUCKVORLAGE kinds(nullptr, QStringLiteral("Rechnung"), QStringLiteral("RECHNUNG"), QStringLiteral("RECHNUNG"));
    kinds.show();
    save(kinds, QStringLiteral("vorlagereport"));

    DTADLGTYPE types(nullptr);
    types.setWindowTitle(QStringLiteral(" Brieftypen"));
    types.show();
    save(types, QStringLiteral("brieftypen_tabelle"));
    types.pages()->select(1);
    save(types, QStringLiteral("brieftypen_bearbeitung"));

    DTADLGVORLAGE templates(nullptr);
    templates.setWindowTitle(QStringLiteral(" Briefvorlagen"));
    templates.show();
    templates.pages()->select(1);
    save(templates, QStringLiteral("briefvorlagen_bearbeiten"));

    DLGREVONBIS dates(nullptr);
    dates.show();
    save(dates, QStringLiteral("rechnungen_von_bis"));

    DLGRECH_UNI dunning(nullptr, QStringLiteral("MAHN"));
    dunning.show();
    save(dunning, QStringLiteral("druckoptionen_mahnung"));
}

} // namespace
