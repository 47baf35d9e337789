// The report file the designer edits: its model, its path and the undo history. Every change goes
// through edit() as one undoable step that keeps the model before and after it, so undo gives back
// exactly the model that was (and a file saved after undoing every step is the file read).
#pragma once

#include "platform/report/report_file.h"
#include "platform/runtime/result.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>

namespace platform::report::designer {

class DesignDocument : public QObject {
    Q_OBJECT
public:
    explicit DesignDocument(QObject* parent = nullptr);

    // Reads the file and forgets the history. Errors (German) as ReportFile::load; the document
    // is unchanged after a failure.
    Status load(const QString& path);
    // Writes the model back to its file; the history stays, the state is marked clean.
    Status save();

    bool isOpen() const { return !m_path.isEmpty(); }
    const QString& path() const { return m_path; }
    const ReportModel& model() const { return m_file.model(); }
    QByteArray toXml() const { return m_file.toXml(); }
    QUndoStack& undoStack() { return m_undo; }
    bool isModified() const { return !m_undo.isClean(); }

    // Changes the model by `change` as one step named `text`. Steps with the same non-negative
    // `mergeKey` that follow each other become one (the arrow keys moving one element). A change that
    // leaves the model as it was makes no step. Returns whether the model changed.
    bool edit(const QString& text, const std::function<void(ReportModel&)>& change, int mergeKey = -1);

signals:
    // The model changed: by an edit, undo, redo or load.
    void changed();

private:
    friend class ModelStep;
    void setModel(const ReportModel& model);

    QString m_path;
    ReportFile m_file;
    QUndoStack m_undo;
};

} // namespace platform::report::designer
