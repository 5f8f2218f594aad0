/*
 * Produces two letters to companies: tTXRSNEF lists the returns whose filing window holds the
 * working date, and tTXRSIPF the returns already presented. Previ checks the answers, sets the
 * query or its filters and installs the row source through PreparaPartCarta. On each forward move
 * the engine then reaches ProdueixLiniaCarta, which walks the query and appends the next row that
 * the letter's own function accepts. The position of the walk lives in the part's variables, so a
 * run has to start with tLLS_Primer, which binds the query. The hooks at the end connect both
 * letters to serial sending.
 */
#include "SummaryLetters.h"

#include "FilingDeadlines.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "ReportConditionValues.h"
#include "SummaryColours.h"

namespace {

constexpr int cTextPagamentIngres = 27406;

// Options of both letters: "NumeroEmpresa" a whole number or empty, "Periodo" a known code or
// empty. Only these checked values reach the query's text.
struct tFiltreCarta {
    int Empresa = 0;  // 0: every company
    QString Periode;  // "": every period
};

tFiltreCarta FiltreCarta(const tM72Opcions& parOpcions)
{
    tFiltreCarta filtre;
    // An empty answer skips the check and leaves the default, which the callers read as no
    // restriction.
    const QVariant empresa = parOpcions.fBuscaValorOpcio(QStringLiteral("NumeroEmpresa"));
    if (!RespostaBuida(empresa))
        filtre.Empresa = NumeroEmpresaInforme(empresa);
    const QVariant periode = parOpcions.fBuscaValorOpcio(QStringLiteral("Periodo"));
    if (!RespostaBuida(periode)) {
        // A month typed with one digit is the two-digit code.
        QString codi = periode.toString().trimmed();
        if (codi.size() == 1)
            codi.prepend(u'0');
        filtre.Periode = CodiPeriodeInforme(codi);
    }
    return filtre;
}

tM72LisrDefArrayObjecteFormulari PreguntesCarta(int parPrimerText, const QString& parDocument)
{
    // Three consecutive text numbers are used: the title, then the period, then the company.
    // Starting at 44900 these are 44900, 44901 and 44902.
    tM72DialegDefObjecteFormulari titol = ObjecteFormulari(tM72DialegDefTipusObjecteTitol, QString(), parPrimerText);
    titol.Color = cVerd;
    tM72DialegDefObjecteFormulari periode = ObjecteFormulari(tM72DialegDefTipusObjectePreg, QStringLiteral("Periodo"), parPrimerText + 1);
    periode.TipusPreg = tM72PregTXPeriodeAuto;
    periode.TipusInicialitzacioPreg = tM72iTodos;
    periode.AdmetBuit = true;
    tM72DialegDefObjecteFormulari empresa =
        ObjecteFormulari(tM72DialegDefTipusObjectePreg, QStringLiteral("NumeroEmpresa"), parPrimerText + 2);
    empresa.TipusPreg = tM72PregTXEmpresa;
    empresa.TipusInicialitzacioPreg = tM72iTodos;
    empresa.AdmetBuit = true;
    return {titol, periode, empresa, NomDocumentResum(parDocument)};
}

void OpcionsSerie(tM72Opcions& parOpcions, const QString& parDocument, const QString& parPeriode)
{
    // The recipient's value becomes the NumeroEmpresa answer, so FiltreCarta then narrows the
    // letter to that one company.
    const QVariant empresa = parOpcions.fBuscaValorOpcio(QStringLiteral("{EnvioEnSerieIDValor}"));
    parOpcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), parDocument);
    parOpcions.fPosaValorOpcio(QStringLiteral("EnvioEnSerie"), QStringLiteral("S"));
    parOpcions.fPosaValorOpcio(QStringLiteral("Periodo"), parPeriode);
    parOpcions.fPosaValorOpcio(QStringLiteral("NumeroEmpresa"), empresa.toString().trimmed());
    parOpcions.fPosaValorOpcio(QStringLiteral("{NoMostrarMensajeNoHayDatos}"), QStringLiteral("S"));
}

