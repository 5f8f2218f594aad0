#include "TX.ProcessosImportacio.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "ImportStatementLines.h"
#include "M72.Defs.Errors.h"
#include "M72.GLOB.h"

#include <QDate>
#include <QMap>
#include <QRegularExpression>

namespace {

bool EsPrimerPeriodeDelTipus(tPeriode parPeriode)
{
    // The second instalment counts as a first period: the first one is often not filed.
    return parPeriode == peAnual || parPeriode == peTrimestre1 || parPeriode == peMes01 || parPeriode == peP1
           || parPeriode == peP2;
}

// The conditions of one side of a period copy, with their parameters under parPrefix.
QString FiltreDeclaracio(tTXTipusDeclaracioaImportar parTipus, int parNumero, tPeriode parPeriode, int parEmpresa,
                         const QString& parPrefix, tM72Opcions& parParams)
{
    QStringList condicions;
    if (parTipus == tdi_Normal)
        condicions << QStringLiteral("(D_NUM_DEC=0)");
    else if (parTipus == tdi_ComplementariaoSustitutiva) {
        condicions << QStringLiteral("(D_NUM_DEC=:") + parPrefix + QStringLiteral("NUM)");
        parParams.fPosaValorOpcio(parPrefix + QStringLiteral("NUM"), parNumero);
    }
    if (parEmpresa != -1) {
        condicions << QStringLiteral("(D_EMPRESA=:") + parPrefix + QStringLiteral("EMP)");
        parParams.fPosaValorOpcio(parPrefix + QStringLiteral("EMP"), parEmpresa);
    }
    condicions << QStringLiteral("(D_PERIODO=:") + parPrefix + QStringLiteral("PER)");
    parParams.fPosaValorOpcio(parPrefix + QStringLiteral("PER"), TexteCodiPeriode(parPeriode));
    return condicions.join(QStringLiteral(" AND "));
}

QList<tTXRegistre> LlegeixFiles(DbConnection& parConnexio, const QString& parSQL, const tM72Opcions& parParams)
{
    QList<tTXRegistre> files;
    auto query = parConnexio.Open(parSQL, parParams);
    while (query->Next())
        files << tTXRegistre::DeConsulta(*query);
    return files;
}

// INSERT of the written fields of a record.
void InsereixRegistre(DbConnection& parConnexio, const QString& parTaula, const tTXRegistre& parRegistre)
{
    if (parRegistre.Escrits().isEmpty())
        return;
    QStringList valors;
    tM72Opcions params;
    for (const QString& camp : parRegistre.Escrits()) {
        valors << u':' + camp;
        params.fPosaValorOpcio(camp, parRegistre.Valor(camp));
    }
    parConnexio.ExecSQL(QStringLiteral("INSERT INTO ") + parTaula + QStringLiteral(" (") + parRegistre.Escrits().join(u',')
                            + QStringLiteral(")") + cCRLF + QStringLiteral("VALUES (") + valors.join(u',') + u')',
                        params);
}

// UPDATE of the written fields of a return's header row, found by its key.
void ActualitzaCapcalera(DbConnection& parConnexio, const QString& parTaula, const tTXRegistre& parClau,
                         const tTXRegistre& parRegistre)
{
    if (parRegistre.Escrits().isEmpty())
        return;
    QStringList sets;
    tM72Opcions params;
    for (const QString& camp : parRegistre.Escrits()) {
        sets << camp + QStringLiteral("=:") + camp;
        params.fPosaValorOpcio(camp, parRegistre.Valor(camp));
    }
    params.fPosaValorOpcio(QStringLiteral("kEMPRESA"), parClau.Valor(QStringLiteral("D_EMPRESA")));
    params.fPosaValorOpcio(QStringLiteral("kPERIODO"), parClau.Valor(QStringLiteral("D_PERIODO")));
    params.fPosaValorOpcio(QStringLiteral("kNUM_DEC"), parClau.Valor(QStringLiteral("D_NUM_DEC")));
    parConnexio.ExecSQL(QStringLiteral("UPDATE ") + parTaula + QStringLiteral(" SET ") + sets.join(u',') + cCRLF
                            + QStringLiteral("WHERE (D_EMPRESA=:kEMPRESA) AND (D_PERIODO=:kPERIODO) AND (D_NUM_DEC=:kNUM_DEC)"),
                        params);
}

QVariant ValorCopiat(const tM72DefinicioCamp& parCamp, const QVariant& parValor)
{
    switch (parCamp.Tipus) {
    case tCaracter:
    case tMemorandum:
        return parValor.toString();
    case tNumeric:
    case tNumericPositiu:
        return parCamp.Decimals > 0 ? Money::fromVariant(parValor).toVariant() : QVariant(parValor.toLongLong());
    case tMoneda:
        return Money::fromVariant(parValor).toVariant();
    case tSubcompte:
        return parValor.toLongLong();
    case tData:
        return parValor.toDate();
    case tHora:
        return parValor.toTime();
    case tDataHora:
        return parValor.toDateTime();
    case tBoolea:
        break;
    }
    return {};
}

QMap<QString, tTXFabricaImportador>& Fabriques()
{
    static QMap<QString, tTXFabricaImportador> fabriques;
    return fabriques;
}

}  // namespace

