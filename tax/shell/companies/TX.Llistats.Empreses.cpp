/*
 * Defines the printed lists of companies: the questions each one asks, the options its query
 * receives and the functions its layouts can call. Each report class builds its questions from
 * shared helpers, and its Previ then passes the answers through PreparaOpcionsLlistatEmpreses
 * before the rows are read. The company sheet's Previ also registers functions in the report's
 * evaluator, with the report itself as reference object, which is how the function bodies find the
 * cursor, the language and the options again. The group class at the end offers the fixed lists
 * and the user-defined ones under one menu entry.
 */
#include "TX.Llistats.Empreses.h"

#include "FilingDialogs.h"
#include "FilingRecordHelpers.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Informe.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.Bancs.h"
#include "M72.Defs.Funcions.Llistes.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "RecordSource.h"

namespace {

constexpr tM72Color cColorEmpreses = 0x00057A05;  // green (5, 122, 5)
constexpr int cTagGrupEmpreses = 10106;
constexpr int cTagFinestraEmpreses = 10102;

// ---- Report functions

tLLInforme* informeDe(TXprArguments parArgs, int parParamIndex)
{
    // The reference is the object that AfegeixFuncionsEmpresesInforme passed when registering the
    // function. The cast gives null when it is not a report, and each caller has an answer for
    // that case.
    return dynamic_cast<tLLInforme*>(static_cast<QObject*>(tLLAvaluador::DonaObjecteReferencia(parArgs, parParamIndex)));
}

// Returns a reader bound to the report's language. The number is copied, so the reader does not
// depend on the report staying alive. Languages count from 1 and the array from 0: language 2
// reads IdiomaLlistats[1]. A missing global object, a number out of range or an empty slot gives
// an empty text.
tTXLectorText lectorText(const tLLInforme& parInforme)
{
    const int idioma = parInforme.NumeroIdioma;
    return [idioma](int parNum) -> QString {
        tM72GLOB* glob = GLOB();
        if (!glob || idioma < 1 || idioma > int(glob->IdiomaLlistats.size()) || !glob->IdiomaLlistats[idioma - 1])
            return QString();
        return glob->IdiomaLlistats[idioma - 1]->LlegeixText(parNum);
    };
}

// The current row's value of a column of the cursor (a qualified column answers by its
// field name); null when the cursor or the column is missing.
QVariant valorCursor(const tLLCursor* parCursor, const QString& parCamp)
{
    if (!parCursor)
        return {};
    const auto& camps = parCursor->Camps();
    for (int i = 0; i < int(camps.size()); ++i) {
        const QString& nom = camps[size_t(i)].Nom;
        // "TXEMP.E_NIF" gives "E_NIF". Without a dot lastIndexOf returns -1, so the cut starts at
        // 0 and keeps the whole name. If two columns share a field name, the first one answers.
        const QString curt = nom.mid(nom.lastIndexOf(u'.') + 1);
        if (curt.compare(parCamp, Qt::CaseInsensitive) == 0)
            return parCursor->Valor(i);
    }
    return {};
}

// The report's own rows: its memory feed or its query, both read through its cursor.
const tLLCursor* cursorInforme(const tLLInforme* parInforme)
{
    return parInforme ? parInforme->Cursor() : nullptr;
}
// The rows of the report's evaluator.
const tLLCursor* cursorAvaluador(const tLLInforme* parInforme)
{
    return parInforme && parInforme->Avaluador ? parInforme->Avaluador->Cursor() : nullptr;
}

QString text(const tLLCursor* parCursor, const char* parCamp)
{
    // A missing cursor, a missing column and a null value all end as an empty string, so callers
    // can't tell them apart.
    return valorCursor(parCursor, QLatin1String(parCamp)).toString();
}

// The _FIS town comes first and the general one stands in when it is blank. The value is returned
// untrimmed, and fnLocalidad and fnCPostal both split it, so town and postal code come from the
// same field.
QString localitatFila(const tLLCursor* parCursor)
{
    const QString fiscal = text(parCursor, "E_LOC_FIS");
    return fiscal.trimmed().isEmpty() ? text(parCursor, "E_LOCALID") : fiscal;
}

using tCodiATexte = QString (*)(const QString&, const tTXLectorText&);

// Adapts a code-to-text function to the signature the evaluator calls. The function is a template
// argument, so each instance is a plain function that cFuncions can hold. The code is the first
// argument written in the report's expression.
template <tCodiATexte tFuncio>
void fnCodi(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    const tLLInforme* informe = informeDe(parArgs, parParamIndex);
    parResultat = informe ? tFuncio(XprString(parArgs, 0), lectorText(*informe)) : QString();
}

void fnAAdmHac(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    const tLLInforme* informe = informeDe(parArgs, parParamIndex);
    // Reads the evaluator's cursor, as fnNombreBanco does, while the address functions below read
    // the report's own cursor. A blank code returns before DonaTextADH is asked.
    const QString codi = informe ? text(cursorAvaluador(informe), "E_ADM_FIS").trimmed() : QString();
    parResultat = codi.isEmpty() ? QString() : DonaTextADH(codi);
}

void fnNombreBanco(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    const tLLInforme* informe = informeDe(parArgs, parParamIndex);
    parResultat = informe ? NomBancCompte(text(cursorAvaluador(informe), "E_IBAN_BCO")) : QString();
}

void fnDomicilio(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    const tLLCursor* cursor = cursorInforme(informeDe(parArgs, parParamIndex));
    // DomiciliEmpresa chooses between the two addresses. Without a report or a cursor the result
    // is empty.
    parResultat = cursor ? DomiciliEmpresa(text(cursor, "E_DOM_FIS"), text(cursor, "E_DOMICIL")) : QString();
}

void fnLocalidad(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    const tLLCursor* cursor = cursorInforme(informeDe(parArgs, parParamIndex));
    parResultat = cursor ? LocalitatEmpresa(localitatFila(cursor)) : QString();
}

void fnCPostal(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    const tLLCursor* cursor = cursorInforme(informeDe(parArgs, parParamIndex));
    parResultat = cursor ? CodiPostalEmpresa(localitatFila(cursor)) : QString();
}

void fnProvincia(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    const qint32 codi = XprInteger(parArgs, 0);
    // Province codes run from 1 to 52, so 0 or 53 prints nothing and does not reach NomProvincia.
    parResultat = informeDe(parArgs, parParamIndex) && codi >= 1 && codi <= 52 ? NomProvincia(codi) : QString();
}

// A document that is not a report (a mail-merge part) has no model: complementary.
void fnTipoDeclaracion(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    const tLLInforme* informe = informeDe(parArgs, parParamIndex);
    // Goes through the replaceable OnTipusDeclaracioModel, not straight to TipusDeclaracioModel,
    // so a substituted rule also applies in reports.
    parResultat = informe ? OnTipusDeclaracioModel(informe->Opcions.fBuscaValorOpcio(QStringLiteral("Declaracion")).toString())
                          : QStringLiteral("C");
}

// One function that reports can call. The two flags say what single argument it takes, and with
// both false it takes none.
struct tFuncioEmpreses {
    const char* Nom;
    bool AmbArgumentText;
    bool AmbArgumentEnter;
    TStringFunction Cos;
};

// Each name listed by FuncionsFitxaEmpresa or FuncionsPeriodesCalculats needs an entry here, or
// registering it raises an error.
const tFuncioEmpreses cFuncions[] = {
    {"PRESENTACION", true, false, fnCodi<TextPresentacio>},
    {"PAGO", true, false, fnCodi<TextPagament>},
    {"PERIODO", true, false, fnCodi<TextPeriodicitat>},
    {"ACTIVADO", true, false, fnCodi<TextActivat>},
    {"A_ADM_HAC", false, false, fnAAdmHac},
    {"NOMBRE_BANCO", false, false, fnNombreBanco},
    {"DOMICILIO", false, false, fnDomicilio},
    {"LOCALIDAD", false, false, fnLocalidad},
    {"C_POSTAL", false, false, fnCPostal},
    {"PROVINCIA", false, true, fnProvincia},
    {"TIPODECLARACION", false, false, fnTipoDeclaracion},
};

// ---- Questions

tM72DialegDefObjecteFormulari titol(int parTag)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteTitol, QString(), parTag);
    o.Color = cColorEmpreses;
    return o;
}

