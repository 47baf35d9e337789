// How the report manager hands a report file to the report designer. The program installs the
// designer's opener at start-up; until one is installed a box says that there is none.
#pragma once

#include "platform/runtime/value.h"

#include <QString>
#include <memory>

class QWidget;

namespace reportmanager {

class ReportDesignerOpener {
public:
    virtual ~ReportDesignerOpener() = default;

    // Opens `path` (an existing report file) in a designer window, a child of `shell`, with the
    // designer parameters of its print definition (an array). False when the file is no report the
    // kit can load: no window stays open.
    virtual bool open(QWidget& shell, const QString& path, const platform::runtime::Value& parameters) = 0;

    // The installed opener (nullptr when none is); returns the one it replaces.
    static std::shared_ptr<ReportDesignerOpener> install(std::shared_ptr<ReportDesignerOpener> opener);
    static ReportDesignerOpener* current();
};

} // namespace reportmanager
