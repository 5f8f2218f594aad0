/*
 * Asks the questions of two summaries of tax returns and feeds their printed rows. Before a part
 * prints, Previ settles the order, checks the answers and installs a row source; on the first move
 * that source opens one query that joins the returns of the chosen models. Company rows and
 * returns are then walked side by side, and each call adds one line to a table in memory. The walk
 * works only while both sides are sorted alike, so the order expression is written once to the
 * options and read from there. The second summary can also be limited to one model and period, and
 * its dialog changes the period question shown to suit the model.
 */
#include "AnnualSummaries.h"

#include "DbConnection.h"
#include "FilingDeadlines.h"
#include "DialogControlState.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "ReportConditionValues.h"
#include "SummaryColours.h"
#include "TX.Llistats.Empreses.h"

#include <QDate>

namespace {

// A date field that holds this day counts as empty; TeData makes the test.
const QDate cDataZero(1899, 12, 30);

// Nom serves twice: as the name of the option that holds the answer and, in lower case, as the
// value of "periodo_visible" that shows the question.
struct tQuestioPeriode {
    const char* Nom;
    tM72PregTipus Tipus;
};

// The period questions of TTXRAPEF; one is shown at a time, by "periodo_visible".
const tQuestioPeriode cQuestionsPeriode[] = {
    {"Periodo_Trimestral_Mensual_Anual", tM72PregTXPeriode},
    {"Periodo_1P2P3P", tM72PregTXPeriode1P2P3P},
    {"Periodo_Mensual", tM72PregTXPeriodeMensual},
    {"Periodo_Trimestral", tM72PregTXPeriodeTrimestral},
    {"Periodo_Anual", tM72PregTXPeriodeAnual},
    {"Periodo_Trimestral_Mensual", tM72PregTXPeriodeTrimestralMensual},
    {"Periodo_Trimestral_Anual", tM72PregTXPeriodeTrimestralAnual},
    {"Periodo_Mensual_Anual", tM72PregTXPeriodeMensualAnual},
};

// "1T" to "1P", "3T" to "2P", "4T" to "3P"; the second quarter has no instalment.
QString Fraccionat(tPeriode p)
{
    if (p == peTrimestre1)
        return QStringLiteral("1P");
    if (p == peTrimestre3)
        return QStringLiteral("2P");
    if (p == peTrimestre4)
        return QStringLiteral("3P");
    // Months, the whole year and the instalments themselves end here too, so a caller has to
    // expect an empty code.
    return QString();
}

// The start values of the period questions for that period (a code).
void PosaPeriodeQuestions(tM72Opcions& parRespostes, tPeriode parPeriode)
{
    // Gives the code to each question that can hold this kind of period and leaves the others
    // empty. The third quarter puts "3T" in the general question and the three quarterly ones,
    // "2P" in the instalment question, and nothing in the monthly, annual and monthly-annual ones.
    const QString codi = TexteCodiPeriode(parPeriode);
    // All are emptied first, so that no answer for an earlier period stays behind in a question
    // that cannot hold the new one.
    for (const tQuestioPeriode& q : cQuestionsPeriode)
        parRespostes.fPosaValorOpcio(QLatin1String(q.Nom), QString());
    // The general question takes the code whatever its kind, instalments included.
    parRespostes.fPosaValorOpcio(QStringLiteral("Periodo_Trimestral_Mensual_Anual"), codi);
    QStringList noms;
    // An instalment matches none of these branches and leaves the list empty; the last step below
    // places it.
    if (EsPeriodeMes(parPeriode))
        noms = {"Periodo_Mensual", "Periodo_Trimestral_Mensual", "Periodo_Mensual_Anual"};
    else if (parPeriode == peAnual)
        noms = {"Periodo_Anual", "Periodo_Mensual_Anual", "Periodo_Trimestral_Anual"};
    else if (EsPeriodeTrimestre(parPeriode))
        noms = {"Periodo_Trimestral", "Periodo_Trimestral_Mensual", "Periodo_Trimestral_Anual"};
    for (const QString& nom : noms)
        parRespostes.fPosaValorOpcio(nom, codi);
    // A quarter is turned into its instalment, which for the second quarter is empty, while an
    // instalment goes in as it is. For a month or the year the question stays empty.
    if (EsPeriodeTrimestre(parPeriode))
        parRespostes.fPosaValorOpcio(QStringLiteral("Periodo_1P2P3P"), Fraccionat(parPeriode));
    else if (parPeriode >= peP1 && parPeriode <= peP3)
        parRespostes.fPosaValorOpcio(QStringLiteral("Periodo_1P2P3P"), codi);
}

tM72DialegDefObjecteFormulari Titol(int parTag)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteTitol, QString(), parTag);
    o.Color = cVerd;
    return o;
}

