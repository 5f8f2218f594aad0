// A split of the unit TX.Processos.Declaracio390.Importacio: the copy of a 390 from another
// period, exercise or declaration: the identification data always, every field only for the
// normal return copied into a complementary one of the same period and database.

#include "TX.Processos.Declaracio390.Importacio.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"

namespace {

const QString cCRLF = QStringLiteral("\r\n");
constexpr int cFilesPerExecucio = 100;

// The identification fields, in copy order.
const QStringList& CampsIdentificacio()
{
    // Built once on first use and kept until the program ends, so the reference returned below
    // stays valid. The list holds 36 names: 18 from the three fields numbered 00 to 05, 15 from
    // the five fields that exist only for 01 to 03, and the last three.
    static const QStringList camps = [] {
        QStringList c;
        for (int i = 0; i <= 5; ++i) {
            const QString ii = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            c << QStringLiteral("D_AC") + ii << QStringLiteral("D_CL") + ii << QStringLiteral("D_EP") + ii;
            if (i >= 1 && i <= 3)
                for (const char* r : {"D_NOMR", "D_APER", "D_NIFR", "D_FEPR", "D_NOTR"})
                    c << QLatin1String(r) + ii;
        }
        return c << QStringLiteral("D_DA00") << QStringLiteral("D_NIFC00") << QStringLiteral("D_RZSC00");
    }();
    return camps;
}

// Matches by prefix and ignoring case, so D_FEPR01, D_FEPR02 and D_FEPR03 all pass with one test.
bool EsDataPoders(const QString& parCamp)
{
    return parCamp.startsWith(QLatin1String("D_FEPR"), Qt::CaseInsensitive);
}

// The value of a source field as the statement binds it.
QVariant ValorCopia(const QVariant& parValor, const tM72DefinicioCamp* parDefinicio, bool parIdentificacio,
                    const QString& parCamp)
{
    // Dates are settled before the definition is looked at, because the text branch below would
    // otherwise take them when no definition is found. A missing or invalid date becomes a null
    // that still has the QDate type, not an empty text.
    if (EsDataPoders(parCamp)) {
        const QDate data = parValor.toDate();
        return data.isValid() ? QVariant(data) : QVariant(QMetaType(QMetaType::QDate));
    }
    // The activity keys are numbers: a key without value is written 0, never an empty text.
    if (!parDefinicio || (parIdentificacio && parDefinicio->Tipus == tCaracter))
        return parValor.isNull() ? QVariant(QString()) : QVariant(parValor.toString());
    // Numbers with decimals go through Money and whole numbers through a 64-bit integer, where a
    // null becomes 0. Any type not listed is bound as text, with null turned into an empty string.
    switch (parDefinicio->Tipus) {
    case tNumeric:
    case tNumericPositiu:
    case tMoneda:
        if (parDefinicio->Decimals > 0)
            return Money::fromVariant(parValor).toVariant();
        return parValor.isNull() ? QVariant(0) : QVariant(parValor.toLongLong());
    default:
        return parValor.isNull() ? QVariant(QString()) : QVariant(parValor.toString());
    }
}

}  // namespace

