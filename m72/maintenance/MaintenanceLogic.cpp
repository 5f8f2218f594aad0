/*
 * Moves through, searches, saves, inserts and deletes the records of one table, passing values
 * between it and a list of bound controls. A base filter, fixed by the table's name, is set before
 * opening and put back by most moves; a search replaces it with a longer condition built from the
 * controls' search values. Saves and inserts write the controls into the fields, post, and only
 * then hand a changed code to the attachment hooks. ObraTaules must run before the table is used,
 * since it sets the connection and opens it.
 */
#include "MaintenanceLogic.h"

#include "DbConnection.h"
#include "M72.BD.DDLComu.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "Money.h"

#include <QDate>

// Empty until something is installed, so a call must be guarded: calling an empty std::function
// throws. Grava and GravaNou test their hook before using it.
tM72AnnexosRegistreHook OnMouAnnexosRegistre;
tM72AnnexosRegistreHook OnCopiaAnnexosRegistre;
tM72CarregaImatgeAnnexHook OnCarregaImatgeAnnex;
tM72CarregaImatgesAnnexHook OnCarregaImatgesAnnex;

namespace {

// Trims and ignores case, so " kvart " counts as KVART.
bool EsTaula(const tM72Taula& parTaula, const char* parNom)
{
    return parTaula.TableName.trimmed().compare(QLatin1String(parNom), Qt::CaseInsensitive) == 0;
}

// Upper case matches the UPPER() put around the field in the LIKE term; the user's * becomes SQL's
// %.
QString PreparaValorLike(const QString& parValor)
{
    return parValor.toUpper().replace(u'*', u'%');
}

// A term of the search filter for a value typed in an edit or question of type parTipus.
QString TermeBusca(const QString& parCamp, tM72TipusDada parTipus, const QString& parValor, const QString& parParam,
                   tM72Opcions& parParams)
{
    // The type decides both how the typed text is converted and how it is compared: texts by
    // prefix, the others by equality. The value goes into parParams under parParam, and the
    // returned SQL names only the field and that parameter.
    switch (parTipus) {
    case tCaracter:
    case tMemorandum:
    case tHora:
        // The added % makes it a prefix search: "ab*c" is sent as "AB%C%" and finds AB1C2. A
        // leading * turns it into a search anywhere in the text.
        parParams.fPosaValorOpcio(parParam, PreparaValorLike(parValor) + u'%');
        return QStringLiteral("(UPPER(%1) LIKE :%2)").arg(parCamp, parParam);
    case tData: {
        QDate data = QDate::fromString(parValor.trimmed(), QStringLiteral("dd/MM/yyyy"));
        // Two-digit day and month are tried first, then the short form such as 5/3/2024. Text that
        // fits neither searches for today's date.
        if (!data.isValid())
            data = QDate::fromString(parValor.trimmed(), QStringLiteral("d/M/yyyy"));
        if (!data.isValid())
            data = QDate::currentDate();
        parParams.fPosaValorOpcio(parParam, data);
        return QStringLiteral("(%1=:%2)").arg(parCamp, parParam);
    }
    case tNumeric:
    case tNumericPositiu:
    case tMoneda: {
        QString text = parValor.trimmed();
        // Thousands points go first, then the decimal comma becomes a point; the other order would
        // delete the decimal mark too. "1.234,50" becomes "1234.50". Text that is no number
        // searches for a default Money.
        text.remove(u'.');
        text.replace(u',', u'.');
        parParams.fPosaValorOpcio(parParam, Money::tryFromString(text).value_or(Money()).toVariant());
        return QStringLiteral("(%1=:%2)").arg(parCamp, parParam);
    }
    default:
        // As typed, but as a value: never as SQL.
        parParams.fPosaValorOpcio(parParam, parValor);
        return QStringLiteral("(%1=:%2)").arg(parCamp, parParam);
    }
}

// True for text fields and for numbers without decimals, the two kinds a combo box can search by.
// parEsCadena is set in either case and tells them apart.
bool EsCampCadenaOEnter(tM72TipusDada parTipus, int parDecimals, bool& parEsCadena)
{
    parEsCadena = parTipus == tCaracter;
    return parEsCadena || ((parTipus == tNumeric || parTipus == tNumericPositiu) && parDecimals == 0);
}

}  // namespace

