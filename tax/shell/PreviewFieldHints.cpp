/*
 * Supplies the hints of the tax fields in a report preview and opens the record behind them. One
 * hook turns the field's name and the current row into a table number and a key; the second cuts
 * that key up again to query the record and fill the hint; the third cuts it the same way to open
 * a window. The key is a plain string with parts at fixed positions, so its layout is an agreement
 * between the three and has to change in all of them at once.
 */
#include "PreviewFieldHints.h"

#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Document.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "PosicionsiNomsTaulesTX.h"
#include "RecordSource.h"
#include "SII.Defs.Varini.h"

#include <array>

// Optional: turns a table's strong colour into the one for the hint. While it is unset the strong
// colour is used unchanged.
std::function<QColor(const QColor&)> OnColorClarHintTX;

namespace {

// The table index is held by address, so each lookup reads its present value and not the one it
// had when the array was built. An Operacio of 0 marks a model without a declaration window.
struct tModelHint {
    const char* Codi;
    const int* IndexTaula;
    int Operacio;
};

// SII is the entry with no operation: its data are read through the general branch by first field,
// and opening its record does nothing.
const std::array<tModelHint, 17> cModelsHints = {{
    {"111", &IndexTaulaTX111, 10131}, {"115", &IndexTaulaTX115, 10120}, {"123", &IndexTaulaTX123, 10132},
    {"130", &IndexTaulaTX130, 10121}, {"131", &IndexTaulaTX131, 10122}, {"202", &IndexTaulaTX202, 10123},
    {"303", &IndexTaulaTX303, 10147}, {"180", &IndexTaulaTX180, 10127}, {"184", &IndexTaulaTX184, 10138},
    {"190", &IndexTaulaTX190, 10133}, {"193", &IndexTaulaTX193, 10134}, {"200", &IndexTaulaTX200, 10148},
    {"340", &IndexTaulaTX340, 10143}, {"347", &IndexTaulaTX347, 10129}, {"349", &IndexTaulaTX349, 10135},
    {"390", &IndexTaulaTX390, 10130}, {"SII", &IndexTaulaTXSII, 0},
}};

// The test for zero or more keeps a negative table number from matching a model whose index is
// negative as well.
const tModelHint* modelDeTaula(int parTaula)
{
    for (const tModelHint& model : cModelsHints)
        if (*model.IndexTaula == parTaula && parTaula >= 0)
            return &model;
    return nullptr;
}

tM72DadesDeThread* context()
{
    return ThreadPrincipal();
}

// A non-null result guarantees that the number is in range and that DefCamps exists, so callers
// use the fields without testing again.
const tM72DefTaula* definicio(int parTaula)
{
    tM72DadesDeThread* c = context();
    if (!c || parTaula < 0 || parTaula >= c->Taules.size() || !c->Taules[parTaula].DefCamps)
        return nullptr;
    return &c->Taules[parTaula];
}

QString primerCamp(int parTaula)
{
    const tM72DefTaula* taula = definicio(parTaula);
    return taula && taula->DefCamps->Count() > 0 ? taula->DefCamps->Items(0)->NomCamp : QString();
}

QString text(int parNumero)
{
    return GLOB() && GLOB()->Idioma ? GLOB()->Idioma->LlegeixText(parNumero) : QString();
}

// Window colour values are stored blue-green-red.
QColor colorClar(unsigned int parBGR)
{
    // 0x00EA7500 gives red 0x00, green 0x75 and blue 0xEA.
    const QColor fort(parBGR & 0xFF, (parBGR >> 8) & 0xFF, (parBGR >> 16) & 0xFF);
    return OnColorClarHintTX ? OnColorClarHintTX(fort) : fort;
}

// Asks whether the columns exist, not whether they hold anything. It must come before reading
// them, because Valor has no answer for a missing column.
bool teTots(const tTXFilaHint& parFila, std::initializer_list<const char*> parCamps)
{
    for (const char* camp : parCamps)
        if (!parFila.Te(QString::fromLatin1(camp)))
            return false;
    return true;
}

QString valor(const tTXFilaHint& parFila, const char* parCamp)
{
    return parFila.Valor(QString::fromLatin1(parCamp)).toString().trimmed();
}

// The key of a record that its table's first field names.
bool clauPrimerCamp(int parTaula, const tTXFilaHint& parFila, int& parTaulaOut, QString& parClau)
{
    // The table is set before any check, so the caller learns it even when the row gives no key.
    parTaulaOut = parTaula;
    const QString camp = primerCamp(parTaula);
    if (camp.isEmpty() || !parFila.Te(camp))
        return false;
    parClau = parFila.Valor(camp).toString().trimmed();
    // A blank or zero key names no record, and so gives no hint.
    return !parClau.isEmpty() && parClau != QLatin1String("0");
}

int enter(const QString& parText)
{
    return parText.trimmed().toInt();
}

}  // namespace

