/*
 * Opens the serial-number table for one invoice position and adds records to it. The constructor
 * fixes the view by an order scope on the position's ident, and PSHNEU writes that same ident into
 * each record it appends, which is what makes a new record belong to the list.
 */
#include "invoices/dtadlgserie.h"

#include "db/master/dbar_id_sn.h"
#include "util/kiv.h"

using platform::dataserver::FieldValue;
using platform::dataserver::ScopeEnd;

DTADLGSERIE::DTADLGSERIE(QWidget* owner, const SerialPosition& position)
    : SmallTableDialog(DTADLGSERIE_VO::spec(), owner, std::make_unique<dbAR_ID_SN>(),
                       {QStringLiteral("TABSERIENNR"), DTADLGSERIE_VO::pageSpec(), DTADLGSERIE_VO::columns(),
                        QString(), platform::gui::MessageIcon::Stop,
                        QStringLiteral("Möchten Sie wirklich > ??? < löschen?"), false})
    , m_position(position)
{
    setWindowIcon(Kiv());
    addCommands<DTADLGSERIE>({{"PSHNEU", &DTADLGSERIE::PSHNEU}});
    // The search key has exactly kIdentWidth characters: a shorter ident is filled with blanks, a
    // longer one is cut.
    const QString ident = m_position.ident.leftJustified(dbAR_ID_SN::kIdentWidth, QLatin1Char(' '), true);
    DBGRUNDSERVER& serials = *table();
    serials.SETORDER(QStringLiteral("A01"));
    // The same value at both ends leaves only the records with this key. The scope counts in the
    // order set before it, and GoTop then enters the scoped range.
    serials.ORDERSCOPE(ScopeEnd::Top, FieldValue(ident.toUpper()));
    serials.ORDERSCOPE(ScopeEnd::Bottom, FieldValue(ident.toUpper()));
    serials.GoTop();
    setWindowTitle(QStringLiteral("Rechnungs-Nr.: ") + m_position.rechNr.trimmed() + QStringLiteral("  Kunden-Nr.: ")
                   + m_position.kunNr + QStringLiteral("  Artikel-Nr.: ") + m_position.artNr);
}

void DTADLGSERIE::PSHNEU()
{
    DBGRUNDSERVER& serials = *table();
    if (!serials.append())
        return;
    // A_ART_NR receives the numeric article id here, and the article number goes into A_ART_BEZ.
    const std::pair<const char*, FieldValue> values[] = {
        {"A_ID", m_position.ident},       {"A_RECHNR", m_position.rechNr},     {"A_KUN_NR", m_position.kunNr},
        {"A_ART_NR", double(m_position.artId)}, {"A_ART_BEZ", m_position.artNr}, {"A_HAENDLER", m_position.haendler},
        {"A_ANGEL", platform::runtime::Date::today()},
    };
    for (const auto& [field, value] : values)
        if (serials.FIELDPUT(field, value).isNil())
            break;
    serials.Commit();
    serials.Skip(0);
    serials.UNlock();
    grid()->setFocus();
}
