// telv-print [--data FOLDER] KIND NUMBER FILE.pdf: prints one document of a data folder into a PDF
// file, without a display, through the print the windows use: the same print request, print
// definition, special print (invoice date, delivery-note number, confirmation check), report file,
// report variables and PDF writer; only the output goes to FILE.pdf instead of the preview, printer
// or templated PDF name. Kinds: angebot, auftrag (the order NUMBER), bestaetigung, lieferschein,
// rechnung (the invoice NUMBER) and mahnung (the latest dunning letter of invoice NUMBER).
// Without --data the station's settings file names the data folder, as for the program.
//
// Boxes the print shows are written to the error stream; questions are answered No. An existing
// FILE.pdf is replaced only once the new one has been written.
#pragma once

#include <QString>
#include <ostream>
#include <string>
#include <vector>

namespace tools {

class TelvPrint {
public:
    static constexpr int kOk = 0;
    static constexpr int kUsage = 1;           // wrong arguments or an unknown kind
    static constexpr int kNoDataFolder = 2;    // the data folder is missing or holds no settings table
    static constexpr int kUnknownNumber = 3;   // no such document
    static constexpr int kNotWritten = 4;      // the print ended without writing the file

    explicit TelvPrint(std::ostream& err) : m_err(err) {}
    int run(const std::vector<std::string>& args);

    struct Kind;

private:
    static const Kind* kindOf(const QString& word);
    int fail(int status, const QString& message);
    // The data folder of --data, or of the settings file; sets the program's global values.
    bool useDataFolder(const QString& given);
    // The stored number of the document (nine digits with leading zeros); empty when there is none.
    static QString existing(const Kind& kind, const QString& number);
    // The dunning entry printed for the invoice: its latest one; empty when it has none.
    static QString latestDunningEntry(const QString& invoice, QString& level);
    // Prints the document into `file` as the windows print it.
    static void printDocument(const Kind& kind, const QString& number, const QString& file);
    // Fills the file only when the print wrote the part file; false otherwise.
    static bool putInPlace(const QString& part, const QString& file);

    std::ostream& m_err;
};

} // namespace tools
