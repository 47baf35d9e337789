// A window's request to print: scope key, caption, five search expressions, up to five report
// variables and an optional data folder, in this order. The print-selection dialog reads it here.
// A search expression names its values by "?" marks; the values travel beside the expressions as
// typed search parameters, so that no stored value is ever pasted into an expression's text.
#pragma once

#include "platform/runtime/value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

class PrintRequest {
public:
    PrintRequest() = default;
    // Elements in order: QString, QString, QStringList, [QStringList, [QString]].
    explicit PrintRequest(QVariantList elements) : m_elements(std::move(elements)) {}

    bool isEmpty() const { return m_elements.isEmpty(); }
    qsizetype size() const { return m_elements.size(); }

    // The scope key as given ("1_KUNDE").
    QString scopeKey() const { return text(0); }
    // The digit of the scope key ('1' to '3' choose an order; another character keeps the order).
    QChar orderDigit() const;
    // The scope value: the key from its third character on.
    QString scopeValue() const;
    // The caption, trimmed; `fallback` when it is empty or missing.
    QString caption(const QString& fallback) const;

    // The search expression of search mode 1 to 5. Says so in a box and gives nothing when the
    // search array is shorter than the mode or its element is empty or blank (the print
    // definitions' rule, db::SysDruckRun).
    std::optional<QString> searchExpression(int mode) const;

    // The report variables for a definition whose own pairs (name, value) are `own`, paired by the
    // print definitions' rule (db::SysDruckRun::variables). Without a variables element nothing is
    // set. An entry without a semicolon is an error (nullopt).
    std::optional<QList<std::pair<QString, QString>>> variables(const QList<std::pair<QString, QString>>& own) const;

    // A report variable as a request carries it: the name, "; ", the value between double quotes, a
    // blank. The report kit takes what lies between the first and the last quote as the text, never
    // as an expression, so quotes inside the value change nothing.
    static QString variable(const char* name, const QString& value);

    // The data folder of the request; `fallback` when it has none.
    QString dataFolder(const QString& fallback) const;

    // Search element 1 to 5 as given, unchecked; empty when the array has none.
    QString searchText(int element) const;
    // Replaces search element 1 to 5 (the array grows to hold it): the print of one document of a
    // list puts its own seek and while expressions in place of the window's.
    void setSearchText(int element, const QString& text);

    // The values the "?" marks of a search expression stand for, in order: each expression binds its
    // marks from the first value on.
    PrintRequest& setSearchParameters(std::vector<platform::runtime::Value> values)
    {
        m_searchParameters = std::move(values);
        return *this;
    }
    const std::vector<platform::runtime::Value>& searchParameters() const { return m_searchParameters; }

    // The PDF file the document goes to, in place of the preview, printer or PDF name that the
    // print definition and the user's choices would give: the command-line print names its file
    // here and takes every other step of a window's print. Empty for the windows' prints.
    PrintRequest& setPdfFile(QString path)
    {
        m_pdfFile = std::move(path);
        return *this;
    }
    const QString& pdfFile() const { return m_pdfFile; }

private:
    QString text(qsizetype index) const;
    QStringList list(qsizetype index) const;

    QVariantList m_elements;
    std::vector<platform::runtime::Value> m_searchParameters;
    QString m_pdfFile;
};
