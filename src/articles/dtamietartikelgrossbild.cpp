#include "articles/dtamietartikelgrossbild.h"

#include "articles/article_pictures.h"
#include "util/mydib.h"

DTAMIETARTIKELGROSSBILD::DTAMIETARTIKELGROSSBILD(QWidget* owner, const QString& bild)
    : DTAMIETARTIKELGROSSBILD_VO(owner)
    , m_bild(bild.trimmed())
{
    bindCommands<DTAMIETARTIKELGROSSBILD>({{"PSHOK", &DTAMIETARTIKELGROSSBILD::PSHOK}});
    BILDANZEIGE();
}

void DTAMIETARTIKELGROSSBILD::PSHOK()
{
    accept();
}

void DTAMIETARTIKELGROSSBILD::BILDANZEIGE()
{
    auto* picture = control<MyDib>(QStringLiteral("CUSTOMCONTROL1"));
    picture->NewImage(pictureFile(m_bild));
    setWindowTitle(QStringLiteral("Bild: ") + m_bild);
    picture->show();
}
