// Something a record loop advances step by step, such as the data takeover's progress dialog.
#pragma once

class PgbTarget {
public:
    virtual ~PgbTarget() = default;
    virtual void PgbAdvance(int step) = 0;
};