// The answers are "0" for the first choice and "1" for the second, the text that the code compares
// "Orden" with; the visibility formulas use the index of the choice instead.
tM72DialegDefObjecteFormulari RadioDues(const QString& parNom, int parTag)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteRadioGroup, parNom, parTag);
    o.NumeroColumnes = 2;
    o.MostrarMarc = false;
    o.ValorsResultatRadiooCombo = QStringLiteral("0$1");
    return o;
}

// Puts a fixed value among the answers under that name, without a question of its own text.
tM72DialegDefObjecteFormulari Constant(const QString& parNom, const QString& parValor)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteValorConstant, parNom, 0);
    o.ValorPredefinit = parValor;
    return o;
}

// parVisible is a formula over the other controls of the dialog, so it has to use their names
// exactly as they are defined there.
tM72DialegDefObjecteFormulari Pregunta(const QString& parNom, int parTag, tM72PregTipus parTipus,
                                       tM72TipusInicialitzacio parInici, const QString& parVisible)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjectePreg, parNom, parTag);
    o.TipusPreg = parTipus;
    o.TipusInicialitzacioPreg = parInici;
    o.FormulaVisible = parVisible;
    return o;
}

// Tells a real date from the ways a field can lack one: null, a value that does not convert to a
// date, and the zero date.
bool TeData(const QVariant& parValor)
{
    if (parValor.isNull())
        return false;
    const QDate data = parValor.toDate();
    return data.isValid() && data != cDataZero;
}

const tM72DefTaula& TaulaResum()
{
    // The columns stand in the same order as the values that AfegeixLiniaDeclaracioResum collects,
    // which carry no names: a column added, removed or moved here needs the same change there. The
    // definition is built on the first call and then shared.
    static const tM72DefTaula def = DefinicioTaulaResum(
        {{"T_NUMERO", tNumeric, 4}, {"T_NOMBRE", tCaracter, 30}, {"T_FORMUL", tCaracter, 8}, {"T_PRESENT", tCaracter, 1},
         {"T_PAGO", tCaracter, 1}, {"T_PERIODO", tCaracter, 2}, {"T_NUM_DEC", tNumeric, 2}, {"T_FECH_PR", tData, 0},
         {"T_IND_PRE", tCaracter, 1}, {"T_RESUL", tMoneda, 13, 2}, {"T_ACTIVO", tCaracter, 1}});
    return def;
}

// One merged line: the companies and the declarations walk side by side in the same order.
// The form column: the model, then for a later return its kind and number.
QString FormulariResum(const tTXCursorResum& parDeclaracions, const QString& parModel, qint64 parNumDec)
{
    // Return number 0 of model 303 gives "303" and a space. Number 2 with a kind text of "C" would
    // give "303C2". T_FORMUL has room for eight characters.
    return parModel + (parNumDec != 0 ? parDeclaracions.Text(QStringLiteral("COMPLEMENTARIA")) + QString::number(parNumDec)
                                      : QStringLiteral(" "));
}

// Prepares a summary's part: the order, its own variables and the row source, which opens the
// declarations query on the first move (the part's connection and transaction exist then).
void PreparaPartResum(tLLInforme& parInforme)
{
    // Only the answer "1" sorts by name; an empty or other answer sorts by number.
    const bool perNom = parInforme.Opcions.fBuscaValorOpcio(QStringLiteral("Orden")).toString().trimmed() == QLatin1String("1");
    // This has to come before the check of the options below, which reads the expression back from
    // them. The company number follows the name so that companies of the same name keep a fixed
    // order.
    parInforme.Opcions.fPosaValorOpcio(QStringLiteral("Expresion_Orden"),
                                       perNom ? QStringLiteral("E_NOMBRE,E_NUMERO") : QStringLiteral("E_NUMERO"));
    auto& variables = VariablesPartResum<TTXRAEMVariables>(parInforme);
    // SituaDeclaracioResum compares by this flag, so it must agree with the order expression set
    // above.
    variables.PerNom = perNom;
    // The checks of the options raise before anything is printed.
    tM72Opcions parametres;
    // The SQL text and the parameters are thrown away here; the call is made for the error it
    // raises on a model without a summary. The text is built again when the query is opened.
    variables.OmpleParametresiDonaTxtConsultaSQL(parInforme.Opcions, parametres);
    // The source captures nothing and finds the variables through the part it is called with, so
    // it does not depend on the locals of this function.
    parInforme.OnCarregaRegistresaTaulaPIPE = [](tLLInforme* i, tM72TaulaMemoria*& t, tLLSalta m) {
        auto* var = dynamic_cast<TTXRAEMVariables*>(i->Variables);
        // Only the move to the first row opens the source; the later moves go on from where the
        // two cursors stand.
        if (var && m == tLLS_Primer)
            ObreOrigenResum(*i, *var);
        CarregaRegistresResum(i, t, m, TaulaResum(), [var](tTXResumVariables&, tM72TaulaMemoria& taula) {
            return AfegeixLiniaDeclaracioResum(*var, taula, FormulariResum);
        });
    };
}

}  // namespace

