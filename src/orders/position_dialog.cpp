/*
 * Runs the dialog on one document position, from choosing the record to writing what the buttons
 * work out. The constructor settles the record by mode: it appends one with the defaults of the
 * settings, rewrites one and closes, or goes to a given one. The price, unit and VAT buttons share
 * one course: SAVEWIN first, then a calculation or pick list, then a RecordWriter write into the
 * current record, then the focus back to the dialog. The price field is taken from m_kind, so the
 * same code serves other kinds of position. The picture buttons pass their work to the picture
 * area.
 */
#include "orders/position_dialog.h"

#include "articles/picture_area.h"
#include "db/base/dbsysdbf.h"
#include "documents/position_numbers.h"
#include "orders/dlgbrutto.h"
#include "platform/gui/caption_fit.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/field_text.h"
#include "shell/record_writer.h"
#include "util/dlgauswahl.h"
#include "util/filldlg.h"
#include "util/money.h"
#include "util/rate_text.h"
#include "util/runden.h"

using platform::dataserver::FieldSpec;
using platform::dataserver::FieldValue;
using platform::gui::FieldEdit;
using platform::gui::FieldText;

namespace {

// The markup field: a percentage with three decimals in seven characters.
const FieldSpec kMarkup{{}, 'N', 7, 3};

} // namespace

// The kind is kept by reference and has to outlive the dialog. A dialog whose record can't be had
// is rejected here in the constructor, so a caller has to expect a dialog that is already
// finished.
PositionDialog::PositionDialog(const platform::gui::FormSpec& spec, QWidget* owner, const PositionKind& kind,
                               std::uint32_t recno, const QString& document, const QString& modus)
    : DataDialog(spec, owner, kind.open())
    , m_kind(kind)
{
    addCommands<PositionDialog>({{"PSHENDE", &PositionDialog::PSHENDE},
                                 {"PSHAUF", &PositionDialog::PSHAUF},
                                 {"PSHBRUTTO", &PositionDialog::PSHBRUTTO},
                                 {"PSHEINHEIT", &PositionDialog::PSHEINHEIT},
                                 {"PSHMWST", &PositionDialog::PSHMWST},
                                 {"PSHIMPORTBMP", &PositionDialog::PSHIMPORTBMP},
                                 {"PSHDELBMP", &PositionDialog::PSHDELBMP},
                                 {"PSHGROSSBILD", &PositionDialog::PSHGROSSBILD}});
    // Shares the dialog's own table, and gets SAVEWIN as a callback so that it can have the typed
    // values stored before it works on the record.
    m_pictures = std::make_unique<PictureArea>(PictureArea::Controls::of(controls()), *table(),
                                               [this] { return SAVEWIN(); });
    const Defaults defaults = readDefaults();
    auto* markup = control<FieldEdit>(QStringLiteral("SLEAUF"));
    markup->setNumber(kMarkup.length, kMarkup.decimals);
    markup->setText(FieldText::show(FieldValue(defaults.aufschlag), kMarkup));

    // Any mode other than these two, not just the empty one, edits record recno; there 0 or a
    // record past the end rejects the dialog.
    const QString mode = modus.trimmed().toUpper();
    if (mode == QLatin1String("LEER"))
        openEmpty(document, defaults);
    else if (mode == QLatin1String("FRISCHE"))
        refresh(recno);
    else if (recno == 0 || !table()->GoTo(recno) || table()->EoF())
        done(Rejected);
    platform::gui::fitCaptions(*this);
}

// Defined here because the header merely declares PictureArea, and the unique_ptr needs the
// complete type to delete it.
PositionDialog::~PositionDialog() = default;

// Without a usable settings table or record the defaults stay 0 % VAT, no unit and 0 % markup; the
// dialog opens all the same.
PositionDialog::Defaults PositionDialog::readDefaults()
{
    Defaults defaults;
    dbSYSdbf settings;
    if (!settings.Used())
        return defaults;
    if (settings.GoTop() && !settings.EoF()) {
        defaults.mwst = settings.S_N3.value();
        defaults.einheit = settings.S_STR7.value();
        defaults.aufschlag = settings.S_P_RAB.value();
    }
    settings.Close();
    return defaults;
}

