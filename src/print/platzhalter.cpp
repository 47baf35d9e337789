/*
 * Works out the full path of a document's PDF file from a folder setting, a name template and a
 * print request. The constructor takes the document number from the request and calls the method
 * for the kind, which passes its name builder to make(). make() tests the folder, lets the builder
 * read the document's data and fill the template, and leaves either a path in m_datei or a text in
 * m_message, which the constructor shows. The table in FUELLPLATZHALTER() serves these builders as
 * well as the editors' menus.
 */
#include "print/platzhalter.h"

#include "db/base/datafolder.h"
#include "db/documents/dbbestaeti.h"
#include "db/documents/dbmiet_auf.h"
#include "db/documents/dbruriverw.h"
#include "db/master/dbkunden.h"
#include "platform/gui/message_service.h"
#include "platform/os/paths.h"
#include "print/document_number.h"
#include "util/file_names.h"
#include "util/temp_names.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <optional>

using platform::runtime::Date;

namespace {

// A placeholder and its value; no value leaves the placeholder in the name.
using Values = std::vector<std::pair<QString, std::optional<QString>>>;

const QString kFolderMessage =
    QStringLiteral("Der Pfad für die PDF-Datei stimmt nicht. Die PDF- Datei wird nicht erzeugt!");
const QString kNameMessage =
    QStringLiteral("Der Name für die PDF- Datei stimmt nicht oder hat Sonderzeichen. Hinweis, Platzhalter sind keine "
                   "Sonderzeichen. Die PDF- Datei wird nicht erzeugt!");
const QString kOfferMessage = QStringLiteral("Der Platzhalter Pfad/Dateiname ist fehlerhaft oder leer.");

// 31 July 2011 gives "31-07-2011"; the empty date its blanks and hyphens, trimmed.
QString dateText(Date date)
{
    return QString::fromStdString(date.toGerman()).replace(QLatin1Char('.'), QLatin1Char('-')).trimmed();
}

Values withKind(const char* kind, const std::vector<std::optional<QString>>& values)
{
    // Pairs by position: the first placeholder of the kind gets the first value, and so on. The
    // builders must therefore list their values in the table's row order. at() throws if a kind
    // has more rows than values, so a new row needs a new value in its builder.
    Values out;
    const QStringList placeholders = PLATZHALTER::ARRAY_PLATZHALTER(QString::fromLatin1(kind));
    for (qsizetype i = 0; i < placeholders.size(); ++i)
        out.emplace_back(placeholders[i], values.at(std::size_t(i)));
    return out;
}

// Whether the name is one file name that may be written as it stands: no character that a file
// name must not hold (CHECK_FILENAME, which a name never passes repaired), no control character.
bool acceptable(const QString& name)
{
    std::string checked = name.toStdString();
    if (QString::fromStdString(CHECK_FILENAME(checked)) != name)
        return false;
    // Catches a tab or line break that came in with a value, for example inside a customer name.
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The placeholders replaced by their trimmed values, ".PDF" appended; empty when no name results.
QString finish(const QString& nameTemplate, const Values& values)
{
    QString name = nameTemplate;
    // An empty value removes its placeholder, whereas a missing one leaves the "<<...>>" text
    // standing. With the number "00012", "Angebot_<<ANGEB_NR>>" becomes "Angebot_00012".
    for (const auto& [placeholder, value] : values)
        if (value)
            name.replace(placeholder, value->trimmed());
    name = name.trimmed();
    // Tested before the extension is added; otherwise an empty template would give a file called
    // ".PDF".
    if (name.isEmpty())
        return {};
    // The comparison ignores case, so "brief.pdf" stays as it is and "Brief" becomes "Brief.PDF".
    if (!name.right(4).toUpper().endsWith(QLatin1String(".PDF")))
        name += QStringLiteral(".PDF");
    return acceptable(name) ? name : QString();
}

QString offerName(const QString& nameTemplate, const QString& number)
{
    dbMiet_Auf orders;
    dbkunden customers;
    const QString customer = orders.GetKundenNummer(number).trimmed();
    // For customer number "00000" the surname comes from the order itself, for any other number
    // from the customer table.
    const QString name = customer == QLatin1String("00000") ? orders.GetKundenNachname(number)
                                                              : customers.GetNachname(customer);
    return finish(nameTemplate, withKind(PLATZHALTER::kAngebot,
                                         {number, dateText(orders.GetAngebotsdatum(number)), customer, name}));
}

QString confirmationName(const QString& nameTemplate, const QString& number)
{
    dbRURIVerw invoices;
    dbBestaeti confirmations;
    dbkunden customers;
    // The customer comes from the invoice table, the date further down from the confirmation
    // table, both looked up with the same number.
    const QString customer = invoices.GetBestaetigungsKundenNummer(number).trimmed();
    // Without a confirmation customer the date stays a placeholder, which rejects the name.
    const std::optional<QString> date =
        customer.isEmpty() ? std::nullopt : std::optional(dateText(confirmations.GetBestaetigungsDatum(number)));
    return finish(nameTemplate, withKind(PLATZHALTER::kBestaetigung,
                                         {number, date, customer, customers.GetNachname(customer)}));
}

QString deliveryNoteName(const QString& nameTemplate, const QString& number)
{
    dbRURIVerw invoices;
    dbkunden customers;
    const QString customer = invoices.GetLieferscheinKundenNummer(number).trimmed();
    // Here the given number is only the search key: the name shows the delivery note number found
    // with it, while the other builders insert the given number itself.
    return finish(nameTemplate,
                  withKind(PLATZHALTER::kLieferschein,
                           {invoices.GetLieferscheinNummer(number), dateText(invoices.GetLIeferscheinDatum(number)),
                            customer, customers.GetNachname(customer)}));
}

QString invoiceName(const QString& nameTemplate, const QString& number)
{
    dbRURIVerw invoices;
    dbkunden customers;
    const QString customer = invoices.GetKundenNummer(number).trimmed();
    return finish(nameTemplate, withKind(PLATZHALTER::kZezedazo, {number, dateText(invoices.GetZezedazosDatum(number)),
                                                                  customer, customers.GetNachname(customer)}));
}

} // namespace

const std::vector<PlatzhalterZeile>& FUELLPLATZHALTER()
{
    // Within a kind the rows run number, date, customer number, customer name, and withKind()
    // relies on that order. A placeholder may serve two kinds, as "<<RURI_NR>>" does for
    // confirmation and invoice, so it identifies a row only together with the kind.
    static const std::vector<PlatzhalterZeile> rows{
        {"menAngebotsnummer", "<<ANGEB_NR>>", PLATZHALTER::kAngebot},
        {"menAngebotsdatum", "<<ANGEB_DAT>>", PLATZHALTER::kAngebot},
        {"menAngebotKundennummer", "<<KUND_NR>>", PLATZHALTER::kAngebot},
        {"menAngebotsKundenName", "<<KUND_NAM>>", PLATZHALTER::kAngebot},
        {"menBestaetigungsRechnungsNummer", "<<RURI_NR>>", PLATZHALTER::kBestaetigung},
        {"menBestaetigungsDatum", "<<Best_DAT>>", PLATZHALTER::kBestaetigung},
        {"menKundenNummerBestaetiger", "<<BEST_KUND_NR>>", PLATZHALTER::kBestaetigung},
        {"menKundenNameBestaetiger", "<<BEST_KUND_NAM>>", PLATZHALTER::kBestaetigung},
        {"menLieferscheinnummer", "<<LIEFERSCH_NR>>", PLATZHALTER::kLieferschein},
        {"menLieferscheinDatum", "<<LIEFERSCH_DAT>>", PLATZHALTER::kLieferschein},
        {"menKundenLieferscheinNummer", "<<LIEFERSCH_KUND_NR>>", PLATZHALTER::kLieferschein},
        {"menKundenLieferscheinName", "<<LIEFERSCH_KUND_NAM>>", PLATZHALTER::kLieferschein},
        {"menRechnungsnummer", "<<RURI_NR>>", PLATZHALTER::kZezedazo},
        {"menRechnungsdatum", "<<RURI_DAT>>", PLATZHALTER::kZezedazo},
        {"menKundennummer", "<<KUND_NR>>", PLATZHALTER::kZezedazo},
        {"menKundennamen", "<<KUND_NAM>>", PLATZHALTER::kZezedazo},
    };
    return rows;
}

QString FUELLPLATZHALTER(const QString& command)
{
    // Works without a kind because no command occurs twice in the table. An unknown command gives
    // an empty string.
    for (const PlatzhalterZeile& row : FUELLPLATZHALTER())
        if (command.compare(QLatin1String(row.command), Qt::CaseInsensitive) == 0)
            return QLatin1String(row.placeholder);
    return {};
}

QStringList PLATZHALTER::ARRAY_PLATZHALTER(const QString& kind)
{
    QStringList placeholders;
    // Keeps the table's order. An unknown kind gives an empty list, and withKind() then makes no
    // pairs.
    for (const PlatzhalterZeile& row : FUELLPLATZHALTER())
        if (kind == QLatin1String(row.kind))
            placeholders << QLatin1String(row.placeholder);
    return placeholders;
}

QString PLATZHALTER::folderOf(const QString& setting)
{
    const QString folder = QString::fromStdString(platform::os::fromWindowsPath(setting.trimmed().toStdString()));
    // An empty setting stays empty, so that CHECK_PFAD() can reject it instead of testing the data
    // folder. An absolute path is kept and a relative one is put behind the data folder; no slash
    // is inserted, so dataFolder() has to end with one.
    return folder.isEmpty() || !QDir::isRelativePath(folder) ? folder : db::dataFolder() + folder;
}

QString PLATZHALTER::CHECK_PFAD(const QString& folder)
{
    QString checked = folderOf(folder);
    if (checked.isEmpty())
        return {};
    // The probe's name here and the PDF's name in make() are appended directly, so the returned
    // folder must end with a slash.
    if (!checked.endsWith(QLatin1Char('/')))
        checked += QLatin1Char('/');
    QFile probe(checked + QString::fromStdString(ERZEUGE_TEMPNAMEN()));
    // NewOnly makes opening fail if the file already exists, so the probe cannot overwrite
    // anything. All four bytes must be accepted.
    const bool written = probe.open(QIODevice::WriteOnly | QIODevice::NewOnly) && probe.write("TELV") == 4;
    probe.close();
    // The folder passes only if the probe was written, is there after closing and can be deleted
    // again. A folder that allows creating but not deleting files is rejected.
    if (!written || !probe.exists() || !probe.remove())
        return {};
    return checked;
}

PLATZHALTER::PLATZHALTER(const QString& kind, const QString& folder, const QString& nameTemplate,
                         const PrintRequest& request)
{
    // Without a document number no kind is tried and neither folder nor database is touched; only
    // the message is set. A kind that equals none of the four constants sets neither path nor
    // message, so no box appears for it.
    if (const auto number = documentNumber(request)) {
        // ORDER PDF-KINDS: offer, confirmation, delivery note, invoice.
        const QString trimmedFolder = folder.trimmed();
        const QString trimmedTemplate = nameTemplate.trimmed();
        if (kind == QLatin1String(kAngebot))
            PDF_ANGEBOTSDRUCK(trimmedFolder, trimmedTemplate, *number);
        else if (kind == QLatin1String(kBestaetigung))
            PDF_BESTAETIGUNGSDRUCK(trimmedFolder, trimmedTemplate, *number);
        else if (kind == QLatin1String(kLieferschein))
            PDF_LIEFERSCHEINDRUCK(trimmedFolder, trimmedTemplate, *number);
        else if (kind == QLatin1String(kZezedazo))
            PDF_ZEZEDAZOSDRUCK(trimmedFolder, trimmedTemplate, *number);
    } else {
        m_message = QStringLiteral("Druck noch unvollständig!");
    }
    // One box serves both sources of failure, the missing number and the messages from make(), and
    // adds where the settings are found.
    if (!m_message.isEmpty())
        platform::gui::infoBox(QStringLiteral("ACHTUNG!"),
                               m_message + QStringLiteral("\r\nSiehe....\r\nOptionen->Einstellungen->Grundwerte"
                                                          "\r\nReiter Pfade/PDF\r\nHier bitte die Einstellungen prüfen!"));
}

void PLATZHALTER::PDF_ANGEBOTSDRUCK(const QString& folder, const QString& nameTemplate, const QString& number)
{
    // The last argument marks the offer, whose failures share a single message.
    make(folder, nameTemplate, number, offerName, true);
}

void PLATZHALTER::PDF_BESTAETIGUNGSDRUCK(const QString& folder, const QString& nameTemplate, const QString& number)
{
    make(folder, nameTemplate, number, confirmationName, false);
}

void PLATZHALTER::PDF_LIEFERSCHEINDRUCK(const QString& folder, const QString& nameTemplate, const QString& number)
{
    make(folder, nameTemplate, number, deliveryNoteName, false);
}

void PLATZHALTER::PDF_ZEZEDAZOSDRUCK(const QString& folder, const QString& nameTemplate, const QString& number)
{
    make(folder, nameTemplate, number, invoiceName, false);
}

void PLATZHALTER::make(const QString& folder, const QString& nameTemplate, const QString& number, Builder builder,
                       bool offer)
{
    // The folder is tested first, so a bad one costs no database lookups and is the error reported
    // even if the template is wrong too.
    const QString checkedFolder = CHECK_PFAD(folder);
    QString name;
    if (checkedFolder.isEmpty()) {
        m_message = kFolderMessage;
    } else {
        name = builder(nameTemplate, number);
        if (name.isEmpty())
            m_message = kNameMessage;
    }
    // Replaces the folder message as well as the name message, so for an offer the text does not
    // tell which of the two failed.
    if (offer && !m_message.isEmpty())
        m_message = kOfferMessage;
    // The path is set only when both checks passed. The folder already ends with a slash, so
    // "/pdf/" and "Angebot_00012.PDF" join to "/pdf/Angebot_00012.PDF".
    if (m_message.isEmpty())
        m_datei = checkedFolder + name;
}