// ---- Origins

const std::array<tTXOrigenImportacio, cNumTipusImportacio>& OrigensImportacio()
{
    static const std::array<tTXOrigenImportacio, cNumTipusImportacio> origens = {{
        {tTXImportacio_Original, "ORIGINAL", 25807},
        {tTXImportacio_PeriodeAnterior, "ANTERIOR", 25801},
        {tTXImportacio_LEDGA7, "LEDGA7", 25802},
        {tTXImportacio_LEDGA7_200_PatrimoniNet1, "LEDGA7", 25802},
        {tTXImportacio_KORVA7, "KORVA7", 25803},
        {tTXImportacio_SALARO7M61, "SALARO7M61", 25804},
        {tTXImportacio_SALARO7, "SALARO7", 25817},
        {tTXImportacio_PLEXORA7_200_PatrimoniNet1, "PLEXORA7", 25814},
        {tTXImportacio_PLEXORA7_200_PatrimoniNet2, "PLEXORA7", 25814},
        {tTXImportacio_AcumulaPercepcions, "PERCEPCIONES", 25805},
        {tTXImportacio_Moduls, "MODULOS", 25806},
        {tTXImportacio_Acumula303, "ACUMULA303", 25809},
        {tTXImportacio_200_PagamentsFraccionats202, "ACUMULA202", 25815},
    }};
    return origens;
}

int TextOrigenImportacio(tTXTipusImportacionsDisponibles parTipus, tPeriode parPeriode)
{
    if (parTipus == tTXImportacio_PeriodeAnterior && parPeriode == peP2)
        return 25816;
    return OrigensImportacio().at(parTipus).Text;
}

// ---- Rows

tTXRegistre tTXRegistre::DeConsulta(const DbQuery& parQuery)
{
    tTXRegistre registre;
    for (int i = 0; i < parQuery.FieldCount(); ++i)
        registre.fValors.insert(parQuery.FieldName(i).toUpper(), parQuery.Value(i));
    return registre;
}

void tTXRegistre::Posa(const QString& parCamp, const QVariant& parValor)
{
    const QString nom = parCamp.toUpper();
    fValors.insert(nom, parValor);
    if (!fEscrits.contains(nom))
        fEscrits << nom;
}

// ---- Error table

