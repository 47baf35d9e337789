// Header and footer texts and print options of the documents, in one record (table KOPF_FUS).
#pragma once

#include "db/base/table_schema.h"

class dbKopf_Fus_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
