// List box whose lines carry a value of their own beside the shown text. A sorted list box orders
// its lines alphabetically as a German user expects: without regard to case, umlauts beside
// their base letters. The line the keys move to is the selected one, so that Enter takes it.
#pragma once

#include <QListWidget>
#include <optional>

namespace platform::gui {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr) : QListWidget(parent) {}

    void addLine(const QString& shown, const QString& value);
    // The value of the selected line; nullopt when no line is selected.
    std::optional<QString> selectedValue() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform::gui