// The company's language for the line, kept as the part's language.
int IdiomaLinia(tLLInforme& parInforme, const tTXCursorResum& parFila)
{
    const int idioma = IdiomaEmpresaResum(parInforme, parFila.Camp(QStringLiteral("E_IDIOMA")));
    // The part's language is set for each row visited, even one that is passed over, so it is
    // already right when the line's texts are looked up.
    parInforme.NumeroIdioma = idioma;
    return idioma;
}

QVector<QVariant> CampsEmpresa(const tTXCursorResum& parFila)
{
    // These four values fill the last four fields of both letters' tables, in this order. A change
    // here has to be made in TaulaPendents and TaulaPresentades too.
    return {parFila.Text(QStringLiteral("E_NOMBRE")), parFila.Text(QStringLiteral("E_DOMICIL")),
            parFila.Text(QStringLiteral("E_LOCALID")), parFila.Text(QStringLiteral("E_PERSONA"))};
}

// What a letter's line reads of the row the walk stands on, and of the letter's answers.
struct tFilaCarta {
    tPeriode Demanat;
    int Exercici;
    QDate Treball;
    int Idioma = 0;
    QString Model;
};
using tValorsLiniaCarta = std::function<bool(const tFilaCarta&, const tTXCursorResum&, QVector<QVariant>&)>;

// The letters' walk: from the row it stands on, the first that parValors gives a line for (false
// passes it over) is appended with its company's columns and left behind; 0 when none is left.
qint64 ProdueixLiniaCarta(tLLInforme& parInforme, tTXResumVariables& parVar, tM72TaulaMemoria& parTaula,
                          const tValorsLiniaCarta& parValors)
{
    // The answers, exercise and working date are read again for each line produced; the language
    // and model are filled in row by row below.
    tFilaCarta dades{PeriodeDeCodi(FiltreCarta(parInforme.Opcions).Periode), ExerciciResum(parInforme),
                     DataTreballResum(parInforme.ContextDades()), 0, QString()};
    tTXCursorResum& fila = parVar.Files;
    for (; !fila.AlFinal(); fila.Avanca()) {
        dades.Idioma = IdiomaLinia(parInforme, fila);
        dades.Model = fila.Text(QStringLiteral("F_CODIGO"));
        QVector<QVariant> valors;
        // A rejected row leaves no trace in the table and takes no ID; the loop moves on to the
        // next one.
        if (!parValors(dades, fila, valors))
            continue;
        // parValors gives the fields between ID and E_NOMBRE, and the company's columns complete
        // the row.
        valors << CampsEmpresa(fila);
        const qint64 id = AfegeixLiniaResum(parVar, parTaula, valors);
        // The return skips the loop's own step, so the cursor moves on here. Without it the next
        // call would append the same row again, without end.
        fila.Avanca();
        return id;
    }
    return 0;
}

// ---- Due returns

const tM72DefTaula& TaulaPendents()
{
    // The definition is static because the row source keeps a reference to it long after Previ has
    // returned.
    static const tM72DefTaula def =
        DefinicioTaulaResum({{"ANTEMP", tNumeric, 4}, {"L_NUMERO", tNumeric, 4}, {"DEC", tCaracter, 3},
                             {"DEC_D", tCaracter, 55}, {"DEC_P", tCaracter, 25}, {"E_NOMBRE", tCaracter, 30},
                             {"E_DOMICIL", tCaracter, 40}, {"E_LOCALID", tCaracter, 40}, {"E_PERSONA", tCaracter, 40}});
    return def;
}

