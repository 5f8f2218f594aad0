/*
 * Supplies the steps that the summaries build on: a cursor over a query, the row source that feeds
 * the report engine through a memory table, the SQL of one model's declarations, and lookups of
 * date, exercise and language. On each forward move CarregaRegistresResum saves the last values,
 * calls the given producer and stands the table on the row it appended. Producers read through
 * tTXCursorResum and append through AfegeixLiniaResum, which keeps the row's values in the part's
 * variables object. That object carries the state from one move to the next.
 */
#include "SummaryCommon.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "WithholdingCertificate.h"

const QStringList& ModelsResums()
{
    static const QStringList models = {"111", "115", "123", "130", "131", "202", "303", "180",
                                       "184", "190", "193", "200", "340", "347", "349", "390"};
    return models;
}

bool EsModelAutoliquidacio(const QString& parModel)
{
    static const QStringList models = {"111", "115", "123", "130", "131", "202", "303", "200"};
    return models.contains(parModel);
}

void tTXCursorResum::Assigna(DbQuery& parQuery)
{
    // The cursor keeps only a pointer, so the query must outlive it. Next() is called at once to
    // reach the first row, so binding a query that already stands on a row would skip that row.
    fQuery = &parQuery;
    fFinal = !fQuery->Next();
}

void tTXCursorResum::Avanca()
{
    if (fQuery && !fFinal)
        fFinal = !fQuery->Next();
}

QVariant tTXCursorResum::Camp(const QString& parNom) const
{
    if (AlFinal())
        return {};
    const int index = fQuery->FieldIndex(parNom);
    return index < 0 ? QVariant() : fQuery->Value(index);
}

qint64 AfegeixLiniaResum(tTXResumVariables& parVariables, tM72TaulaMemoria& parTaula, QVector<QVariant> parValors)
{
    // The counter is raised before use, so the first ID is 1 and 0 stays free to mean "no line".
    const qint64 id = ++parVariables.ContadorID;
    parValors.prepend(id);
    parTaula.Append();
    // Values are stored by position, not by name: ID is field 0, and parValors must follow the
    // order given to DefinicioTaulaResum.
    for (int i = 0; i < parValors.size(); ++i)
        parTaula.SetFieldValue(i, parValors[i]);
    parTaula.Post();
    parVariables.Valors = parValors;
    return id;
}

void CarregaRegistresResum(tLLInforme* parInforme, tM72TaulaMemoria*& parTaula, tLLSalta parMoviment,
                           const tM72DefTaula& parDefinicio, const tTXProductorLinia& parProdueix)
{
    auto* variables = dynamic_cast<tTXResumVariables*>(parInforme->Variables);
    if (!variables)
        throw ELLError(QStringLiteral("El resumen no tiene sus variables"));
    if (parMoviment == tLLS_TornaUltimAcceditPerPintarPeuGrup || parMoviment == tLLS_TornaUltimAcceditContinua) {
        variables->RecuperaUltimsValors();
        return;
    }
    if (!parTaula)
        parTaula = &CreaTaulaTemporal(parInforme->ConnexioTemporal(), parDefinicio, false);
    if (parMoviment == tLLS_Primer) {
        parTaula->First();
        // The loop relies on Delete leaving the table on another row, or on none after the last.
        while (parTaula->HasCurrent())
            parTaula->Delete();
    }
    // This must come before the producer runs, because the producer overwrites Valors and may
    // change AntEmp.
    variables->ValorsActualsAAnteriors();
    SituaFilaPIPE(*parTaula, parProdueix(*variables, *parTaula));
    TreuFilesAntiguesPIPE(*parTaula);
}

tM72DialegDefObjecteFormulari NomDocumentResum(const QString& parFormula)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteCalculNomLlistat, QString(), 0);
    o.CalculNomInforme = parFormula;
    return o;
}

tM72DefTaula DefinicioTaulaResum(std::initializer_list<tTXCampResum> parCamps)
{
    tM72DefTaula def;
    def.Nom = QStringLiteral("TXTEM");
    def.TipusBaseDades = tM72BD_Temporal;
    def.DefCamps = std::make_shared<tM72DefinicioCamps>();
    // ID always comes first, since AfegeixLiniaResum puts the row number in front of the values.
    def.DefCamps->Add(QStringLiteral("ID"), tNumeric, tcPrimarykey, 12, 0, d_Lectura);
    for (const tTXCampResum& camp : parCamps)
        def.DefCamps->Add(QLatin1String(camp.Nom), camp.Tipus, tcNormal, camp.Longitud, camp.Decimals, d_Total);
    return def;
}

