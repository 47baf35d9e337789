// The DATANORM picker: the supplier articles of "Datanorm.dbf" in a grid, positioned as the user
// types an article number, a match code or a text, and one taken over for a new position. The
// caption names the supplier and the text of the current article. The caller reads the eight
// values; the picker writes no table.
#pragma once

#include "articles/dtadlgdatanormsuch_vo.h"
#include "platform/dataserver/serverobserver.h"
#include "shell/datanorm_picker.h"
#include "shell/order_search.h"

class DTADLGDATANORMSUCH : public DTADLGDATANORMSUCH_VO,
                           public DatanormPicker,
                           private platform::dataserver::ServerObserver {
    Q_OBJECT
public:
    explicit DTADLGDATANORMSUCH(QWidget* owner);
    ~DTADLGDATANORMSUCH() override;

    OrderSearch& search() const { return *m_search; }

    void Show() override { runModal(); }
    bool ABBRUCH() const override { return m_abbruch; }
    QString FIRMA() const override { return m_firma; }
    double ANZAHL() const override { return m_anzahl; }
    QString POSITION() const override { return m_position; }
    QString CTEXT() const override { return m_ctext; }
    double NETTO() const override { return m_netto; }
    double MWST() const override { return m_mwst; }
    QString EINHEIT() const override { return m_einheit; }
    QString MATCH() const override { return m_match; }

    // Takes the current article over and ends the picker; nothing for one without article number.
    void PSHUEBERGABE();
    void PSHENDE();
    void PSHABBRUCH();
    void PSHTOP();
    void PSHEND();
    void PSHNEXT();
    void PSHRUECK();
    // The default VAT rate of the settings record.
    static double DATA_MWST();

private:
    void serverNotified(platform::dataserver::DataServer& server, platform::dataserver::Notification what) override;
    void showCaption();

    OrderSearch* m_search = nullptr;
    bool m_abbruch = true;
    QString m_firma;
    double m_anzahl = 0;
    QString m_position;
    QString m_ctext;
    double m_netto = 0;
    double m_mwst = 0;
    QString m_einheit;
    QString m_match;
};