qint64 ProdueixPendent(tLLInforme& parInforme, tTXResumVariables& parVar, tM72TaulaMemoria& parTaula)
{
    return ProdueixLiniaCarta(parInforme, parVar, parTaula,
                              [&parVar](const tFilaCarta& parFila, const tTXCursorResum& fila, QVector<QVariant>& parValors) {
        if (parFila.Model == QLatin1String("SII"))
            return false;
        // The column name is made from the model: for 303 it is E_303_PER. If the query lacks that
        // column the text is empty, no periodicity matches, and the row is passed over below.
        const QString periodicitat = fila.Text(QStringLiteral("E_") + parFila.Model + QStringLiteral("_PER"));
        const tPeriode periode =
            PeriodeCorrentModel(parFila.Model, periodicitat, parFila.Demanat, parFila.Exercici, parFila.Treball);
        // Reached when no window holds the working date, or when the asked period does not fit the
        // periodicity, such as a month asked of a quarterly filer.
        if (periode == peAutomatic)
            return false;
        const int empresa = fila.Enter(QStringLiteral("E_NUMERO"));
        // ANTEMP is the company of the line before and L_NUMERO that of this one, so a change of
        // company shows within the row. Two lines for company 5 and one for 8 give -9999/5, 5/5
        // and 5/8.
        parValors = {parVar.AntEmp, empresa, parFila.Model,
                     fila.Text(parFila.Idioma == 2 ? QStringLiteral("F_NOMBRE_2") : QStringLiteral("F_NOMBRE_1")),
                     TextPeriodeCartaResum(parFila.Model, periode, parFila.Exercici, parFila.Idioma)};
        // Updated only after the values are built, and only for rows that become lines; a rejected
        // row must not count as the line before.
        parVar.AntEmp = empresa;
        return true;
    });
}

// ---- Filed returns

const tM72DefTaula& TaulaPresentades()
{
    // DEC holds the model and its later kinds ("111C/S"): six characters.
    static const tM72DefTaula def = DefinicioTaulaResum(
        {{"ANTEMP", tNumeric, 4}, {"L_NUMERO", tNumeric, 4}, {"DEC", tCaracter, 6}, {"DEC_PER", tCaracter, 2},
         {"DEC_IMP", tMoneda, 10, 2}, {"DEC_MET", tCaracter, 34}, {"E_NOMBRE", tCaracter, 30},
         {"E_DOMICIL", tCaracter, 40}, {"E_LOCALID", tCaracter, 40}, {"E_PERSONA", tCaracter, 40}});
    return def;
}

// Model 202 keeps its returns under its instalments: the quarter due is the instalment due.
QString CodiPeriodeModel(const QString& parModel, const QString& parCodi)
{
    // Only the quarter codes of 202 are converted. The SQL filter and PassaPresentada both go
    // through here, so that they compare D_PERIODO with the same codes.
    return parModel == QLatin1String("202") && parCodi.endsWith(u'T') ? PeriodeTrimestralAPagamentFraccionat(parCodi)
                                                                        : parCodi;
}

// Whether a presented declaration belongs to the letter: annual ones inside their window or
// when the year was asked for; quarterly and monthly ones of the asked or the current period.
bool PassaPresentada(const QString& parModel, const QString& parPeriodicitat, const QString& parPeriodeFila,
                     tPeriode parDemanat, int parExercici, const QDate& parTreball)
{
    const QString periodicitat = parPeriodicitat.trimmed().toUpper();
    // A yearly return passes at any date when the year was asked for; with no period asked, the
    // working date must lie in its window. The row's own period is not compared.
    if ((parDemanat == peAutomatic || parDemanat == peAnual) && periodicitat == QLatin1String("A"))
        return parDemanat == peAnual
               || PeriodeCorrentModel(parModel, periodicitat, peAutomatic, parExercici, parTreball) == peAnual;
    if ((parDemanat == peAutomatic || EsPeriodeTrimestre(parDemanat)) && periodicitat == QLatin1String("T")) {
        const tPeriode q = PeriodeCorrentModel(parModel, periodicitat, parDemanat, parExercici, parTreball);
        // An asked quarter passes whatever the working date is, through the first test. With none
        // asked, only the second can succeed, and the row must be of the quarter whose window is
        // open.
        return (parDemanat != peAutomatic && parPeriodeFila == CodiPeriodeModel(parModel, TexteCodiPeriode(parDemanat)))
               || (q != peAutomatic && parPeriodeFila == CodiPeriodeModel(parModel, TexteCodiPeriode(q)));
    }
    if ((parDemanat == peAutomatic || EsPeriodeMes(parDemanat)) && periodicitat == QLatin1String("M")) {
        // An asked month, unlike an asked quarter, also needs its window to hold the working date;
        // otherwise m is peAutomatic and the row is dropped.
        const tPeriode m = PeriodeCorrentModel(parModel, periodicitat, parDemanat, parExercici, parTreball);
        return m != peAutomatic
               && ((parDemanat != peAutomatic && parPeriodeFila == TexteCodiPeriode(parDemanat))
                   || parPeriodeFila == TexteCodiPeriode(m));
    }
    // Reached when the periodicity is none of the three or does not fit the asked period.
    return false;
}