// Walks the destination returns and the source returns side by side by company and updates each
// destination that has a source. Returns true when no destination was left without one, which
// includes the case of no destinations at all. With parEmpresa -1 it works on all the companies,
// otherwise on that one.
bool tTX72ProcessosImportacio390::ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa,
                                                   tPeriode parPeriodeOrigen,
                                                   tTXTipusDeclaracioaImportar parEsComplementariaOrigen,
                                                   DbConnection& parConnexioOrigen, tPeriode parPeriodeDesti,
                                                   tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                                                   int parNumeroDecOrigen, int parNumeroDecDesti) const
{
    DbConnection& connexio = parThread.GetConnexioEmpresa();
    // The connections are compared by address, so a full copy needs the very same connection
    // object on both sides. If one of these conditions fails, only the identification fields and
    // the user are written.
    const bool totsElsCamps = parEmpresa != -1 && parPeriodeOrigen == parPeriodeDesti
                              && parEsComplementariaOrigen == tdi_Normal
                              && parEsComplementariaDesti == tdi_ComplementariaoSustitutiva && &parConnexioOrigen == &connexio;

    // The source: of each company the return of that number, always read from period "AN".
    tM72Opcions paramsOrigen = DbParams({{QStringLiteral("pNUM_DEC"), parNumeroDecOrigen},
                                         {QStringLiteral("pPERIODO"), QStringLiteral("AN")}});
    // The company condition and its parameter are added together, so the statement never names a
    // parameter that has no value.
    QString condicioOrigen = QStringLiteral("(D_NUM_DEC=:pNUM_DEC)");
    if (parEmpresa != -1) {
        condicioOrigen += QStringLiteral(" AND (D_EMPRESA=:pEMPRESA)");
        paramsOrigen.fPosaValorOpcio(QStringLiteral("pEMPRESA"), parEmpresa);
    }
    condicioOrigen += QStringLiteral(" AND (D_PERIODO=:pPERIODO)");
    // The inner query picks one return per company and the join brings its full row. S_EMPRESA
    // comes from the inner query, so it has a value even if the join finds nothing. The order by
    // S_EMPRESA is what lets the loop below advance this query in step with the destinations.
    auto origen = parConnexioOrigen.Open(
        QStringLiteral("SELECT *") + cCRLF + QStringLiteral("FROM") + cCRLF + u'(' + cCRLF
            + QStringLiteral("SELECT D_EMPRESA AS S_EMPRESA,D_PERIODO AS S_PERIODO,MAX(D_NUM_DEC) AS NUM_DEC") + cCRLF
            + QStringLiteral("FROM TX390") + cCRLF + QStringLiteral("WHERE ") + condicioOrigen + cCRLF
            + QStringLiteral("GROUP BY D_PERIODO,D_EMPRESA") + cCRLF + QStringLiteral(") SELECCION") + cCRLF
            + QStringLiteral("LEFT JOIN TX390 DATOS") + cCRLF + QStringLiteral("ON DATOS.D_EMPRESA=SELECCION.S_EMPRESA AND")
            + cCRLF + QStringLiteral("DATOS.D_PERIODO=SELECCION.S_PERIODO AND") + cCRLF
            + QStringLiteral("DATOS.D_NUM_DEC=SELECCION.NUM_DEC") + cCRLF + QStringLiteral("ORDER BY SELECCION.S_EMPRESA"),
        paramsOrigen);

    // The destinations without presentation date.
    QStringList condicio;
    tM72Opcions paramsDesti;
    // With tdi_Ultima no condition on the number is added, so several returns of one company can
    // be read. The walk then keeps the first of them.
    if (parEsComplementariaDesti == tdi_Normal)
        condicio << QStringLiteral("(D_NUM_DEC=0)");
    else if (parEsComplementariaDesti == tdi_ComplementariaoSustitutiva) {
        condicio << QStringLiteral("(D_NUM_DEC=:pNUM_DEC)");
        paramsDesti.fPosaValorOpcio(QStringLiteral("pNUM_DEC"), parNumeroDecDesti);
    }
    if (parEmpresa != -1) {
        condicio << QStringLiteral("(D_EMPRESA=:pEMPRESA)");
        paramsDesti.fPosaValorOpcio(QStringLiteral("pEMPRESA"), parEmpresa);
    }
    condicio << QStringLiteral("(D_PERIODO=:pPERIODO)");
    paramsDesti.fPosaValorOpcio(QStringLiteral("pPERIODO"), TexteCodiPeriode(parPeriodeDesti));
    QList<tTXRegistre> destins;
    {
        // D_NUM_DEC goes in descending order so that the first row of a company is its highest
        // number among the returns without D_FECHA. The rows are loaded into a list and the query
        // is closed at the end of this block, before the updates begin.
        auto desti = connexio.Open(QStringLiteral("SELECT D_EMPRESA,D_PERIODO,D_NUM_DEC FROM TX") + Model() + cCRLF
                                       + QStringLiteral("WHERE ") + condicio.join(QStringLiteral(" AND "))
                                       + QStringLiteral(" AND (D_FECHA IS NULL)") + cCRLF
                                       + QStringLiteral("ORDER BY D_EMPRESA,D_PERIODO,D_NUM_DEC DESC"),
                                   paramsDesti);
        while (desti->Next())
            destins << tTXRegistre::DeConsulta(*desti);
    }

    // The fields written: identification, then (a full copy) every other copiable field.
    QStringList camps = CampsIdentificacio();
    QHash<QString, const tM72DefinicioCamp*> definicions;
    // If the table is not found, definicions stays empty: no field is added to the identification
    // ones, and ValorCopia then binds all of them as text except the D_FEPR dates.
    const int index = parThread.QuinaTaulaEs(QStringLiteral("TX390"));
    if (index >= 0 && parThread.DefTaules().at(index).DefCamps) {
        const tM72DefinicioCamps& defs = *parThread.DefTaules().at(index).DefCamps;
        for (int i = 0; i < defs.Count(); ++i) {
            const tM72DefinicioCamp* camp = defs[i];
            // The definition is stored before the field can be discarded, since the identification
            // fields also need their type in ValorCopia. The key is in upper case, like the names
            // in camps.
            definicions.insert(camp->NomCamp.toUpper(), camp);
            if (!totsElsCamps || camps.contains(camp->NomCamp, Qt::CaseInsensitive) || camp->Tipus == tData)
                continue;
            // These fields identify the destination row or belong to its own state, so a full copy
            // must leave them as they are. D_USUARIO is left out here because it is added once
            // after the loop; otherwise it would appear twice in the SET list.
            static const QStringList exclosos = {"D_EMPRESA", "D_PERIODO", "D_NUM_DEC", "D_FECHA", "D_REF_COMP", "D_IND_PRE"};
            if (exclosos.contains(camp->NomCamp, Qt::CaseInsensitive) || camp->NomCamp.compare(QLatin1String("D_USUARIO"), Qt::CaseInsensitive) == 0
                || camp->Tipus == tMemorandum)
                continue;
            camps << camp->NomCamp.toUpper();
        }
    }
    camps << QStringLiteral("D_USUARIO");
    QStringList assignacions;
    // Each parameter has the name of its field, which lets the loop below fill the values straight
    // from camps. The key fields are not in camps, so they appear only in the WHERE clause.
    for (const QString& camp : camps)
        assignacions << camp + QStringLiteral("=:") + camp;
    const QString sql = QStringLiteral("UPDATE TX390") + cCRLF + QStringLiteral("SET ") + assignacions.join(u',') + cCRLF
                        + QStringLiteral("WHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO) AND (D_NUM_DEC=:D_NUM_DEC)");
    const tM72DadesDeThread* principal = ThreadPrincipal();
    const QString usuari = principal ? principal->LUsuari() : parThread.LUsuari();

    // Both walks by company; the rows are written in transactions of up to 100.
    std::unique_ptr<DbTransactionScope> transaccio;
    int pendents = 0;
    // The transaction is opened with the first row of a batch, so a run that writes nothing opens
    // none. With 250 rows it commits after 100 and 200, and the last 50 are committed after the
    // loop. A failure in the third batch does not undo the first two.
    const auto executa = [&](const tM72Opcions& parParams) {
        if (!transaccio)
            transaccio = std::make_unique<DbTransactionScope>(connexio);
        connexio.ExecSQL(sql, parParams);
        if (++pendents == cFilesPerExecucio) {
            transaccio->Commit();
            transaccio.reset();
            pendents = 0;
        }
    };
    QStringList senseOrigen;
    bool hiHaOrigen = origen->Next();
    // With destinations 1, 3, 5 and sources 2, 3: company 1 has no match and the source stays at
    // 2; for company 3 the source moves to 3 and is copied; for company 5 the source has ended.
    // senseOrigen is then "1,5". Both lists must be sorted by company for this to work.
    for (int d = 0; d < destins.size();) {
        const int empresa = destins.at(d).Valor(QStringLiteral("D_EMPRESA")).toInt();
        while (hiHaOrigen && origen->Value(QStringLiteral("S_EMPRESA")).toInt() < empresa)
            hiHaOrigen = origen->Next();
        // The test on D_EMPRESA discards a company whose joined row is missing, since copying it
        // would write empty values over the destination.
        const bool trobat = hiHaOrigen && origen->Value(QStringLiteral("S_EMPRESA")).toInt() == empresa
                            && !origen->Value(QStringLiteral("D_EMPRESA")).isNull();
        if (trobat) {
            tM72Opcions params;
            for (const QString& camp : camps) {
                if (camp == QLatin1String("D_USUARIO"))
                    params.fOpcions.append({camp, usuari});
                else
                    params.fOpcions.append({camp, ValorCopia(origen->Value(camp), definicions.value(camp),
                                                             CampsIdentificacio().contains(camp), camp)});
            }
            // The keys come from the destination row, never from the source, so the update hits
            // the return that is being filled.
            for (const char* clau : {"D_EMPRESA", "D_PERIODO", "D_NUM_DEC"})
                params.fPosaValorOpcio(QLatin1String(clau), destins.at(d).Valor(QLatin1String(clau)));
            executa(params);
            hiHaOrigen = origen->Next();
        } else {
            senseOrigen << QString::number(empresa);
        }
        ++d;
        // The last return of each company only.
        if (parEsComplementariaDesti == tdi_Ultima)
            while (d < destins.size() && destins.at(d).Valor(QStringLiteral("D_EMPRESA")).toInt() == empresa)
                ++d;
    }
    if (transaccio)
        transaccio->Commit();

    if (senseOrigen.isEmpty())
        return true;
    // The warning with the list of companies is given only when all were processed. For a single
    // company the caller learns it from the false result alone. The progress is hidden first,
    // before the warning appears.
    if (parEmpresa == -1) {
        tTXEntornImportacio& entorn = EntornImportacio();
        if (entorn.AmagaProgres)
            entorn.AmagaProgres();
        if (entorn.Avis)
            entorn.Avis(TextImportacio(25734, {senseOrigen.join(u',').left(100000)}));
    }
    return false;
}