QString DonaFiltreBusca(const tM72LlistaObj& parLlistaObj, const tM72Taula& parTaula, const QString& parCondicioBase,
                        tM72Opcions& parParams)
{
    QStringList termes;
    // The base condition leads the terms, so a search stays within the records the table normally
    // shows.
    if (!parCondicioBase.isEmpty())
        termes << parCondicioBase;
    // Takes its number from the parameters already stored, so it must be called anew for each term
    // and before that term stores its value: with two stored, the next is B3.
    auto nomParam = [&] { return QStringLiteral("B%1").arg(parParams.Count() + 1); };
    for (const tM72ControlEnllacat* control : parLlistaObj) {
        const QString camp = control->CampTaula.trimmed();
        // Controls bound to no field, or to one this table lacks, add nothing to the filter.
        if (camp.isEmpty() || !parTaula.FindField(camp))
            continue;
        switch (control->Tipus) {
        case tM72TipusControl::Edit:
        case tM72TipusControl::Preg: {
            const tM72TipusDada tipus = TipusDadaSegonsCamp(*control, parTaula.Definicio());
            // Blank search values set no condition, and date-time and boolean fields are not
            // searched through an edit.
            if (control->vBusca.trimmed().isEmpty() || tipus == tDataHora || tipus == tBoolea)
                continue;
            termes << TermeBusca(camp, tipus, control->vBusca, nomParam(), parParams);
            break;
        }
        case tM72TipusControl::ComboBox: {
            // IndexBusca picks from ItemsFitxer; an index outside the list, such as -1, means no
            // condition.
            if (control->IndexBusca < 0 || control->IndexBusca >= control->ItemsFitxer.size())
                continue;
            const int index = parTaula.Definicio().DefCamps->IndexOf(camp);
            if (index < 0)
                continue;
            const tM72DefinicioCamp& def = *parTaula.Definicio().DefCamps->Items(index);
            bool esCadena = false;
            if (!EsCampCadenaOEnter(def.Tipus, def.Decimals, esCadena))
                continue;
            const QString valor = control->ItemsFitxer.at(control->IndexBusca);
            const QString param = nomParam();
            if (esCadena) {
                parParams.fPosaValorOpcio(param, valor.toUpper());
                termes << QStringLiteral("(UPPER(%1) =:%2)").arg(camp, param);
            } else {
                // Whole numbers are compared as numbers, so an item "07" finds 7.
                parParams.fPosaValorOpcio(param, valor.trimmed().toLongLong());
                termes << QStringLiteral("(%1=:%2)").arg(camp, param);
            }
            break;
        }
        default:
            break;
        }
    }
    // With no terms this is an empty string, which the caller takes as no filter. A base of
    // (A_CODIGO<>'0') and one text search give "(A_CODIGO<>'0') AND (UPPER(X) LIKE :B1)".
    return termes.join(QStringLiteral(" AND "));
}

tM72MantMDI_B::tM72MantMDI_B(QObject* parOwner, tM72DadesDeThread* parContext)
    : tM72FillaMDIF_B(parOwner), Taula(parContext), fContext(parContext)
{
}

tM72MantMDI_B::~tM72MantMDI_B() = default;

tM72DadesDeThread* tM72MantMDI_B::Context() const
{
    // Without a context of its own, the object works with the main thread's.
    return fContext ? fContext : ThreadPrincipal();
}

bool tM72MantMDI_B::AnnexosActius() const
{
    return tM72GLOB::ImatgesiAnexosActivat(Context());
}

