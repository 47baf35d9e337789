// The picture files of articles and positions: choosing a file, its size check, the copy into the
// pictures folder (the global value BILDER) and where a stored name lies. A record keeps only the
// picture's name (A_BILDER); the file is the pictures folder followed by that name, looked up only
// there. The article edit page and the position dialogs of orders and invoices share these.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

class QWidget;

// The size that the picture area holds without distortion, in pixels.
constexpr int kPictureWidth = 155;
constexpr int kPictureHeight = 197;

// The open-file dialog over the picture types; the chosen path, empty when cancelled.
QString BILDAUSWAHL(QWidget* owner);

// True when the picture fits `maxWidth` x `maxHeight`, or when the user accepts a larger one
// ("Hinweis!"); false for a missing or unreadable file and when the user declines.
bool CHECK_BILDGROESSE(QWidget* owner, const QString& path, int maxWidth, int maxHeight);

// Copies the picture into the pictures folder under its name (pictureName): asks before an existing
// picture of that name is replaced. True when the file now lies there; false, after the box that
// says why, when it is the file itself, the user kept the old one, or erasing or copying failed.
bool KOPIERE_BILD_NACH_TELV_ZEZEDAZO(QWidget* owner, const QString& source);

// The size in pixels; none when the file is missing or no readable picture.
std::optional<QSize> GETBILDGROESSE(QWidget* owner, const QString& path);

// True when the picture's name fits a name field `width` characters wide; otherwise says so
// ("Hinweis!"), as a cut name would name another file than the one copied.
bool pictureNameFits(const QString& path, int width);

// The name a picture keeps in the pictures folder and in A_BILDER: the last part of the path,
// whole. Empty when the path names no file.
QString pictureName(const QString& path);
// The file of a stored picture name inside the pictures folder; empty for an empty name or when no
// pictures folder is set. Whatever folder the stored name carries is ignored.
QString picturePath(const QString& storedName);
