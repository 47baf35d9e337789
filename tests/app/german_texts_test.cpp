// The user reads German: no text of the program says "Zezedazo" or "ZUVUDIDO" except inside the
// program's own name "Telv-Zezedazo". Read are the forms as built, the menus, the texts of the
// sources (messages, captions set at run time, help topics), the help pages, the shipped reports
// and every text field of the tables a fresh data folder with the demo data holds.
#include "form_list.h"

#include "invoices/mendtarechverw_vo.h"
#include "orders/mendtamiet_auft_vo.h"
#include "platform/dbf/table.h"
#include "platform/runtime/codepage.h"
#include "print/dtadlgdruck_vo.h"
#include "print/menpdfnames_vo.h"
#include "reportmanager/menshellmenue_vo.h"
#include "scripted_message_service.h"
#include "shell/mendatenfenster_vo.h"
#include "shell/menshellmenue_vo.h"
#include "temp_data_folder.h"
#include "tools/telv_install.h"
#include "util/global_store.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

// The program's own names, in which the word belongs: as the title writes it, as files and the
// library are named, and in capitals at the head of the info file for a data takeover.
const QStringList kOwnNames{QStringLiteral("Telv-Zezedazo"), QStringLiteral("Telv - Zezedazo"),
                            QStringLiteral("Telv_Zezedazo"), QStringLiteral("TELV-ZUVUDIDO")};

// The text without the program's own names still holds the foreign word.
bool foreign(QString text)
{
    for (const QString& name : kOwnNames)
        text.remove(name, Qt::CaseSensitive);
    return text.contains(QLatin1String("zezedazo"), Qt::CaseInsensitive)
           || text.contains(QLatin1String("zuvudido"), Qt::CaseInsensitive);
}

// Collects what is found: "where: text".
class Findings {
public:
    void check(const QString& where, const QString& text)
    {
        if (foreign(text))
            m_found << where + QStringLiteral(": ") + text;
    }
    void expectNone(const char* what) const
    {
        EXPECT_TRUE(m_found.isEmpty()) << what << ":\n" << m_found.join(QLatin1Char('\n')).toStdString();
    }

private:
    QStringList m_found;
};

void readWidgets(const QWidget& form, Findings& findings)
{
    const QString where = form.objectName();
    findings.check(where, form.windowTitle());
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        const QString at = where + QLatin1Char('.') + w->objectName();
        findings.check(at, w->toolTip());
        if (auto* label = qobject_cast<const QLabel*>(w))
            findings.check(at, label->text());
        if (auto* button = qobject_cast<const QAbstractButton*>(w))
            findings.check(at, button->text());
        if (auto* group = qobject_cast<const QGroupBox*>(w))
            findings.check(at, group->title());
        if (auto* edit = qobject_cast<const QLineEdit*>(w))
            findings.check(at, edit->text() + edit->placeholderText());
        if (auto* tabs = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                findings.check(at, tabs->tabText(i));
        if (auto* combo = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                findings.check(at, combo->itemText(i));
    }
}

// The string literals of a C++ source, without its comments: "...", raw strings R"x(...)x" and the
// prefixed forms.
QStringList literals(const QString& source)
{
    QStringList found;
    const qsizetype n = source.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = source[i];
        if (c == u'/' && i + 1 < n && source[i + 1] == u'/') {
            i = source.indexOf(u'\n', i);
            if (i < 0)
                break;
        } else if (c == u'/' && i + 1 < n && source[i + 1] == u'*') {
            i = source.indexOf(QLatin1String("*/"), i + 2) + 1;
            if (i <= 0)
                break;
        } else if (c == u'\'') {
            for (++i; i < n && source[i] != u'\''; ++i)
                i += source[i] == u'\\' ? 1 : 0;
        } else if (c == u'R' && i + 1 < n && source[i + 1] == u'"') {
            const qsizetype open = source.indexOf(u'(', i + 2);
            const QString close = u')' + source.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = source.indexOf(close, open);
            found << source.mid(open + 1, end - open - 1);
            i = end + close.size() - 1;
        } else if (c == u'"') {
            QString text;
            for (++i; i < n && source[i] != u'"'; ++i) {
                if (source[i] == u'\\')
                    ++i;
                text += source[i];
            }
            found << text;
        } else if (c.isLetterOrNumber() || c == u'_') {
            // A name: skip it whole, so that the R of a name is no raw string.
            while (i + 1 < n && (source[i + 1].isLetterOrNumber() || source[i + 1] == u'_') && source[i + 1] != u'R')
                ++i;
        }
    }
    return found;
}

