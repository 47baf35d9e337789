/*
 * Gathers the bound controls of a form and of its tab pages and treats them as one set when
 * saving. attach() has to come first, as it binds the form's own controls and finds the tab
 * control that addPage() needs. SAVEWIN() then collects the changes of the whole set, refuses them
 * together or writes them together, and reloads the controls.
 */
#include "shell/data_form.h"

#include "platform/gui/message_service.h"
#include "platform/gui/programmer_error.h"
#include "shell/field_conflicts.h"

#include <QTabWidget>
#include <algorithm>

using platform::gui::BoundFields;
using platform::gui::FieldChange;

DataForm::DataForm(std::unique_ptr<DBGRUNDSERVER> table)
    : m_table(std::move(table))
{
}

DataForm::~DataForm()
{
    // The bindings go first because they watch the table, which is released only after this body.
    m_fields.reset();
    if (!m_pages)
        return;
    // Deleting pages changes the current tab; blocked signals keep listeners from being called for
    // pages that are going.
    m_pages->widget()->blockSignals(true);
    for (platform::gui::FormPage* page : m_pages->pages())
        delete page;
}

void DataForm::attach(const platform::gui::FormControls& controls)
{
    if (m_table)
        m_fields = std::make_unique<BoundFields>(m_table->server(), controls);
    controls.forEach([this](const platform::gui::ControlSpec&, QWidget* widget) {
        // The first tab widget found takes the pages; a further one is left alone.
        if (auto* tabs = qobject_cast<QTabWidget*>(widget); tabs && !m_pages)
            m_pages = new platform::gui::TabPages(tabs);
    });
}

void DataForm::addPage(const QString& symbol, const QString& label, platform::gui::FormPage* page)
{
    if (!m_pages) {
        platform::gui::flagProgrammerError(QStringLiteral("page %1 without a tab control").arg(symbol));
        return;
    }
    m_pages->append(symbol, label, page);
}

// The form's own fields come first, then those of its pages; a page without bound fields is
// skipped, so the list holds no null pointers.
std::vector<BoundFields*> DataForm::boundFields() const
{
    std::vector<BoundFields*> bound;
    if (m_fields)
        bound.push_back(m_fields.get());
    if (m_pages)
        for (const platform::gui::FormPage* page : m_pages->pages())
            if (page->fields())
                bound.push_back(page->fields());
    return bound;
}

bool DataForm::pending() const
{
    const std::vector<BoundFields*> bound = boundFields();
    return std::any_of(bound.begin(), bound.end(), [](const BoundFields* fields) { return fields->pending(); });
}

bool DataForm::SAVEWIN()
{
    if (!m_table)
        return true;
    const std::vector<BoundFields*> bound = boundFields();
    std::vector<FieldChange> changes;
    QStringList invalid;
    for (const BoundFields* fields : bound) {
        // Collected from every binding before anything is written: two changes on the form and one
        // on a page make a single write of three.
        const std::vector<FieldChange> some = fields->changes(&invalid);
        changes.insert(changes.end(), some.begin(), some.end());
    }
    // One invalid text holds back the valid changes as well, so the record is never half saved.
    // The focus goes to the control of the first invalid field, whether it is on the form or on a
    // page.
    if (!invalid.isEmpty()) {
        platform::gui::infoBox(QStringLiteral("HINWEIS!"), QStringLiteral("Bitte richtiges Datum eingeben!"));
        for (const BoundFields* fields : bound)
            if (QWidget* control = fields->control(invalid.front()))
                control->setFocus();
        return false;
    }
    if (changes.empty())
        return true;
    // On false the reload below is skipped, which keeps the typed values in the controls.
    if (!FieldConflicts({bound.begin(), bound.end()}).write(*m_table, std::move(changes)))
        return false;
    // Written: the controls show the stored values and hold nothing pending, so a later write by a
    // command (a picked rate, a computed price) is shown and not overwritten by the typed text.
    for (BoundFields* fields : bound)
        fields->load();
    return true;
}

// The form's buttons are looked up through the host, while each page checks its own. Each name
// left over is flagged singly.
void DataForm::checkButtons(const platform::gui::FormControls& own, const platform::gui::CommandHost& host) const
{
    QStringList missing = own.buttonsWithoutCommand([&host](const QString& name) { return host.command(name); });
    if (m_pages)
        for (const platform::gui::FormPage* page : m_pages->pages())
            missing << page->buttonsWithoutCommand();
    for (const QString& name : missing)
        platform::gui::flagProgrammerError(QStringLiteral("button %1 has no command").arg(name));
}