tM72DialegDefObjecteFormulari constant(const QString& parNom, const QVariant& parValor)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteValorConstant, parNom, 0);
    o.ValorPredefinit = parValor;
    return o;
}

tM72DialegDefObjecteFormulari condicions(int parTag)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteEditCondicions, QStringLiteral("Expresion_Condiciones"), parTag);
    o.TaulesCondicions = QStringLiteral("TXEMP");
    // The condition may stay blank. PreparaOpcionsLlistatEmpreses then puts one in its place that
    // holds for every row.
    o.AdmetBuit = true;
    return o;
}

tM72DialegDefObjecteFormulari empresa(const QString& parNom, int parTag, tM72PregTipus parTipus,
                                      tM72TipusInicialitzacio parInici, bool parJunt, int parOrdre)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjectePreg, parNom, parTag);
    o.TipusPreg = parTipus;
    o.TipusInicialitzacioPreg = parInici;
    o.JuntAmbObjecteAnterior = parJunt;
    o.AdmetBuit = true;
    // Ties the question to one item of the order group: parOrdre 1 gives "Orden.ItemIndex=1", so
    // the name range shows only while order by name is selected. The group must keep the name
    // "Orden".
    o.FormulaVisible = QStringLiteral("Orden.ItemIndex=%1").arg(parOrdre);
    return o;
}