// Forces a part of the key to its exact width, since the readers cut by position: with width 4,
// "7" becomes "0007" and "12345" becomes "1234".
QString AjustaClauHint(const QString& parValor, int parAmplada)
{
    return parValor.size() > parAmplada ? parValor.left(parAmplada) : parValor.rightJustified(parAmplada, u'0');
}

int OperacioDeclaracioModel(const QString& parModel)
{
    for (const tModelHint& model : cModelsHints)
        if (parModel == QLatin1String(model.Codi))
            return model.Operacio;
    return 0;
}

// Drops what precedes the first dot, ignores case and lets the two-letter prefix choose the table:
// "x.e_nombre" is looked up as an "E_" field in TXEMP. For an unknown prefix, or a compound key
// with missing columns, parTaula stays at -1.
bool DonaTaulaClauHintTX(const QString& parExpressio, const tTXFilaHint& parFila, int& parTaula, QString& parClau)
{
    parClau.clear();
    QString nom = parExpressio;
    const qsizetype punt = nom.indexOf(u'.');
    if (punt >= 0)
        nom = nom.mid(punt + 1);
    nom = nom.toUpper();
    parTaula = -1;
    const QString prefix = nom.left(2);
    if (prefix == QLatin1String("F_"))
        return clauPrimerCamp(IndexTaulaTXFOR, parFila, parTaula, parClau);
    if (prefix == QLatin1String("E_"))
        return clauPrimerCamp(IndexTaulaTXEMP, parFila, parTaula, parClau);
    if (prefix == QLatin1String("P_")) {
        // A row without the payee's key gives no hint (it would read missing columns).
        if (!teTots(parFila, {"P_MODELO", "P_EMPRESA", "P_NIF_PER"}))
            return false;
        parTaula = IndexTaulaTXPER;
        // Model in 3 characters, company in 4 and then the NIF: "111", "7" and "N1" give
        // "1110007N1". The NIF goes last because it is not padded.
        parClau = AjustaClauHint(valor(parFila, "P_MODELO"), 3) + AjustaClauHint(valor(parFila, "P_EMPRESA"), 4)
                  + valor(parFila, "P_NIF_PER");
        return true;
    }
    if (prefix == QLatin1String("M_")) {
        if (!teTots(parFila, {"M_EMPRESA", "M_ORDEN"}))
            return false;
        parTaula = IndexTaulaTXMOD;
        parClau = AjustaClauHint(valor(parFila, "M_EMPRESA"), 4) + AjustaClauHint(valor(parFila, "M_ORDEN"), 1);
        return true;
    }
    if (prefix == QLatin1String("D_")) {
        if (!teTots(parFila, {"E_FORMUL", "E_NUMERO", "E_PERIODO"}))
            return false;
        // The form code in the first three characters, the declaration number after them.
        const QString formulari = parFila.Valor(QStringLiteral("E_FORMUL")).toString();
        const QString codi = formulari.left(3).trimmed();
        const QString numero = formulari.mid(3).trimmed();
        const tModelHint* model = nullptr;
        for (const tModelHint& m : cModelsHints)
            if (codi == QLatin1String(m.Codi))
                model = &m;
        if (!model)
            return false;
        parTaula = *model->IndexTaula;
        // Company in 4 characters, period in 2 and the number to the end. E_FORMUL "303 2",
        // E_NUMERO 7 and E_PERIODO "1T" give "00071T2"; with no number after the form code the key
        // ends in "0".
        parClau = AjustaClauHint(valor(parFila, "E_NUMERO"), 4) + AjustaClauHint(valor(parFila, "E_PERIODO"), 2)
                  + (numero.isEmpty() ? QStringLiteral("0") : numero);
        return true;
    }
    return false;
}

