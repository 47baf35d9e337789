// Moving the data or pictures folder into another parent folder, in an order that never loses a
// file: the copy is made and compared with the old files first, the settings file is switched to
// it next, and only then are the old files erased. Whatever cannot be erased is said and stays;
// the program finds everything in the new folder.
#pragma once

#include <QString>

class FolderMove {
public:
    // Where the folder would land, moved into the parent, compared with where it is.
    enum class Placement {
        Apart,   // elsewhere: the move may go on
        Same,    // on itself (the parent is the folder's own parent)
        Inside,  // inside the folder itself
        Around,  // the folder lies inside the new place
    };
    static Placement placement(const QString& folder, const QString& parent);

    // Moves `folder` into `parent` and writes the new folder as PATH of the settings file's
    // `section` ("DBF" or "BILDER"); the data folder takes its PDF folder along. True once the
    // settings file names the new folder; false when nothing was switched (the copy's own
    // messages have been shown).
    // Requires: no station holds a slot but through the caller's lock-out.
    static bool run(const QString& section, const QString& folder, const QString& parent);
};
