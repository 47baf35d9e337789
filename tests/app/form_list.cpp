#include "form_list.h"

#include "admin/ddlgpw_vo.h"
#include "admin/ddlguserertst_vo.h"
#include "shell/dlgabout_vo.h"
#include "shell/dlgbrower_edit_vo.h"
#include "util/dlgauswahl_vo.h"
#include "util/dlglaufbalken_vo.h"
#include "util/dlgstring_vo.h"

namespace telv::test {

// The generated form class on its own, whose constructor its hand-written class calls.
template <class Form>
class Designed : public Form {
public:
    explicit Designed(QWidget* owner) : Form(owner) {}
};

template <class Form>
QDialog* make(QWidget* owner)
{
    return new Designed<Form>(owner);
}

const std::vector<FormEntry>& allForms()
{
    static const std::vector<FormEntry> forms{
        {"dlgAuswahl_VO", make<dlgAuswahl_VO>},
        {"dlgLaufbalken_vo", make<dlgLaufbalken_vo>},
        {"dlgString_VO", make<dlgString_VO>},
        {"dlgAbout_VO", make<DLGABOUT_VO>},
        {"dlgBrower_Edit_VO", make<DLGBROWER_EDIT_VO>},
        {"dDlgPW_VO", make<DDLGPW_VO>},
        {"dDlgUserErtst_VO", make<DDLGUSERERTST_VO>},
    };
    return forms;
}

} // namespace telv::test
