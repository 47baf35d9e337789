/*
 * Connects the logo and template buttons of the header and footer dialog to their methods. The
 * base constructor has already added the pages when the commands are bound, and PSHNEU() runs
 * last, on the complete dialog. Each logo method only hands a fixed file name to PB_WIN().
 */
#include "settings/dlgdtakopffuss.h"

#include "util/imagelib.h"

DLGDTAKOPFFUSS::DLGDTAKOPFFUSS(WINSHELL* owner)
    : DLGDTAKOPFFUSS_VO(owner)
{
    // The names are the only link between buttons and methods, so a new logo needs an entry here
    // as well as its method.
    addCommands<DLGDTAKOPFFUSS>({{"PSHA_K_LOGO", &DLGDTAKOPFFUSS::PSHA_K_LOGO},
                                 {"PSHA_G_LOGO", &DLGDTAKOPFFUSS::PSHA_G_LOGO},
                                 {"PSHA_F_LOGO", &DLGDTAKOPFFUSS::PSHA_F_LOGO},
                                 {"PSHR_K_LOGO", &DLGDTAKOPFFUSS::PSHR_K_LOGO},
                                 {"PSHR_G_LOGO", &DLGDTAKOPFFUSS::PSHR_G_LOGO},
                                 {"PSHR_F_LOGO", &DLGDTAKOPFFUSS::PSHR_F_LOGO},
                                 {"PSHL_F_LOGO", &DLGDTAKOPFFUSS::PSHL_F_LOGO},
                                 {"PSHM_G_LOGO", &DLGDTAKOPFFUSS::PSHM_G_LOGO},
                                 {"PSHM_F_LOGO", &DLGDTAKOPFFUSS::PSHM_F_LOGO},
                                 {"PSHBESTAETIGUNG", &DLGDTAKOPFFUSS::PSHBESTAETIGUNG}});
    setHelpTopic(QStringLiteral("Druckeinstellung"));
    PSHNEU();
}

// The nine logo methods differ only in the file name: the first letter is the document kind, the
// second the logo's place, so "R_F_LOGO.BMP" is the invoice footer.
void DLGDTAKOPFFUSS::PSHA_K_LOGO() { PB_WIN(QStringLiteral("A_K_LOGO.BMP")); }
void DLGDTAKOPFFUSS::PSHA_G_LOGO() { PB_WIN(QStringLiteral("a_G_LOGO.BMP")); }
void DLGDTAKOPFFUSS::PSHA_F_LOGO() { PB_WIN(QStringLiteral("a_F_LOGO.BMP")); }
void DLGDTAKOPFFUSS::PSHR_K_LOGO() { PB_WIN(QStringLiteral("R_K_LOGO.BMP")); }
void DLGDTAKOPFFUSS::PSHR_G_LOGO() { PB_WIN(QStringLiteral("R_G_LOGO.BMP")); }
void DLGDTAKOPFFUSS::PSHR_F_LOGO() { PB_WIN(QStringLiteral("R_F_LOGO.BMP")); }
// The delivery note has a footer logo only, and the reminder has no small header.
void DLGDTAKOPFFUSS::PSHL_F_LOGO() { PB_WIN(QStringLiteral("L_F_LOGO.BMP")); }
void DLGDTAKOPFFUSS::PSHM_G_LOGO() { PB_WIN(QStringLiteral("M_G_LOGO.BMP")); }
void DLGDTAKOPFFUSS::PSHM_F_LOGO() { PB_WIN(QStringLiteral("M_F_LOGO.BMP")); }
