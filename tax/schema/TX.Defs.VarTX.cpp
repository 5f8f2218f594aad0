/*
 * Turns period codes into ordinals and dates, works out which period a return window should
 * propose, and marks declarations as presented. A proposal runs in two steps: the periodicity
 * letter is read from TXEMP for a company or from TXFOR without one, then it is combined with the
 * working date and the tax year to give a period. Nothing is cached between calls: settings come
 * from the context and the database each time. Reading and preference routines answer peAutomatic,
 * an empty text or false when there is no open connection, while the marking routines raise
 * ETXDades. Much of the period arithmetic relies on the order of the tPeriode ordinals.
 */
#include "TX.Defs.VarTX.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"

namespace {

// The result can still be null when there is no main thread context either, so callers test it or
// pass it to ConnexioEmpresaOberta, which accepts null.
tM72DadesDeThread* ContextOPrincipal(tM72DadesDeThread* parContext)
{
    return parContext ? parContext : ThreadPrincipal();
}

// The company connection of a context, when there is one and it is open.
DbConnection* ConnexioEmpresaOberta(tM72DadesDeThread* parContext)
{
    if (!parContext)
        return nullptr;
    DbConnection& connexio = parContext->GetConnexioEmpresa();
    return connexio.Connected() ? &connexio : nullptr;
}

// Null columns come out as empty text, and trimming lets a space-padded value compare equal to its
// bare letter.
QString ValorTexte(const DbQuery& parQuery, int parColumna)
{
    return parQuery.Value(parColumna).toString().trimmed();
}

// Companies mark a model they file with "S"; "D" counts as filing too.
bool PresentaModel(const QString& parMarca)
{
    return EsValorS(parMarca) || parMarca == QLatin1String("D");
}

// Empty when the company has no row or its mark is neither form of "filed"; a filed model whose
// periodicity column is blank gives empty too, so callers can't tell these cases apart.
QString PeriodicitatEmpresa(const QString& parModel, const QString& parEmpresa, DbConnection& parConnexio)
{
    const bool esSII = parModel == QLatin1String("SII");
    // The model is one of ModelsDeclaracio(), so the column names are the schema's own.
    const QString sql = esSII ? QStringLiteral("SELECT E_SII FROM TXEMP WHERE E_NUMERO=:EMPRESA")
                              : QStringLiteral("SELECT E_%1, E_%1_PER FROM TXEMP WHERE E_NUMERO=:EMPRESA")
                                    .arg(parModel);
    auto query = parConnexio.Open(sql, DbParams({{QStringLiteral("EMPRESA"), TexteAEnter(parEmpresa)}}));
    if (!query->Next() || !PresentaModel(ValorTexte(*query, 0)))
        return QString();
    // The SII query selects a single column, so this must return before column 1 is read below.
    if (esSII)
        return QStringLiteral("A");
    const QString periodicitat = ValorTexte(*query, 1).toUpper();
    // The companies table stores model 202's instalments as quarters.
    if (parModel == QLatin1String("202") && periodicitat == QLatin1String("T"))
        return QStringLiteral("P");
    return periodicitat;
}

// Quarterly wins over monthly, and monthly over annual.
QString PeriodicitatFormulari(const QString& parModel, DbConnection& parConnexio)
{
    // The three columns are read by position below: 0 annual, 1 quarterly, 2 monthly.
    auto query = parConnexio.Open(QStringLiteral("SELECT F_PER_A, F_PER_T, F_PER_M FROM TXFOR WHERE F_CODIGO=:MODEL"),
                                  DbParams({{QStringLiteral("MODEL"), parModel}}));
    if (!query->Next())
        return QString();
    QString periodicitat;
    if (EsValorS(ValorTexte(*query, 0)))
        periodicitat = QStringLiteral("A");
    // Overwrites the annual letter set above. With annual and monthly marked the result is "M";
    // with all three it is "T", or "P" for model 202.
    if (EsValorS(ValorTexte(*query, 1)))
        periodicitat = parModel == QLatin1String("202") ? QStringLiteral("P") : QStringLiteral("T");
    else if (EsValorS(ValorTexte(*query, 2)))
        periodicitat = QStringLiteral("M");
    return periodicitat;
}

// Takes 1 to 12 and does not check it. Works by offset, so the month ordinals must stay
// consecutive: 3 gives peMes01 + 2, which is peMes03.
tPeriode Mes(int parMes)
{
    return tPeriode(peMes01 + parMes - 1);
}

tPeriode Trimestre(int parTrimestre)
{
    return tPeriode(peTrimestre1 + parTrimestre - 1);
}

// Returns of a quarter are filed from the 1st to the 20th of the month after it.
tPeriode TrimestreProposat(int parMes, int parDia)
{
    // Integer division groups the months by three: months 4, 5 and 6 give 2. The remainder test
    // below holds for months 1, 4, 7 and 10.
    const int trimestre = (parMes - 1) / 3 + 1;
    const bool primerMesDelTrimestre = (parMes - 1) % 3 == 0;
    // 15 April gives quarter 1, while 21 April or any day of May gives quarter 2. January is left
    // out because the quarter before it belongs to another year, and quarter 0 would land on
    // peAnual.
    if (parMes > 1 && primerMesDelTrimestre && parDia <= 20)
        return Trimestre(trimestre - 1);
    return Trimestre(trimestre);
}

// Splits the year unevenly: January to June gives 1P, July to 20 October gives 2P, and from 21
// October on gives 3P.
tPeriode PagamentFraccionatProposat(int parMes, int parDia)
{
    if (parMes <= 6)
        return peP1;
    if (parMes <= 9 || (parMes == 10 && parDia <= 20))
        return peP2;
    return peP3;
}

}  // namespace

