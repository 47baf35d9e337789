// The customer picker: the customers in a grid sorted by one of four search orders, positioned as
// the user types a search term. It ends by taking over the current customer, a person outside the
// customer file ("ANGEBOT"), a customer created at once through the quick entry, or with nothing;
// the caller reads the result through K_NUMMER, K_NAME and K_VORNAME. It writes no table itself.
#pragma once

#include "customers/dtadlgkunsuche_vo.h"
#include "shell/customer_picker.h"
#include "shell/order_search.h"

class DTADLGKUNSUCHE : public DTADLGKUNSUCHE_VO, public CustomerPicker {
    Q_OBJECT
public:
    // With a preset the picker opens at that customer, and "Person nicht in Kundendatei + Ende" is
    // disabled.
    explicit DTADLGKUNSUCHE(QWidget* owner, const QString& preset = {});

    void Show() override { runModal(); }
    QString K_NUMMER() const override { return m_nummer; }
    QString K_NAME() const override { return m_name; }
    QString K_VORNAME() const override { return m_vorname; }

    OrderSearch& search() const { return *m_search; }

    void PSHANFANG();
    void PSHGEHENDE();
    void PSHENDE();
    // Takes the current customer over and ends; one another station deleted meanwhile is refused
    // with a box, and the picker stays open on the next customer.
    void PSHUEBERGABE();
    void PSHKUNDENEU();
    void PSHUEBERGABELEER();

private:
    void SUCHEVORGABEKUNDEN(const QString& preset);

    OrderSearch* m_search = nullptr;
    QString m_nummer;
    QString m_name;
    QString m_vorname;
};