qint64 ProdueixPresentada(tLLInforme& parInforme, tTXResumVariables& parVar, tM72TaulaMemoria& parTaula)
{
    return ProdueixLiniaCarta(parInforme, parVar, parTaula,
                              [](const tFilaCarta& parFila, const tTXCursorResum& fila, QVector<QVariant>& parValors) {
        const QString& model = parFila.Model;
        const QString periode = fila.Text(QStringLiteral("D_PERIODO"));
        if (model != QLatin1String("SII")
            && !PassaPresentada(model, fila.Text(QStringLiteral("E_") + model + QStringLiteral("_PER")), periode,
                                parFila.Demanat, parFila.Exercici, parFila.Treball))
            return false;
        // The company's payment mode for the model decides the text: "C" shows the IBAN of the
        // declaration, "E" a fixed text in the line's language, and other values leave it empty.
        const QString pagament = fila.Text(QStringLiteral("E_") + model + QStringLiteral("_PAG")).toUpper();
        QString metode;
        if (pagament == QLatin1String("C"))
            metode = fila.Text(QStringLiteral("D_IBAN"));
        else if (pagament == QLatin1String("E"))
            metode = TextInformeResum(parFila.Idioma, cTextPagamentIngres);
        parValors = {fila.Enter(QStringLiteral("D_EMPRESA")), QVariant(), model + fila.Text(QStringLiteral("COMPLEMENTARIA")),
                     periode, fila.Camp(QStringLiteral("RESULTADO")), metode};
        return true;
    });
}

// Prepares a letter's part: its own variables, the row source binding the part's query on the
// first move.
// The part as a report, or null when it is none.
template <class tVariables>
tLLInforme* PreparaPartCarta(QObject* parPart, const tM72DefTaula& parTaula,
                             qint64 (*parProdueix)(tLLInforme&, tTXResumVariables&, tM72TaulaMemoria&))
{
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    // An object that is not a report is left alone; both Previ methods then return true without
    // doing anything.
    if (!informe)
        return nullptr;
    // The variables must exist before the row source runs: the cast below relies on their type,
    // and CarregaRegistresResum raises an error without them.
    VariablesPartResum<tVariables>(*informe);
    // parTaula is captured by reference, so it has to be one of the static definitions above, not
    // a local or temporary one. The engine passes the part as i at each call.
    informe->OnCarregaRegistresaTaulaPIPE = [&parTaula, parProdueix](tLLInforme* i, tM72TaulaMemoria*& t, tLLSalta m) {
        // The query is bound on the first move only. Assigna steps to the next row, so binding it
        // on every move would lose rows.
        if (m == tLLS_Primer) {
            if (!i->QueryPIPE())
                throw ELLError(QStringLiteral("La carta no tiene datos de origen"));
            static_cast<tTXResumVariables*>(i->Variables)->Files.Assigna(*i->QueryPIPE());
        }
        CarregaRegistresResum(i, t, m, parTaula, [i, parProdueix](tTXResumVariables& v, tM72TaulaMemoria& taula) {
            return parProdueix(*i, v, taula);
        });
    };
    return informe;
}

}  // namespace

QString TextPeriodeCartaResum(const QString& parModel, tPeriode parPeriode, int parExercici, int parIdioma)
{
    // The text number is 20000 plus the period's value, except for the year and the instalments of
    // 202. There the second and third quarters share one text, as they share the October due date
    // in the deadline tables.
    int numero = 20000 + int(parPeriode);
    if (parPeriode == peAnual)
        numero = 20030;
    else if (parModel == QLatin1String("202") && EsPeriodeTrimestre(parPeriode))
        numero = parPeriode == peTrimestre1 ? 20022 : parPeriode == peTrimestre4 ? 20025 : 20024;
    // Language 2 is used as it is; for the others the text comes in the program's language. For
    // exercise 2024 the result is the period's text followed by 2024, in parentheses.
    const int idioma = parIdioma == 2 ? 2 : NumIdiomaPrograma();
    return u'(' + TextInformeResum(idioma, numero) + u' ' + QString::number(parExercici) + u')';
}

