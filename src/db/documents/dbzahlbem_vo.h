// Payment-term texts offered for an invoice (table ZAHLBEM).
#pragma once

#include "db/base/table_schema.h"

class dbzahlbem_vo {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
