/*
 * Gives a widget a pale yellow background and, if a valid colour is passed, that text colour too.
 */
#include "articles/picked_field.h"

#include <QPalette>
#include <QWidget>

void markPickedField(QWidget* edit, const QColor& text)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 225));
    if (text.isValid())
        palette.setColor(QPalette::Text, text);
    edit->setPalette(palette);
}
