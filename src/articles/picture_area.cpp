/*
 * Keeps the picture controls of a form in step with the field A_BILDER of the current record.
 * Importing and deleting first save the form through m_saveWin, then write the field, and end in
 * EXPOSE, which reads the field again and sets every control from it. The record holds only the
 * picture's name; the file itself lies in the pictures folder.
 */
#include "articles/picture_area.h"

#include "articles/dtamietartikelgrossbild.h"
#include "articles/picture_files.h"
#include "platform/gui/form_controls.h"
#include "shell/record_writer.h"
#include "util/mydib.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString kField = QStringLiteral("A_BILDER");

} // namespace

PictureArea::Controls PictureArea::Controls::of(const platform::gui::FormControls& controls)
{
    return {controls.get<MyDib>(QStringLiteral("CUSTOMCONTROL1")), controls.get<QLabel>(QStringLiteral("BILDNAME")),
            controls.get<QLabel>(QStringLiteral("TXTVERZERRT")), controls.get<QPushButton>(QStringLiteral("PSHGROSSBILD")),
            controls.get<QPushButton>(QStringLiteral("PSHDELBMP"))};
}

PictureArea::PictureArea(Controls controls, DBGRUNDSERVER& table, std::function<bool()> saveWin)
    : m_controls(controls)
    , m_table(table)
    , m_saveWin(std::move(saveWin))
{
}

// An empty name stands for both "no current record" and "no picture", so the callers need no test
// of their own.
QString PictureArea::storedName()
{
    return m_table.EoF() ? QString() : m_table.FIELDGET(kField).toText().trimmed();
}

void PictureArea::EXPOSE()
{
    const QString name = storedName();
    // Hidden first, so that a warning left from the previous record does not stay.
    m_controls.warning->hide();
    const bool shown = !name.isEmpty();
    if (shown) {
        const QString file = picturePath(name);
        const std::optional<QSize> size = GETBILDGROESSE(m_controls.picture, file);
        m_controls.picture->NewImage(file);
        m_controls.picture->StretchMode(true);
        // A picture of exactly the limit gives no warning. If the size cannot be read, there is
        // none either.
        if (size && (size->width() > kPictureWidth || size->height() > kPictureHeight))
            m_controls.warning->show();
    }
    m_controls.picture->setVisible(shown);
    m_controls.enlarge->setVisible(shown);
    m_controls.remove->setVisible(shown);
    m_controls.name->setText(QStringLiteral("Bild: ") + name);
}

void PictureArea::PSHIMPORTBMP()
{
    QWidget* owner = m_controls.picture->window();
    const QString file = BILDAUSWAHL(owner);
    // The order matters: the current record is tested before its field length is used, and the
    // copy, the only step that changes files, runs after all checks. Any failure leaves the record
    // and the display as they were.
    if (file.isEmpty() || m_table.EoF() || !pictureNameFits(file, m_table.FIELDLEN(kField))
        || !CHECK_BILDGROESSE(owner, file, kPictureWidth, kPictureHeight)
        || !KOPIERE_BILD_NACH_TELV_ZEZEDAZO(owner, file))
        return;
    // The file is already in the folder at this point. If saving fails, the record keeps its old
    // name and EXPOSE shows that one.
    if (m_saveWin())
        RecordWriter(m_table).write(kField, pictureName(file));
    EXPOSE();
}

void PictureArea::PSHDELBMP()
{
    if (!m_table.EoF() && m_saveWin())
        RecordWriter(m_table).write(kField, QString());
    EXPOSE();
}

void PictureArea::PSHGROSSBILD(QWidget* owner)
{
    DTAMIETARTIKELGROSSBILD window(owner, storedName());
    window.Show();
}
