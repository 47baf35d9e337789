// Picture control: reads a picture file through Qt's image readers and paints it, at its own
// size or scaled to fit while keeping its proportions.
#pragma once

#include <QFrame>
#include <QImage>
#include <QString>

class MyDIBControl : public QFrame {
    Q_OBJECT
public:
    explicit MyDIBControl(QWidget* owner = nullptr);

    // Reads the picture of the full file name and repaints. A missing file keeps the previous
    // picture in BitMap() but stops showing it; an unreadable one reports "Error reading image".
    void NewImage(const QString& fileName);

    void StretchMode(bool stretch);
    bool StretchMode() const { return m_stretch; }
    // "640 X 480  bild.jpg  153K", or "-- No Saved Image Available --".
    const QString& XYSizeName() const { return m_sizeText; }
    const QImage& BitMap() const { return m_image; }
    const QString& ImagePath() const { return m_imagePath; }

    // Where the picture is painted, in control pixels; empty while no picture is shown.
    QRectF pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    bool m_valid = false;
    QString m_sizeText;
    bool m_stretch = false;
    QString m_imagePath;
};