// The order radio group and the four range questions, from the text of the group on.
tM72LisrDefArrayObjecteFormulari ordreIRang(int parPrimerText)
{
    // Uses five consecutive text numbers. Called with 47402, the group takes 47402 and the four
    // questions 47403 to 47406, which is why the caller's next text is 47407.
    tM72DialegDefObjecteFormulari ordre = ObjecteFormulari(tM72DialegDefTipusObjecteRadioGroup, QStringLiteral("Orden"), parPrimerText);
    ordre.NumeroColumnes = 2;
    ordre.MostrarMarc = false;
    ordre.ItemIndexPredefinitRadiooCombo = 0;
    return {ordre,
            empresa(QStringLiteral("Primer_Numero_Empresa"), parPrimerText + 1, tM72PregTXEmpresa, tM72iPrimer, false, 0),
            empresa(QStringLiteral("Ultimo_Numero_Empresa"), parPrimerText + 2, tM72PregTXEmpresa, tM72iUltim, true, 0),
            empresa(QStringLiteral("Primer_Nombre_Empresa"), parPrimerText + 3, tM72PregTXEmpresaDesc, tM72iPrimer, false, 1),
            empresa(QStringLiteral("Ultimo_Nombre_Empresa"), parPrimerText + 4, tM72PregTXEmpresaDesc, tM72iUltim, true, 1)};
}

// Title, order and range, and the ruling of the list paper.
tM72LisrDefArrayObjecteFormulari preguntesLlista(int parPrimerText)
{
    // The title takes the first number and the order group the next: from 47200, the title is
    // 47200, the group 47201 and the range questions 47202 to 47205.
    return tM72LisrDefArrayObjecteFormulari{titol(parPrimerText)} + ordreIRang(parPrimerText + 1)
           + tM72LisrDefArrayObjecteFormulari{constant(QStringLiteral("{Pautado}"), QStringLiteral("N"))};
}

tM72DialegDefObjecteFormulari nomInforme(const QString& parNom)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteCalculNomLlistat, QString(), 0);
    o.CalculNomInforme = parNom;
    return o;
}

tM72DialegDefObjecteFormulari nombrePositiu(const QString& parNom, int parTag, int parMaxim, bool parJunt)
{
    tM72DialegDefObjecteFormulari o = ObjecteFormulari(tM72DialegDefTipusObjecteEdit, parNom, parTag);
    o.TipusEdit = tNumericPositiu;
    // The field is as wide as its maximum needs: two digits for 99, three for 999.
    o.Longitud = parMaxim > 99 ? 3 : 2;
    o.Minim = 1;
    o.Maxim = parMaxim;
    o.ValorPredefinit = 1;
    o.JuntAmbObjecteAnterior = parJunt;
    return o;
}

