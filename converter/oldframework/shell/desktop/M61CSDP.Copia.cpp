// TM61CSDPF's backup and duplicate run (a split of unit M61CSDP): the destination, the names of
// the run, the preparation of every entry, the archives, volumes, e-mail, the CD writer and the
// operations log of every backup archive.

#include "M61CSDP.h"

#include <QIODevice>

void TM61CSDPF::BotoIniciaCopia() {}
void TM61CSDPF::PreparaCopia() {}
bool TM61CSDPF::EnviaCopiaPerCorreu(QString&) { return false; }
void TM61CSDPF::GravaCapcaleraClau(QIODevice&) {}
bool TM61CSDPF::GravaDescripcio(const QString&, const QByteArray&, bool& parCreat)
{
    parCreat = false;
    return false;
}
