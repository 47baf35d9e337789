/*
 * Hands each box to the listener before the answer is returned, so the listener runs while the
 * caller still waits.
 */
#include "patient_user.h"

namespace telv::test {

platform::gui::MessageAnswer PatientUser::showBox(const platform::gui::MessageBoxRequest& box)
{
    if (m_listener)
        m_listener(box);
    return box.buttons == platform::gui::MessageButtons::YesNo ? platform::gui::MessageAnswer::Yes
                                                               : platform::gui::MessageAnswer::Ok;
}

} // namespace telv::test