QString tM72MantMDI_B::CondicioBase() const
{
    if (EsTaula(Taula, "KVART"))
        return QStringLiteral("(A_CODIGO<>'0')");
    // (1=1) lets every record through, yet keeps the condition non-empty, so the filter stays
    // switched on for this table.
    if (EsTaula(Taula, "PYTRA"))
        return ActivatFiltrePYTRA999 ? QStringLiteral("(T_NUMVAR=999)") : QStringLiteral("(1=1)");
    return QString();
}

// Replaces whatever filter was set, a search included, and switches filtering off when the table
// has no base condition.
void tM72MantMDI_B::AplicaFiltreBase()
{
    const QString base = CondicioBase();
    Taula.SetFilter(base);
    Taula.SetFiltered(!base.isEmpty());
}

void tM72MantMDI_B::ObraTaules()
{
    // Connection, reading mode and filter are all in place before Open, so the first read is
    // already restricted.
    Taula.Connection = &Context()->GetConnexioEmpresa();
    Taula.ModeRelecturaRegAReg(true);
    AplicaFiltreBase();
    Taula.Open();
}

void tM72MantMDI_B::TancaTaules()
{
    Taula.Close();
    Taula.Connection = nullptr;
}

tM72ControlEnllacat* tM72MantMDI_B::DonaControlCodi(const tM72LlistaObj& parLlistaObj)
{
    for (tM72ControlEnllacat* control : parLlistaObj)
        if (control->EsCodi())
            return control;
    return nullptr;
}

// Returns true once the controls show the record reached. A false result leaves them as they were,
// whether the move ran past an end, found no key or met an empty table.
bool tM72MantMDI_B::Moure(tM72MantenimentMoviment parMoviment, const tM72LlistaObj& parLlistaObj)
{
    DbConnection* connexio = Taula.Connection;
    // Noted before moving, to tell a transaction the caller had open from one the move itself
    // opens.
    const bool teniaTransaccio = connexio && connexio->InTransaction();
    switch (parMoviment) {
    case t40MRM_Primer:
        // Going to the first or last record drops an active search, while previous and next leave
        // the filter alone and so walk through the search's results.
        AplicaFiltreBase();
        Taula.First();
        break;
    case t40MRM_Anterior:
        Taula.Prior();
        if (Taula.Bof())
            return false;
        break;
    case t40MRM_Seguent:
        Taula.Next();
        if (Taula.Eof())
            return false;
        break;
    case t40MRM_Ultim:
        AplicaFiltreBase();
        Taula.Last();
        break;
    case t40MRM_BuscarCodi: {
        AplicaFiltreBase();
        // The code must be the first control of the list, an edit named CODI in any case; another
        // arrangement is a programming error and throws.
        if (parLlistaObj.isEmpty() || parLlistaObj.first()->Tipus != tM72TipusControl::Edit
            || parLlistaObj.first()->Nom.toUpper() != QLatin1String("CODI"))
            throw EM72Error(QStringLiteral("t40MRM_BuscarCodi sin CODIGO"));
        Taula.Refresh();
        // Key values go in the order FindKey expects: the code, then for PYTRA the variation,
        // which is 999 while that filter is on and otherwise the text of the T_NUMVAR edit.
        tM72ArrayOfVariant clau{parLlistaObj.first()->Text.trimmed().toUpper()};
        if (EsTaula(Taula, "PYTRA")) {
            if (ActivatFiltrePYTRA999) {
                clau << QStringLiteral("999");
            } else {
                const tM72ControlEnllacat* variacio = nullptr;
                for (const tM72ControlEnllacat* control : parLlistaObj)
                    if (!variacio && control->Tipus == tM72TipusControl::Edit
                        && control->CampTaula.trimmed().compare(QLatin1String("T_NUMVAR"), Qt::CaseInsensitive) == 0)
                        variacio = control;
                if (!variacio)
                    throw EM72Error(QStringLiteral("t40MRM_BuscarCodi sin T_NUMVAR"));
                clau << variacio->Text.trimmed();
            }
        }
        if (!Taula.FindKey(clau))
            return false;
        break;
    }
    case t40MRM_IniciaBuscar: {
        tM72Opcions params;
        // Built on the base condition, so starting a second search replaces the first one instead
        // of narrowing it.
        const QString filtre = DonaFiltreBusca(parLlistaObj, Taula, CondicioBase(), params);
        Taula.SetFilterCaseInsensitive(true);
        Taula.SetFilter(filtre, params);
        Taula.SetFiltered(!filtre.isEmpty());
        Taula.First();
        break;
    }
    case t40MRM_CancelaBuscar: {
        // Position and emptiness are read while the search filter still holds. Afterwards the
        // bookmark brings back the found record among all the others; a search that found nothing
        // has no record to return to and gives false.
        const tM72ArrayOfVariant marca = Taula.Bookmark();
        const bool buida = Taula.IsEmpty();
        AplicaFiltreBase();
        Taula.GotoBookmark(marca);
        if (buida)
            return false;
        break;
    }
    case t40MRM_RegActual:
        Taula.Refresh();
        break;
    }
    if (Taula.IsEmpty())
        return false;
    // Ends only a transaction that appeared during the move; one already open on entry belongs to
    // the caller and is left alone.
    if (connexio && !teniaTransaccio && connexio->InTransaction())
        connexio->Rollback();
    PosaCampsAControls(parLlistaObj);
    ActivaControls(parLlistaObj, false);
    return true;
}