TTXRAEMVariables::~TTXRAEMVariables() = default;

// Turns the answers into the query of the returns and its parameters, and keeps the order, model
// and period in the object for the steps that print. It runs twice for a part, once to check and
// once to open, so every field it keeps is set afresh each time.
QString TTXRAEMVariables::OmpleParametresiDonaTxtConsultaSQL(const tM72Opcions& parOpcions, tM72Opcions& parParametres)
{
    fExpressioOrdre = parOpcions.fBuscaValorOpcio(QStringLiteral("Expresion_Orden")).toString();
    // The order is ours: by number or by name, never a text from outside.
    if (fExpressioOrdre != QLatin1String("E_NUMERO") && fExpressioOrdre != QLatin1String("E_NOMBRE,E_NUMERO"))
        fExpressioOrdre = QStringLiteral("E_NUMERO");
    // An empty model means all of them, and PresentacioIPagamentResum relies on that too. The
    // first summary has no question for model or period, so both stay empty there.
    fFormulari.clear();
    if (parOpcions.ExisteixOpcio(QStringLiteral("Declaracion"))
        && !RespostaBuida(parOpcions.fBuscaValorOpcio(QStringLiteral("Declaracion")))) {
        fFormulari = ModelInforme(parOpcions.fBuscaValorOpcio(QStringLiteral("Declaracion")));
        // Only a model of the list goes on to a branch of the query; another one raises the error.
        if (!ModelsResums().contains(fFormulari))
            throw EM72Error(QStringLiteral("El modelo «%1» no tiene resumen.").arg(fFormulari));
    }
    fPeriode.clear();
    if (parOpcions.ExisteixOpcio(QStringLiteral("Periodo")) && !RespostaBuida(parOpcions.fBuscaValorOpcio(QStringLiteral("Periodo"))))
        fPeriode = CodiPeriodeInforme(parOpcions.fBuscaValorOpcio(QStringLiteral("Periodo")));
    // Without a period a condition that is always true takes its place, so the text after WHERE is
    // never empty.
    const QString p = fPeriode.isEmpty() ? QStringLiteral("(1=1)") : QStringLiteral("(D_PERIODO='%1')").arg(fPeriode);

    // The first argument of each branch is its ORDEN, which sorts the models within a company.
    // With all models it is the position in ModelsResums, so they print in the order of that list;
    // with a single model a constant will do.
    QStringList branques;
    if (!fFormulari.isEmpty())
        branques << BrancaDeclaracionsResum(QStringLiteral("'0'"), fFormulari, false, p);
    else
        for (int i = 0; i < ModelsResums().size(); ++i)
            branques << BrancaDeclaracionsResum(QString::number(i), ModelsResums().at(i), false, p);

    QString filtre = p;
    const bool perNom = parOpcions.fBuscaValorOpcio(QStringLiteral("Orden")).toString().trimmed() == QLatin1String("1");
    // The range follows the order: number bounds count only when sorting by number, name bounds
    // only when sorting by name. An answer left in the hidden pair of questions has no effect.
    if (!perNom && parOpcions.ExisteixOpcio(QStringLiteral("Primer_Numero_Empresa"))) {
        const QVariant primer = parOpcions.fBuscaValorOpcio(QStringLiteral("Primer_Numero_Empresa"));
        const QVariant darrer = parOpcions.fBuscaValorOpcio(QStringLiteral("Ultimo_Numero_Empresa"));
        // Empty bounds become 0 and 9999. With no first number and 25 as the last, the condition
        // reads E_NUMERO>=0 and E_NUMERO<=25.
        filtre += QStringLiteral(" AND ((E_NUMERO>=%1) AND (E_NUMERO<=%2)) ")
                      .arg(RespostaBuida(primer) ? 0 : NumeroEmpresaInforme(primer))
                      .arg(RespostaBuida(darrer) ? 9999 : NumeroEmpresaInforme(darrer));
    } else if (perNom && parOpcions.ExisteixOpcio(QStringLiteral("Primer_Nombre_Empresa"))) {
        // The names go as parameters; a bound left empty does not limit the range.
        const QString primer = parOpcions.fBuscaValorOpcio(QStringLiteral("Primer_Nombre_Empresa")).toString();
        const QString darrer = parOpcions.fBuscaValorOpcio(QStringLiteral("Ultimo_Nombre_Empresa")).toString();
        // A placeholder is written only for a bound that is not blank. The two tests below repeat
        // the same condition, so that the parameters match the placeholders in the text one for
        // one; change them together.
        filtre += QStringLiteral(" AND ((%1) AND (%2)) ")
                      .arg(primer.trimmed().isEmpty() ? QStringLiteral("1=1") : QStringLiteral("E_NOMBRE>=:PPRIMER_NOMBRE_EMPRESA"),
                           darrer.trimmed().isEmpty() ? QStringLiteral("1=1") : QStringLiteral("E_NOMBRE<=:PULTIMO_NOMBRE_EMPRESA"));
        if (!primer.trimmed().isEmpty())
            parParametres.fPosaValorOpcio(QStringLiteral("PPRIMER_NOMBRE_EMPRESA"), primer);
        if (!darrer.trimmed().isEmpty())
            parParametres.fPosaValorOpcio(QStringLiteral("PULTIMO_NOMBRE_EMPRESA"), darrer);
    }
    // The join supplies the company's number and name, which the filter and the order need. The
    // company order has to lead the ORDER BY, ahead of ORDEN and the period, because the walk in
    // SituaDeclaracioResum expects all returns of a company together and the companies in the same
    // sequence as the company rows.
    return QStringLiteral("SELECT ORDEN,F_CODIGO,D_EMPRESA,E_NOMBRE AS NOMBRE, D_PERIODO,D_NUM_DEC,D_FECHA,D_IND_PRE,D_PAG,"
                          "RESULTADO,COMPLEMENTARIA,E_NUMERO,E_NOMBRE FROM (")
           + branques.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") AS DECLARACIONES \r\n")
           + QStringLiteral("JOIN TXEMP ON (E_NUMERO=D_EMPRESA) \r\n") + QStringLiteral("WHERE ") + filtre
           // The first return before its later ones.
           + QStringLiteral("\r\nORDER BY ") + fExpressioOrdre + QStringLiteral(",ORDEN,D_PERIODO,D_NUM_DEC");
}