QString BrancaDeclaracionsResum(const QString& parOrdre, const QString& parModel, bool parAmbIban,
                                const QString& parFiltre)
{
    // The branches are joined by UNION ALL, so each needs the same columns in the same order; a
    // model without payment fields fills them with empty texts. parOrdre, parModel and parFiltre
    // go into the SQL as they are, so pass only fixed or already checked values.
    const bool autoliquidacio = EsModelAutoliquidacio(parModel);
    QString sql = QStringLiteral("SELECT ") + parOrdre + QStringLiteral(" AS ORDEN, ") + parModel
                  + QStringLiteral(" AS F_CODIGO, D_EMPRESA,D_PERIODO,D_NUM_DEC,D_FECHA,D_IND_PRE,");
    if (parAmbIban)
        sql += autoliquidacio ? QStringLiteral("D_IBAN,D_PAG,") : QStringLiteral("'' AS D_IBAN,'' AS D_PAG,");
    else
        sql += autoliquidacio ? QStringLiteral("D_PAG,") : QStringLiteral("'' AS D_PAG,");
    QString tipus, caselles;
    DonaCasellaResultatModel(parModel, tipus, caselles);
    // A box left empty counts as 0, as it does on the return.
    QStringList sumands;
    for (const QString& casella : caselles.split(u'+', Qt::SkipEmptyParts))
        sumands << QStringLiteral("COALESCE(%1,0)").arg(casella.trimmed());
    // Two boxes A and B give COALESCE(A,0)+COALESCE(B,0); without COALESCE one NULL box would make
    // the whole sum NULL. A model with no box gives 0.
    sql += (sumands.isEmpty() ? QStringLiteral("0") : sumands.join(u'+')) + QStringLiteral(" AS RESULTADO,'") + tipus
           + QStringLiteral("' AS COMPLEMENTARIA");
    // WHERE is always written, so parFiltre can't be empty; a caller with no condition passes
    // (1=1). One holding an OR needs its own parentheses, because another AND may follow.
    sql += QStringLiteral("\r\nFROM TX") + parModel + QStringLiteral(" WHERE ") + parFiltre;
    if (parModel == QLatin1String("202"))
        sql += QStringLiteral(" AND (D_PERIODO<>'2T')");
    return sql;
}

QDate DataTreballResum(tM72DadesDeThread* parContext)
{
    if (!parContext)
        parContext = ThreadPrincipal();
    const QDate data = parContext ? parContext->DataUsuari().date() : QDate();
    // With no context, or no valid date in it, today's date stands in.
    return data.isValid() ? data : QDate::currentDate();
}

int ExerciciResum(tLLInforme& parInforme)
{
    tM72DadesDeThread* context = parInforme.ContextDades();
    // The result is 0 when there is no context or the setting is not a whole number.
    return context ? context->ValorINI(QStringLiteral("I_EJERCIC")).toString().trimmed().toInt() : 0;
}

QString TextInformeResum(int parIdioma, int parNumero)
{
    tM72GLOB* glob = GLOB();
    // Languages count from 1 and the list from 0. A language out of range or not loaded gives an
    // empty text.
    if (!glob || parIdioma < 1 || parIdioma > int(glob->IdiomaLlistats.size()) || !glob->IdiomaLlistats[parIdioma - 1])
        return QString();
    return glob->IdiomaLlistats[parIdioma - 1]->LlegeixText(parNumero);
}

int IdiomaEmpresaResum(tLLInforme& parInforme, const QVariant& parIdiomaEmpresa)
{
    tM72DadesDeThread* context = parInforme.ContextDades();
    if (!context || !EsValorS(context->ValorINI(QStringLiteral("I_IDIOMAS")).toString()))
        return 1;
    const int idioma = parIdiomaEmpresa.toInt();
    // A NULL or non-numeric language converts to 0 and so falls back to 1.
    return idioma >= 1 && idioma <= 3 ? idioma : 1;
}