QString TexteCodiPeriode(tPeriode parPeriode)
{
    // The ordinal indexes a fixed array, and an enum can carry a cast value outside it, so the
    // range is checked first.
    if (parPeriode < 0 || parPeriode >= cNumPeriodes)
        return QString();
    return QString::fromLatin1(CodisPeriode[parPeriode]);
}

tPeriode PeriodeDeCodi(const QString& parCodi)
{
    const QString codi = TreuEspais(parCodi).toUpper();
    // Starts after peAutomatic, whose code is empty, so blank text matches nothing and falls to
    // the final return. " 1t" is cleaned to "1T" and gives peTrimestre1.
    for (int i = peAnual; i < cNumPeriodes; ++i)
        if (codi == QLatin1String(CodisPeriode[i]))
            return tPeriode(i);
    return peAutomatic;
}

// The flag is cleared first, so a value left over from an earlier call can't survive. Only the
// first period of each kind, and the annual one, set it.
tPeriode DonaPeriodeAnterior(tPeriode parPeriode, bool& parExerciciAnterior)
{
    parExerciciAnterior = false;
    switch (parPeriode) {
    case peAutomatic:
        return peAutomatic;
    case peAnual:
        parExerciciAnterior = true;
        return peAnual;
    case peTrimestre1:
        parExerciciAnterior = true;
        return peTrimestre4;
    case peMes01:
        parExerciciAnterior = true;
        return peMes12;
    case peP1:
        parExerciciAnterior = true;
        return peP3;
    default:
        // Stepping back one ordinal is right only because the first period of each kind has its
        // own case above; without them peMes01 would give peTrimestre4, and peP1 would give
        // peMes12.
        return tPeriode(parPeriode - 1);
    }
}

