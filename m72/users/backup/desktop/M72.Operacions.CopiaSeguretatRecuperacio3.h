#pragma once

// TM72FinestraCopiaSeguretatRecuperacio3: the restore window. It restores the archives of its
// options ("ruta" and "OP0", "OP1"...), asking each archive's password and, for a single company
// archive, its destination, and reopens the restored company when it ends. Modal result 1 (OK)
// or 2 (cancelled).

#include "CopiaSeguretatRecuperacioExecucio.h"
#include "M72.Operacions.CopiaSeguretatProgres.h"

class TM72FinestraCopiaSeguretatRecuperacio3 : public TM72FinestraProgresCopia {
    Q_OBJECT
public:
    TM72FinestraCopiaSeguretatRecuperacio3(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);

    quint64 TotalBytes = 0;
    void ActualitzaProgres(quint64 parBytes);
    QString EmpresaDesti;
    QString ExerciciDesti;
    QStringList Recuperats;

    // The archives of the options, as full paths.
    static QStringList FitxersOpcions(const tM72Opcions& parOpcions);

protected:
    int Executa() override;

private:
    quint64 fBytesTractats = 0;
};