void TTXRAEMVariables::ObreQueryOmplePuntersACamps(DbConnection& parConnexio, const tM72Opcions& parOpcions)
{
    tM72Opcions parametres;
    const QString sql = OmpleParametresiDonaTxtConsultaSQL(parOpcions, parametres);
    // The query is kept in the object because the Declaracions cursor goes on reading from it
    // after this method returns.
    Query = parConnexio.Open(sql, parametres);
    Declaracions.Assigna(*Query);
}

// Ties both cursors to their data: the companies come from the part's own query, the returns from
// a second query on the part's connection. Lacking either the query or the connection, it raises
// an error before a row is read.
void ObreOrigenResum(tLLInforme& parInforme, TTXRAEMVariables& parVariables)
{
    if (!parInforme.QueryPIPE() || !parInforme.ConnexioSQL)
        throw ELLError(QStringLiteral("El resumen no tiene datos de origen"));
    parVariables.Files.Assigna(*parInforme.QueryPIPE());
    // The returns are opened once; while Query is set, another call only ties the company cursor
    // again.
    if (!parVariables.Query)
        parVariables.ObreQueryOmplePuntersACamps(*parInforme.ConnexioSQL, parInforme.Opcions);
}

// Brings the two cursors together for the next line, and answers false once either side has run
// out. With companies 1, 2 and 5 and returns of 2, 2 and 5, the first call passes over company 1
// and stops at 2, the second stays there, and the third moves on to 5. A company without returns
// is thus skipped. Both sides must be sorted alike, and the company of each return must be among
// the company rows.
bool SituaDeclaracioResum(TTXRAEMVariables& parVariables)
{
    tTXCursorResum& c = parVariables.Files;
    tTXCursorResum& d = parVariables.Declaracions;
    // These read the current row at every call, so the loops see the new number after each move; a
    // value stored beforehand would not change.
    const auto empresaC = [&] { return c.Camp(QStringLiteral("E_NUMERO")).toLongLong(); };
    const auto empresaD = [&] { return d.Camp(QStringLiteral("D_EMPRESA")).toLongLong(); };
    // By name two companies may share it: only the same number meets; by number the lower one
    // moves on.
    while (!c.AlFinal() && !d.AlFinal()) {
        // Names cannot be compared here for lower or higher as the database sorted them, so by
        // name the walk looks for the equal number alone.
        if (parVariables.PerNom ? empresaC() == empresaD() : empresaC() >= empresaD())
            break;
        c.Avanca();
    }
    // Without a current row on both sides there is nothing to compare, and the loop below reads
    // the company row.
    if (c.AlFinal() || d.AlFinal())
        return false;
    while (!d.AlFinal()) {
        if (parVariables.PerNom ? empresaD() == empresaC() : empresaD() >= empresaC())
            break;
        d.Avanca();
    }
    return !d.AlFinal();
}

