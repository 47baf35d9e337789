// One print definition (a record of SYSDRUCK) as the report run reads it, and the page margins a
// print definition keeps.
#pragma once

#include <QString>
#include <array>
#include <utility>

class dbSYSDRUCK_VO;

// Page margins in centimetres with one decimal; 0 leaves the printer's own margin.
struct Margins {
    static constexpr double kHighest = 9.9;  // what the definition's fields hold

    double oben = 0;
    double unten = 0;
    double links = 0;
    double rechts = 0;

    // The margins a run holds: a definition's own (centimetres) where it has one, so that saving
    // the others keeps it, else the printer's (inches) in centimetres to one decimal, at most 9.9.
    static Margins held(const Margins& stored, const Margins& printerInches);

    bool any() const { return oben != 0 || unten != 0 || links != 0 || rechts != 0; }
    double sum() const { return oben + unten + links + rechts; }
    // Every margin from 0.0 to 9.9 cm.
    bool storable() const;
    friend bool operator==(const Margins&, const Margins&) = default;
};

struct PrintDefinition {
    QString special;          // D_DBF_NAME trimmed and upper-cased: the special print, or empty
    QString dataSources;      // D_DBFSWAP, an expression of the data-source list
    int searchMode = 0;       // D_SUCHE
    QString reportName;       // D_REP_NAME trimmed
    bool alternativeOn = false;
    QString alternativeName;  // D_REP_NEU trimmed
    QString jobName;          // D_JOBNAME, D_PRINTDAT, D_MESSAGE, D_WINGROSS, D_ZOOM as stored
    QString printFile;
    QString message;
    QString windowState;
    QString zoom;
    bool modal = true;
    std::array<std::pair<QString, QString>, 5> variables;  // D_VAR_n, D_WERT_n without their fill blanks
    Margins margins;                                        // D_T_R, D_B_R, D_L_R, D_R_R

    // The current record of the table.
    static PrintDefinition read(dbSYSDRUCK_VO& table);
};