tM72DefTaula DefinicioTaulaErrorsImportacio()
{
    tM72DefTaula t;
    t.Nom = QStringLiteral("TEMPORAL");
    t.TipusBaseDades = tM72BD_Temporal;
    t.TitolFitxeriCamps = 0;
    t.DefCamps = std::make_shared<tM72DefinicioCamps>();
    AfegeixCamps(*t.DefCamps, {QStringLiteral("NUMERO")}, tNumeric, 5, 0, d_Total);
    AfegeixCamps(*t.DefCamps, {QStringLiteral("ERRORES")}, tCaracter, 80, 0, d_Total);
    return t;
}

void CreaTaulaTemporalErrors(tTXErrorsImportacio& parErrors)
{
    // A new local connection of its own: the caller frees it, and the table with it.
    parErrors.Connexio.reset();
    parErrors.Taula = &CreaTaulaTemporal(parErrors.Connexio, DefinicioTaulaErrorsImportacio(), false);
}

void tTXErrorsImportacio::Afegeix(int parNumero, const QString& parError)
{
    if (!Taula)
        CreaTaulaTemporalErrors(*this);
    Taula->Append();
    Taula->SetFieldValue(QStringLiteral("NUMERO"), parNumero);
    Taula->SetFieldValue(QStringLiteral("ERRORES"), parError.left(80));
    Taula->Post();
}

// ---- Surroundings

tTXEntornImportacio& EntornImportacio()
{
    static tTXEntornImportacio entorn;
    return entorn;
}

QString TextImportacio(int parNumero, const QStringList& parArguments)
{
    QString text = TextPrograma(parNumero);
    if (text.isEmpty())
        text = QString::number(parNumero) + QString(parArguments.size(), u' ').replace(u' ', QStringLiteral(" %s"));
    for (const QString& argument : parArguments) {
        const qsizetype on = text.indexOf(QLatin1String("%s"));
        if (on < 0)
            break;
        text.replace(on, 2, argument);
    }
    return text;
}

// ---- Field copy

bool tTXProcessosImportacio::EsCampCopiableDeclaracio(const QString& parNomCamp)
{
    static const QStringList noCopiables = {
        QStringLiteral("D_EMPRESA"), QStringLiteral("D_PERIODO"), QStringLiteral("D_NUM_DEC"),
        QStringLiteral("D_FECHA"),   QStringLiteral("D_REF_COMP"), QStringLiteral("D_IND_PRE"),
        QStringLiteral("D_IBAN"),    QStringLiteral("D_SOL_NRC"),  QStringLiteral("D_NRC"),
        QStringLiteral("D_PAG"),     QStringLiteral("D_COM_SUS")};
    return !noCopiables.contains(parNomCamp.trimmed().toUpper());
}

void CopiaCampsSegonsDefinicio(const tM72DefTaula& parTaula, const tTXRegistre& parOrigen, tTXRegistre& parDesti,
                               const QString& parUsuari)
{
    const bool taula202 = parTaula.Nom.compare(QLatin1String("TX202"), Qt::CaseInsensitive) == 0;
    const tM72DefinicioCamps& camps = *parTaula.DefCamps;
    for (int i = 0; i < camps.Count(); ++i) {
        const tM72DefinicioCamp& camp = *camps.Items(i);
        // A generated identity is the engine's to give to the new row.
        if (camp.Tipus == tBoolea || camp.Constraints == tcPrimaryKeyGenerator
            || !tTXProcessosImportacio::EsCampCopiableDeclaracio(camp.NomCamp) || !parOrigen.Te(camp.NomCamp))
            continue;
        const QVariant origen = parOrigen.Valor(camp.NomCamp);
        if (origen.isNull()) {
            parDesti.Posa(camp.NomCamp, QVariant());
            continue;
        }
        QVariant valor = ValorCopiat(camp, origen);
        // The third instalment's start of the tax period carries into the next year's first.
        if (taula202 && camp.NomCamp.compare(QLatin1String("D_FINI_PIM"), Qt::CaseInsensitive) == 0
            && parOrigen.Valor(QStringLiteral("D_PERIODO")).toString().trimmed() == QLatin1String("3P"))
            valor = valor.toDate().addYears(1);  // 29 February gives 28 February
        parDesti.Posa(camp.NomCamp, valor);
    }
    if (camps.IndexOf(QStringLiteral("D_USUARIO")) >= 0)
        parDesti.Posa(QStringLiteral("D_USUARIO"), parUsuari);
}