bool previLlistat(QObject* parPart, bool parAmbCondicions, bool parAmbFuncions)
{
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    // A part that is not a report has no options to prepare, so it goes on untouched and is not
    // refused.
    if (!informe)
        return true;
    // Changes the report's own options in place, which is where its query and functions look up
    // the answers.
    PreparaOpcionsLlistatEmpreses(informe->Opcions, parAmbCondicions);
    if (parAmbFuncions)
        AfegeixFuncionsEmpresesInforme(*informe, FuncionsFitxaEmpresa());
    return true;
}

bool respostaBuida(const QVariant& parValor)
{
    // Text made only of blanks counts as no answer, but 0 counts as one.
    return !parValor.isValid() || parValor.isNull() || parValor.toString().trimmed().isEmpty();
}

}  // namespace

// ---- Function values

const QStringList& FuncionsFitxaEmpresa()
{
    static const QStringList noms = {QStringLiteral("A_ADM_HAC"), QStringLiteral("NOMBRE_BANCO"), QStringLiteral("PERIODO"),
                                     QStringLiteral("PRESENTACION"), QStringLiteral("PAGO"), QStringLiteral("ACTIVADO")};
    return noms;
}

const QStringList& FuncionsPeriodesCalculats()
{
    static const QStringList noms = {QStringLiteral("TIPODECLARACION"), QStringLiteral("DOMICILIO"),
                                     QStringLiteral("LOCALIDAD"), QStringLiteral("C_POSTAL"), QStringLiteral("PROVINCIA")};
    return noms;
}

void AfegeixFuncionsEmpresesInforme(tLLInforme& parInforme, const QStringList& parNoms)
{
    // Looks each name up in cFuncions, ignoring case, and registers it with its result and
    // argument types. The lookup comes before the evaluator test, so an unknown name raises an
    // error even for a report without an evaluator.
    for (const QString& nom : parNoms) {
        const tFuncioEmpreses* funcio = nullptr;
        for (const tFuncioEmpreses& f : cFuncions)
            if (nom.compare(QLatin1String(f.Nom), Qt::CaseInsensitive) == 0)
                funcio = &f;
        if (!funcio)
            throw EM72Error(QStringLiteral("La función de informe %1 no existe").arg(nom));
        if (!parInforme.Avaluador)
            continue;
        TFunctionRecord record;
        // Fills the record with the evaluator's defaults first. The assignments below must follow
        // it, or they would be overwritten.
        tLLAvaluador::FunctionRecordPredefinit(record);
        record.Name = QLatin1String(funcio->Nom);
        record.ResultType = rdtString;
        // A function with neither flag keeps the argument list of the default record.
        if (funcio->AmbArgumentText)
            record.InputDataTypes = {rdtString};
        else if (funcio->AmbArgumentEnter)
            record.InputDataTypes = {rdtInteger};
        record.SFunctionAddr = funcio->Cos;
        // The second argument is the object that informeDe gets back when the function runs.
        // Without it the functions could not reach the report and would give their fallback
        // answers.
        parInforme.Avaluador->AfegeixFuncio(record, &parInforme);
    }
}

QString TextPresentacio(const QString& parCodi, const tTXLectorText& parText)
{
    const QString codi = parCodi.trimmed();
    // "X" stands for two forms at once and joins the texts of "P" and "T". A code outside these
    // four prints nothing.
    if (codi == QLatin1String("X"))
        return parText(27403) + QStringLiteral(" + ") + parText(27405);
    if (codi == QLatin1String("P"))
        return parText(27403);
    if (codi == QLatin1String("D"))
        return parText(27404);
    if (codi == QLatin1String("T"))
        return parText(27405);
    return QString();
}

QString TextPagament(const QString& parCodi, const tTXLectorText& parText)
{
    const QString codi = parCodi.trimmed();
    if (codi == QLatin1String("E"))
        return parText(27406);
    if (codi == QLatin1String("C"))
        return parText(27407);
    if (codi == QLatin1String("N"))
        return parText(27408);
    return QString();
}

