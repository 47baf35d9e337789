// The editors of the PDF-name templates on the settings dialog's page of PDF folders, one per
// document kind. A right click opens the kind's context menu: the usual edit commands, and the
// submenu "Platzhalter", whose items put the kind's placeholders into the text at the caret.
// Storing the text is the settings dialog's task.
#pragma once

#include "print/menpdfnames_vo.h"
#include "shell/menu_builder.h"
#include "util/mymle.h"

#include <QMenu>

// A context menu built from its menu table; its items run the commands of their names.
class PdfNameMenu : public QMenu, public MenuBuilder {
    Q_OBJECT
public:
    PdfNameMenu(QWidget* owner, const MenuSpec& spec);
};

class MENPDFANGEBOTNAME : public PdfNameMenu {
    Q_OBJECT
public:
    explicit MENPDFANGEBOTNAME(QWidget* owner) : PdfNameMenu(owner, MENPDFANGEBOTNAME_VO::spec()) {}
};

class MENPDFBESTAETIGUNGSNAME : public PdfNameMenu {
    Q_OBJECT
public:
    explicit MENPDFBESTAETIGUNGSNAME(QWidget* owner) : PdfNameMenu(owner, MENPDFBESTAETIGUNGSNAME_VO::spec()) {}
};

class MENPDFLIEFERSCHEINNAME : public PdfNameMenu {
    Q_OBJECT
public:
    explicit MENPDFLIEFERSCHEINNAME(QWidget* owner) : PdfNameMenu(owner, MENPDFLIEFERSCHEINNAME_VO::spec()) {}
};

class MENPDFRECHNAME : public PdfNameMenu {
    Q_OBJECT
public:
    explicit MENPDFRECHNAME(QWidget* owner) : PdfNameMenu(owner, MENPDFRECHNAME_VO::spec()) {}
};

class PdfNameEditor : public MyMLE {
    Q_OBJECT
public:
    // Runs the command named `name`: "MENDATENBANKFELDER" with UNDO, CUT, COPY, PASTE, DELETE (the
    // selection, without the clipboard) or MARKALL (selects all), or a placeholder command of the
    // editor's kind, whose placeholder replaces the selection. False for any other name.
    bool menuCommand(const QString& name);
    PdfNameMenu& menu() const { return *m_menu; }

protected:
    // `kind`: the kind word of the placeholders offered (PLATZHALTER).
    PdfNameEditor(QWidget* owner, const char* kind, PdfNameMenu* menu);

    // Every button press gives the edit the focus; a right one first enables the items that can act.
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void enableItems();

    const char* m_kind;
    PdfNameMenu* m_menu;
};

class MLEPDFANGEBTNAME : public PdfNameEditor {
    Q_OBJECT
public:
    explicit MLEPDFANGEBTNAME(QWidget* owner = nullptr);
};

class MLEPDFBESTAETINAME : public PdfNameEditor {
    Q_OBJECT
public:
    explicit MLEPDFBESTAETINAME(QWidget* owner = nullptr);
};

class MLEPDFLIEFERNAME : public PdfNameEditor {
    Q_OBJECT
public:
    explicit MLEPDFLIEFERNAME(QWidget* owner = nullptr);
};

class MLEPDFRECHNAME : public PdfNameEditor {
    Q_OBJECT
public:
    explicit MLEPDFRECHNAME(QWidget* owner = nullptr);
};