// ---- The base importer

tTXProcessosImportacio::tTXProcessosImportacio(const QString& parNomClasse) : fNomClasse(parNomClasse)
{
    // The model code names tables and columns: only a plain code may reach SQL.
    static const QRegularExpression codi(QStringLiteral("^[0-9A-Z]{3}$"));
    if (!codi.match(Model()).hasMatch())
        throw EM72Error(QStringLiteral("Modelo de declaración no válido: ") + fNomClasse);
}

bool tTXProcessosImportacio::ExisteixDeclaracioEnExerciciAnterior(tM72DadesDeThread& parThread, int parEmpresa) const
{
    DbConnection& anterior = parThread.ConnexioEmpresaAnterior();
    if (!anterior.Connected())
        return false;
    auto query = anterior.Open(QStringLiteral("SELECT E_") + Model() + QStringLiteral(" FROM TXEMP WHERE E_NUMERO=:pEMPRESA"),
                               DbParams({{QStringLiteral("pEMPRESA"), parEmpresa}}));
    return query->Next() && query->Value(0).toString().trimmed() == QLatin1String("S");
}

void tTXProcessosImportacio::CopiaValorsDeclaracioARegistreDesti(tM72DadesDeThread& parThread, int parEmpresaOrigen,
                                                                 tPeriode parPeriodeOrigen, tTXRegistre& parDesti) const
{
    if (parThread.QuinaTaulaEs(TaulaCapcalera()) < 0)
        return;
    const QList<tTXRegistre> files = LlegeixFiles(
        parThread.GetConnexioEmpresa(),
        QStringLiteral("SELECT * FROM ") + TaulaCapcalera()
            + QStringLiteral(" WHERE (D_EMPRESA=:pEMPRESA) AND (D_PERIODO=:pPERIODO) AND (D_NUM_DEC=0)"),
        DbParams({{QStringLiteral("pEMPRESA"), parEmpresaOrigen},
                  {QStringLiteral("pPERIODO"), TexteCodiPeriode(parPeriodeOrigen)}}));
    if (!files.isEmpty())
        CopiaCampsDeclaracio(parThread, TaulaCapcalera(), files.first(), parDesti);
}

QStringList tTXProcessosImportacio::DonaTaulesDetallDeclaracio(tM72DadesDeThread& parThread) const
{
    QStringList taules;
    for (char lletra = 'A'; lletra <= 'K'; ++lletra) {
        const QString nom = TaulaCapcalera() + QLatin1Char(lletra);
        if (parThread.QuinaTaulaEs(nom) < 0)
            break;
        taules << nom;
    }
    return taules;
}

