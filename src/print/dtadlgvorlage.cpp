/*
 * Assembles the letter-template window from its form tables and a dbB_VORLAG table, leaving
 * commands and list handling to SmallTableDialog.
 */
#include "print/dtadlgvorlage.h"

#include "db/settings/dbb_vorlag.h"
#include "util/kiv.h"

DTADLGVORLAGE::DTADLGVORLAGE(QWidget* owner)
    : SmallTableDialog(DTADLGVORLAGE_VO::spec(), owner, std::make_unique<dbB_VORLAG>(),
                       {QStringLiteral("TABVORLAGEBROWSE"), TABVORLAGEBROWSE_VO::spec(), TABVORLAGEBROWSE_VO::columns(),
                        {}, platform::gui::MessageIcon::Warning,
                        QStringLiteral("Möchten Sie die VORLAGE wirklich löschen?")})
{
    setWindowIcon(Kiv());
    // The page takes the server of the table given to the base class, so both pages share it.
    addEditPage(QStringLiteral("TABVORLAGEEDIT1"), QStringLiteral("Bearbeiten"),
                new platform::gui::FormPage(TABVORLAGEEDIT1_VO::spec(), *this, &table()->server()));
}
