/*
 * Builds a page's widgets from its spec, fixes its smallest size, sets up stretching, binds the
 * fields if there is a server, and connects the buttons to commands found through command().
 */
#include "platform/gui/form_page.h"

#include "platform/gui/form_builder.h"
#include "platform/gui/form_stretch.h"

namespace platform::gui {

// The spec and the host are kept by reference, so both must outlive the page.
FormPage::FormPage(const FormSpec& spec, CommandHost& host, dataserver::DataServer* server)
    : m_spec(spec)
    , m_host(host)
{
    setObjectName(spec.name);
    m_controls = FormBuilder::build(spec, this);
    setMinimumSize(FormBuilder::fitTexts(this, FormBuilder::toPixels(spec.size)));
    // The minimum size just set is the designed size from which stretching measures the extra
    // room.
    FormStretch::install(*this, minimumSize());
    if (server)
        m_fields = std::make_unique<BoundFields>(*server, m_controls);
    m_controls.bindButtons([this](const QString& name) { return command(name); });
}

FormPage::~FormPage() = default;

CommandTable::Run FormPage::command(const QString& name) const
{
    if (auto run = m_commands.find(name))
        return run;
    return m_host.command(name);
}

QStringList FormPage::buttonsWithoutCommand() const
{
    return m_controls.buttonsWithoutCommand([this](const QString& name) { return command(name); });
}

} // namespace platform::gui