// Writes the controls into the current record and posts it. On refusal it returns false, with the
// engine's text in MissatgeError and, for errors tied to a field, its name in parCampError.
bool tM72MantMDI_B::Grava(const tM72LlistaObj& parLlistaObj, tM72BDError& parTipusError, QString& parCampError)
{
    parCampError.clear();
    MissatgeError.clear();
    const tM72ControlEnllacat* codi = DonaControlCodi(parLlistaObj);
    // The code as it was read, kept to be compared after the post with the one now in the field.
    const QString codiLlegit = codi ? codi->vOriginal.trimmed() : QString();
    if (Taula.State() != dsEdit && Taula.State() != dsInsert)
        Taula.Edit();
    // In grid maintenance the controls are not written: the post takes the fields as they already
    // stand.
    try {
        if (!EsmantenimentReixa)
            PosaControlsACamps(parLlistaObj);
    } catch (const EM72Error& error) {
        // A value its field cannot take: nothing is written, the screen keeps it to be mended.
        Taula.Cancel();
        MissatgeError = error.Missatge();
        parTipusError = bdErr_Otro;
        return false;
    }
    // Read from the field, not the control, so it is the value as the binding stored it. Reading
    // "A1" and saving "A2" later calls the hook with both.
    const QString codiNou = codi && Taula.FindField(codi->CampTaula)
                                ? Taula.FieldByName(codi->CampTaula).toString().trimmed()
                                : QString();
    parTipusError = bdErr_No;
    try {
        Taula.Post();
    } catch (const tM72TaulaExcepcio& error) {
        MissatgeError = error.Missatge();
        switch (error.TipusError) {
        case bdErr_ClaveRepetida:
        case bdErr_ClaveForaneaNoExistente:
        case bdErr_CampoNotNULL:
            parTipusError = error.TipusError;
            parCampError = error.CampError;
            break;
        case bdErr_NingunRegistroActualizado:
            parTipusError = error.TipusError;
            break;
        // For these two the type stays bdErr_No; the false result and MissatgeError tell of the
        // refusal.
        case bdErr_ClaveMinimaNoSuperada:
        case bdErr_ClaveMaximaSuperada:
            break;
        default:
            parTipusError = bdErr_Otro;
        }
        return false;
    } catch (const EM72Error& error) {
        MissatgeError = error.Missatge();
        parTipusError = bdErr_Otro;
        return false;
    } catch (const std::exception& error) {
        MissatgeError = QString::fromLocal8Bit(error.what());
        parTipusError = bdErr_Otro;
        return false;
    }
    // Only once the record stands under its new code do its attachments follow it.
    if (codi && !codiLlegit.isEmpty() && !codiNou.isEmpty() && codiLlegit != codiNou && OnMouAnnexosRegistre
        && AnnexosActius())
        OnMouAnnexosRegistre(Taula.TableName, codiLlegit, codiNou);
    ActivaControls(parLlistaObj, false);
    return true;
}

