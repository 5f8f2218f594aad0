/*
 * A print thread with its report and parameters, and the queue state around it. The thread keeps
 * its data behind one private pointer, and its run method only calls Execute. The queue and the
 * preview job are private to this unit and are read through the accessors below, which hand out
 * plain pointers and a constant reference.
 */
#include "M61IMTH.h"

#include "INFORME3.h"
#include "M61IMTH.Finestra.h"

// The type is complete here, as the unique_ptr needs when it destroys it, so the thread's
// destructor has to stay below this definition.
struct TM61ImpThread::Recursos {
    std::unique_ptr<TInforme3> Informe;
    QStringList Parametres;
};

TM61ImpThread::TM61ImpThread() : d(std::make_unique<Recursos>()) {}
TM61ImpThread::~TM61ImpThread() = default;
// The thread keeps ownership; the result is null while no report is set.
TInforme3* TM61ImpThread::Informe() const { return d->Informe.get(); }
// Tests for a report first, so a thread without one gives null.
TInforme* TM61ImpThread::InformeCarregat() const { return d->Informe ? d->Informe->InformeCarregat() : nullptr; }
void TM61ImpThread::DemanaAturar() {}
void TM61ImpThread::Execute() {}
void TM61ImpThread::run() { Execute(); }

quint16 ExecutaLlistat(bool, quint8, const QString&, quint16, const QList<TFitxerLlistat>&, const QStringList&,
                       const QStringList&, const TM61OnPrepara&, const TM61OnFinal&, const TM61OnSeguent&)
{
    return 0;
}

namespace {
// The list holds plain pointers, so removing an entry does not delete the thread.
QList<TM61ImpThread*> gCuaImpressio;
TM61ImpThread* gTreballPreview = nullptr;
}  // namespace

// A live view of the queue and not a copy: a caller that goes through it sees later changes.
const QList<TM61ImpThread*>& LlistaTreballsImpressio() { return gCuaImpressio; }
bool HiHaTreballsImpressio() { return !gCuaImpressio.isEmpty(); }
TM61ImpThread* TreballPreview() { return gTreballPreview; }
void CreaTreballDesDeTreball(TM61ImpThread&, quint8, const QString&, bool) {}
void CreaTreballSincronitzat0(TM61ImpThread&) {}
void CreaTreballSincronitzat1(TM61ImpThread&) {}
void AlliberaTreballImpressio() {}
void RefrescaPreviewCua() {}
void AlliberaTemporalsTreball(TM61ImpThread&) {}
void ObreTaulesInforme(TInforme3&) {}
void AplicaImpressoraObligada(const QStringList&) {}
void AplicaParametresControl(TInforme3&, const QStringList&, TOpcionsControlLlistat&) {}
void InicialitzaCuaImpressio() {}
void FinalitzaCuaImpressio() {}
