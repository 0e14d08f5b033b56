#pragma once
// --measure bank compiled: bank 48101 into the records, the first use of a bank in the
// process. --measure bank file: the same bank's file parsed and loaded, as start-up did
// before the banks were compiled in. Each prints, in microseconds, the first touch of the
// records' memory, then the load.
#include <QString>

int bank_load_mode(const QString &source);
