/*
 * Rebuilds the end of the field lists from the physical tables, and works out for the column
 * chooser which buttons apply, how many columns to fix and whether a condition can be used.
 * InicialitzaTaulaModul opens a table briefly, hands it to AfegeixCampsTaulaADiccionari and closes
 * it again. The chooser's functions keep no state and work on plain rows and modes, except
 * CondicioAcceptadaEGC, which asks the engine of an open table.
 */
#include "M61EGC.Regles.h"

#include "DataServer.h"
#include "FieldDictionary.h"
#include "M61Edit.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"

namespace {

TM61TipusEdit TipusEditCampExtra(QChar parTipus)
{
    switch (parTipus.toUpper().toLatin1()) {
    case 'N': case 'F': case 'I': case 'Y': return TM61TipusEdit::tNumeric;
    case 'D': case 'T': return TM61TipusEdit::tData;
    case 'M': case 'B': case 'G': case 'W': return TM61TipusEdit::ttMemo;
    default: return TM61TipusEdit::tCaracter;
    }
}

bool EsFitxerEmpresaEGC(int parSlot)
{
    return parSlot >= 2 && parSlot <= 4;
}

}  // namespace

void AfegeixCampsTaulaADiccionari(TCampoDefs& parCamps, TM61Taula& parTaula, int parEstandard)
{
    const QStringList noms = parTaula.FieldNames();
    // Positions count from 0: with 10 titled fields the loop starts at index 10, the eleventh
    // field, so the table must hold the titled ones first.
    for (int n = parEstandard; n < noms.size(); ++n) {
        const QString& nom = noms.at(n);
        const TM61TipusEdit tipus = TipusEditCampExtra(DonaTipusCamp(parTaula, nom));
        parCamps.Afegeix(nom, quint16(DonaLongitudCamp(parTaula, nom)), quint8(DonaDecimalsCamp(parTaula, nom)),
                         quint8(tipus), tipus == TM61TipusEdit::ttMemo ? 0 : 2);
    }
}

void InicialitzaTaulaModul()
{
    if (!M61GLOB)
        return;
    TM61GLOB& glob = *M61GLOB;
    for (int slot = 0; slot < kNombreFitxers; ++slot) {
        M61DefFitx& definicio = glob.Fitxers[size_t(slot)];
        const int estandard = definicio.CampsTitolats;
        if (estandard <= 0 || !definicio.Camps)
            continue;
        // Cutting back to the titled fields first keeps a second call from adding the extras
        // twice; tables skipped below stay with the titled ones alone.
        if (definicio.Camps->Nombre() > estandard)
            definicio.Camps->PosaNombre(estandard);
        if (EsFitxerEmpresaEGC(slot)
            && !ExisteixFitxer(glob.CarpetaEmpresa + definicio.Nom + glob.CodiEmpresa + QStringLiteral(".DBF"), true))
            continue;
        TM61Taula taula;
        try {
            ObreTaula(taula, slot);
        } catch (const EM72Error&) {
            continue;
        }
        try {
            AfegeixCampsTaulaADiccionari(*definicio.Camps, taula, estandard);
        } catch (const EM72Error&) {
            // A name the dictionary already holds: the fields read so far stay.
        }
        taula.Close();
    }
}

int ColumnesFixesCampFix(int parFila, int parFixes)
{
    // With 2 fixed, row 5 gives 5, while row 2 gives 1 and so frees itself.
    return parFila > parFixes ? parFila : parFila - 1;
}

TBotonsFilaEGC BotonsFilaEGC(bool parLlistaEnfocada, int parFila, int parFixes, int parUltimaFila)
{
    TBotonsFilaEGC botons;
    // With 2 fixed rows and the end mark on row 6, DEL works on rows 3 to 5 and INS on 3 to 6.
    botons.Esborrar = parLlistaEnfocada && parFixes < parFila && parFila < parUltimaFila;
    botons.Inserir = parLlistaEnfocada && parFila > parFixes;
    botons.CampFix = parLlistaEnfocada && parFila != parUltimaFila;
    botons.TreuFix = parFila >= 1 && parFila <= parFixes;
    return botons;
}

TBotonsModeEGC BotonsModeEGC(int parMode, bool parModeInsercio)
{
    TBotonsModeEGC botons;
    botons.CampsInicials = parMode != 2;
    botons.F3 = parMode == 2;
    botons.Inici = parMode == 1 || parMode == 3;
    botons.IniciPrimeraFila = parMode == 3;
    botons.Final = parMode != 3 && !parModeInsercio;
    return botons;
}

bool CondicioAcceptadaEGC(TM61Taula& parTaula, const QString& parCondicio)
{
    const QString condicio = parCondicio.trimmed();
    if (condicio.isEmpty())
        return true;
    if (!parTaula.Active())
        return false;
    const QByteArray text = parTaula.Codifica(NormalitzaFiltre(condicio));
    // The expression is only parsed, not evaluated on a record; after a failed parse the engine's
    // error is reset so that it does not carry over to later calls.
    EXPR4* expressio = parTaula.Binding().expr4parse(parTaula.DadesMotor(), text.constData());
    if (!expressio) {
        parTaula.ReiniciaErrorMotor();
        return false;
    }
    const bool logica = parTaula.Binding().expr4type(expressio) == 'L';
    parTaula.Binding().expr4free(expressio);
    return logica;
}
