// The default folder of the PDF documents: "PDF" beside the program's folder. At every start each
// empty PDF folder of the settings record is given it; a folder set by the user is never replaced.
#pragma once

#include <QString>

// Creates the default folder when missing and writes it, ending with a separator, into the empty
// PDF folder fields under the record lock. Writes nothing when the folder cannot be made.
void PUT_SYSDBF_PDF_DEFAULT(const QString& programFolder);
