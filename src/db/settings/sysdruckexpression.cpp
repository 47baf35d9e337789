/*
 * Evaluates the expression texts of print definitions and turns a data source text into a typed
 * list. evaluate() converts the text to code page 850, compiles it against a VariableScope that
 * knows only the variables passed in, and runs it in the same scope. dataSources() adds cPfad,
 * checks the shape of the result and converts its texts back to QString. A failure at one stage is
 * returned at once as the error of the whole call.
 */
#include "db/settings/sysdruckexpression.h"

#include "platform/runtime/codepage.h"
#include "platform/xbase/expression.h"

namespace db {
namespace {

using platform::runtime::CodePage;
using platform::runtime::Value;
using platform::runtime::ValueType;

constexpr CodePage kCodePage = CodePage::Cp850;

// Memory variables only: a stored text sees no table.
class VariableScope : public platform::xbase::Scope, public platform::xbase::RecordContext {
public:
    // Keeps a reference, so the variables must outlive the scope; in evaluate() both last until
    // the call returns.
    explicit VariableScope(const SysDruckExpression::Variables& variables) : m_variables(variables) {}

    // Fails for every name, which is what keeps table data out of reach of a stored text.
    platform::Result<platform::xbase::FieldSlot> findField(std::string_view, std::string_view name) const override
    {
        return platform::makeError(platform::ErrorCode::NotFound, "no field", std::string(name));
    }
    // The position in the list becomes the slot that variable() reads later, so the list must not
    // change between compiling and evaluating. Of two names that differ only in case, the first
    // wins.
    platform::Result<int> findVariable(std::string_view name) const override
    {
        const QString wanted = QString::fromStdString(platform::runtime::toUtf8(name, kCodePage));
        for (std::size_t i = 0; i < m_variables.size(); ++i) {
            if (m_variables[i].first.compare(wanted, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        }
        return Scope::findVariable(name);
    }
    platform::Result<Value> variable(int slot) const override
    {
        return m_variables.at(static_cast<std::size_t>(slot)).second;
    }

private:
    const SysDruckExpression::Variables& m_variables;
};

QString textOf(const Value& value)
{
    return QString::fromStdString(platform::runtime::toUtf8(value.asText(), kCodePage));
}

} // namespace

platform::Result<Value> SysDruckExpression::evaluate(const QString& text, const Variables& variables)
{
    auto bytes = platform::runtime::fromUtf8(text.trimmed().toStdString(), kCodePage);
    if (!bytes)
        return bytes.error();
    const VariableScope scope(variables);
    auto expression = platform::xbase::Expression::compile(*bytes, scope);
    if (!expression)
        return expression.error();
    return expression->evaluate(scope);
}

platform::Result<std::vector<platform::report::DataSource>> SysDruckExpression::dataSources(const QString& text,
                                                                                            const QString& folder)
{
    auto folderBytes = platform::runtime::fromUtf8(folder.toStdString(), kCodePage);
    if (!folderBytes)
        return folderBytes.error();
    // With the folder "X/", the entry part cPfad+"Kunden.dbf" evaluates to "X/Kunden.dbf"; the
    // folder therefore has to end with a separator.
    auto value = evaluate(text, {{QStringLiteral("cPfad"), Value::text(*folderBytes)}});
    if (!value)
        return value.error();
    const auto invalid = [] {
        return platform::makeError(platform::ErrorCode::InvalidArgument, "data sources are no list of table entries");
    };
    if (value->type() != ValueType::Array)
        return invalid();
    std::vector<platform::report::DataSource> sources;
    for (const Value& entry : *value->asArray()) {
        // Texts after the fifth are ignored, but a single entry with fewer rejects the whole list.
        // An empty array passes and gives an empty list.
        if (entry.type() != ValueType::Array || entry.asArray()->size() < 5)
            return invalid();
        const Value::Array& fields = *entry.asArray();
        for (std::size_t i = 0; i < 5; ++i) {
            if (fields[i].type() != ValueType::Text)
                return invalid();
        }
        sources.push_back(platform::report::DataSource{textOf(fields[0]), textOf(fields[1]), textOf(fields[2]),
                                                       textOf(fields[3]), textOf(fields[4])});
    }
    return sources;
}

} // namespace db
