// Renders the shared dialogs to PNG files in the artefact folder, for a reviewer to look at.
#include "util/dlgauswahl.h"
#include "util/dlglaufbalken.h"
#include "util/dlgstring.h"
#include "util/filldlg.h"

#include "temp_data_folder.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shows the window, lets pending events run so that it is laid out and painted, then grabs it. A
// null image ends the helper before saving, and the size check catches an empty file.
void saveShot(QWidget& window, const char* name)
{
    window.show();
    QCoreApplication::processEvents();
    const std::filesystem::path file = telv::test::artifactFolder() / name;
    const QImage image = window.grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QString::fromStdString(file.string()), "PNG")) << file;
    EXPECT_TRUE(std::filesystem::file_size(file) > 0);
}

} // namespace

TEST(DialogScreenshot, PickList)
{
    dlgauswahl dlg;
    dlg.sort(false);
    dlg.Fuell(FILLDLG().AUFT_STATUS());
    dlg.setWindowTitle(" S T A T U S ");
    // Selects a line so that the picture also shows the highlight.
    dlg.oDCLSTAW2->setCurrentRow(2);
    saveShot(dlg, "dlgauswahl.png");
}

TEST(DialogScreenshot, TextInput)
{
    dlgString dlg;
    dlg.Laenge(15);
    dlg.Caption("Neue Kundennummer");
    dlg.txt("Kundennummer:");
    dlg.Beschreibung("Bitte die neue Kundennummer eingeben.");
    dlg.LenMax(5);
    dlg.show();
    // Types seven digits into a field limited to five, so the picture shows the limit at work. The
    // dialog is shown beforehand to receive the keys.
    QTest::keyClicks(dlg.oDCSLE[2], "1234567");
    saveShot(dlg, "dlgstring.png");
}

TEST(DialogScreenshot, ProgressDialog)
{
    dlgLaufbalken dlg;
    dlg.Caption("Alle Indexe erneuern.");
    dlg.Count(10);
    dlg.Show();
    // Step 6 of 10 leaves the bar visibly part-filled.
    dlg.Update(6, QString("KUNDEN.dbf"));
    saveShot(dlg, "dlglaufbalken.png");
}