bool DonaDatesPeriode(int parAny, tPeriode parPeriode, QDate& parPrimera, QDate& parDarrera)
{
    int primerMes = 0;
    int darrerMes = 0;
    if (parPeriode == peAnual) {
        primerMes = 1;
        darrerMes = 12;
    } else if (parPeriode >= peTrimestre1 && parPeriode <= peTrimestre4) {
        // The last month is found first and the first is two before it: the third quarter gives 3
        // * 3 = 9, then 7, so July to September.
        darrerMes = 3 * (parPeriode - peTrimestre1 + 1);
        primerMes = darrerMes - 2;
    } else if (parPeriode >= peMes01 && parPeriode <= peMes12) {
        primerMes = darrerMes = parPeriode - peMes01 + 1;
    } else {
        return false;
    }
    // The output dates are written only here, after the period has been recognised, which keeps
    // them untouched on a false return. The year goes to DiesDelMes because February's length
    // depends on it.
    parPrimera = QDate(parAny, primerMes, 1);
    parDarrera = QDate(parAny, darrerMes, DiesDelMes(darrerMes, parAny));
    return true;
}

const QStringList& ModelsDeclaracio()
{
    // Built once and kept for the whole run, so the returned reference stays valid. The match in
    // DonaPeriodicitatModel is exact and case-sensitive.
    static const QStringList models = {"111", "115", "123", "130", "131", "202", "303", "180", "184",
                                       "190", "193", "200", "340", "347", "349", "390", "SII"};
    return models;
}

QString DonaPeriodicitatModel(const QString& parModel, const QString& parEmpresa, DbConnection& parConnexio)
{
    // This test must come before any query: PeriodicitatEmpresa splices the model into column
    // names, where a parameter can't be used, and relies on it being one of the known codes.
    if (!ModelsDeclaracio().contains(parModel))
        return QString();
    // A company number made only of spaces counts as none and takes the forms table's periodicity.
    if (!TreuEspais(parEmpresa).isEmpty())
        return PeriodicitatEmpresa(parModel, parEmpresa, parConnexio);
    return PeriodicitatFormulari(parModel, parConnexio);
}

tPeriode DonaPeriodeProposatPeriodicitat(const QString& parPeriodicitat, const QDate& parDataUsuari,
                                         int parExercici)
{
    const int any = parDataUsuari.year();
    const int mes = parDataUsuari.month();
    const int dia = parDataUsuari.day();
    if (parPeriodicitat == QLatin1String("A"))
        return peAnual;
    if (parPeriodicitat == QLatin1String("M")) {
        // Once the working year is past the tax year, the last period of the kind is proposed
        // whatever the month. Quarters and instalments below follow the same rule.
        if (any > parExercici)
            return peMes12;
        // Within the tax year January has no earlier month to propose, and this return also keeps
        // Mes(0) from being reached below. 20 March gives peMes02, 21 March gives peMes03.
        if (mes == 1)
            return peMes01;
        return dia > 20 ? Mes(mes) : Mes(mes - 1);
    }
    if (parPeriodicitat == QLatin1String("T"))
        return any > parExercici ? peTrimestre4 : TrimestreProposat(mes, dia);
    if (parPeriodicitat == QLatin1String("P"))
        return any > parExercici ? peP3 : PagamentFraccionatProposat(mes, dia);
    return peAutomatic;
}

tPeriode DonaPeriodeProposatModel(const QString& parModel, const QString& parEmpresa, DbConnection* parConnexio,
                                  tM72DadesDeThread* parContext)
{
    tM72DadesDeThread* context = ContextOPrincipal(parContext);
    // A connection given by the caller replaces only the context's connection; the context is
    // still required for the working date and the tax year. The caller's connection hasn't been
    // tested yet, hence the Connected() check that follows.
    DbConnection* connexio = parConnexio ? parConnexio : ConnexioEmpresaOberta(context);
    if (!context || !connexio || !connexio->Connected())
        return peAutomatic;
    const QString periodicitat = DonaPeriodicitatModel(parModel, parEmpresa, *connexio);
    if (periodicitat.isEmpty())
        return peAutomatic;
    // A context without a working date (no user logged in) works on today.
    const QDate dataUsuari =
        context->DataUsuari().isValid() ? context->DataUsuari().date() : QDate::currentDate();
    const int exercici = context->ValorINI(QStringLiteral("I_EJERCIC")).toInt();
    return DonaPeriodeProposatPeriodicitat(periodicitat, dataUsuari, exercici);
}