void tM72MantMDI_B::EscriuControls(const tM72LlistaObj& parLlistaObj)
{
    // Puts back the earlier value instead of plain false, so a caller that had already raised the
    // flag keeps it.
    const bool ignora = fIgnoraVOriginal;
    fIgnoraVOriginal = true;
    PosaControlsACamps(parLlistaObj);
    fIgnoraVOriginal = ignora;
}

// Inserts a record from the controls: a new one when parEsNou, otherwise a copy of the one shown.
// A repeated key or a missing mandatory value returns false with its type and field; other errors
// are thrown, except foreign keys that can be cured by blanking a question.
bool tM72MantMDI_B::GravaNou(const tM72LlistaObj& parLlistaObj, bool parEsNou, QString& parCampError,
                             tM72BDError& parTipusError)
{
    parCampError.clear();
    const bool navegava = Taula.State() == dsBrowse;
    // Remembers the record being browsed, so that a failed insert can go back to it.
    const tM72ArrayOfVariant marca = navegava ? Taula.Bookmark() : tM72ArrayOfVariant();
    const tM72ControlEnllacat* codi = DonaControlCodi(parLlistaObj);
    const QString codiLlegit = codi ? codi->vOriginal.trimmed() : QString();
    if (Taula.State() != dsInsert)
        Taula.Append();
    {
        const bool ignora = fIgnoraVOriginal;
        fIgnoraVOriginal = true;
        try {
            // Defaults are assigned before the controls are written to the fields, so that the
            // write comes last.
            ActivaControls(parLlistaObj, true);
            if (parEsNou && codi)
                AssignaValorsPerDefecteRegistre(parLlistaObj, codi->Text);
            PosaControlsACamps(parLlistaObj);
        } catch (...) {
            // The flag must be restored and the half-made record dropped before the error goes on,
            // or later writes would run with the flag still raised.
            fIgnoraVOriginal = ignora;
            Taula.Cancel();
            if (navegava)
                Taula.GotoBookmark(marca);
            throw;
        }
        fIgnoraVOriginal = ignora;
    }
    // Questions already blanked. Each retry adds one and none is picked twice, so the loop ends:
    // with two bad references there are at most three posts.
    QList<const tM72ControlEnllacat*> buidades;
    for (;;) {
        parTipusError = bdErr_No;
        parCampError.clear();
        try {
            Taula.Post();
            break;
        } catch (const tM72TaulaExcepcio& error) {
            if (error.TipusError == bdErr_ClaveRepetida || error.TipusError == bdErr_CampoNotNULL) {
                parTipusError = error.TipusError;
                parCampError = error.CampError;
                if (navegava)
                    Taula.GotoBookmark(marca);
                return false;
            }
            if (error.TipusError != bdErr_ClaveForaneaNoExistente)
                throw;
            tM72ControlEnllacat* pregunta = nullptr;
            // Picks the first question whose field is named in the error, in its message or as
            // CampError. With no such question the error is thrown on.
            for (tM72ControlEnllacat* control : parLlistaObj) {
                const QString camp = control->CampTaula.trimmed();
                if (!pregunta && control->Tipus == tM72TipusControl::Preg && !camp.isEmpty()
                    && !buidades.contains(control)
                    && (error.Missatge().contains(camp, Qt::CaseInsensitive)
                        || error.CampError.compare(camp, Qt::CaseInsensitive) == 0))
                    pregunta = control;
            }
            if (!pregunta)
                throw;
            buidades << pregunta;
            pregunta->Text.clear();
            pregunta->PosaValorADescripcio();
            // Starts the record afresh and fills it again from the controls, now with the
            // offending question blank.
            Taula.Cancel();
            Taula.Append();
            EscriuControls(parLlistaObj);
        }
    }
    // The copy waits for the new record: a refused insert leaves no attachments behind. Its code
    // is the stored one (a table may complete it while posting).
    const QString codiNou = codi && Taula.FindField(codi->CampTaula)
                                ? Taula.FieldByName(codi->CampTaula).toString().trimmed()
                                : QString();
    // Only a copy under a different code takes attachments with it; a new record has none to
    // inherit.
    if (!parEsNou && codi && !codiLlegit.isEmpty() && !codiNou.isEmpty() && codiLlegit != codiNou
        && OnCopiaAnnexosRegistre && AnnexosActius())
        OnCopiaAnnexosRegistre(Taula.TableName, codiLlegit, codiNou);
    return true;
}

