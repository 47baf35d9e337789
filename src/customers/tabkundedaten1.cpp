/*
 * Creates the master-data page from its control table, bound to the given server, and adds the
 * input pictures for postcode and country, which the table does not hold.
 */
#include "customers/tabkundedaten1.h"

#include "customers/tabkundedaten1_vo.h"
#include "platform/gui/field_edit.h"

TABKUNDEDATEN1::TABKUNDEDATEN1(platform::gui::CommandHost& owner, platform::dataserver::DataServer& customers)
    : FormPage(TABKUNDEDATEN1_VO::spec(), owner, &customers)
{
    control<platform::gui::FieldEdit>(QStringLiteral("K_PLZ"))->setPicture(QStringLiteral("999999"));
    control<platform::gui::FieldEdit>(QStringLiteral("K_LAND"))->setPicture(QStringLiteral("XXX"));
}
