// The player records a server keeps, chosen by where they are: a PostgreSQL connection string that starts
// with "postgresql://" or "postgres://" opens the shared store; anything else is a SQLite file
// (":memory:" keeps them in memory for the process's life).
#pragma once

#include "records/DdzPlayerRecords.h"

#include <memory>
#include <string>

// Raises EDdzRecordsError with the store's message when it cannot be opened.
std::unique_ptr<TDdzPlayerRecords> OpenDdzRecords(const std::string& Where);