QString ConsultaDeclaracionsPresentades(const tM72Opcions& parOpcions)
{
    // The company condition is written both inside each branch and in the outer WHERE. The final
    // order puts D_EMPRESA after E_NOMBRE, so that two companies of the same name don't get their
    // rows mixed.
    const tFiltreCarta filtre = FiltreCarta(parOpcions);
    const QString empresa = filtre.Empresa != 0 ? QStringLiteral("(D_EMPRESA=%1)").arg(filtre.Empresa) : QString();
    // Company 7 and period "1T" give, for model 303, (D_EMPRESA=7) AND (D_PERIODO='1T'). With
    // neither, (1=1) keeps the branch's WHERE valid.
    const auto filtreModel = [&](const QString& parModel) {
        QStringList condicions;
        if (!empresa.isEmpty())
            condicions << empresa;
        if (!filtre.Periode.isEmpty())
            condicions << QStringLiteral("(D_PERIODO='%1')").arg(CodiPeriodeModel(parModel, filtre.Periode));
        return condicions.isEmpty() ? QStringLiteral("(1=1)") : condicions.join(QStringLiteral(" AND "));
    };
    QStringList branques;
    // The position in ModelsResums becomes ORDEN, so reordering that list changes the numbers
    // here. The IBAN is asked for because ProdueixPresentada may print it.
    for (int i = 0; i < ModelsResums().size(); ++i)
        branques << BrancaDeclaracionsResum(QString::number(i), ModelsResums().at(i), true, filtreModel(ModelsResums().at(i)));
    // Each branch filters its own period; outside only the company and the presentation.
    return QStringLiteral("SELECT ORDEN,F_CODIGO,D_EMPRESA,D_PERIODO,D_NUM_DEC,D_FECHA,D_IND_PRE,D_IBAN,D_PAG,RESULTADO,"
                          "COMPLEMENTARIA,TXEMP.* FROM (")
           + branques.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") AS DECLARACIONES ")
           + QStringLiteral("JOIN TXEMP ON (E_NUMERO=D_EMPRESA) ") + QStringLiteral("WHERE ")
           + (empresa.isEmpty() ? QStringLiteral("(1=1)") : empresa) + QStringLiteral(" AND D_FECHA IS NOT NULL ")
           + QStringLiteral("ORDER BY E_NOMBRE,D_EMPRESA,F_CODIGO,ORDEN,D_PERIODO,D_NUM_DEC");
}

std::unique_ptr<tM72LISRDef> tTXRSNEF::CreaObjecte() const
{
    return std::make_unique<tTXRSNEF>();
}

tM72LisrDefArrayObjecteFormulari tTXRSNEF::DefineixPreguntes(tM72DadesDeThread*)
{
    return PreguntesCarta(44900, QStringLiteral("TXRSNE01"));
}

bool tTXRSNEF::Previ(QObject* parPart) const
{
    tLLInforme* informe = PreparaPartCarta<tTXRSNEVariables>(parPart, TaulaPendents(), &ProdueixPendent);
    if (!informe)
        return true;
    // This letter sets its conditions as options, while tTXRSIPF writes the part's whole SQL.
    const tFiltreCarta filtre = FiltreCarta(informe->Opcions);
    informe->Opcions.fPosaValorOpcio(QStringLiteral("Expresion_Filtro_Empresas"),
                                     filtre.Empresa == 0 ? QStringLiteral("(1=1)")
                                                         : QStringLiteral("(E_NUMERO=%1)").arg(filtre.Empresa));
    // The asked period only narrows the models to those with that kind of period: "AN" tests
    // F_PER_A, "2T" F_PER_T and "03" F_PER_M. Whether a return is due is decided later, row by
    // row, in ProdueixPendent. The month case is what remains, so it has to be tested last.
    QString modelos = QStringLiteral("(1=1)");
    if (filtre.Periode == QLatin1String("AN"))
        modelos = QStringLiteral("(F_PER_A='S')");
    else if (filtre.Periode.endsWith(u'T'))
        modelos = QStringLiteral("(F_PER_T='S')");
    else if (!filtre.Periode.isEmpty())
        modelos = QStringLiteral("(F_PER_M='S')");
    informe->Opcions.fPosaValorOpcio(QStringLiteral("Expresion_Filtro_Modelos"), modelos);
    // Ordering by company keeps its rows together, which the comparison of ANTEMP with L_NUMERO
    // depends on.
    informe->Opcions.fPosaValorOpcio(QStringLiteral("Expresion_Orden"), QStringLiteral("E_NUMERO,F_CODIGO"));
    return true;
}