void tTXProcessosImportacio::CopiaRegistresDetall(tM72DadesDeThread& parThread, const QString& parTaula, int parEmpresa,
                                                  int parNumDecOrigen, tPeriode parPeriodeOrigen,
                                                  DbConnection& parConnexioOrigen, int parNumDecDesti,
                                                  tPeriode parPeriodeDesti) const
{
    DbConnection& desti = parThread.GetConnexioEmpresa();
    // Always the return's own company: the rows of other companies are not this copy's.
    desti.ExecSQL(QStringLiteral("DELETE FROM ") + parTaula + QStringLiteral(" WHERE") + cCRLF
                      + QStringLiteral("(R_EMPRESA=:pEMPRESA) AND") + cCRLF + QStringLiteral("(R_PERIODO=:pPERIODO) AND")
                      + cCRLF + QStringLiteral("(R_NUM_DEC=:pNUM_DEC)"),
                  DbParams({{QStringLiteral("pEMPRESA"), parEmpresa},
                            {QStringLiteral("pPERIODO"), TexteCodiPeriode(parPeriodeDesti)},
                            {QStringLiteral("pNUM_DEC"), parNumDecDesti}}));
    const QList<tTXRegistre> origens = LlegeixFiles(
        parConnexioOrigen,
        QStringLiteral("SELECT * FROM ") + parTaula + cCRLF
            + QStringLiteral("WHERE (R_EMPRESA=:pEMPRESA) AND (R_NUM_DEC=:pNUM_DEC) AND ") + cCRLF
            + QStringLiteral("(R_PERIODO=:pPERIODO)") + cCRLF + QStringLiteral("ORDER BY R_EMPRESA,R_PERIODO"),
        DbParams({{QStringLiteral("pEMPRESA"), parEmpresa},
                  {QStringLiteral("pNUM_DEC"), parNumDecOrigen},
                  {QStringLiteral("pPERIODO"), TexteCodiPeriode(parPeriodeOrigen)}}));
    for (const tTXRegistre& origen : origens) {
        tTXRegistre fila;
        CopiaCampsDeclaracio(parThread, parTaula, origen, fila);
        fila.Posa(QStringLiteral("R_EMPRESA"), parEmpresa);
        fila.Posa(QStringLiteral("R_PERIODO"), TexteCodiPeriode(parPeriodeDesti));
        fila.Posa(QStringLiteral("R_NUM_DEC"), parNumDecDesti);
        InsereixRegistre(desti, parTaula, fila);
    }
}

tTXConjuntTipusImportacionsDisponibles tTXProcessosImportacio::DonaTipusImportacionsDisponibles(
    tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
    bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const
{
    Q_UNUSED(parNomPestanyaOrigen);
    if (parComplementariaFormulari)
        return {tTXImportacio_Original};
    if (!EsPrimerPeriodeDelTipus(parPeriodeFormulari))
        return {tTXImportacio_PeriodeAnterior};
    if (parThread.ConnexioEmpresaAnterior().Connected()
        && (parNumEmpresaFormulari == -1 || ExisteixDeclaracioEnExerciciAnterior(parThread, parNumEmpresaFormulari)))
        return {tTXImportacio_PeriodeAnterior};
    return {};
}

void tTXProcessosImportacio::CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula,
                                                  const tTXRegistre& parOrigen, tTXRegistre& parDesti) const
{
    const int index = parThread.QuinaTaulaEs(parNomTaula);
    if (index < 0)
        return;
    const tM72DadesDeThread* principal = ThreadPrincipal();
    CopiaCampsSegonsDefinicio(parThread.DefTaules().at(index), parOrigen, parDesti,
                              principal ? principal->LUsuari() : parThread.LUsuari());
}

bool tTXProcessosImportacio::Importa1EmpresaDeLEDGA7(int, tTXDadesDeThread&, tPeriode, bool, int,
                                                     tTXErrorsImportacio&) const
{
    return false;
}

bool tTXProcessosImportacio::Importa1EmpresaDeLEDGA7Comunera(int, tTXDadesDeThread&, tPeriode, bool, int, int,
                                                             const Money&, const QString&, const QString&,
                                                             tTXErrorsImportacio&) const
{
    return false;
}

bool tTXProcessosImportacio::Importa1EmpresaDeLEDGA7Pagina(int, tTXDadesDeThread&, tPeriode, bool, int,
                                                           tTXErrorsImportacio&, const QString&) const
{
    return false;
}

bool tTXProcessosImportacio::Importa1EmpresaDeKORVA7(int, tTXDadesDeThread&, tPeriode, bool, int,
                                                     tTXErrorsImportacio&) const
{
    return false;
}

bool tTXProcessosImportacio::Importa1EmpresaDeSALARO7(int, tTXDadesDeThread*, tPeriode, bool, int) const
{
    return false;
}