tPeriode DonaPeriodePreferitUsuari(tM72DadesDeThread* parContext)
{
    tM72DadesDeThread* context = ContextOPrincipal(parContext);
    DbConnection* connexio = ConnexioEmpresaOberta(context);
    // An open connection can only have come from a non-null context, so this one test also covers
    // the use of context below.
    if (!connexio)
        return peAutomatic;
    tM72ArrayOfVariant valors;
    DonaValorsSQL(QStringLiteral("SELECT A_PERIODO FROM TXACU WHERE A_CODIGO=:pA_CODIGO"),
                  DbParams({{QStringLiteral("pA_CODIGO"), context->LUsuari()}}), connexio, valors);
    if (valors.isEmpty())
        return peAutomatic;
    return PeriodeDeCodi(OmpleEsquerra(valors.first().toString(), 2));
}

bool GravaPeriodePreferitUsuari(tPeriode parPeriode, tM72DadesDeThread* parContext)
{
    // Tries the INSERT first and falls back to the UPDATE when the engine refuses it, so no
    // earlier query is needed to learn whether the user has a row.
    tM72DadesDeThread* context = ContextOPrincipal(parContext);
    DbConnection* connexio = ConnexioEmpresaOberta(context);
    if (!connexio)
        return false;
    const tM72Opcions params = DbParams({{QStringLiteral("pA_CODIGO"), context->LUsuari()},
                                         {QStringLiteral("pA_GRUPO"), QStringLiteral("Predeterminado")},
                                         {QStringLiteral("pA_PERIODO"), TexteCodiPeriode(parPeriode)}});
    try {
        connexio->ExecSQL(QStringLiteral("INSERT INTO TXACU (A_CODIGO, A_GRUPO, A_PERIODO) "
                                         "VALUES (:pA_CODIGO, :pA_GRUPO, :pA_PERIODO)"),
                          params);
        return true;
    } catch (const DbEngineError&) {
        // The user's row exists: keep its group.
    }
    try {
        // The row count decides the result: if the INSERT failed for some reason other than an
        // existing row, the UPDATE touches nothing and the answer is false.
        return connexio->ExecSQL(QStringLiteral("UPDATE TXACU SET A_PERIODO=:pA_PERIODO WHERE (A_CODIGO=:pA_CODIGO)"),
                                 DbParams({{QStringLiteral("pA_PERIODO"), TexteCodiPeriode(parPeriode)},
                                           {QStringLiteral("pA_CODIGO"), context->LUsuari()}}))
               > 0;
    } catch (const DbEngineError&) {
        return false;
    }
}

