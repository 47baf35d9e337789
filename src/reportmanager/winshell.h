// The report manager's main window: the shared frame with its own menu of six program areas, one
// print-definition manager at a time, the hand-over of a report to the designer, the help and the
// about window.
#pragma once

#include "platform/runtime/value.h"
#include "reportmanager/menshellmenue_vo.h"
#include "shell/print_request.h"
#include "shell/winshell.h"

#include <memory>

namespace reportmanager {

// A program area of the print definitions: the menu command, the area word (D_INDEX_2), the scope
// key of the main program's print request and whether the manager may copy its reports.
struct ProgramArea {
    const char* command;
    const char* areaWord;
    const char* scopeKey;
    bool copies;
};

class WINSHELL : public ::WINSHELL {
    Q_OBJECT
public:
    explicit WINSHELL(QWidget* owner = nullptr);
    ~WINSHELL() override;

    static const std::vector<ProgramArea>& areas();

    // Runs a menu command by name; false when the window has no such command.
    bool runCommand(const QString& command);
    MENSHELL& menu() { return *m_menu; }

    void DRUCKANGEBOT();
    void DRUCKZEZEDAZO();
    void DRUCKKUNDE();
    void DRUCKARTIKEL();
    void DRUCKMAHNWESEN();
    void DRUCKZEZEDAZOSINFO();
    // Opens the print-definition manager of an area, unless one is open already.
    void DRUCKAUFRUF(const QString& scopeKey, const QString& areaWord, bool copies);
    // Opens the report file (a bare name of the data folder) in the designer.
    void SYSDRUCKMASKEDDIT(const QString& reportName, const platform::runtime::Value& parameters);
    void HILFE1();
    void INFOWINDOW();
    // Opens the manager's print dialog for a print request, one at a time.
    void SYSDRUCK(const PrintRequest& request);

    // The manager closes its windows without asking.
    bool QUERYCLOSE() override;

private:
    void openArea(const char* command);

    std::unique_ptr<MENSHELL> m_menu;
};

} // namespace reportmanager