bool tTXProcessosImportacio::Importa1EmpresaDeModuls(tM72DadesDeThread&, int, tPeriode, const QList<tTXRegistre>&, int&,
                                                     int, bool) const
{
    return false;
}

bool tTXProcessosImportacio::ImportaPercepcions(tM72DadesDeThread&, int, tPeriode, bool, int, const QString&) const
{
    return false;
}

bool tTXProcessosImportacio::DemanaDadesComunera(int, int&, Money&, QString&, QString&) const
{
    return true;
}

bool tTXProcessosImportacio::DemanaDadesSocietatModuls(int, int&, Money&) const
{
    return true;
}

bool tTXProcessosImportacio::ImportaAcumula303(tM72DadesDeThread&, int, tPeriode, bool, int) const
{
    return false;
}

bool tTXProcessosImportacio::Importa1EmpresaDePLEXORA7(int, tTXDadesDeThread&, tPeriode, bool, int,
                                                       tTXErrorsImportacio&, const QString&) const
{
    return false;
}

bool tTXProcessosImportacio::ImportaAcumula202(tM72DadesDeThread&, int, tPeriode, bool, int, const tM72Opcions&) const
{
    return false;
}

bool tTXProcessosImportacio::ImportaDeModuls(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                             bool parComplementaria, int parDeclaracioDesti) const
{
    if (parEmpresa != -1) {
        int societat = parEmpresa;
        Money percentatge(100);
        if (!DemanaDadesSocietatModuls(parEmpresa, societat, percentatge))
            return true;
    }
    // The returns of the period not yet presented, each with its partnership company (model
    // 131: E_131_NMOD when set) and that company's modules rows.
    const bool model131 = Model() == QLatin1String("131");
    tM72Opcions params = DbParams({{QStringLiteral("pPERIODO"), TexteCodiPeriode(parPeriode)},
                                   {QStringLiteral("pNUM_DEC"), parEmpresa != -1 && parComplementaria ? parDeclaracioDesti : 0}});
    QString sql = QStringLiteral("SELECT D.D_EMPRESA,D.D_PERIODO,D.D_NUM_DEC") +
                  (model131 ? QStringLiteral(",E.E_131_NMOD,E.E_131_POR") : QString()) + QStringLiteral(" FROM ") +
                  TaulaCapcalera() + QStringLiteral(" D JOIN TXEMP E ON (E.E_NUMERO=D.D_EMPRESA)") + cCRLF +
                  QStringLiteral("WHERE (D.D_PERIODO=:pPERIODO) AND (D.D_NUM_DEC=:pNUM_DEC) AND (D.D_FECHA IS NULL)");
    if (parEmpresa != -1) {
        sql += QStringLiteral(" AND (D.D_EMPRESA=:pEMPRESA)");
        params.fPosaValorOpcio(QStringLiteral("pEMPRESA"), parEmpresa);
    }
    sql += cCRLF + QStringLiteral("ORDER BY D.D_EMPRESA,D.D_PERIODO");
    DbConnection& connexio = parThread.GetConnexioEmpresa();
    QList<tTXRegistre> files;
    for (const tTXRegistre& declaracio : LlegeixFiles(connexio, sql, params)) {
        int societat = declaracio.Valor(QStringLiteral("D_EMPRESA")).toInt();
        Money percentatge(100);
        if (model131) {
            const QString nmod = declaracio.Valor(QStringLiteral("E_131_NMOD")).toString().trimmed();
            if (!nmod.isEmpty())
                societat = nmod.toInt();
            const Money por = Money::fromVariant(declaracio.Valor(QStringLiteral("E_131_POR")));
            if (!por.isZero())
                percentatge = por;
        }
        auto nif = connexio.Open(QStringLiteral("SELECT E_NIF FROM TXEMP WHERE E_NUMERO=:pEMPRESA"),
                                 DbParams({{QStringLiteral("pEMPRESA"), societat}}));
        const QVariant nifSocietat = nif->Next() ? nif->Value(0) : QVariant();
        auto moduls = connexio.Open(QStringLiteral("SELECT * FROM TXMOD WHERE M_EMPRESA=:pEMPRESA ORDER BY M_EMPRESA,M_ORDEN,M_EPI"),
                                    DbParams({{QStringLiteral("pEMPRESA"), societat}}));
        while (moduls->Next()) {
            tTXRegistre fila = tTXRegistre::DeConsulta(*moduls);
            for (const QString& camp : {QStringLiteral("D_EMPRESA"), QStringLiteral("D_PERIODO"), QStringLiteral("D_NUM_DEC")})
                fila.Posa(camp, declaracio.Valor(camp));
            fila.Posa(QStringLiteral("EMPRESA_SOCIEDAD"), societat);
            fila.Posa(QStringLiteral("PORCENTAJE_SOCIEDAD"), percentatge.toVariant());
            fila.Posa(QStringLiteral("NIF_SOCIEDAD"), nifSocietat);
            files << fila;
        }
    }
    tTXEntornImportacio& entorn = EntornImportacio();
    bool resposta = false;
    for (int fila = 0; fila < files.size();) {
        if (entorn.ProcessaMissatges)
            entorn.ProcessaMissatges();
        if (entorn.Cancelat && entorn.Cancelat())
            break;
        const tTXRegistre& actual = files.at(fila);
        const int empresa = actual.Valor(QStringLiteral("D_EMPRESA")).toInt();
        if (entorn.ProgresText)
            entorn.ProgresText(TextImportacio(25813, {actual.Valor(QStringLiteral("EMPRESA_SOCIEDAD")).toString(),
                                                      QString::number(empresa)}));
        if (entorn.ProgresAvanca)
            entorn.ProgresAvanca();
        const int abans = fila;
        resposta = Importa1EmpresaDeModuls(parThread, empresa, parPeriode, files, fila, parDeclaracioDesti,
                                           parComplementaria);
        if (!resposta || fila <= abans)
            fila = abans + 1;
    }
    return resposta;
}