// Deletes the current record and stands on a neighbour: of A, B and C, deleting B leaves C, and
// deleting C leaves B.
bool tM72MantMDI_B::Esborra()
{
    const tM72ArrayOfVariant actual = Taula.Bookmark();
    Taula.Refresh();
    // If the refresh landed on another record, the one to delete is no longer there. Stopping here
    // keeps the neighbour from being deleted in its place.
    if (Taula.Bookmark() != actual)
        return true;
    Taula.Next();
    // No next record: go back to the current one and take the previous.
    if (Taula.Eof())
        Taula.GotoBookmark(actual), Taula.Prior();
    const tM72ArrayOfVariant veina = Taula.Bookmark();
    Taula.GotoBookmark(actual);
    Taula.Delete();
    // When the record was the only one, the neighbour is the record itself, and there is nowhere
    // to go.
    if (!Taula.IsEmpty() && veina != actual)
        Taula.GotoBookmark(veina);
    return true;
}

bool tM72MantMDI_B::DonaCodiDeClauEdGlo(const tM72LlistaObj& parLlistaObj, const tM72ArrayOfVariant& parClau,
                                         QString& parCodi)
{
    parCodi.clear();
    if (parClau.size() != 1)
        return false;
    const tM72ControlEnllacat* codi = nullptr;
    // First edit named exactly "Codi"; here case matters.
    for (const tM72ControlEnllacat* control : parLlistaObj)
        if (!codi && control->Tipus == tM72TipusControl::Edit && control->Nom == QLatin1String("Codi"))
            codi = control;
    const tM72DefTaula& def = Taula.Definicio();
    QString campClau;
    // Stops at the first field marked as primary key, in definition order.
    for (int i = 0; def.DefCamps && i < def.DefCamps->Count() && campClau.isEmpty(); ++i)
        if (EsCampClauPrimaria(def.DefCamps->Items(i)->Constraints))
            campClau = def.DefCamps->Items(i)->NomCamp;
    const QString campCodi = codi ? codi->CampTaula.trimmed() : QString();
    // A query is needed only when the code is a defined field other than the key. Without a code
    // edit or a known key field, the key given is returned as the code.
    if (!campCodi.isEmpty() && def.DefCamps && def.DefCamps->IndexOf(campCodi) >= 0 && !campClau.isEmpty()
        && campClau.compare(campCodi, Qt::CaseInsensitive) != 0) {
        tM72Opcions params;
        params.fPosaValorOpcio(QStringLiteral("P1"), parClau.first());
        tM72ArrayOfVariant valors;
        // Field and table names come from the control and the definition; the key itself travels
        // as parameter P1.
        DonaValorsSQL(QStringLiteral("SELECT %1 FROM %2 WHERE %3=:P1").arg(campCodi, def.Nom, campClau), params,
                      Taula.Connection, valors);
        if (valors.size() != 1)
            return false;
        parCodi = valors.first().toString().trimmed();
        return true;
    }
    parCodi = parClau.first().toString().trimmed();
    return true;
}
