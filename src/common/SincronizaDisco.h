#pragma once

class QFileDevice;

// Asks the system to put an open file's data on the disk and says whether it
// did: some file systems report a full disk or an I/O error only here.
bool SincronizaNoDisco(QFileDevice &arquivo);
