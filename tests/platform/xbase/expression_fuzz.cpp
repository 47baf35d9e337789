// Fuzzes the parser and the evaluator: text up to the first NUL is the expression, the bytes after
// it fill the records, so field decoding sees arbitrary bytes too.
#include "platform/xbase/expression.h"

#include "test_tables.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string text = input.substr(0, nul);
    xbase_test::TestTables tables;
    tables.setVariable("CPFAD", platform::runtime::Value::text("/daten/"));
    if (nul != std::string::npos) {
        std::size_t from = nul + 1;
        for (int table = 0; table < 2; ++table) {
            std::string& record = tables.record(table);
            for (std::size_t i = 0; i < record.size() && from < input.size(); ++i)
                record[i] = input[from++];
        }
    }
    const platform::runtime::Value parameters[] = {platform::runtime::Value::text("x'\"]")};
    auto expression = platform::xbase::Expression::compile(text, tables, parameters);
    if (!expression.ok())
        expression = platform::xbase::Expression::compile(text, tables);
    if (!expression.ok())
        return 0;
    std::string buffer;
    (void)expression->evaluate(tables);
    (void)expression->evaluateText(tables, buffer);
    (void)expression->evaluateNumber(tables);
    (void)expression->evaluateDate(tables);
    (void)expression->evaluateLogic(tables);
    return 0;
}
