// The command-line print as a user calls it on a demo data folder made by the installer: each kind of
// failure ends with its German message and exit status, a printed document is a PDF file that reads
// back, and without --data the station's settings file names the folder.
#include "temp_data_folder.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Standard output is not kept, as the messages tested here come on the error stream.
struct ProgramRun {
    int status = -1;
    QString err;
};

class TelvPrintProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Two folders are needed: s_data is the installed data folder, while s_home stands in for
        // the user's home and takes the settings file and the printed files.
        s_home = new telv::test::TempDataFolder;
        s_data = new telv::test::TempDataFolder;
        // Goes through run, so the installer writes its settings file into s_home, where
        // WithoutDataTheSettingsFileNamesTheFolder later relies on it.
        ASSERT_EQ(run(TELV_INSTALL_PATH, {QString::fromStdString(s_data->path().string()), QStringLiteral("--demo")}).status, 0);
    }
    static void TearDownTestSuite()
    {
        delete s_data;
        delete s_home;
    }

    // The program with the station's settings in a home of the test's own.
    static ProgramRun run(const char* program, const QStringList& args)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both variables are set, so a lookup through either one ends in s_home and the settings
        // of whoever runs the tests stay out of play.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(s_home->path().string()));
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(s_home->path().string()));
        process.setProcessEnvironment(environment);
        process.start(QString::fromUtf8(program), args);
        process.waitForFinished(120000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardError())};
    }
    static ProgramRun print(const QStringList& args) { return run(TELV_PRINT_PATH, args); }
    static QString data() { return QString::fromStdString(s_data->path().string()); }
    static QString out(const char* name) { return QString::fromStdString(s_home->file(name).string()); }
    // Needs pdftotext on the PATH; without it the result is empty and the checks for text fail.
    // The "-" sends the text to standard output, and simplified turns each run of blanks and line
    // breaks into one blank, so "Rechnungsnummer 000000001" matches however wide the gap in the
    // layout is.
    static QString text(const QString& pdf)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput()).simplified();
    }

    static telv::test::TempDataFolder* s_home;
    static telv::test::TempDataFolder* s_data;
};

telv::test::TempDataFolder* TelvPrintProgram::s_home = nullptr;
telv::test::TempDataFolder* TelvPrintProgram::s_data = nullptr;

} // namespace

TEST_F(TelvPrintProgram, EachFailureEndsWithItsMessageAndStatus)
{
    // Status 1 is a wrong call, 2 a bad data folder, 3 a document that is not there and 4 a file
    // that cannot be written. In the last case the target lies in a folder "fehlt" that was not
    // created. A number appears as typed when no document is found (999, 12x), but with nine
    // digits in the dunning case, where the invoice exists.
    const struct {
        QStringList args;
        int status;
        const char* message;
    } cases[] = {
        {{}, 1, "Aufruf: telv-print [--data ORDNER] ART NUMMER DATEI.pdf"},
        {{QStringLiteral("--data"), data(), QStringLiteral("quittung"), QStringLiteral("1"), out("q.pdf")}, 1,
         "Unbekannte Dokumentart \"quittung\"."},
        {{QStringLiteral("--data"), data() + QStringLiteral("/fehlt"), QStringLiteral("rechnung"), QStringLiteral("1"),
          out("r.pdf")},
         2, "ist nicht vorhanden oder enthält keine Systemdateien."},
        {{QStringLiteral("--data"), data(), QStringLiteral("rechnung"), QStringLiteral("999"), out("r.pdf")}, 3,
         "Die Rechnung 999 gibt es im Datenordner"},
        {{QStringLiteral("--data"), data(), QStringLiteral("angebot"), QStringLiteral("12x"), out("a.pdf")}, 3,
         "Das Angebot 12x gibt es im Datenordner"},
        {{QStringLiteral("--data"), data(), QStringLiteral("mahnung"), QStringLiteral("1"), out("m.pdf")}, 3,
         "Zur Rechnung 000000001 gibt es keine Mahnung."},
        {{QStringLiteral("--data"), data(), QStringLiteral("rechnung"), QStringLiteral("1"),
          out("fehlt") + QStringLiteral("/r.pdf")},
         4, "wurde nicht geschrieben."},
    };
    for (const auto& c : cases) {
        const ProgramRun r = print(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString() << "\n" << r.err.toStdString();
        // Only a part of each message is compared; fromUtf8 keeps the umlauts intact.
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
}

TEST_F(TelvPrintProgram, PrintsTheDocumentIntoTheFileAndReplacesAnOlderOne)
{
    const QString pdf = out("rechnung.pdf");
    // The target must already exist with other content, and be closed, before the print replaces
    // it.
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    const ProgramRun r = print({QStringLiteral("--data"), data(), QStringLiteral("rechnung"), QStringLiteral("1"), pdf});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QString shown = text(pdf);
    for (const char* part : {"Rechnung", "Rechnungsnummer 000000001", "Jürgen Müller", "Rechnungsbetrag EUR"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(part))) << part << "\n" << shown.toStdString();
    // After a successful print no file with this suffix may remain beside the target.
    EXPECT_FALSE(QFile::exists(pdf + QStringLiteral(".entsteht")));
}

TEST_F(TelvPrintProgram, WithoutDataTheSettingsFileNamesTheFolder)
{
    const QString pdf = out("angebot.pdf");
    // The kind is accepted in capitals too, and 3 comes back as the nine-digit 000000003.
    const ProgramRun r = print({QStringLiteral("ANGEBOT"), QStringLiteral("3"), pdf});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(text(pdf).contains(QStringLiteral("Angebotsnummer 000000003")));
}
