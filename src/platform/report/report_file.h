// A report file: the XML text of a ReportModel, versioned by the root's "format" attribute.
//
//   <report format="1" title="Rechnung">
//     <page size="A4" orientation="portrait" left="25" top="10" right="15" bottom="10"/>
//     <font name="normal" family="DejaVu Sans" size="9"/>
//     <source alias="RURI_ART" table="Ruri_Art.dbf" tag="RA01A"/>
//     <source alias="RECHVERW" follows="RURI_ART" key="RURI_ART.A_RECHNR" tag="I03"/>
//     <filter expression="..."/>
//     <variable name="lPreise" expression="..."/>
//     <sum name="nNetto" expression="RURI_ART.A_END_PR" reset="RECHNUNG"/>
//     <band kind="pageHeader" height="30"> <text .../> <field .../> </band>
//     <group name="RECHNUNG" expression="RURI_ART.A_RECHNR" newPage="true">
//       <band kind="groupHeader" height="8" repeat="true">...</band>
//     </group>
//     <band kind="detail" height="5" split="true">...</band>
//   </report>
//
// Elements: text, field, line, box, picture, pageNumber, bar (attributes: report_model.h). The
// writer puts everything in one order and leaves default values out, so a file written by it reads
// back and writes again byte for byte; a file that was loaded and not changed is saved as it was read.
#pragma once

#include "platform/report/report_model.h"
#include "platform/runtime/result.h"

#include <QByteArray>
#include <QString>

namespace platform::report {

class ReportFile {
public:
    // Reads and checks the file. Errors (German, for the user): NotFound when there is no such
    // file, Corruption with line and column when the text is no report of a known format.
    static Result<ReportFile> load(const QString& path);
    // The same for text in memory; `name` stands for the file in messages.
    static Result<ReportFile> parse(const QByteArray& xml, const QString& name);

    // The canonical text of a model.
    static QByteArray serialize(const ReportModel& model);

    ReportFile() = default;
    explicit ReportFile(ReportModel model) : m_model(std::move(model)) {}

    const ReportModel& model() const { return m_model; }
    ReportModel& model() { return m_model; }

    // The text to store: the bytes read when the model is unchanged since, else the canonical text.
    QByteArray toXml() const;
    // Writes toXml() to `path` through a temporary file that replaces it.
    Status save(const QString& path) const;

private:
    ReportModel m_model;
    ReportModel m_loaded;    // the model as read, to tell whether it changed
    QByteArray m_loadedXml;  // the bytes it was read from; empty for a new model
};

} // namespace platform::report
