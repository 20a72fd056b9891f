// Runs the reads of a statement that a user or a stored query wrote so that
// the database itself refuses every write in it: PostgreSQL in a READ ONLY
// transaction, SQLite with query_only. The transaction is always rolled back.
#pragma once

#include <functional>
#include <QString>

class TVDODatabase;

// Raises before anything runs when ASQL holds more than one statement or the
// caller has a transaction open (a read-only one cannot be nested in it).
void VQ_RunReadOnly(TVDODatabase& ADatabase, const QString& ASQL,
                    const std::function<void()>& AReads);