// A literal that is one upper-case name, such as a control, a command or a stored key: the names
// keep their spelling; the stored words are read in the data folder.
bool isName(const QString& literal)
{
    static const QRegularExpression name(QStringLiteral("^[A-Z0-9_:]+$"));
    return name.match(literal).hasMatch();
}

QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void readFolder(const QString& folder, const QStringList& patterns, Findings& findings)
{
    QDirIterator files(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        findings.check(QStringLiteral("Dateiname ") + path, QFileInfo(path).fileName());
        findings.check(path, fileText(path));
        ++read;
    }
    EXPECT_GT(read, 0) << folder.toStdString();
}

void readMenu(const MenuSpec& menu, Findings& findings)
{
    for (const MenuItemSpec& item : menu.items)
        findings.check(menu.name + QLatin1Char('.') + QString::fromLatin1(item.command), item.text);
}

} // namespace

TEST(GermanTexts, TheFormsAsBuilt)
{
    telv::test::ScriptedMessageService messages;
    Findings findings;
    for (const telv::test::FormEntry& entry : telv::test::allForms()) {
        const std::unique_ptr<QDialog> form(entry.make(nullptr));
        readWidgets(*form, findings);
    }
    findings.expectNone("Formulare");
}

TEST(GermanTexts, TheMenus)
{
    Findings findings;
    for (const MenuSpec* menu : {&MENSHELLMENUE_VO::spec(), &MENDATENFENSTER_VO::spec(), &MENDTARECHVERW_VO::spec(),
                                 &MENDTAMIET_AUFT_VO::spec(), &MENPDFANGEBOTNAME_VO::spec(),
                                 &MENPDFBESTAETIGUNGSNAME_VO::spec(), &MENPDFLIEFERSCHEINNAME_VO::spec(),
                                 &MENPDFRECHNAME_VO::spec(), &MENDTADLGDRUCK_VO::spec(),
                                 &reportmanager::MENSHELLMENUE_VO::spec()})
        readMenu(*menu, findings);
    findings.expectNone("Menüs");
}

TEST(GermanTexts, TheMessagesAndCaptionsOfTheSources)
{
    Findings findings;
    QDirIterator sources(QStringLiteral(TELV_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                         QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (sources.hasNext()) {
        const QString path = sources.next();
        for (const QString& literal : literals(fileText(path)))
            if (!isName(literal))
                findings.check(path, literal);
        ++files;
    }
    EXPECT_GT(files, 500);
    findings.expectNone("Texte der Quellen");
}

TEST(GermanTexts, TheHelpPagesAndTheShippedReports)
{
    Findings findings;
    readFolder(QStringLiteral(TELV_SOURCE_DIR "/resources/help"), {QStringLiteral("*.html")}, findings);
    readFolder(QStringLiteral(TELV_SOURCE_DIR "/resources/reports"), {QStringLiteral("*.rpt"), QStringLiteral("*.RPT")},
               findings);
    findings.expectNone("Hilfeseiten und Reports");
}

TEST(GermanTexts, EveryTextTheInstallerStores)
{
    telv::test::TempDataFolder folder;
    std::ostringstream errors;
    tools::TelvInstall install(errors);
    ASSERT_EQ(install.run({folder.path().string(), "--demo"}), tools::TelvInstall::kOk) << errors.str();
    Findings findings;
    int texts = 0;
    const QDir data(QString::fromStdString(folder.path().string()));
    for (const QString& name : data.entryList({QStringLiteral("*.dbf")}, QDir::Files)) {
        if (QFileInfo(data.filePath(name)).size() == 0)
            continue;  // the installation's marker file
        auto table = platform::dbf::Table::open(folder.file(name.toStdString()).string());
        ASSERT_TRUE(table.ok()) << name.toStdString();
        platform::dbf::Table& t = **table;
        const platform::runtime::CodePage codePage = t.header().textCodePage();
        for (platform::Status moved = t.goTop(); moved.ok() && !t.eof(); moved = t.skip()) {
            for (std::size_t i = 0; i < t.fields().size(); ++i) {
                const char type = t.fields()[i].type;
                if (type != 'C' && type != 'M')
                    continue;
                const auto bytes = type == 'M' ? t.getMemo(i) : t.getText(i);
                ASSERT_TRUE(bytes.ok()) << name.toStdString();
                const QString where = QStringLiteral("%1 Satz %2 %3").arg(name).arg(t.recno()).arg(QString::fromStdString(t.fields()[i].name));
                findings.check(where, QString::fromStdString(platform::runtime::toUtf8(*bytes, codePage)));
                ++texts;
            }
        }
    }
    EXPECT_GT(texts, 1000);
    findings.expectNone("Tabellen des Installationsprogramms");
    AXITGLOBAL();
}
