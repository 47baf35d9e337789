// Serial numbers of invoiced articles, tied to an invoice position by its ident (table AR_ID_SN).
#pragma once

#include "db/base/table_schema.h"

class dbAR_ID_SN_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