bool HintAPreviewDonaClauTX(const QString& parExpressio, const QVariant&, tLLAvaluador* parAvaluador, int& parTaula,
                            QString& parClau)
{
    parClau.clear();
    QString expressio = parExpressio;
    if (!tM72HintAPreview::EsExpressioHintAPreview({}, expressio))
        return false;
    tLLCursor* cursor = parAvaluador ? parAvaluador->Cursor() : nullptr;
    if (!cursor)
        return false;
    const auto index = [cursor](const QString& parCamp) {
        const auto& camps = cursor->Camps();
        for (size_t i = 0; i < camps.size(); ++i)
            if (camps[i].Nom.compare(parCamp, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    };
    tTXFilaHint fila;
    // The row is offered as two functions over the cursor, which keeps DonaTaulaClauHintTX
    // independent of it. They are meant for this call only, and Valor must follow a successful Te,
    // as a missing column has index -1.
    fila.Te = [index](const QString& parCamp) { return index(parCamp) >= 0; };
    fila.Valor = [index, cursor](const QString& parCamp) { return cursor->Valor(index(parCamp)); };
    int taula = parTaula;
    QString clau;
    const bool hint = DonaTaulaClauHintTX(expressio, fila, taula, clau);
    // An unrecognised field leaves the caller's table number alone, while a recognised one reports
    // its table even if no hint results.
    if (taula >= 0)
        parTaula = taula;
    parClau = clau;
    return hint;
}

// Starts with neutral defaults, takes title, captions and colour from the table's definition, and
// then replaces them for payees, activities and declarations. It succeeds only if the record is
// found; on failure parDades may already be partly filled.
bool HintAPreviewDonaDadesTX(int parTaula, const QString& parClau, tLLDadesHintAPreview& parDades)
{
    parDades = tLLDadesHintAPreview();
    parDades.ClauObrir = parClau;
    parDades.TaulaObrir = parTaula;
    parDades.Links = true;
    parDades.Icona = 0;
    parDades.Color = QColor(0xF0, 0xF0, 0xF0);
    const tM72DefTaula* taula = definicio(parTaula);
    tM72DadesDeThread* c = context();
    if (!taula || !c)
        return false;
    QStringList noms;
    // Looks at the first six fields and skips those with d_No access. Captions are numbered by the
    // field's place in the table, not by how many were kept: with TitolFitxeriCamps 25900 the
    // third field always takes text 25903.
    for (int i = 0; i < taula->DefCamps->Count() && i < 6; ++i) {
        const tM72DefinicioCamp* camp = taula->DefCamps->Items(i);
        if (camp->Acces == d_No)
            continue;
        parDades.Captions << text(taula->TitolFitxeriCamps + i + 1);
        noms << camp->NomCamp;
    }
    parDades.NomsCamps = noms;
    parDades.Icona = taula->TagManteniment;
    parDades.Color = colorClar(taula->Color);
    parDades.Titol = text(taula->TitolFitxeriCamps);

    tM72Opcions parametres;
    QString sql;
    const tModelHint* model = modelDeTaula(parTaula);
    if (parTaula == IndexTaulaTXPER) {
        // Undoes the key built for "P_" fields: "1110007N1" gives 111, 7 and "N1", the padding
        // zeros disappearing in the conversion to a number.
        parametres.fPosaValorOpcio(QStringLiteral("pP_MODELO"), enter(parClau.mid(0, 3)));
        parametres.fPosaValorOpcio(QStringLiteral("pP_EMPRESA"), enter(parClau.mid(3, 4)));
        parametres.fPosaValorOpcio(QStringLiteral("pP_NIF_PER"), parClau.mid(7, 9).trimmed());
        sql = QStringLiteral("SELECT P_MODELO, P_EMPRESA, P_NIF_PER FROM ") + taula->Nom
              + QStringLiteral(" WHERE (P_MODELO=:pP_MODELO) AND (P_EMPRESA=:pP_EMPRESA) AND (P_NIF_PER=:pP_NIF_PER)");
        parDades.Icona = 10136;
        parDades.Color = colorClar(0x00EA7500);
        parDades.Titol = text(25900);
        parDades.Captions = {text(25902), text(25903), text(25904)};
    } else if (parTaula == IndexTaulaTXMOD) {
        parametres.fPosaValorOpcio(QStringLiteral("pM_EMPRESA"), enter(parClau.mid(0, 4)));
        parametres.fPosaValorOpcio(QStringLiteral("pM_ORDEN"), enter(parClau.mid(4, 1)));
        sql = QStringLiteral("SELECT M_EMPRESA, M_ORDEN, M_EPI FROM ") + taula->Nom
              + QStringLiteral(" WHERE (M_EMPRESA=:pM_EMPRESA) AND (M_ORDEN=:pM_ORDEN)");
        parDades.Icona = 10137;
        parDades.Color = colorClar(0x00004080);
        parDades.Titol = text(28100);
        // The captions follow the order of the SELECT columns and not that of the text numbers.
        parDades.Captions = {text(28102), text(28101), text(28103)};
    } else if (model && model->Operacio != 0) {
        // "00071T2" is read as company 7, period "1T" and declaration 2.
        parametres.fPosaValorOpcio(QStringLiteral("pD_EMPRESA"), enter(parClau.mid(0, 4)));
        parametres.fPosaValorOpcio(QStringLiteral("pD_PERIODO"), parClau.mid(4, 2).trimmed());
        parametres.fPosaValorOpcio(QStringLiteral("pD_NUM_DEC"), enter(parClau.mid(6)));
        sql = QStringLiteral("SELECT D_EMPRESA, D_PERIODO, D_NUM_DEC, D_FECHA FROM ") + taula->Nom
              + QStringLiteral(" WHERE (D_EMPRESA=:pD_EMPRESA) AND (D_PERIODO=:pD_PERIODO) AND (D_NUM_DEC=:pD_NUM_DEC)");
        parDades.Captions.clear();
        for (int n : {25701, 25702, 25703, 25704})
            parDades.Captions << text(n).remove(u'&');
    } else {
        // Forms, companies and SII come here. The key is compared with the first field kept, which
        // is the one clauPrimerCamp read as long as the table's first field is not d_No.
        if (noms.isEmpty())
            return false;
        parametres.fPosaValorOpcio(QStringLiteral("CLAVE"), parClau);
        sql = QStringLiteral("SELECT ") + noms.join(u',') + QStringLiteral(" FROM ") + taula->Nom
              + QStringLiteral(" WHERE (") + noms.first() + QStringLiteral(" =:CLAVE)");
    }
    DbConnection& connexio = c->ConnexioEmpresa();
    if (!connexio.Connected())
        return false;
    tM72ArrayOfVariant valors;
    DonaValorsSQL(sql, parametres, &connexio, valors);
    for (const QVariant& v : valors)
        parDades.Valors << v.toString();
    // Captions and values are paired by position, so a differing count is rejected, as is a query
    // that found nothing.
    return !valors.isEmpty() && parDades.Captions.size() == parDades.Valors.size();
}

// One shared set of functions, created on the first call and returned by reference so that the
// program can fill it in. Any function left unset makes its kind of record do nothing when opened.
tTXServeisObreHint& ServeisObreHintTX()
{
    static tTXServeisObreHint serveis;
    return serveis;
}

void HintAPreviewObreFinestraTX(int parTaula, const QString& parClau)
{
    if (parClau.trimmed().isEmpty() || parTaula < 0)
        return;
    const tTXServeisObreHint& s = ServeisObreHintTX();
    if (parTaula == IndexTaulaTXFOR) {
        // The forms window is opened by its code alone; the key is not passed on.
        if (s.ObreFinestra)
            s.ObreFinestra(10101);
    } else if (parTaula == IndexTaulaTXEMP) {
        if (s.MostraEmpresa)
            s.MostraEmpresa(parClau.trimmed());
    } else if (parTaula == IndexTaulaTXPER) {
        if (s.MostraPercepcions)
            s.MostraPercepcions(parClau.left(3), enter(parClau.mid(3, 4)), parClau.mid(7, 9).trimmed());
    } else if (parTaula == IndexTaulaTXMOD) {
        if (s.MostraActivitat)
            s.MostraActivitat(enter(parClau.mid(0, 4)), enter(parClau.mid(4, 1)));
    } else if (const tModelHint* model = modelDeTaula(parTaula); model && model->Operacio != 0) {
        // The key is cut as in the declaration query. Models with operation 0 do not reach this
        // point.
        if (s.MostraDeclaracio)
            s.MostraDeclaracio(model->Operacio, enter(parClau.mid(0, 4)), parClau.mid(4, 2), enter(parClau.mid(6)));
    }
}

// The three hooks are set together because each relies on the keys and table numbers of the
// others; any functions assigned before are replaced.
void InstallaHintsPreviewTX()
{
    OnHintPreviewFormula = HintAPreviewDonaClauTX;
    OnHintAPreviewBuscaDades = HintAPreviewDonaDadesTX;
    OnHintAPreviewObreRegistre = HintAPreviewObreFinestraTX;
}
