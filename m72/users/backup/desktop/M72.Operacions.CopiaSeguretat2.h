#pragma once

// TM72FinestraCopiaSeguretat2: the backup window. It writes the archives the options ask for,
// with the progress of the rows written; its modal result is 1 (done), 2 (cancelled, failed or
// nothing to write) or 4 (an archive could not be begun: the options are asked again).

#include "CopiaSeguretatExecucio.h"
#include "M72.Operacions.CopiaSeguretatProgres.h"

class TM72FinestraCopiaSeguretat2 : public TM72FinestraProgresCopia {
    Q_OBJECT
public:
    TM72FinestraCopiaSeguretat2(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);

    qint64 TotalRegistres = 0;
    qint64 RegistresTractats() const { return fRegistresTractats; }
    void PosaRegistresTractats(qint64 parRegistres);
    QStringList ArxiusEscrits;
    QStringList ArxiusEnviats;

protected:
    int Executa() override;

private:
    // The archives written on the CD burner's drive, burnt; a failed burn cancels the backup.
    void GravaCD();
    qint64 fRegistresTractats = 0;
};