void tTXRSNEF::PreparaOpcionsPerEnvioSerie(int, tM72Opcions& parOpcions) const
{
    // An empty period means any, so in a series each company gets whatever is due on the working
    // date.
    OpcionsSerie(parOpcions, QStringLiteral("TXRSNE01"), QString());
}

std::unique_ptr<tM72LISRDef> tTXRSIPF::CreaObjecte() const
{
    return std::make_unique<tTXRSIPF>();
}

tM72LisrDefArrayObjecteFormulari tTXRSIPF::DefineixPreguntes(tM72DadesDeThread*)
{
    return PreguntesCarta(44950, QStringLiteral("TXRSIP01"));
}

bool tTXRSIPF::Previ(QObject* parPart) const
{
    tLLInforme* informe = PreparaPartCarta<tTXRSIPVariables>(parPart, TaulaPresentades(), &ProdueixPresentada);
    if (!informe)
        return true;
    // The SQL is built from the checked answers and set before the row source asks for the part's
    // query on the first move.
    informe->SQL = ConsultaDeclaracionsPresentades(informe->Opcions);
    return true;
}

void tTXRSIPF::PreparaOpcionsPerEnvioSerie(int, tM72Opcions& parOpcions) const
{
    // A serial run has no period answer of its own, so the user's preferred period is used.
    OpcionsSerie(parOpcions, QStringLiteral("TXRSIP01"), TexteCodiPeriode(DonaPeriodePreferitUsuari()));
}

void InstallaHooksCorrespondencia(tM72GLOB& parGlob)
{
    parGlob.OnCorrespondencia_ObteLangDestinatarisSerie = [] { return 56000; };
    parGlob.OnCorrespondencia_DonaTaulesBuscar = [] { return QStringList{QStringLiteral("TXEMP")}; };
    // Type 1 is the letter of due returns and type 2 that of filed ones; other types have no
    // letter class and give null.
    parGlob.OnCorrespondencia_DonaClasseLlistatMerge = [](int parTipus) -> const QMetaObject* {
        if (parTipus == 1)
            return &tTXRSNEF::staticMetaObject;
        if (parTipus == 2)
            return &tTXRSIPF::staticMetaObject;
        return nullptr;
    };
    parGlob.OnCorrespondencia_PreparaEnviamentSerie = [](QObject* parFinestra, DbConnection*& parConnexio,
                                                         QString& parTaula, QString& parCampEMail) {
        // The table name is cleared first, so an early return leaves it empty, while the
        // connection and the e-mail column keep what the caller passed.
        parTaula.clear();
        if (!parFinestra || !parFinestra->inherits("TM72Correspondencia"))
            return;
        // A window without this property gives 0, which is handled as type 0.
        const int tipus = parFinestra->property("DestinatarisSerie").toInt();
        if (tipus < 0 || tipus > 2)
            return;
        tM72DadesDeThread* context = ThreadPrincipal();
        if (!context)
            return;
        // The pointer refers to the context's own connection, so the caller must not delete it.
        parConnexio = &context->ConnexioEmpresa();
        parTaula = QStringLiteral("TXEMP");
        // Type 0 gets the table and the connection, but its e-mail column stays as the caller set
        // it.
        if (tipus != 0)
            parCampEMail = QStringLiteral("E_E_MAIL");
    };
}