// Blanks around the code are ignored but case is not: "T " finds its text and "t" gives an empty
// one.
QString TextPeriodicitat(const QString& parCodi, const tTXLectorText& parText)
{
    const QString codi = parCodi.trimmed();
    if (codi == QLatin1String("A"))
        return parText(27400);
    if (codi == QLatin1String("T"))
        return parText(27401);
    if (codi == QLatin1String("M"))
        return parText(27402);
    return QString();
}

QString TextActivat(const QString& parCodi, const tTXLectorText& parText)
{
    // Only "S" prints a text; any other value, blank included, leaves the place empty.
    return parCodi.trimmed() == QLatin1String("S") ? parText(27409) : QString();
}

// The rule that report functions call. It starts as TipusDeclaracioModel and may be replaced, but
// not by an empty function, because calling one throws std::bad_function_call.
std::function<QString(const QString& parModel)> OnTipusDeclaracioModel = TipusDeclaracioModel;

// Gives the letters of the declaration types a model admits: "347" gives "CS", "390" gives "S",
// and a model in neither group, such as "303" or a blank, gives "C".
QString TipusDeclaracioModel(const QString& parModel)
{
    static const QStringList informatius = {"180", "184", "190", "193", "347", "349"};
    const QString model = parModel.trimmed();
    if (informatius.contains(model))
        return QStringLiteral("CS");
    if (model == QLatin1String("340") || model == QLatin1String("390"))
        return QStringLiteral("S");
    return QStringLiteral("C");
}

QString DomiciliEmpresa(const QString& parDomFiscal, const QString& parDomicili)
{
    // Blankness is judged on the trimmed text, but the chosen address is returned as stored.
    return parDomFiscal.trimmed().isEmpty() ? parDomicili : parDomFiscal;
}

QString LocalitatEmpresa(const QString& parLocalitat)
{
    QString poblacio;
    QString codiPostal;
    // One call splits the field into town and postal code. This function keeps the town, and
    // CodiPostalEmpresa makes the same call and keeps the code.
    SeparaCodiPostalPoblacio(parLocalitat, poblacio, codiPostal);
    return poblacio;
}

QString CodiPostalEmpresa(const QString& parLocalitat)
{
    QString poblacio;
    QString codiPostal;
    SeparaCodiPostalPoblacio(parLocalitat, poblacio, codiPostal);
    return codiPostal;
}

QString NomBancCompte(const QString& parCompte)
{
    // Works in steps from account to bank code, from code to BIC and from BIC to name. A blank
    // account or one that yields no bank code stops here with an empty name.
    const QString codi = parCompte.trimmed().isEmpty() ? QString() : DonaCodiBancDeCompte(parCompte.trimmed());
    return codi.isEmpty() ? QString() : DonaNomBancDeBIC(DonaBICDeCodiBanc(codi), false);
}

// ---- Definitions

void PreparaOpcionsLlistatEmpreses(tM72Opcions& parOpcions, bool parAmbCondicions)
{
    // Gives a blank condition a value that is valid SQL and true for every row, so it filters
    // nothing out. Lists that don't ask for conditions pass false and their option is not touched.
    if (parAmbCondicions && respostaBuida(parOpcions.fBuscaValorOpcio(QStringLiteral("Expresion_Condiciones"))))
        parOpcions.fPosaValorOpcio(QStringLiteral("Expresion_Condiciones"), QStringLiteral("1=1"));
    // Item 0 orders by number and any other value by name. The order expression is one of two
    // fixed column names, so no text typed by the user enters it.
    const bool perNom = TexteAEnter(parOpcions.fBuscaValorOpcio(QStringLiteral("Orden")).toString()) != 0;
    parOpcions.fPosaValorOpcio(QStringLiteral("Expresion_Orden"), perNom ? QStringLiteral("E_NOMBRE") : QStringLiteral("E_NUMERO"));
    // The questions of the other order are hidden but keep their answers: they must not limit.
    const QStringList oberts = perNom ? QStringList{"Primer_Numero_Empresa", "Ultimo_Numero_Empresa"}
                                      : QStringList{"Primer_Nombre_Empresa", "Ultimo_Nombre_Empresa"};
    // With order by name, numbers 5 to 20 and names A to M typed, the numbers are set to null here
    // and only the names limit the list.
    for (const QString& nom : oberts)
        parOpcions.fPosaValorOpcio(nom, QVariant());
    // Makes sure all four limits exist as options. One that is missing or holds only blanks
    // becomes a real null, so an empty string is not taken for a limit.
    for (const char* nom : {"Primer_Numero_Empresa", "Ultimo_Numero_Empresa", "Primer_Nombre_Empresa", "Ultimo_Nombre_Empresa"})
        if (!parOpcions.ExisteixOpcio(QLatin1String(nom)) || respostaBuida(parOpcions.fBuscaValorOpcio(QLatin1String(nom))))
            parOpcions.fPosaValorOpcio(QLatin1String(nom), QVariant());
}

