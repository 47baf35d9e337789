#include "articles/tabmietartikeledit1.h"

#include "articles/dtamietartikelgrossbild.h"
#include "articles/picked_field.h"
#include "articles/picture_files.h"
#include "articles/tabmietartikeledit1_vo.h"
#include "shell/data_window.h"
#include "util/mydib.h"

#include <QLabel>
#include <QPushButton>

using platform::dataserver::Notification;

TABMIETARTIKELEDIT1::TABMIETARTIKELEDIT1(DataWindow& owner, dbMiet_Art& articles)
    : FormPage(TABMIETARTIKELEDIT1_VO::spec(), owner, &articles.server())
    , m_owner(owner)
    , m_articles(articles)
    , m_picture(control<MyDib>(QStringLiteral("CUSTOMCONTROL1")))
    , m_name(control<QLabel>(QStringLiteral("BILDNAME")))
    , m_warning(control<QLabel>(QStringLiteral("TXTVERZERRT")))
    , m_delete(control<QPushButton>(QStringLiteral("PSHDELBMP")))
    , m_enlarge(control<QPushButton>(QStringLiteral("PSHGROSSBILD")))
{
    addCommands<TABMIETARTIKELEDIT1>({{"PSHIMPORTBMP", &TABMIETARTIKELEDIT1::PSHIMPORTBMP},
                                      {"PSHDELBMP", &TABMIETARTIKELEDIT1::PSHDELBMP},
                                      {"PSHGROSSBILD", &TABMIETARTIKELEDIT1::PSHGROSSBILD}});
    markPickedField(control<QWidget>(QStringLiteral("A_MWST")));
    markPickedField(control<QWidget>(QStringLiteral("A_EINHEIT")));
    QPalette warning = m_warning->palette();
    warning.setColor(QPalette::WindowText, Qt::red);
    m_warning->setPalette(warning);
    m_articles.server().attach(this);
    EXPOSE();
}

TABMIETARTIKELEDIT1::~TABMIETARTIKELEDIT1()
{
    m_articles.server().detach(this);
}

QString TABMIETARTIKELEDIT1::storedName()
{
    return m_articles.EoF() ? QString() : m_articles.A_BILDER.value().trimmed();
}

void TABMIETARTIKELEDIT1::EXPOSE()
{
    const QString name = storedName();
    m_warning->hide();
    if (name.isEmpty()) {
        m_picture->hide();
        m_enlarge->hide();
        m_delete->hide();
    } else {
        const std::optional<QSize> size = GETBILDGROESSE(this, picturePath(name));
        BILDANZEIGE(name);
        if (size && (size->width() > kPictureWidth || size->height() > kPictureHeight))
            m_warning->show();
        m_enlarge->show();
        m_delete->show();
    }
    m_name->setText(QStringLiteral("Bild: ") + name);
}

void TABMIETARTIKELEDIT1::BILDANZEIGE(const QString& name)
{
    m_picture->NewImage(picturePath(name));
    m_picture->StretchMode(true);
    m_picture->show();
}

void TABMIETARTIKELEDIT1::PSHIMPORTBMP()
{
    const QString source = BILDAUSWAHL(this);
    if (source.isEmpty() || m_articles.EoF()
        || !pictureNameFits(source, m_articles.FIELDLEN(QStringLiteral("A_BILDER"))))
        return;
    if (!CHECK_BILDGROESSE(this, source, kPictureWidth, kPictureHeight))
        return;
    if (!KOPIERE_BILD_NACH_TELV_ZEZEDAZO(this, source))
        return;
    if (m_owner.SAVEWIN())
        m_articles.BildSpeichern(source);
    EXPOSE();
}

void TABMIETARTIKELEDIT1::PSHDELBMP()
{
    if (!m_articles.EoF() && m_owner.SAVEWIN())
        m_articles.BildLoeschen();
    EXPOSE();
}

void TABMIETARTIKELEDIT1::PSHGROSSBILD()
{
    DTAMIETARTIKELGROSSBILD view(this, storedName());
    view.Show();
}

void TABMIETARTIKELEDIT1::showEvent(QShowEvent* event)
{
    FormPage::showEvent(event);
    EXPOSE();
}

void TABMIETARTIKELEDIT1::serverNotified(platform::dataserver::DataServer&, Notification what)
{
    // A hidden page follows the record when it is shown again.
    if (what != Notification::OrderChanged && what != Notification::Closed && !isHidden())
        EXPOSE();
}
