/*
 * Shows one picture in a modal window. The constructor loads the picture and sets the title, so
 * everything is in place before Show starts the window, and PSHOK ends it by accepting the dialog.
 */
#include "articles/dtamietartikelgrossbild.h"

#include "articles/picture_files.h"
#include "util/mydib.h"

DTAMIETARTIKELGROSSBILD::DTAMIETARTIKELGROSSBILD(QWidget* owner, const QString& name)
    : DTAMIETARTIKELGROSSBILD_VO(owner)
    , m_name(name.trimmed())
{
    bindCommands<DTAMIETARTIKELGROSSBILD>({{"PSHOK", &DTAMIETARTIKELGROSSBILD::PSHOK}});
    BILDANZEIGE();
}

MyDib* DTAMIETARTIKELGROSSBILD::picture() const
{
    return control<MyDib>(QStringLiteral("CUSTOMCONTROL1"));
}

void DTAMIETARTIKELGROSSBILD::BILDANZEIGE()
{
    picture()->NewImage(picturePath(m_name));
    setWindowTitle(QStringLiteral("Bild: ") + m_name);
    picture()->show();
}

void DTAMIETARTIKELGROSSBILD::PSHOK()
{
    accept();
}