// Fills the presentation and payment modes of a line. They come from company columns named after
// the model, such as E_303_PRE and E_303_PAG.
void PresentacioIPagamentResum(const TTXRAEMVariables& parVariables, const QString& parModel,
                               QVariant& parPresentacio, QVariant& parPagament)
{
    // With all models in the summary both values stay as the caller passed them, which is null.
    if (parVariables.fFormulari.isEmpty())
        return;
    const tTXCursorResum& c = parVariables.Files;
    const tTXCursorResum& d = parVariables.Declaracions;
    parPresentacio = c.Text(QStringLiteral("E_") + parModel + QStringLiteral("_PRE"));
    const QString pagDeclaracio = d.Text(QStringLiteral("D_PAG"));
    // The return's own payment mode counts only when it is filled in and the return has a real
    // date. A return with a mode but no date, or with a date but no mode, takes the mode of the
    // company.
    parPagament = pagDeclaracio.isEmpty() || !TeData(d.Camp(QStringLiteral("D_FECHA")))
                      ? c.Text(QStringLiteral("E_") + parModel + QStringLiteral("_PAG"))
                      : pagDeclaracio;
}

std::unique_ptr<tM72LISRDef> TTXRAEMF::CreaObjecte() const
{
    return std::make_unique<TTXRAEMF>();
}

// Both pairs of bounds are defined, and the index of "Orden" decides which pair is seen. The names
// must match those that OmpleParametresiDonaTxtConsultaSQL looks up, or a bound would be ignored.
tM72LisrDefArrayObjecteFormulari TTXRAEMF::DefineixPreguntes(tM72DadesDeThread*)
{
    tM72DialegDefObjecteFormulari darrerNumero = Pregunta(QStringLiteral("Ultimo_Numero_Empresa"), 44303, tM72PregTXEmpresa,
                                                           tM72iUltim, QStringLiteral("Orden.ItemIndex=0"));
    // This joins the object to the one before it, so in the list below each last bound must come
    // right after its first bound.
    darrerNumero.JuntAmbObjecteAnterior = true;
    tM72DialegDefObjecteFormulari darrerNom = Pregunta(QStringLiteral("Ultimo_Nombre_Empresa"), 44305, tM72PregTXEmpresaDesc,
                                                        tM72iUltim, QStringLiteral("Orden.ItemIndex=1"));
    darrerNom.JuntAmbObjecteAnterior = true;
    return {Titol(44300),
            RadioDues(QStringLiteral("Orden"), 44301),
            Pregunta(QStringLiteral("Primer_Numero_Empresa"), 44302, tM72PregTXEmpresa, tM72iPrimer,
                     QStringLiteral("Orden.ItemIndex=0")),
            darrerNumero,
            Pregunta(QStringLiteral("Primer_Nombre_Empresa"), 44304, tM72PregTXEmpresaDesc, tM72iPrimer,
                     QStringLiteral("Orden.ItemIndex=1")),
            darrerNom,
            RadioDues(QStringLiteral("Separacion"), 44306),
            Constant(QStringLiteral("{Pautado}"), QStringLiteral("N")),
            NomDocumentResum(QStringLiteral("(Separacion.ItemIndex=1)$TXRAEM02#TXRAEM01"))};
}

