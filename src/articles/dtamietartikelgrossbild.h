// The full-size picture window: one stored picture from the pictures folder at its own size, until
// "OK".
#pragma once

#include "articles/dtamietartikelgrossbild_vo.h"

class MyDib;

class DTAMIETARTIKELGROSSBILD : public DTAMIETARTIKELGROSSBILD_VO {
    Q_OBJECT
public:
    // `name`: the picture's stored name (A_BILDER).
    DTAMIETARTIKELGROSSBILD(QWidget* owner, const QString& name);

    int Show() { return runModal(); }
    void PSHOK();
    void BILDANZEIGE();

    MyDib* picture() const;

private:
    QString m_name;
};
