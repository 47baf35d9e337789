// The exchange folder of the notebook exchange: kept in the settings record (S_SLANG3) and shown in
// both exchange dialogs, where the user may change it for one run. A folder written on Windows
// ("E:\Austausch") names the same place here; files in it are found without regard to case.
#pragma once

#include <QString>
#include <string>

namespace ExchangeFolder {

// The text as the dialogs show and use it: trimmed, ending in a separator (a backslash in a folder
// written with backslashes). An empty text stays empty, so that it never names the root folder.
QString shown(const QString& text);
// The folder of the settings record, as shown.
QString stored();
// The native path of the shown folder, ending in a separator; empty for an empty text.
std::string native(const QString& shownText);
// The existing file of that name in the folder, found without regard to case; the name as given
// when there is none.
std::string file(const QString& shownText, const char* name);

} // namespace ExchangeFolder