std::unique_ptr<tM72LISRDef> TTXEMLGF::CreaObjecte() const
{
    return std::make_unique<TTXEMLGF>();
}
tM72LisrDefArrayObjecteFormulari TTXEMLGF::DefineixPreguntes(tM72DadesDeThread*)
{
    return preguntesLlista(47200);
}
bool TTXEMLGF::Previ(QObject* parPart) const
{
    // This list asks for no conditions and registers no functions, so only the order and the
    // limits are prepared.
    return previLlistat(parPart, false, false);
}

std::unique_ptr<tM72LISRDef> TTXEMFFF::CreaObjecte() const
{
    return std::make_unique<TTXEMFFF>();
}
tM72LisrDefArrayObjecteFormulari TTXEMFFF::DefineixPreguntes(tM72DadesDeThread*)
{
    return preguntesLlista(47300);
}
bool TTXEMFFF::Previ(QObject* parPart) const
{
    return previLlistat(parPart, false, false);
}

std::unique_ptr<tM72LISRDef> TTXEMFTF::CreaObjecte() const
{
    return std::make_unique<TTXEMFTF>();
}

tM72LisrDefArrayObjecteFormulari TTXEMFTF::DefineixPreguntes(tM72DadesDeThread* parThread)
{
    // Without constants the call below takes the branch that asks the user.
    return DefineixPreguntes(parThread, tM72Opcions());
}

tM72LisrDefArrayObjecteFormulari TTXEMFTF::DefineixPreguntes(tM72DadesDeThread*, const tM72Opcions& parConstants)
{
    const QString nomInformeFitxa = QStringLiteral("TXEMFT01{NoPautado}");
    // Called from the companies window, the sheet prints just the shown company and asks for no
    // range. Number and name arrive as options and become constants, with the same number at both
    // ends.
    if (parConstants.fBuscaValorOpcio(QStringLiteral("CridatDesdeMantenimentEMP")).toString() == QLatin1String("S")) {
        const QVariant numero = parConstants.fBuscaValorOpcio(QStringLiteral("Numero"));
        const QVariant nom = parConstants.fBuscaValorOpcio(QStringLiteral("Nombre"));
        tM72DialegDefObjecteFormulari info = ObjecteFormulari(tM72DialegDefTipusObjecteRectangleAmbInfo, QString(), 0);
        info.Color = cColorEmpreses;
        // The info box has two lines, split by the carriage return: the label with the number,
        // then the name.
        info.TexteLabelSenseTag =
            TextPrograma(47800) + u' ' + numero.toString().trimmed() + u'\r' + nom.toString().trimmed();
        return {info,
                titol(47400),
                constant(QStringLiteral("Orden"), 0),
                constant(QStringLiteral("Primer_Numero_Empresa"), numero),
                constant(QStringLiteral("Ultimo_Numero_Empresa"), numero),
                constant(QStringLiteral("Primer_Nombre_Empresa"), nom),
                constant(QStringLiteral("Ultimo_Nombre_Empresa"), nom),
                constant(QStringLiteral("Expresion_Condiciones"), QString()),
                nomInforme(nomInformeFitxa),
                constant(QStringLiteral("{PreviewBotonDefinirListaDesactivado}"), QStringLiteral("S"))};
    }
    return tM72LisrDefArrayObjecteFormulari{titol(47401)} + ordreIRang(47402)
           + tM72LisrDefArrayObjecteFormulari{condicions(47407), nomInforme(nomInformeFitxa)};
}