void tTXProcessosImportacio::AcabaDeclaracioCopiada(tM72DadesDeThread&, DbConnection&, const tTXRegistre&) const
{
}

bool tTXProcessosImportacio::ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriodeOrigen,
                                              tTXTipusDeclaracioaImportar parEsComplementariaOrigen,
                                              DbConnection& parConnexioOrigen, tPeriode parPeriodeDesti,
                                              tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                                              int parNumeroDecOrigen, int parNumeroDecDesti) const
{
    const QString taula = TaulaCapcalera();
    // Per company and period the highest number matching the origin filter, with its row.
    tM72Opcions paramsOrigen;
    const QString filtreOrigen = FiltreDeclaracio(parEsComplementariaOrigen, parNumeroDecOrigen, parPeriodeOrigen,
                                                  parEmpresa, QStringLiteral("o"), paramsOrigen);
    const QList<tTXRegistre> origens = LlegeixFiles(
        parConnexioOrigen,
        QStringLiteral("SELECT DATOS.* FROM ") + taula + QStringLiteral(" DATOS JOIN") + cCRLF
            + QStringLiteral("(SELECT D_EMPRESA AS S_EMPRESA,D_PERIODO AS S_PERIODO,MAX(D_NUM_DEC) AS S_NUM_DEC FROM ")
            + taula + cCRLF + QStringLiteral("WHERE ") + filtreOrigen + cCRLF
            + QStringLiteral("GROUP BY D_PERIODO,D_EMPRESA) SELECCION") + cCRLF
            + QStringLiteral("ON (DATOS.D_EMPRESA=SELECCION.S_EMPRESA) AND (DATOS.D_PERIODO=SELECCION.S_PERIODO) AND "
                             "(DATOS.D_NUM_DEC=SELECCION.S_NUM_DEC)")
            + cCRLF + QStringLiteral("ORDER BY DATOS.D_EMPRESA"),
        paramsOrigen);
    tM72Opcions paramsDesti;
    const QString filtreDesti = FiltreDeclaracio(parEsComplementariaDesti, parNumeroDecDesti, parPeriodeDesti, parEmpresa,
                                                 QStringLiteral("d"), paramsDesti);
    DbConnection& connexio = parThread.GetConnexioEmpresa();
    const QList<tTXRegistre> destins =
        LlegeixFiles(connexio,
                     QStringLiteral("SELECT * FROM ") + taula + cCRLF + QStringLiteral("WHERE ") + filtreDesti
                         + QStringLiteral(" AND (D_FECHA IS NULL)") + cCRLF
                         + QStringLiteral("ORDER BY D_EMPRESA,D_PERIODO,D_NUM_DEC DESC"),
                     paramsDesti);
    const QStringList detalls = DonaTaulesDetallDeclaracio(parThread);
    QStringList absents;
    tTXEntornImportacio& entorn = EntornImportacio();
    int o = 0;
    for (int d = 0; d < destins.size(); ++d) {
        const tTXRegistre& desti = destins.at(d);
        const int empresa = desti.Valor(QStringLiteral("D_EMPRESA")).toInt();
        // Origin rows of companies without a destination are passed over.
        while (o < origens.size() && origens.at(o).Valor(QStringLiteral("D_EMPRESA")).toInt() < empresa)
            ++o;
        if (o < origens.size() && origens.at(o).Valor(QStringLiteral("D_EMPRESA")).toInt() == empresa) {
            const tTXRegistre& origen = origens.at(o);
            if (entorn.ProcessaMissatges)
                entorn.ProcessaMissatges();
            // Header and details together, or the destination stays as it was.
            DbTransactionScope transaccio(connexio);
            tTXRegistre escrit;
            // The hooks that sum earlier results read the destination's key.
            for (const char* clau : {"D_EMPRESA", "D_PERIODO", "D_NUM_DEC"})
                escrit.PosaLectura(QLatin1String(clau), desti.Valor(QLatin1String(clau)));
            CopiaCampsDeclaracio(parThread, taula, origen, escrit);
            ActualitzaCapcalera(connexio, taula, desti, escrit);
            for (const QString& detall : detalls)
                CopiaRegistresDetall(parThread, detall, empresa, origen.Valor(QStringLiteral("D_NUM_DEC")).toInt(),
                                     parPeriodeOrigen, parConnexioOrigen, desti.Valor(QStringLiteral("D_NUM_DEC")).toInt(),
                                     parPeriodeDesti);
            AcabaDeclaracioCopiada(parThread, connexio, desti);
            transaccio.Commit();
            ++o;
        } else {
            absents << QString::number(empresa);
        }
        if (parEsComplementariaDesti == tdi_Ultima)
            while (d + 1 < destins.size() && destins.at(d + 1).Valor(QStringLiteral("D_EMPRESA")).toInt() == empresa)
                ++d;
    }
    if (absents.isEmpty())
        return true;
    if (parEmpresa == -1 && entorn.AmagaProgres)
        entorn.AmagaProgres();
    if (entorn.Avis)
        entorn.Avis(TextImportacio(25734, {absents.join(u',')}));
    return false;
}

// ---- Model importers

void RegistraImportadorModel(const QString& parModel, tTXFabricaImportador parFabrica)
{
    Fabriques().insert(parModel, std::move(parFabrica));
}

std::unique_ptr<tTXProcessosImportacio> CreaImportadorModel(const QString& parModel)
{
    const auto fabrica = Fabriques().constFind(parModel);
    if (fabrica != Fabriques().constEnd() && *fabrica)
        return (*fabrica)();
    return std::make_unique<tTXProcessosImportacio>(QStringLiteral("tTX72ProcessosImportacio") + parModel);
}
