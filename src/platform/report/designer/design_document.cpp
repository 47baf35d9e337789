/*
 * Loads, saves and edits a report model with undo. edit() tries a change on a copy and pushes a
 * step; the step's undo() and redo() put whole models back through setModel(), which emits
 * changed() without pushing anything itself.
 */
#include "platform/report/designer/design_document.h"

#include <QUndoCommand>

namespace platform::report::designer {

// One undoable step: the whole model before and after. Reports are small, and whole models make
// undo exact whatever the change touched.
class ModelStep : public QUndoCommand {
public:
    ModelStep(DesignDocument& document, const QString& text, ReportModel before, ReportModel after, int mergeKey)
        : QUndoCommand(text), m_document(document), m_before(std::move(before)), m_after(std::move(after)),
          m_mergeKey(mergeKey)
    {
    }

    void undo() override { m_document.setModel(m_before); }
    void redo() override { m_document.setModel(m_after); }
    int id() const override { return m_mergeKey; }
    bool mergeWith(const QUndoCommand* other) override
    {
        // Keeps the first step's before and takes the last step's after, so one undo reverts the
        // whole run. The undo stack offers only commands with the same id other than -1.
        m_after = static_cast<const ModelStep*>(other)->m_after;
        return true;
    }

private:
    DesignDocument& m_document;
    ReportModel m_before;
    ReportModel m_after;
    int m_mergeKey;
};

DesignDocument::DesignDocument(QObject* parent) : QObject(parent), m_undo(this) {}

Status DesignDocument::load(const QString& path)
{
    // Read into a local first, so a failure returns before the document is touched.
    auto file = ReportFile::load(path);
    if (!file)
        return file.error();
    m_file = std::move(*file);
    m_path = path;
    m_undo.clear();
    emit changed();
    return success();
}

Status DesignDocument::save()
{
    if (Status saved = m_file.save(m_path); !saved)
        return saved;
    m_undo.setClean();
    return success();
}

bool DesignDocument::edit(const QString& text, const std::function<void(ReportModel&)>& change, int mergeKey)
{
    ReportModel after = m_file.model();
    change(after);
    if (after == m_file.model())
        return false;
    // push() calls redo() at once, and that is what changes the model. The stack owns the step.
    m_undo.push(new ModelStep(*this, text, m_file.model(), std::move(after), mergeKey));
    return true;
}

void DesignDocument::setModel(const ReportModel& model)
{
    m_file.model() = model;
    emit changed();
}

} // namespace platform::report::designer