bool TTXEMFTF::Previ(QObject* parPart) const
{
    // The only list here that registers the sheet functions. A layout that calls one of them, such
    // as PERIODO, depends on this second true.
    return previLlistat(parPart, true, true);
}

std::unique_ptr<tM72LISRDef> TTXEMETF::CreaObjecte() const
{
    return std::make_unique<TTXEMETF>();
}

tM72LisrDefArrayObjecteFormulari TTXEMETF::DefineixPreguntes(tM72DadesDeThread*)
{
    tM72LisrDefArrayObjecteFormulari objectes = tM72LisrDefArrayObjecteFormulari{titol(47500)} + ordreIRang(47501);
    // Adds the label questions after the order and range: first row and first column, up to 99
    // each, and quantity, up to 999. All three start at 1 and accept nothing lower.
    objectes << condicions(47506) << ObjecteFormulari(tM72DialegDefTipusObjecteLabel, QString(), 47507)
             << nombrePositiu(QStringLiteral("Etiquetas_Primera_Fila"), 47508, 99, false)
             << nombrePositiu(QStringLiteral("Etiquetas_Primera_Columna"), 47509, 99, true)
             << nombrePositiu(QStringLiteral("Etiquetas_Cantidad"), 47510, 999, true)
             << constant(QStringLiteral("{Pautado}"), QStringLiteral("D"));
    return objectes;
}

bool TTXEMETF::Previ(QObject* parPart) const
{
    // Labels use the condition but none of the sheet functions.
    return previLlistat(parPart, true, false);
}

std::unique_ptr<tM72LISRDef> tTXLISRDefProgramablesUsuariEMP::CreaObjecte() const
{
    return std::make_unique<tTXLISRDefProgramablesUsuariEMP>();
}

tM72PropietatsGrupLlistes tTXLlistesEmpresesDEFF::DefineixPropietatsGrupLlistes() const
{
    tM72PropietatsGrupLlistes p;
    p.NumTagMenu = cTagGrupEmpreses;
    p.NumTagCaption = 47150;
    p.NumTagProgramables = 47153;
    p.Color = cColorEmpreses;
    // Must be the number of one of the lists in DefineixArrayLlistesFixes; 10032 is the first of
    // them, TTXEMLGF.
    p.TagLlistaPredefinida = 10032;
    p.TagMantenimentAssociat = cTagFinestraEmpreses;
    return p;
}

tM72ArrayDefLlistesFixes tTXLlistesEmpresesDEFF::DefineixArrayLlistesFixes() const
{
    // Each entry carries a small factory, so a report object is built only when its factory is
    // called.
    return {
        tM72DefLlistaFixa{[] { return std::make_unique<TTXEMLGF>(); }, QStringLiteral("TTXEMLGF"), 10032, 2310, QString()},
        tM72DefLlistaFixa{[] { return std::make_unique<TTXEMFFF>(); }, QStringLiteral("TTXEMFFF"), 10033, 2320, QString()},
        tM72DefLlistaFixa{[] { return std::make_unique<TTXEMFTF>(); }, QStringLiteral("TTXEMFTF"), 10034, 2330, QString()},
        tM72DefLlistaFixa{[] { return std::make_unique<TTXEMETF>(); }, QStringLiteral("TTXEMETF"), 10035, 2340, QString()},
    };
}

tM72ArrayDefLlistesUsuari tTXLlistesEmpresesDEFF::DefineixArrayLlistesUsuari() const
{
    const tM72ClasseLlista classe = [] { return std::make_unique<tTXLISRDefProgramablesUsuariEMP>(); };
    // Both entries share the class and the code "EMP" and differ only in their text number and
    // final flag.
    return {tM72DefLlistaUsuari{classe, QStringLiteral("EMP"), 47151, false},
            tM72DefLlistaUsuari{classe, QStringLiteral("EMP"), 47152, true}};
}

// Hands the caller ownership of a new group object through its base class.
std::unique_ptr<tM72LlistDEFF> CreaLlistesEmpreses()
{
    return std::make_unique<tTXLlistesEmpresesDEFF>();
}
