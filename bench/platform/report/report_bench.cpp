// What the report kit costs: an invoice list laid out, written as PDF and shown in the preview,
// on a data folder made by the installer. Prints rows, pages, the time of layout and of PDF
// writing, pages per second, the peak memory of the report and the memory still held once the
// preview is closed. Goals: at least 300 pages per second; memory that does not grow with the
// pages and is given back when the preview closes.
//
//   report_bench [invoices]      (default 10200, about 200 pages; 357000 make about 7000 pages)
#include "platform/dbf/table.h"
#include "platform/report/kit_report.h"
#include "platform/report/painter_sink.h"
#include "platform/report/preview_window.h"
#include "platform/runtime/date.h"
#include "tools/telv_install.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using platform::runtime::Date;

bool fillInvoices(const QString& folder, int count)
{
    auto table = platform::dbf::Table::open((folder + QStringLiteral("RECHVERW.DBF")).toStdString());
    if (!table)
        return false;
    platform::dbf::Table& t = **table;
    const Date first = Date::fromYmd(2026, 1, 1);
    for (int i = 1; i <= count; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%09d", i);
        const double net = 100 + (i * 37) % 5000 + (i % 100) / 100.0;
        const double gross = net * 1.19;
        const bool ok = t.append().ok() && t.putText("I_RECHNUM", number).ok()
                        && t.putDate("I_RURI_DAT", first.addDays(i * 360 / count).toKey()).ok()
                        && t.putText("I_KUNNR", std::to_string(10000 + i % 500)).ok()
                        && t.putText("I_KUNNAME", "Kunde " + std::to_string(i % 500) + " Baustoffe GmbH").ok()
                        && t.putNumber("I_NET_RURI", net).ok()
                        && t.putNumber("I_BRU_RURI", double(long(gross * 100)) / 100).ok()
                        && t.putNumber("I_DIFF", i % 3 == 0 ? 50.0 : 0.0).ok() && t.commit().ok() && t.unlockAll().ok();
        if (!ok)
            return false;
    }
    return t.close().ok();
}

// A figure of /proc/self/status in megabytes: VmHWM (peak resident memory since the last reset),
// RssAnon (the process's own memory now, without the mapped table files).
double statusMegabytes(const char* name)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name, 0) == 0)
            return std::stod(line.substr(std::strlen(name))) / 1024.0;
    return 0;
}

void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int invoices = argc > 1 ? std::atoi(argv[1]) : 10200;
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    std::ostringstream errors;
    if (tools::TelvInstall(errors).run({dir.path().toStdString()}) != tools::TelvInstall::kOk
        || !fillInvoices(folder, invoices)) {
        std::cerr << "report_bench: cannot prepare the data folder " << errors.str() << "\n";
        return 1;
    }
    const double before = statusMegabytes("RssAnon:");
    resetPeak();

    platform::report::KitReport report(
        nullptr, folder + QStringLiteral("Ruri_li.RPT"), folder,
        {{QStringLiteral("RECHVERW"), folder + QStringLiteral("RECHVERW.DBF"), folder + QStringLiteral("RECHVERW.CDX"),
          QStringLiteral("I06"), QStringLiteral("DBFCDX")}});
    report.SetSortOrder(QStringLiteral("RECHVERW.I_Ruri_Dat I06"));
    report.SeekExpression(QStringLiteral(" '20260101' "));
    report.WhileExpression(
        QStringLiteral("(dtos(RECHVERW.I_Ruri_Dat) >= '20260101' .and. dtos(RECHVERW.I_Ruri_Dat) <= '20261231') "));
    report.SetVarInitExpression(QStringLiteral("cVar1"), QStringLiteral(" '01.01.2026' "));
    report.SetVarInitExpression(QStringLiteral("cVar2"), QStringLiteral(" '31.12.2026' "));
    if (!report.IsValid()) {
        std::cerr << "report_bench: " << report.ErrorText().toStdString() << "\n";
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    auto laid = report.Layout();
    const double layoutSeconds = clock.nsecsElapsed() / 1e9;
    if (!laid) {
        std::cerr << "report_bench: " << laid.error().message << "\n";
        return 1;
    }
    auto document = std::make_shared<const platform::report::Document>(std::move(*laid));
    const double afterLayout = statusMegabytes("RssAnon:");
    clock.restart();
    const platform::Status written =
        platform::report::writePdf(*document, folder + QStringLiteral("liste.pdf"), QStringLiteral("Rechnungsliste"));
    const double pdfSeconds = clock.nsecsElapsed() / 1e9;
    if (!written) {
        std::cerr << "report_bench: " << written.error().message << "\n";
        return 1;
    }
    const auto pages = document->pages.size();

    // The preview as the invoice list shows it: first and last page painted, then closed.
    auto preview = std::make_unique<platform::report::PreviewDialog>(document, [] { return false; },
                                                                      QStringLiteral("Rechnungsliste"));
    document.reset();
    preview->show();
    QApplication::processEvents();
    preview->preview().lastPage();
    preview->preview().view().repaint();
    const double previewOpen = statusMegabytes("RssAnon:");
    preview.reset();
    report.Close();
    QApplication::processEvents();
    const double closed = statusMegabytes("RssAnon:");

    std::printf("invoices %d, pages %zu\n", invoices, pages);
    std::printf("layout %.3f s, pdf %.3f s, together %.3f s\n", layoutSeconds, pdfSeconds, layoutSeconds + pdfSeconds);
    std::printf("pages per second %.1f (layout %.1f, pdf %.1f)\n", pages / (layoutSeconds + pdfSeconds),
                pages / layoutSeconds, pages / pdfSeconds);
    std::printf("peak resident memory of the report %.1f MB (with the mapped table files)\n", statusMegabytes("VmHWM:"));
    std::printf("own memory: %.1f MB before the report, %.1f MB after the layout, %.1f MB with the preview open, "
                "%.1f MB once it is closed\n",
                before, afterLayout, previewOpen, closed);
    return 0;
}