// A part that is not a report part is left untouched and still answers true.
bool TTXRAEMF::Previ(QObject* parPart) const
{
    if (auto* informe = dynamic_cast<tLLInforme*>(parPart))
        PreparaPartResum(*informe);
    return true;
}

// The user's preferred period wins; without one, the quarter of the working date is taken.
tPeriode PeriodePredeterminatResums(tM72DadesDeThread* parContext)
{
    const tPeriode preferit = DonaPeriodePreferitUsuari(parContext);
    if (preferit != peAutomatic)
        return preferit;
    // May gives (5 - 1) / 3 = 1, one step after peTrimestre1, which is the second quarter. This
    // needs the four quarters to follow one another in the enumeration.
    return tPeriode(peTrimestre1 + (DataTreballResum(parContext).month() - 1) / 3);
}

// Turns the three flags of a model into the set of periods it accepts, the letters that stand for
// them and the question to show. A model filed by quarter and by month gets "TM", sixteen periods
// and "periodo_trimestral_mensual".
tTXPeriodesModelResum PeriodesModelResum(const QString& parModel, bool parAnual, bool parTrimestral, bool parMensual)
{
    tTXPeriodesModelResum r;
    if (parAnual) {
        r.Valids.insert(peAnual);
        r.LletresValids += u'A';
    }
    // Model 202 has three instalments in place of four quarters, with the letter P in place of T.
    const bool fraccionat = parTrimestral && parModel == QLatin1String("202");
    if (parTrimestral) {
        const int primer = fraccionat ? peP1 : peTrimestre1;
        const int darrer = fraccionat ? peP3 : peTrimestre4;
        for (int p = primer; p <= darrer; ++p)
            r.Valids.insert(tPeriode(p));
        r.LletresValids += fraccionat ? u'P' : u'T';
    }
    if (parMensual) {
        for (int p = peMes01; p <= peMes12; ++p)
            r.Valids.insert(tPeriode(p));
        r.LletresValids += u'M';
    }
    // The letters were added in the fixed order A, T or P, M, and the comparisons below depend on
    // it. Combinations not listed, such as no letters at all or P with another letter, leave
    // QuestioVisible empty, and ValidaCanviControl then does not change the question shown.
    const QString lletres = r.LletresValids;
    if (lletres == QLatin1String("ATM"))
        r.QuestioVisible = QStringLiteral("periodo_trimestral_mensual_anual");
    else if (lletres == QLatin1String("TM"))
        r.QuestioVisible = QStringLiteral("periodo_trimestral_mensual");
    else if (lletres.contains(u'P') && lletres.size() == 1)
        r.QuestioVisible = QStringLiteral("periodo_1p2p3p");
    else if (lletres == QLatin1String("T"))
        r.QuestioVisible = QStringLiteral("periodo_trimestral");
    else if (lletres == QLatin1String("M"))
        r.QuestioVisible = QStringLiteral("periodo_mensual");
    else if (lletres == QLatin1String("A"))
        r.QuestioVisible = QStringLiteral("periodo_anual");
    else if (lletres == QLatin1String("AT"))
        r.QuestioVisible = QStringLiteral("periodo_trimestral_anual");
    else if (lletres == QLatin1String("AM"))
        r.QuestioVisible = QStringLiteral("periodo_mensual_anual");
    return r;
}

std::unique_ptr<tM72LISRDef> TTXRAPEF::CreaObjecte() const
{
    return std::make_unique<TTXRAPEF>();
}

