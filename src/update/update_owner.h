// The progress a takeover shows on its owner (the takeover dialog). An owner overrides what it can
// show; the others do nothing.
#pragma once

#include <QString>

class UpdateOwner {
public:
    virtual ~UpdateOwner() = default;
    virtual void PGBRANGE(int /*steps*/) {}
    virtual void PGBPOSITION(int /*step*/) {}
    virtual void PGBCAPTION(const QString& /*caption*/) {}
    virtual void PGBADVANCE(int /*steps*/) {}
};
