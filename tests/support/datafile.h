#pragma once
#include "support/files.h"

// Files of a test's own data folder, tests/<folder>/data (TEST_DATA, set for each test).
inline QString dataPath(const QString& name) { return QStringLiteral(TEST_DATA "/") + name; }
// The bytes of a data file; empty when it cannot be read.
inline QByteArray dataFile(const QString& name) { return fileBytes(dataPath(name)); }