void MarcaDeclaracioPresentada(int parPosicioTaula, const QString& parPeriode, int parNumDeclaracio,
                               const QString& parEmpresa, tM72DadesDeThread* parContext)
{
    const QString error = QStringLiteral("No se ha podido marcar como presentado el modelo ");
    tM72DadesDeThread* context = ContextOPrincipal(parContext);
    // The position is checked before Taules is indexed; the message is generic because the model
    // isn't known until the table's name has been read.
    if (!context || parPosicioTaula < 0 || parPosicioTaula >= context->Taules.size())
        throw ETXDades(error + QStringLiteral("de la declaración: tabla desconocida"));
    // The last three characters of the table's name are the model, used both in the messages and
    // to build the name of the table to update: a name ending in 303 updates TX303.
    const QString model = CaractersDreta(context->Taules.at(parPosicioTaula).Nom, 3);
    const QString periode = OmpleEsquerra(parPeriode, 2, QStringLiteral("0"));
    const QString descripcio =
        QStringLiteral("%1 del periodo %2 (declaración %3)").arg(model, periode).arg(parNumDeclaracio);
    DbConnection* connexio = ConnexioEmpresaOberta(context);
    if (!connexio)
        throw ETXDades(error + descripcio + QStringLiteral(": no hay ninguna empresa abierta"));
    const QString sql = QStringLiteral("UPDATE TX") + model + QStringLiteral("\r\nSET D_IND_PRE='S' \r\n")
                        + QStringLiteral("WHERE (D_EMPRESA=:EMPRESA) AND (D_PERIODO=:PERIODO) AND (D_NUM_DEC=:NUMDEC)\r\n");
    qint64 files = 0;
    try {
        files = connexio->ExecSQL(sql, DbParams({{QStringLiteral("EMPRESA"), TexteAEnter(parEmpresa)},
                                                 {QStringLiteral("PERIODO"), periode},
                                                 {QStringLiteral("NUMDEC"), parNumDeclaracio}}));
    } catch (const DbEngineError& e) {
        throw ETXDades(error + descripcio + QStringLiteral(": ") + e.Missatge());
    }
    // An UPDATE that matches no row is not an engine error, so a missing declaration is noticed
    // only through the count.
    if (files == 0)
        throw ETXDades(error + descripcio + QStringLiteral(": la declaración no existe"));
}

void MarcaDeclaracionsPresentades(int parPosicioTaula, const QString& parPeriode, int parNumDeclaracio,
                                  const QList<int>& parEmpreses, tM72DadesDeThread* parContext)
{
    const QString error = QStringLiteral("No se ha podido marcar como presentado el modelo ");
    tM72DadesDeThread* context = ContextOPrincipal(parContext);
    if (!context || parPosicioTaula < 0 || parPosicioTaula >= context->Taules.size())
        throw ETXDades(error + QStringLiteral("de la declaración: tabla desconocida"));
    const QString model = CaractersDreta(context->Taules.at(parPosicioTaula).Nom, 3);
    const QString periode = OmpleEsquerra(parPeriode, 2, QStringLiteral("0"));
    // The connection is required even when the list of companies is empty; in that case the loop
    // below runs no statement.
    DbConnection* connexio = ConnexioEmpresaOberta(context);
    if (!connexio)
        throw ETXDades(error + QStringLiteral("%1 del periodo %2: no hay ninguna empresa abierta").arg(model, periode));
    // Well under the engines' limits on the values of one IN list.
    constexpr qsizetype cLot = 250;
    // 600 companies go in three statements of 250, 250 and 100; mid() shortens the last lot by
    // itself.
    for (qsizetype inici = 0; inici < parEmpreses.size(); inici += cLot) {
        const QList<int> lot = parEmpreses.mid(inici, cLot);
        // Positional values must follow the order of the marks in the SQL: period, declaration
        // number, then the companies of the lot.
        QVariantList valors{periode, parNumDeclaracio};
        QStringList marques;
        for (int empresa : lot) {
            valors << empresa;
            marques << QStringLiteral("?");
        }
        const QString sql = QStringLiteral("UPDATE TX") + model + QStringLiteral(" SET D_IND_PRE='S' WHERE (D_PERIODO=?) AND ")
                            + QStringLiteral("(D_NUM_DEC=?) AND (D_EMPRESA IN (") + marques.join(u',') + QStringLiteral("))");
        qint64 files = 0;
        try {
            files = connexio->ExecSQLPositional(sql, valors);
        } catch (const DbEngineError& e) {
            throw ETXDades(error + QStringLiteral("%1 del periodo %2 (declaración %3): ").arg(model, periode).arg(parNumDeclaracio)
                           + e.Missatge());
        }
        // Fewer rows than companies: one by one, so that the missing one is named.
        if (files < lot.size())
            for (int empresa : lot)
                MarcaDeclaracioPresentada(parPosicioTaula, periode, parNumDeclaracio, QString::number(empresa), context);
    }
}
