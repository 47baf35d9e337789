// The check that a PDF folder exists.
#pragma once

#include <QString>

class QWidget;

// The folder trimmed of blanks when it exists (a trailing separator is allowed and kept); otherwise
// the box "Hinweis!" with `message` and the empty string. Backslashes count as separators.
QString CHECK_PDF_PFADE(QWidget* owner, const QString& message, const QString& folder);
