/*
 * Serves both exchange dialogs through two control names, SLEVORG for the folder field and
 * TXTANZEIG for the status line, which each form must therefore have. prepare() runs once from the
 * form's constructor; folder() reads the field anew at each call, so a folder typed by the user
 * counts at once.
 */
#include "exchange/exchange_form.h"

#include "admin/help_topic.h"
#include "exchange/exchange_folder.h"
#include "platform/gui/dialog_window.h"
#include "platform/gui/field_edit.h"
#include "shell/form_colors.h"

#include <QLabel>

namespace ExchangeForm {

void prepare(platform::gui::DialogWindow& dialog)
{
    auto* line = dialog.control<QLabel>(QStringLiteral("TXTANZEIG"));
    FormColors::setText(line, line->palette().color(QPalette::Highlight));
    dialog.control<platform::gui::FieldEdit>(QStringLiteral("SLEVORG"))->setText(ExchangeFolder::stored());
}

QString folder(const platform::gui::DialogWindow& dialog)
{
    return ExchangeFolder::shown(dialog.control<platform::gui::FieldEdit>(QStringLiteral("SLEVORG"))->text());
}

void status(platform::gui::DialogWindow& dialog, const QString& text)
{
    dialog.control<QLabel>(QStringLiteral("TXTANZEIG"))->setText(text);
}

void help(QWidget* owner)
{
    showHelpTopic(owner, QStringLiteral("Datenaustausch"));
}

} // namespace ExchangeForm