void PositionDialog::openEmpty(const QString& document, const Defaults& defaults)
{
    // Notifications are held back while the record is half filled, so the bound controls don't
    // follow each single step.
    DBGRUNDSERVER& positions = *table();
    positions.SuspendNotification();
    // The three fields are filled in turn, and the first one that can't be written ends the
    // filling and reports failure to append.
    const bool appended = PositionNumbers::append(positions, m_kind, document, [&] {
        return !positions.FIELDPUT("A_ANZAHL", 1.0).isNil() && !positions.FIELDPUT("A_MWST", defaults.mwst).isNil()
               && !positions.FIELDPUT("A_EINHEIT", defaults.einheit).isNil();
    });
    positions.ResetNotification();
    // Has to come after ResetNotification: a suspended server drops what it is told instead of
    // keeping it for later.
    positions.server().notify(platform::dataserver::Notification::RecordAppended);
    // A dialog on no position, or on another document's, must not be shown.
    if (!appended)
        done(Rejected);
}

void PositionDialog::refresh(std::uint32_t recno)
{
    DBGRUNDSERVER& positions = *table();
    // The record is written only under its own lock; without the lock this step is left out and
    // the dialog still closes.
    if (recno != 0 && positions.GoTo(recno) && !positions.EoF() && positions.RLOCK()) {
        positions.Commit();
        positions.Skip(0);
        positions.UNlock();
    }
    positions.GoBottom();
    positions.GoTop();
    if (recno != 0)
        positions.GoTo(recno);
    PSHENDE();
}

std::uint32_t PositionDialog::SATZNUMMER() const
{
    return table()->EoF() ? 0 : table()->RECNO();
}

// Reads the stored record, not the control, which is why the buttons call SAVEWIN before they
// calculate.
double PositionDialog::numberField(const char* field)
{
    return table()->FIELDGET(field).toNumber();
}

void PositionDialog::PSHENDE()
{
    accept();
}

// Text that can't be read as a number counts as 0, and the field then shows that 0.
double PositionDialog::takeMarkup()
{
    auto* markup = control<FieldEdit>(QStringLiteral("SLEAUF"));
    const auto value = FieldText::read(markup->text(), kMarkup);
    const double percent = value ? value->toNumber() : 0.0;
    markup->setText(FieldText::show(FieldValue(percent), kMarkup));
    return percent;
}

// The percentage becomes a fraction rounded to three places: 33.333 % on a purchase price of
// 100.00 gives 0.333, a markup of 33.30 and a sales price of 133.30. With no markup or no purchase
// price the sales price stays as it is.
void PositionDialog::PSHAUF()
{
    SAVEWIN();
    const double percent = takeMarkup();
    const double einkauf = numberField("A_AKT_BEST");
    if (percent != 0.0 && einkauf != 0.0) {
        const Money markup = Money::of(einkauf * RUNDEN(percent / 100, 3));
        RecordWriter(*table()).write(QString::fromLatin1(m_kind.priceField), (Money::of(einkauf) + markup).value());
    }
    setFocus();
}

void PositionDialog::PSHBRUTTO()
{
    SAVEWIN();
    DLGBRUTTO helper(this, numberField(m_kind.priceField), numberField("A_AKT_BEST"), numberField("A_MWST"));
    helper.Show();
    // A net price of 0 stands for no result and leaves the stored price alone.
    if (helper.NETTO() != 0.0)
        RecordWriter(*table()).write(QString::fromLatin1(m_kind.priceField), helper.NETTO());
    setFocus();
}

void PositionDialog::PSHEINHEIT()
{
    SAVEWIN();
    dlgauswahl list(this);
    list.sort(true);
    list.Fuell(FILLDLG().EINHEIT());
    list.setWindowTitle(QStringLiteral(" E I N H E I T  "));
    list.Show();
    if (!list.rueck().isEmpty())
        RecordWriter(*table()).write(QStringLiteral("A_EINHEIT"), list.rueck());
    setFocus();
}

void PositionDialog::PSHMWST()
{
    SAVEWIN();
    dlgauswahl list(this);
    list.sort(true);
    list.Fuell(FILLDLG().MWST());
    list.setWindowTitle(QStringLiteral(" M W S T "));
    list.Show();
    // The list returns text while the field takes a number, hence rateOfText; an empty choice
    // changes nothing.
    if (!list.rueck().isEmpty())
        RecordWriter(*table()).write(QStringLiteral("A_MWST"), rateOfText(list.rueck()));
    setFocus();
}

void PositionDialog::PSHIMPORTBMP()
{
    m_pictures->PSHIMPORTBMP();
}

void PositionDialog::PSHDELBMP()
{
    m_pictures->PSHDELBMP();
}

void PositionDialog::PSHGROSSBILD()
{
    m_pictures->PSHGROSSBILD(this);
}

void PositionDialog::EXPOSE()
{
    m_pictures->EXPOSE();
}

// The base class handles the event first, then the picture is brought up to date for the record
// now current.
void PositionDialog::showEvent(QShowEvent* event)
{
    DataDialog::showEvent(event);
    EXPOSE();
}
