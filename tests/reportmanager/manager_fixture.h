// The report manager on an installed data folder with demo records: its main window, a designer
// that records what it was asked to open, and helpers to pick and change print definitions.
#pragma once

#include "print_fixture.h"
#include "reportmanager/dtadlgdruckmaske.h"
#include "reportmanager/report_designer_opener.h"
#include "reportmanager/winshell.h"

#include <memory>
#include <vector>

namespace telv::test {

class RecordingDesigner : public reportmanager::ReportDesignerOpener {
public:
    struct Call {
        QString path;
        platform::runtime::Value parameters;
    };
    bool open(QWidget&, const QString& path, const platform::runtime::Value& parameters) override
    {
        calls.push_back({path, parameters});
        return true;
    }
    std::vector<Call> calls;
};

class ManagerFixture : public PrintFixture {
protected:
    ManagerFixture();
    ~ManagerFixture() override;

    // The manager the main window has open; nullptr when none is.
    reportmanager::DTADLGDRUCKMASKE* manager() const;
    // Opens the manager of a menu command ("DRUCKKUNDE") and gives it.
    reportmanager::DTADLGDRUCKMASKE* openManager(const char* command);
    static QStringList column(platform::gui::GridBrowser& grid, const char* field);
    // Makes the definition with this report file name current; false when the grid lists none.
    static bool selectReport(reportmanager::DTADLGDRUCKMASKE& manager, const QString& reportName);
    bool fileExists(const QString& name) const;
    // Sets one field of the definition naming this report file.
    void setReportField(const QString& reportName, const QString& field, const platform::dataserver::FieldValue& value);

    std::unique_ptr<reportmanager::WINSHELL> m_main;
    std::shared_ptr<RecordingDesigner> m_designer = std::make_shared<RecordingDesigner>();

private:
    std::shared_ptr<reportmanager::ReportDesignerOpener> m_previousDesigner;
};

} // namespace telv::test
