/*
 * Inserts and deletes companies in TXEMP together with the settings and returns that hang from
 * them, and answers the companies window's questions about models, periods and names. Deleting a
 * company and copying a reference's settings both collect their statements in one list first, then
 * run it inside a DbTransactionScope with the company bound as EMPRESA, so a failing statement
 * raises before Commit. An insert by reference adds the row first and copies the settings in a
 * later transaction, so the new company outlives a failed copy. The TXFOR codes that pass
 * FormulariDefinit decide which columns and tables the SQL names.
 */
#include "TX.Finestres.Empreses_B.h"

#include "CompaniesCommon.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "PosicionsiNomsTaulesTX.h"
#include "SII.Defs.Varini.h"
#include "TX.Defs.VarTX.ReixaFormularis.h"

namespace {

tM72Opcions opcionsEmpresa(int parEmpresa)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("EMPRESA"), parEmpresa);
    return opcions;
}

// Runs the statements in the caller's transaction, raising with the engine's message.
void executa(DbConnection& parConnexio, const tTXArraySQL& parSQL, int parEmpresa)
{
    if (parSQL.isEmpty())
        return;
    if (!ExecutaSQLAmbOpcionsTransaccio(parConnexio.InTransaction(), parSQL, &parConnexio, opcionsEmpresa(parEmpresa)))
        throw ETXDades(parConnexio.LastError().Message.isEmpty() ? QStringLiteral("No se han podido grabar los datos")
                                                                 : parConnexio.LastError().Message);
}

// Null when the list has no "Codi" control; Alta then skips the numbering, the limit check and the
// copy from the reference.
tM72ControlEnllacat* controlCodi(const tM72LlistaObj& parLlistaObj)
{
    for (tM72ControlEnllacat* control : parLlistaObj)
        if (control->Nom == QLatin1String("Codi"))
            return control;
    return nullptr;
}

}  // namespace

TTXEMPMF_B::TTXEMPMF_B(QObject* parOwner, tM72DadesDeThread* parContext) : TM72MANTRF_B(parOwner, parContext) {}

void TTXEMPMF_B::ObraTaules()
{
    // The name has to be set before the base class opens the table.
    Taula.TableName = NomTaulaTXEMP;
    TM72MANTRF_B::ObraTaules();
}

bool TTXEMPMF_B::AltaBase(const tM72LlistaObj& parLlistaObj, bool parEsAltaPerReferencia, tM72BDError& parTipusError,
                          QString& parCampError)
{
    return TM72MANTRF_B::Alta(parLlistaObj, parEsAltaPerReferencia, parTipusError, parCampError);
}

