// Access prefixes of the correspondence's RTF documents and their lock tables.

#include "DocumentLocks.h"

#include "DataServer.h"
#include "M61TAULA.h"

namespace {

bool TePrefixDocument(const QString& parNom)
{
    return parNom.size() >= 2 && (parNom.at(1) == QLatin1Char('!') || parNom.at(1) == QLatin1Char('_'));
}

void PreparaTaulaBloqueig(TM61Taula& parTaula, const QString& parNom, const QString& parCarpeta)
{
    parTaula.SetSubdir(parCarpeta);
    parTaula.SetTableName(NomTaulaBloqueigDocument(parNom));
    parTaula.Exclusive = true;
}

}  // namespace

QString TreuPrefixDocument(const QString& parNom)
{
    return TePrefixDocument(parNom) ? parNom.mid(2, 1000) : parNom;
}

QString DonaPrefixDocument(const QString& parNom)
{
    return TePrefixDocument(parNom) ? parNom.left(2) : QString();
}

QString NomTaulaBloqueigDocument(const QString& parNom)
{
    return QStringLiteral("~$") + parNom.trimmed() + QStringLiteral(".DBF");
}

bool CreaBloqueigDocument(const QString& parNom, const QString& parCarpeta, std::unique_ptr<TM61Taula>& parTaula)
{
    if (!parTaula)
        parTaula = std::make_unique<TM61Taula>();
    TM61Taula& taula = *parTaula;
    taula.Close();
    PreparaTaulaBloqueig(taula, parNom, parCarpeta);
    // A lock file that opens exclusively is one an ended instance left behind; one that does not
    // is held: deleting it would let two users edit the same letter (the file system lets a held
    // file be deleted).
    if (ExisteixFitxer(taula.DonaNomComplet(), taula.ServidorDades)) {
        if (DocumentBloquejat(parNom, parCarpeta, true))
            return false;
        EsborraFitxer(taula.DonaNomComplet(), taula.ServidorDades);
    }
    try {
        taula.CreaTaula({{QStringLiteral("V_USUARIO"), 1, 1, 0}});
    } catch (const EM72Error&) {
        // A lock that cannot be made answers false below.
    }
    return taula.Active();
}

void EsborraTaulaBloqueig(TM61Taula* parTaula)
{
    // Only a lock this table holds is deleted: a table that did not open names another's lock.
    if (!parTaula || !parTaula->Active())
        return;
    parTaula->Close();
    EsborraFitxer(parTaula->DonaNomComplet(), parTaula->ServidorDades);
}

bool DocumentBloquejat(const QString& parNom, const QString& parCarpeta, bool parSenseReintents)
{
    TM61Taula taula;
    PreparaTaulaBloqueig(taula, parNom, parCarpeta);
    if (!ExisteixFitxer(taula.DonaNomComplet(), taula.ServidorDades))
        return false;
    taula.SenseReintents = parSenseReintents;
    try {
        taula.Obre();
    } catch (const EM72Error&) {
        // Not opened: someone holds it.
    }
    const bool bloquejat = !taula.Active();
    taula.Close();
    return bloquejat;
}

TBloqueigDocument::~TBloqueigDocument()
{
    EsborraTaulaBloqueig(fTaula.get());
}

bool TBloqueigDocument::Crea(const QString& parNom, const QString& parCarpeta)
{
    EsborraTaulaBloqueig(fTaula.get());
    fTaula.reset();
    return CreaBloqueigDocument(parNom, parCarpeta, fTaula);
}

bool TBloqueigDocument::Actiu() const
{
    return fTaula && fTaula->Active();
}

bool DocumentVisible(const QString& parNomComplet, QChar parLletraUsuari, bool parSupervisor)
{
    if (parSupervisor || parNomComplet.size() < 2 || parNomComplet.at(1) != QLatin1Char('_'))
        return true;
    return parNomComplet.at(0) == parLletraUsuari;
}

bool DocumentModificable(const QString& parNomComplet, QChar parLletraUsuari, bool parSupervisor)
{
    if (parSupervisor || parNomComplet.size() < 2)
        return true;
    if (parNomComplet.at(1) == QLatin1Char('!'))
        return parNomComplet.at(0) == parLletraUsuari;
    return true;
}
