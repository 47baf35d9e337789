/*
 * Ties the edits, multi-line edits and check boxes of a form to the fields of a data server's
 * current record. The constructor pairs controls with fields by name, attaches as an observer and
 * loads; from then on the server's notifications drive load(). Each binding remembers the
 * control's text as loaded, and a control counts as changed when its text differs from that, so
 * pending(), changes() and load() rest on the same comparison. Nothing here writes to the table:
 * the caller takes changes() and stores them itself.
 */
#include "platform/gui/bound_fields.h"

#include "platform/gui/field_edit.h"
#include "platform/gui/field_text.h"
#include "platform/gui/multi_line_edit.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>

namespace platform::gui {

using dataserver::Notification;

namespace {

void configure(QWidget* widget, const dataserver::FieldSpec& spec)
{
    if (auto* edit = qobject_cast<FieldEdit*>(widget)) {
        edit->setField(spec);
    } else if (auto* text = qobject_cast<MultiLineEdit*>(widget)) {
        text->setFieldWidth(spec.length);
        text->setTableText(true);
    }
}

} // namespace

BoundFields::BoundFields(dataserver::DataServer& server, const FormControls& controls)
    : m_server(server)
{
    QHash<QString, QString> labels;  // upper-case control name -> its text
    controls.forEach([this, &labels](const ControlSpec& control, QWidget* widget) {
        const QString name = QString::fromUtf8(control.name);
        if (auto* label = qobject_cast<QLabel*>(widget))
            labels.insert(name.toUpper(), label->text());
        const bool bindable = qobject_cast<FieldEdit*>(widget) || qobject_cast<MultiLineEdit*>(widget)
                              || qobject_cast<QCheckBox*>(widget);
        if (!bindable || m_server.fieldPosition(name) == 0)
            return;
        Binding binding{name, m_server.fieldSpec(name), widget, {}, {}, name};
        configure(widget, binding.spec);
        m_bindings.push_back(binding);
    });
    // Labels are matched in a second pass because a label may come after its control in the form.
    // "Name :" ends up as "Name"; a missing label, a blank one or a lone colon leaves the field's
    // name as the label.
    for (Binding& binding : m_bindings) {
        QString label = labels.value(QStringLiteral("SC_") + binding.field.toUpper()).trimmed();
        if (label.endsWith(QLatin1Char(':')))
            label.chop(1);
        if (!label.trimmed().isEmpty())
            binding.label = label.trimmed();
    }
    // Attached only once the bindings are complete, since a notification runs load() over them.
    m_server.attach(this);
    load();
}

BoundFields::~BoundFields()
{
    // Needs the server still alive, so the server has to outlive this object.
    m_server.detach(this);
}

QStringList BoundFields::fields() const
{
    QStringList names;
    for (const Binding& binding : m_bindings)
        names << binding.field;
    return names;
}

QWidget* BoundFields::control(const QString& field) const
{
    const Binding* bound = binding(field);
    return bound ? bound->widget : nullptr;
}

QString BoundFields::textOf(const Binding& binding)
{
    if (auto* edit = qobject_cast<FieldEdit*>(binding.widget))
        return edit->value();
    if (auto* text = qobject_cast<MultiLineEdit*>(binding.widget))
        return text->value();
    if (auto* box = qobject_cast<QCheckBox*>(binding.widget))
        return box->isChecked() ? QStringLiteral("J") : QStringLiteral("N");
    return {};
}

void BoundFields::show(const Binding& binding, const QString& text)
{
    // A stored value the control refuses (wider than its field) is still shown as it is.
    if (auto* edit = qobject_cast<FieldEdit*>(binding.widget)) {
        if (!edit->setValue(text))
            edit->setText(text);
        edit->setModified(false);
    } else if (auto* multi = qobject_cast<MultiLineEdit*>(binding.widget)) {
        if (!multi->setValue(text))
            multi->setPlainText(text);
    } else if (auto* box = qobject_cast<QCheckBox*>(binding.widget)) {
        box->setChecked(text == QLatin1String("J"));
    }
}

void BoundFields::load(bool keepChanged)
{
    const bool current = m_server.isOpen() && !m_server.eof();
    for (Binding& binding : m_bindings) {
        // Without a current record, or when the field can't be read, an empty value is shown.
        const auto value = current ? m_server.fieldGet(binding.field) : Result<dataserver::FieldValue>(dataserver::FieldValue());
        const QString stored = FieldText::show(value ? *value : dataserver::FieldValue(), binding.spec);
        // An edit the user changed is kept, unless the table now holds just that (it was saved).
        const QString typed = textOf(binding);
        // A control that is skipped also keeps its old `shown` and `loaded`, so it stays pending
        // and changedElsewhere() can still tell that the table has moved on.
        if (keepChanged && typed != binding.shown && typed != stored)
            continue;
        show(binding, stored);
        // Read back from the control, not copied from `stored`, since the two can differ: for any
        // stored text but "J" a check box gives back "N", and comparing with the stored text could
        // make an untouched box pending.
        binding.shown = textOf(binding);
        binding.loaded = stored;
        binding.widget->setEnabled(current);
    }
}

bool BoundFields::pending() const
{
    for (const Binding& binding : m_bindings)
        if (textOf(binding) != binding.shown)
            return true;
    return false;
}

std::vector<FieldChange> BoundFields::changes(QStringList* invalid) const
{
    std::vector<FieldChange> result;
    for (const Binding& binding : m_bindings) {
        const QString text = textOf(binding);
        if (text == binding.shown)
            continue;
        if (const auto value = FieldText::read(text, binding.spec))
            result.push_back({binding.field, *value});
        else if (invalid)
            *invalid << binding.field;
    }
    return result;
}

const BoundFields::Binding* BoundFields::binding(const QString& field) const
{
    for (const Binding& binding : m_bindings)
        if (binding.field.compare(field, Qt::CaseInsensitive) == 0)
            return &binding;
    return nullptr;
}

std::optional<BoundFields::OtherValue> BoundFields::changedElsewhere(const QString& field,
                                                                     const dataserver::FieldValue& stored) const
{
    const Binding* bound = binding(field);
    if (!bound)
        return std::nullopt;
    const QString theirs = FieldText::show(stored, bound->spec);
    const QString mine = textOf(*bound);
    // Loaded "10", typed "12": a stored "15" is returned as theirs against mine "12", while a
    // stored "10" (unchanged) or "12" (the same edit) gives nothing.
    if (theirs == bound->loaded || theirs == mine)
        return std::nullopt;
    return OtherValue{bound->label, theirs.trimmed(), mine.trimmed()};
}

void BoundFields::serverNotified(dataserver::DataServer&, Notification what)
{
    // A changed field is refreshed around the user's edits and a new order leaves the controls
    // alone; every other notification reloads them all and drops what was pending.
    if (what == Notification::FieldChanged)
        load(true);
    else if (what != Notification::OrderChanged)
        load();
}

} // namespace platform::gui