// A blank code is numbered automatically, a typed one is only checked against the limit. True
// means that the row was inserted, even if copying the reference's settings failed afterwards;
// MissatgeError then holds the reason.
bool TTXEMPMF_B::Alta(const tM72LlistaObj& parLlistaObj, bool parEsAltaPerReferencia, tM72BDError& parTipusError,
                      QString& parCampError)
{
    parTipusError = bdErr_No;
    parCampError.clear();
    tM72ControlEnllacat* codi = controlCodi(parLlistaObj);
    // Read before the insert, while the table still stands on the reference company.
    const QVariant numeroReferencia =
        parEsAltaPerReferencia && Taula.Active() && !Taula.IsEmpty() ? Taula.FieldByName(QStringLiteral("E_NUMERO")) : QVariant();
    const auto refusa = [&] {
        parTipusError = bdErr_ClaveMaximaSuperada;
        parCampError = QStringLiteral("Codi");
        return false;
    };
    bool inserit = false;
    if (codi && codi->Text.trimmed().isEmpty()) {
        int candidat = 1;
        {
            // MAX is null on an empty table, so numbering starts at 1. With 41 as the highest
            // number, 42 is tried first, then 43 if 42 turns out to be taken. Gaps below the
            // maximum are not reused: once the maximum is the limit, the loop does not run and the
            // insert is refused.
            auto q = Context()->GetConnexioEmpresa().Open(QStringLiteral("SELECT MAX(E_NUMERO) FROM TXEMP"));
            if (q->Next() && !q->Value(0).isNull())
                candidat = q->Value(0).toInt() + 1;
        }
        // Numbers taken meanwhile by another user are skipped.
        for (; candidat <= cMaximNumeroEmpresa && !inserit; ++candidat) {
            codi->Text = QString::number(candidat);
            // Only a repeated key moves on to the next number; another error goes back to the
            // caller as the base class reported it.
            inserit = AltaBase(parLlistaObj, parEsAltaPerReferencia, parTipusError, parCampError);
            if (!inserit && parTipusError != bdErr_ClaveRepetida)
                return false;
        }
        if (!inserit) {
            codi->Text.clear();
            return refusa();
        }
    } else {
        // Compared as a long number because toInt would turn 3000000000 into 0 and let it through.
        if (codi && codi->Text.trimmed().toLongLong() > cMaximNumeroEmpresa)
            return refusa();
        if (!AltaBase(parLlistaObj, parEsAltaPerReferencia, parTipusError, parCampError))
            return false;
    }
    if (parEsAltaPerReferencia && numeroReferencia.isValid() && !numeroReferencia.isNull() && codi) {
        try {
            CopiaFormularisDeReferencia(numeroReferencia.toInt(), codi->Text.trimmed().toInt(), Context());
        } catch (const EM72Error& error) {
            // The company stands; its settings stay as a plain insert leaves them.
            MissatgeError = error.Missatge();
        }
        // The copy updates TXEMP with its own SQL, so the open table has to read the row again to
        // show the settings.
        Taula.Refresh();
    }
    return true;
}

// Returns, TXPER, TXMOD and the company's own row go in one transaction, the row last. If the base
// class refuses to delete it, the method leaves without Commit and the earlier deletions do not
// stand either.
bool TTXEMPMF_B::Esborra()
{
    ErrorEsborrat.clear();
    MissatgeError.clear();
    if (!Taula.Active() || Taula.IsEmpty())
        return false;
    const int empresa = Taula.FieldByName(QStringLiteral("E_NUMERO")).toInt();
    DbConnection& connexio = Context()->GetConnexioEmpresa();
    try {
        tTXArraySQL sql;
        for (const QString& codi : CodisFormularisDefinits(connexio, Context()))
            DonaSQLEsborraTotesDeclaracions(codi, sql, Context());
        sql << QStringLiteral("DELETE FROM TXPER WHERE (P_EMPRESA=:EMPRESA)")
            << QStringLiteral("DELETE FROM TXMOD WHERE (M_EMPRESA=:EMPRESA)");
        DbTransactionScope transaccio(connexio);
        executa(connexio, sql, empresa);
        if (!TM72MANTRF_B::Esborra())
            return false;
        transaccio.Commit();
        return true;
    } catch (const EM72Error& error) {
        ErrorEsborrat = connexio.LastError().Message.isEmpty() ? error.Missatge() : connexio.LastError().Message;
        MissatgeError = error.Missatge();
    }
    // The rows read before the rollback may show a deletion that did not happen.
    Taula.Refresh();
    return false;
}

// Gives the name the header must change to after a save, or an empty string to leave it alone. It
// changes only if the saved company is the open one, no name comes from the settings (parNomIni)
// and the new name is neither blank nor the one shown. With "7" open and company 7 saved as "B"
// under header "A", the result is "B".
QString NomCapcaleraDespresDeGravar(const QString& parNumEmpresaOberta, const QString& parNomIni,
                                    const QString& parNomCapcalera, int parNumero, const QString& parNom)
{
    bool esNumero = false;
    const int oberta = parNumEmpresaOberta.trimmed().toInt(&esNumero);
    const QString nom = parNom.trimmed();
    if (!esNumero || oberta != parNumero || parNumero <= 0 || !parNomIni.trimmed().isEmpty() || nom.isEmpty()
        || nom == parNomCapcalera.trimmed())
        return QString();
    return nom;
}

