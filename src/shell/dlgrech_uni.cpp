/*
 * Loads a document kind's print options into check boxes, presets the output and stores the choice
 * when OK is pressed. The constructor keeps the loaded flags, and PSHOK compares them with the
 * boxes to decide whether store() is needed. Loading and reading back both walk kBoxes, so a box
 * and its stored character stay paired. The caller reads the output choice from the radio buttons.
 */
#include "shell/dlgrech_uni.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>

using db::KopfFusOptions;

namespace {

// ORDER OPTION-FLAGS: the check boxes in the order of the characters of the stored options.
constexpr std::array<const char*, KopfFusOptions::kCount> kBoxes{
    "CHKLOGO", "CHKPREISE", "CHKKOPF", "CHKFUSS", "CHKGRKOPF", "CHKGRFUSS", "CHKUMRECH", "CHKMITBILD", "CHKMITPOSNR"};

struct Kind {
    // Compared case-sensitively with the caller's kind, hence the mixed spelling of
    // "Bestaetigung".
    const char* word;
    const char* caption;
};

constexpr Kind kKinds[] = {
    {"RECHNUNG", "Rechnungsdruck"},          {"ANGEBOT", "Angebotsdruck"},
    {"Bestaetigung", "Bestätigung"},         {"LIEFERSCHEIN", "Lieferscheindruck"},
    {"MAHN", "Mahnungsdruck"},
};

} // namespace

DLGRECH_UNI::DLGRECH_UNI(QWidget* owner, const QString& kind, bool preview, bool pdfAllowed)
    : DLGRECH_UNI_VO(owner), m_kind(kind)
{
    bindCommands<DLGRECH_UNI>({{"PSHOK", &DLGRECH_UNI::PSHOK}, {"PSHABBRUCH", &DLGRECH_UNI::PSHABBRUCH}});
    radio("RDBPDF")->setEnabled(pdfAllowed);
    const auto known = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [&](const Kind& k) { return kind == QLatin1String(k.word); });
    // An unknown kind leaves before the options are read, so title, boxes and output stay unset.
    if (known == std::end(kKinds)) {
        reject();
        return;
    }
    setWindowTitle(QString::fromUtf8(known->caption));
    m_kopfFus.GoTop();
    const bool dunning = kind == QLatin1String("MAHN");
    if (dunning) {
        control<QLineEdit>(QStringLiteral("SLEREPWAHL"))
            ->setText(m_kopfFus.EoF() ? QString() : m_kopfFus.RF_03.value().trimmed());
        // Disabled boxes are still loaded below and read by shown(), so their stored characters
        // survive a save from here.
        for (const char* fixed : {"CHKUMRECH", "CHKPREISE"})
            control<QCheckBox>(QString::fromLatin1(fixed))->setEnabled(false);
        // Set for "MAHN" only. For the other kinds it stays false, so with unchanged options PSHOK
        // stores again only if preview is chosen.
        m_storedPreview = m_kopfFus.PreviewWanted();
    }
    m_loaded = m_kopfFus.ReadOptions(kind);
    for (std::size_t i = 0; i < kBoxes.size(); ++i)
        control<QCheckBox>(QString::fromLatin1(kBoxes[i]))->setChecked(m_loaded[i]);
    // Dunning letters follow the stored choice and ignore the preview argument; the other kinds
    // follow the argument.
    const bool showPreview = dunning ? m_storedPreview : preview;
    radio(showPreview ? "RDBVORSCHAU" : "RDBDRUCKEN")->setChecked(true);
    control<QPushButton>(QStringLiteral("PSHOK"))->setDefault(true);
}

KopfFusOptions::Flags DLGRECH_UNI::shown() const
{
    KopfFusOptions::Flags flags{};
    for (std::size_t i = 0; i < kBoxes.size(); ++i)
        flags[i] = control<QCheckBox>(QString::fromLatin1(kBoxes[i]))->isChecked();
    return flags;
}

void DLGRECH_UNI::PSHOK()
{
    // Tells the caller that OK was pressed; PSHABBRUCH sets it back to false.
    m_rueck = true;
    const KopfFusOptions::Flags options = shown();
    const bool preview = VORSCHAU();
    // Unchanged options are not written again; the preview choice of a document is no option, so
    // it always writes (what it writes is the options in their nine-character form).
    if (options != m_loaded || preview != m_storedPreview)
        store(options, preview);
    accept();
}

void DLGRECH_UNI::store(const KopfFusOptions::Flags& options, bool preview)
{
    // A folder without the record gets it, so that a choice is never dropped without a word.
    if (!m_kopfFus.EnsureRecord() || !m_kopfFus.RLOCK())
        return;
    const QString text = KopfFusOptions::write(options);
    m_kopfFus.FIELDPUT(KopfFusOptions::fieldOf(m_kind), text);
    // Delivery notes keep the same text in a second field, so both must be written together.
    if (m_kind == QLatin1String("LIEFERSCHEIN"))
        m_kopfFus.FIELDPUT(QStringLiteral("RK_05"), text);
    // The preview choice is stored as "JA" or as an empty field.
    if (m_kind == QLatin1String("MAHN"))
        m_kopfFus.FIELDPUT(QStringLiteral("RF_02"), preview ? QStringLiteral("JA") : QString());
    // Committed before the unlock, so the record is not released until the new values are written.
    m_kopfFus.Commit();
    m_kopfFus.Skip(0);
    m_kopfFus.UNlock();
}

void DLGRECH_UNI::PSHABBRUCH()
{
    m_rueck = false;
    reject();
}
