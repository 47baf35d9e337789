/*
 * Opens a table from its schema and prepares it for use. The path is split into folder and file
 * name first, because the base class needs it before any member of this class exists. Only after a
 * successful open does the constructor bind the field specifications, look for the index, choose
 * the order and go to the first record, in that sequence. The field and index lists are built from
 * the schema on each call, and the schema is held by reference, so it must outlive the table.
 */
#include "db/base/generatedtable.h"

#include "platform/os/paths.h"

#include <QDir>

namespace db {

const QString GeneratedTable::kGeneratorFolder = QStringLiteral("/opt/telv/daten/");

QString GeneratedTable::caption(const QString& fieldName)
{
    // Lowercasing comes first so that only word starts end up capital: "K_GEBDAT" becomes "k
    // gebdat", then "K Gebdat".
    QString text = fieldName.toLower();
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    bool wordStart = true;
    for (QChar& c : text) {
        if (wordStart)
            c = c.toUpper();
        wordStart = c == QLatin1Char(' ');
    }
    return text;
}

GeneratedTable::Location GeneratedTable::locate(const TableSchema& schema, const QString& file)
{
    const QString defaultName = QString::fromStdString(schema.fileName);
    if (file.isEmpty())
        return {kGeneratorFolder, defaultName, false};
    // Names may come from Windows settings: backslashes and a drive letter.
    const QString native = QString::fromStdString(platform::os::fromWindowsPath(file.toStdString()));
    const qsizetype slash = native.lastIndexOf(QLatin1Char('/'));
    // Without a slash lastIndexOf gives -1: the folder becomes the current directory, and mid(0)
    // below takes the whole text as the name.
    QString folder = slash < 0 ? QDir::currentPath() + QLatin1Char('/') : native.left(slash + 1);
    QString name = native.mid(slash + 1);
    if (name.isEmpty())
        name = defaultName;
    // The flag is true only for a path that spells out the generator's own file; an empty path
    // leads to the same place with the flag false. attachIndexList takes the flag as its starting
    // result.
    if (folder + name == kGeneratorFolder + defaultName)
        return {kGeneratorFolder, defaultName, true};
    return {folder, name, false};
}

GeneratedTable::GeneratedTable(const TableSchema& schema, const char* className, const QString& file,
                               std::optional<bool> share, std::optional<bool> readOnly, const QString& driver,
                               Where at)
    : GeneratedTable(schema, className, locate(schema, file), share, readOnly, driver, at)
{
}

GeneratedTable::GeneratedTable(const TableSchema& schema, const char* className, const Location& location,
                               std::optional<bool> share, std::optional<bool> readOnly, const QString& driver,
                               Where at)
    : DBGRUNDSERVER(location.folder + location.fileName, share, readOnly,
                    driver.isEmpty() ? QLatin1String(platform::dataserver::DataServer::kDriver) : driver),
      m_schema(schema),
      m_className(QString::fromLatin1(className)),
      m_folder(location.folder),
      m_fileName(location.fileName)
{
    m_label.name = m_className;
    m_label.caption = m_className;
    m_label.helpContext = m_className;
    if (!Used())
        return;
    for (const FieldDescRow& row : FieldDesc()) {
        // Looked up by name, so the file may order its fields differently from the schema; a field
        // the file lacks is skipped.
        const int position = server().fieldPosition(row.name);
        if (position > 0)
            (void)server().setFieldSpec(position, row.spec);
    }
    const bool indexed = attachIndexList(location.atGeneratorPlace);
    if (indexed && m_schema.order > 0)
        (void)server().setOrder(m_schema.order);
    // Comes after setOrder, so that the first record is the first one of the chosen order.
    GoTop(at);
}

bool GeneratedTable::attachIndexList(bool atGeneratorPlace)
{
    bool indexed = atGeneratorPlace;
    for (const IndexListEntry& entry : IndexList()) {
        const QDir folder(atGeneratorPlace && !entry.folder.isEmpty() ? entry.folder : m_folder);
        const QStringList sameBase = folder.entryList({entry.baseName + QStringLiteral(".*")},
                                                      QDir::Files, QDir::Name | QDir::IgnoreCase);
        bool found = false;
        for (const QString& name : sameBase)
            found = found || name.section(QLatin1Char('.'), 0, 0).compare(entry.baseName, Qt::CaseInsensitive) == 0;
        // Replaces the starting value: an index that is found but does not attach gives false even
        // at the generator's place, while finding no file there leaves true.
        if (found)
            indexed = SETINDEX(entry.baseName);
    }
    return indexed;
}

std::vector<FieldDescRow> GeneratedTable::FieldDesc() const
{
    std::vector<FieldDescRow> rows;
    rows.reserve(m_schema.fields.size());
    for (const FieldSpec& field : m_schema.fields) {
        FieldDescRow row;
        row.symbol = QString::fromStdString(field.name).toUpper();
        row.name = QString::fromStdString(field.name);
        row.spec.label.name = row.symbol;
        row.spec.label.caption = caption(row.name);
        row.spec.label.helpContext = m_className + QLatin1Char('_') + row.name;
        row.spec.type = field.type;
        row.spec.length = field.length;
        row.spec.decimals = field.decimals;
        rows.push_back(row);
    }
    return rows;
}

std::vector<IndexListEntry> GeneratedTable::IndexList() const
{
    if (m_schema.indexBaseName.empty())
        return {};
    IndexListEntry entry;
    entry.baseName = QString::fromStdString(m_schema.indexBaseName);
    entry.folder = kGeneratorFolder;
    for (const TagSpec& tag : m_schema.tags) {
        // Both flags are inverted from the schema: a unique, descending tag gives duplicates false
        // and ascending false.
        entry.tags.push_back(IndexTagRow{QString::fromStdString(tag.name), !tag.unique, !tag.descending,
                                         QString::fromStdString(tag.key), QString::fromStdString(tag.forExpr)});
    }
    return {entry};
}

} // namespace db
