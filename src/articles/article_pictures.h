// The picture routines shared by the article window and the position dialogs: choosing a picture
// file, its size, the size check with its question, and the copy into the pictures folder (the
// global value BILDER) under the name that A_BILDER stores. Every box goes through the message
// service.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

// The largest picture the picture areas show undistorted, in pixels.
constexpr int kPictureWidth = 155;
constexpr int kPictureHeight = 197;

// The file the user chose in the open-file chooser (pictures of the offered kinds); empty when the
// user cancelled.
QString BILDAUSWAHL();

// The picture's size in pixels; none when the file does not exist or is no readable picture.
std::optional<QSize> GETBILDGROESSE(const QString& path);

// True when the picture fits into width x height, or the user takes a larger one after the
// question "Hinweis!"; false for a missing or unreadable file and when the user declines.
bool CHECK_BILDGROESSE(const QString& path, int width, int height);

// Copies the file into the pictures folder under its stored name (base, a point, extension). An
// existing picture of that name is replaced only after the question; false, with a box, when the
// file is that very picture or erasing or copying failed, and without one when the user declined.
bool KOPIERE_BILD_NACH_TELV_ZEZEDAZO(const QString& path);

// The file in the pictures folder of a stored picture name; empty for an empty name, a name that
// is no bare file name, or while no pictures folder is set.
QString pictureFile(const QString& storedName);