QString NomEmpresaOberta(tM72DadesDeThread& parContext)
{
    // A name in the settings wins over the one in TXEMP, the same precedence
    // NomCapcaleraDespresDeGravar applies.
    const QString ini = parContext.ValorINI(QStringLiteral("I_EMPRESA")).toString().trimmed();
    if (!ini.isEmpty())
        return ini;
    bool esNumero = false;
    const int numero = parContext.NumEmpresa().trimmed().toInt(&esNumero);
    DbConnection& connexio = parContext.GetConnexioEmpresa();
    if (!esNumero || numero <= 0 || !connexio.Connected())
        return QString();
    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("N"), numero);
    auto fila = connexio.Open(QStringLiteral("SELECT E_NOMBRE FROM TXEMP WHERE E_NUMERO=:N"), params);
    return fila->Next() ? fila->Value(0).toString().trimmed() : QString();
}

// A model counts as defined only with both its company fields and its returns table; SII needs
// just its table, which has a prefix of its own. Codes that pass are later joined into SQL as
// table and column names.
bool FormulariDefinit(const QString& parCodi, tM72DadesDeThread* parContext)
{
    tM72DadesDeThread* context = parContext ? parContext : ThreadPrincipal();
    const QString codi = parCodi.trimmed();
    if (!context || codi.isEmpty())
        return false;
    if (codi == cSII)
        return context->QuinaTaulaEs(DonaPrefixTaulesSII() + cSII) >= 0;
    return EmpresaTeCampsModel(codi) && context->QuinaTaulaEs(QStringLiteral("TX") + codi) >= 0;
}

QStringList CodisFormularisDefinits(DbConnection& parConnexio, tM72DadesDeThread* parContext)
{
    QStringList codis;
    auto q = parConnexio.Open(QStringLiteral("SELECT F_CODIGO FROM TXFOR ORDER BY F_CODIGO"));
    while (q->Next()) {
        const QString codi = q->Value(0).toString().trimmed();
        if (FormulariDefinit(codi, parContext))
            codis << codi;
    }
    return codis;
}

// The order of the tests matters: SII is annual whatever its letter, and 202 must be caught before
// the general quarterly case. So "T" gives peTrimestre1 to peTrimestre4 for 303 but peP1 to peP3
// for 202. Any other letter, blank included, falls through to the twelve months.
void PeriodesDePeriodicitat(const QString& parCodi, const QString& parPeriodicitat, tPeriode& parPrimer,
                            tPeriode& parUltim)
{
    const QString per = parPeriodicitat.trimmed();
    if (per == QLatin1String("A") || parCodi.trimmed() == cSII) {
        parPrimer = parUltim = peAnual;
    } else if (per == QLatin1String("T") && parCodi.trimmed() == QLatin1String("202")) {
        parPrimer = peP1;
        parUltim = peP3;
    } else if (per == QLatin1String("T")) {
        parPrimer = peTrimestre1;
        parUltim = peTrimestre4;
    } else {
        parPrimer = peMes01;
        parUltim = peMes12;
    }
}

void DonaSQLEsborraTotesDeclaracions(const QString& parCodi, tTXArraySQL& parSQL, tM72DadesDeThread* parContext)
{
    // The range must cover every period PeriodesDePeriodicitat can give; returns of a period
    // outside it would stay behind.
    DonaSQLEsborraDeclaracionsPeriode(parCodi.trimmed(), peAnual, peP3, parSQL, parContext);
}

// Only appends statements; the caller runs them with EMPRESA bound to the company that receives
// the returns.
void DonaSQLCreaDeclaracionsPeriodicitat(const QString& parCodi, const QString& parPeriodicitat, tTXArraySQL& parSQL,
                                         tM72DadesDeThread* parContext)
{
    tPeriode primer = peAnual;
    tPeriode ultim = peAnual;
    PeriodesDePeriodicitat(parCodi, parPeriodicitat, primer, ultim);
    DonaSQLCreaDeclaracionsPeriodes(parCodi.trimmed(), primer, ultim, parSQL, parContext);
}

