// The PDF folder check: an existing folder comes back trimmed, a missing one is named in the
// caller's box and gives nothing; the current folder stays as it was.
#include "customer_fixture.h"

#include "settings/check_pdf_pfade.h"

#include <QDir>

namespace {

using telv::test::CustomerFixture;

class PdfFolderCheck : public CustomerFixture {};

TEST_F(PdfFolderCheck, ExistingFoldersComeBackTrimmedMissingOnesAreReported)
{
    const QString data = QString::fromStdString(folder.data().path().string());
    const QString current = QDir::currentPath();
    struct Case {
        QString given;
        QString result;
    };
    const Case cases[] = {
        {data, data},
        {data + QStringLiteral("/"), data + QStringLiteral("/")},
        {QStringLiteral("  ") + data + QStringLiteral(" "), data},
        {data + QStringLiteral("\\"), data + QStringLiteral("\\")},
        {data + QStringLiteral("/fehlt"), QString()},
        {QStringLiteral("   "), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        if (c.result.isEmpty())
            messages.expectBox(QStringLiteral("Hinweis!"), QStringLiteral("PDF-Pfad fehlt"));
        EXPECT_EQ(CHECK_PDF_PFADE(nullptr, QStringLiteral("PDF-Pfad fehlt"), c.given), c.result);
        messages.verify();
        EXPECT_EQ(QDir::currentPath(), current);
    }
}

} // namespace
