/*
 * Keeps the one installed opener in a function-local static, created on first use; install() and
 * current() both reach it through installedOpener().
 */
#include "reportmanager/report_designer_opener.h"

namespace reportmanager {
namespace {

std::shared_ptr<ReportDesignerOpener>& installedOpener()
{
    static std::shared_ptr<ReportDesignerOpener> opener;
    return opener;
}

} // namespace

std::shared_ptr<ReportDesignerOpener> ReportDesignerOpener::install(std::shared_ptr<ReportDesignerOpener> opener)
{
    // The swap leaves the former opener in the parameter, so the caller receives its ownership;
    // installing nullptr removes the opener.
    std::swap(opener, installedOpener());
    return opener;
}

ReportDesignerOpener* ReportDesignerOpener::current()
{
    return installedOpener().get();
}

} // namespace reportmanager
