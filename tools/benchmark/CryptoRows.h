#pragma once

#include "Measure.h"

#include <QString>

// The cryptography and checksum rows, each against OpenSSL where it has a counterpart.
void AddCryptoRows(BenchTable& table, const BenchSettings& settings, const QString& program);
