/*
 * Opens the tables a model names, compiles the model against them and lays it out; each stage
 * needs the result of the one before, and the first error ends the run.
 */
#include "platform/report/designer/design_preview.h"

#include "platform/report/layout.h"

namespace platform::report::designer {

Result<Document> layoutModel(const ReportModel& model, const QString& dataFolder)
{
    auto sources = ReportSources::open(model, {}, dataFolder, {});
    if (!sources)
        return sources.error();
    RunSettings settings;
    settings.dataFolder = dataFolder;
    auto compiled = CompiledReport::compile(model, *sources, settings);
    if (!compiled)
        return compiled.error();
    const FontBook fonts(model.fonts);
    LayoutEngine engine(**compiled, fonts, dataFolder);
    return engine.run();
}

} // namespace platform::report::designer