tM72LisrDefArrayObjecteFormulari TTXRAPEF::DefineixPreguntes(tM72DadesDeThread* parThread)
{
    tM72DialegDefObjecteFormulari declaracio = ObjecteFormulari(tM72DialegDefTipusObjecteCombo, QStringLiteral("Declaracion"), 44352);
    // The first value is a blank and stands for all models; code that reads the answer trims it
    // and finds it empty.
    declaracio.ValorsResultatRadiooCombo = QStringLiteral(" $111$115$123$130$131$202$303$180$184$190$193$200$340$347$349$390");
    declaracio.ItemIndexPredefinitRadiooCombo = 0;
    declaracio.TeValidacioEspecial = true;
    // A control that is never shown, since 1=2 is false. Its text names the one period question to
    // display, and ValidaCanviControl changes it when the model changes.
    tM72DialegDefObjecteFormulari visible = ObjecteFormulari(tM72DialegDefTipusObjecteEdit, QStringLiteral("periodo_visible"), 0);
    visible.FormulaVisible = QStringLiteral("(1=2)");
    visible.ValorPredefinit = QStringLiteral("periodo_trimestral_mensual_anual");
    tM72LisrDefArrayObjecteFormulari objectes = {Titol(44350), RadioDues(QStringLiteral("Orden"), 44351), declaracio,
                                                 Constant(QStringLiteral("Periodos_Validos"), QString()), visible};
    // A scratch set of answers: PosaPeriodeQuestions fills it, and the loop hands each question
    // its own start value from it.
    tM72Opcions inicials;
    PosaPeriodeQuestions(inicials, PeriodePredeterminatResums(parThread));
    for (const tQuestioPeriode& q : cQuestionsPeriode) {
        // The formula for Periodo_Anual reads (periodo_visible.Text='periodo_anual'). The name is
        // put in lower case here, so the texts in QuestioVisible have to be lower case as well.
        tM72DialegDefObjecteFormulari o =
            Pregunta(QLatin1String(q.Nom), 44353, q.Tipus, tM72iValorActual,
                     QStringLiteral("(periodo_visible.Text='") + QString::fromLatin1(q.Nom).toLower() + QStringLiteral("')"));
        o.ValorPredefinit = inicials.fBuscaValorOpcio(QLatin1String(q.Nom));
        // Several of these questions start without a value, as a period fits only some of them, so
        // an empty answer has to be accepted.
        o.AdmetBuit = true;
        objectes << o;
    }
    objectes << Constant(QStringLiteral("{Pautado}"), QStringLiteral("N"))
             << NomDocumentResum(QStringLiteral("(Declaracion.ItemIndex=0)$TXRAPE01#TXRAPE02"));
    return objectes;
}

// Answers a change of model by sending back the valid periods, the question to show and, if the
// present period does not fit the model, a new one. Changes in other controls go to the base
// class.
bool TTXRAPEF::ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread* parThread,
                                  const tM72Opcions& parOpcions, tM72Opcions& parOpcionsResposta, QString& parMissatge)
{
    if (parControl.Nom.compare(QLatin1String("Declaracion"), Qt::CaseInsensitive) != 0)
        return tM72LISRDef::ValidaCanviControl(parControl, parThread, parOpcions, parOpcionsResposta, parMissatge);
    // Set before the early return below, so that a change back to all models also clears the
    // letters of the former model.
    parOpcionsResposta.fPosaValorOpcio(QStringLiteral("Periodos_Validos"), QString());
    const QString model = parOpcions.fBuscaValorOpcio(QStringLiteral("Declaracion")).toString().trimmed();
    // With no model, or no thread to reach the database through, the default period is proposed
    // and no limit is set.
    if (model.isEmpty() || !parThread) {
        PosaPeriodeQuestions(parOpcionsResposta, PeriodePredeterminatResums(parThread));
        parOpcionsResposta.fPosaValorOpcio(QStringLiteral("Periodo"), TexteCodiPeriode(PeriodePredeterminatResums(parThread)));
        return true;
    }
    auto q = parThread->ConnexioEmpresa().Open(QStringLiteral("SELECT F_PER_A,F_PER_T,F_PER_M FROM TXFOR WHERE F_CODIGO=:par0"),
                                               DbParams({{QStringLiteral("par0"), model}}));
    // A model without a row counts as having none of the three flags. The check comes first in
    // each condition, so no column is read when there is no row.
    const bool fila = q->Next();
    const tTXPeriodesModelResum periodes = PeriodesModelResum(model, fila && EsValorS(q->Value(0).toString()),
                                                              fila && EsValorS(q->Value(1).toString()),
                                                              fila && EsValorS(q->Value(2).toString()));
    parOpcionsResposta.fPosaValorOpcio(QStringLiteral("Periodos_Validos"), periodes.LletresValids);
    const bool es202 = model == QLatin1String("202");
    const auto valid = [&](tPeriode p) { return periodes.Valids.count(p) > 0; };
    // Model 202 is asked by instalments: a quarter stands for its instalment.
    const auto delModel = [&](tPeriode p) { return es202 && EsPeriodeTrimestre(p) ? PeriodeDeCodi(Fraccionat(p)) : p; };
    // Model 202 has its answer in the instalment question, the others in "Periodo".
    tPeriode actual = PeriodeDeCodi(
        parOpcions.fBuscaValorOpcio(es202 ? QStringLiteral("Periodo_1P2P3P") : QStringLiteral("Periodo")).toString().trimmed());
    // A period that suits the new model is kept, and no period is sent back. Otherwise the user's
    // preferred period is tried, then the one proposed for the model, and from there the periods
    // that follow it in the enumeration. The search goes no further than peMes12 and does not
    // start from peAutomatic.
    if (!valid(actual)) {
        actual = delModel(DonaPeriodePreferitUsuari(parThread));
        if (!valid(actual)) {
            actual = delModel(DonaPeriodeProposatModel(model, QString(), nullptr, parThread));
            while (actual != peAutomatic && actual < peMes12 && !valid(actual))
                actual = tPeriode(actual + 1);
        }
        // "Periodo" and the separate questions are set together, so that whichever question is
        // shown agrees with the period in use.
        parOpcionsResposta.fPosaValorOpcio(QStringLiteral("Periodo"), TexteCodiPeriode(actual));
        PosaPeriodeQuestions(parOpcionsResposta, actual);
    }
    if (!periodes.QuestioVisible.isEmpty()) {
        // Two names for one value: the visibility formulas read the control's text, and Previ
        // later reads the plain option.
        parOpcionsResposta.fPosaValorOpcio(QStringLiteral("periodo_visible.text"), periodes.QuestioVisible);
        parOpcionsResposta.fPosaValorOpcio(QStringLiteral("periodo_visible"), periodes.QuestioVisible);
    }
    return true;
}

