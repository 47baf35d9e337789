// The full-size picture window: one picture of the pictures folder, by its stored name, shown at
// the window's size until "OK" or the close box.
#pragma once

#include "articles/dtamietartikelgrossbild_vo.h"

class DTAMIETARTIKELGROSSBILD : public DTAMIETARTIKELGROSSBILD_VO {
    Q_OBJECT
public:
    DTAMIETARTIKELGROSSBILD(QWidget* owner, const QString& bild);

    int Show() { return runModal(); }
    void PSHOK();
    // Loads the picture and captions the window "Bild: " and its name.
    void BILDANZEIGE();

private:
    QString m_bild;
};
