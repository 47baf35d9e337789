/*
 * Compares the program's version text with two others, then with the S_LEER10 setting. The first
 * mismatch ends the check, so at most one of its boxes appears.
 */
#include "util/telv_version.h"

#include "platform/gui/message_service.h"
#include "util/getsysdbf.h"
#include "util/version.h"

TELV_VERSION::TELV_VERSION()
{
    CHECK_VERSION();
}

void TELV_VERSION::CHECK_VERSION()
{
    // Reset first, so a repeated check that fails does not keep an earlier true.
    m_version = false;
    const std::string program = ZADODEDUROZU_EXE_VERSION();
    if (program != ZADODEDUROZU_DLL_VERSION() || program != ZADODEDUROZU_TELV_VERSION()) {
        platform::gui::infoBox(QStringLiteral("HINWEIS"), QStringLiteral("Versionen in DLL stimmen nicht!"));
        return;
    }
    if (GETSYSDBF(QStringLiteral("S_LEER10")).toText().trimmed() == QString::fromStdString(program))
        m_version = true;
    else
        platform::gui::infoBox(QStringLiteral("HINWEIS"), QStringLiteral("Versionen in DBF stimmen nicht!"));
}