// The new company's row must already exist, since its settings are written with an UPDATE. Nothing
// is written when no model is defined or the reference is not found.
void CopiaFormularisDeReferencia(int parReferencia, int parNova, tM72DadesDeThread* parContext)
{
    tM72DadesDeThread& context = ContextDeclaracions(parContext);
    DbConnection& connexio = context.GetConnexioEmpresa();
    const QStringList codis = CodisFormularisDefinits(connexio, &context);
    QStringList camps;
    for (const QString& codi : codis) {
        if (codi == cSII) {
            camps << QStringLiteral("E_SII");
            continue;
        }
        const QString base = QStringLiteral("E_") + codi;
        camps << base << base + QStringLiteral("_PER") << base + QStringLiteral("_PRE") << base + QStringLiteral("_PAG");
    }
    if (camps.isEmpty())
        return;
    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("EMPRESA"), parReferencia);
    auto q = connexio.Open(QStringLiteral("SELECT ") + camps.join(u',') + QStringLiteral(" FROM TXEMP WHERE E_NUMERO=:EMPRESA"),
                           params);
    if (!q->Next())
        return;
    QVariantMap valors;
    for (int i = 0; i < camps.size(); ++i)
        valors.insert(camps.at(i), q->Value(i));
    // The values are already in the map, so the query is released before the transaction starts.
    q.reset();

    tM72BD_Driver& driver = context.DonaDriver();
    QStringList assignacions;
    for (const QString& camp : camps)
        assignacions << camp + u'=' + driver.Driver_DonaValorConstantCamp(valors.value(camp));
    // EMPRESA is the new company here, though the SELECT above bound the same name to the
    // reference. The copied values go in as constants because executa binds no other parameter.
    tTXArraySQL sql{QStringLiteral("UPDATE TXEMP SET ") + assignacions.join(u',') + QStringLiteral(" WHERE E_NUMERO=:EMPRESA")};
    for (const QString& codi : codis) {
        const QString base = codi == cSII ? QStringLiteral("E_SII") : QStringLiteral("E_") + codi;
        // Unmarked models have their columns copied too, but get no returns.
        if (valors.value(base).toString().trimmed() != QLatin1String("S"))
            continue;
        // With E_303 at "S" and E_303_PER at "T", returns for the four quarters are created. SII
        // has no _PER column, hence the fixed "A".
        DonaSQLCreaDeclaracionsPeriodicitat(codi, codi == cSII ? QStringLiteral("A") : valors.value(base + QStringLiteral("_PER")).toString(),
                                            sql, &context);
    }
    DbTransactionScope transaccio(connexio);
    executa(connexio, sql, parNova);
    transaccio.Commit();
}

// Lists, in code order, the defined models with at least one row for the company; empty returns
// count as well.
QStringList ModelsAmbDeclaracionsEmpresa(int parEmpresa, tM72DadesDeThread* parContext)
{
    tM72DadesDeThread& context = ContextDeclaracions(parContext);
    DbConnection& connexio = context.GetConnexioEmpresa();
    QStringList models;
    tM72Opcions params;
    params.fPosaValorOpcio(QStringLiteral("pD_EMPRESA"), parEmpresa);
    for (const QString& codi : CodisFormularisDefinits(connexio, &context)) {
        const QString taula = codi == cSII ? DonaPrefixTaulesSII() + cSII : QStringLiteral("TX") + codi;
        auto q = connexio.Open(QStringLiteral("SELECT COUNT(*) AS CONTADOR FROM ") + taula
                                   + QStringLiteral(" WHERE (D_EMPRESA=:pD_EMPRESA)"),
                               params);
        if (q->Next() && q->Value(0).toLongLong() > 0)
            models << codi;
    }
    return models;
}

bool PotImportarEmpresaMostrada(bool parDretModificar, tM72Acces parAccesImportacio)
{
    return parDretModificar && parAccesImportacio == AcTotal;
}