bool TTXRAPEF::Previ(QObject* parPart) const
{
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe)
        return true;
    // The answer lies in whichever period question was shown, and the query builder knows only
    // "Periodo". With "periodo_anual" here, the answer of that question is copied across. It must
    // happen before PreparaPartResum, which already checks the options.
    const QString visible = informe->Opcions.fBuscaValorOpcio(QStringLiteral("periodo_visible")).toString().trimmed();
    if (!visible.isEmpty())
        informe->Opcions.fPosaValorOpcio(QStringLiteral("Periodo"), informe->Opcions.fBuscaValorOpcio(visible));
    PreparaPartResum(*informe);
    // The one-model document prints the presentation and payment modes in words.
    if (!RespostaBuida(informe->Opcions.fBuscaValorOpcio(QStringLiteral("Declaracion"))))
        AfegeixFuncionsEmpresesInforme(*informe, {QStringLiteral("PRESENTACION"), QStringLiteral("PAGO")});
    return true;
}

// Adds the line for the return at the cursor and gives its id, or 0 when no return is left.
// parFormulari supplies the text of the form column, so a caller can word it in its own way.
qint64 AfegeixLiniaDeclaracioResum(TTXRAEMVariables& parVariables, tM72TaulaMemoria& parTaula,
                                   const tTXFormulariResum& parFormulari)
{
    if (!SituaDeclaracioResum(parVariables))
        return 0;
    const tTXCursorResum& c = parVariables.Files;
    tTXCursorResum& d = parVariables.Declaracions;
    const QString model = d.Text(QStringLiteral("F_CODIGO"));
    const qint64 numDec = d.Camp(QStringLiteral("D_NUM_DEC")).toLongLong();
    // These stay null in a summary of all models.
    QVariant presentacio, pagament;
    PresentacioIPagamentResum(parVariables, model, presentacio, pagament);
    // The order is that of the columns in TaulaResum. The last value comes from a company column
    // named after the model, such as E_303, and is "S" or "N"; the mark "*" depends on D_IND_PRE
    // of the return.
    const QVector<QVariant> valors = {
        c.Camp(QStringLiteral("E_NUMERO")).toLongLong(),
        c.Text(QStringLiteral("E_NOMBRE")),
        parFormulari(d, model, numDec),
        presentacio,
        pagament,
        d.Text(QStringLiteral("D_PERIODO")),
        numDec,
        d.Camp(QStringLiteral("D_FECHA")),
        EsValorS(d.Text(QStringLiteral("D_IND_PRE"))) ? QStringLiteral("*") : QString(),
        d.Camp(QStringLiteral("RESULTADO")),
        EsValorS(c.Text(QStringLiteral("E_") + model)) ? QStringLiteral("S") : QStringLiteral("N")};
    const qint64 id = AfegeixLiniaResum(parVariables, parTaula, valors);
    // Only the returns move on, and only after the line is stored. The company stays, so the next
    // call finds its further returns; without this step the same return would be added again.
    d.Avanca();
    return id;
}
