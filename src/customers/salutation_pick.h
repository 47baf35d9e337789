// The salutation of a customer (PSHANREDE of the customer window and the quick entry): the
// salutations of the salutation table in a sorted pick list; the chosen one is written into the
// current customer under its lock, and a cancelled pick writes the salutation back as it was.
#pragma once

#include "db/master/dbkunden.h"

class QWidget;

void pickSalutation(dbkunden& customers, QWidget* owner);
