// The property panel beside the designer's page: what is selected, editable. An element shows its
// place and size, text or expression, format, font, alignment, condition and its frame (line width,
// colour, fill); a band its height and condition; no selection the report's title, paper, margins
// and filter. An edit is applied when its field is left or Enter is pressed, as one undoable step.
// Expressions are only stored here; the report kit compiles them when the report runs.
#pragma once

#include "platform/report/designer/report_canvas.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace platform::report::designer {

class PropertyPanel : public QWidget {
    Q_OBJECT
public:
    PropertyPanel(DesignDocument& document, ReportCanvas& canvas, QWidget* parent = nullptr);

    // Takes the fields of the page shown into the model.
    void apply();

private:
    struct ElementFields {
        QLabel* kind;
        QDoubleSpinBox* x;
        QDoubleSpinBox* y;
        QDoubleSpinBox* width;
        QDoubleSpinBox* height;
        QLineEdit* text;
        QLineEdit* expression;
        QLineEdit* format;
        QComboBox* font;
        QComboBox* align;
        QCheckBox* grow;
        QLineEdit* printWhen;
        QDoubleSpinBox* lineWidth;
        QLineEdit* color;
        QLineEdit* fill;
    };
    struct BandFields {
        QLabel* caption;
        QDoubleSpinBox* height;
        QLineEdit* printWhen;
        QCheckBox* split;
        QCheckBox* repeat;
        // The group of a group band.
        QLineEdit* groupName;
        QLineEdit* groupExpression;
        QCheckBox* newPage;
        QCheckBox* resetPageNumber;
    };
    struct ReportFields {
        QLineEdit* title;
        QComboBox* size;
        QCheckBox* landscape;
        QDoubleSpinBox* left;
        QDoubleSpinBox* top;
        QDoubleSpinBox* right;
        QDoubleSpinBox* bottom;
        QLineEdit* filter;
    };

    QWidget* makeElementPage();
    QWidget* makeBandPage();
    QWidget* makeReportPage();
    QDoubleSpinBox* millimetres(const QString& name, double minimum);
    QLineEdit* line(const QString& name);
    QCheckBox* check(const QString& text, const QString& name);
    QComboBox* choice(const QString& name, const QStringList& items);
    void refresh();
    void applyElement(const ElementRef& ref);
    void applyBand(const BandRef& ref);
    void applyReport();

    DesignDocument& m_document;
    ReportCanvas& m_canvas;
    QStackedWidget* m_pages;
    ElementFields m_element{};
    BandFields m_band{};
    ReportFields m_report{};
    bool m_refreshing = false;
};

} // namespace platform::report::designer
