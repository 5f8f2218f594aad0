/*
 * Builds a report's columns at run time from the field names held in its options, and prepares the
 * questions and the connection it runs with. The table name in those options leads to a definition
 * in the data context, which supplies colour, database, fields and titles.
 * ExecutaDocumentSenseOpEnPro chooses the connection and hands over to the base class; Previ works
 * on the report object itself and has AfegeixColumnesEdGlo place labels, lines and formulas in its
 * bands.
 */
#include "GlobalEditList.h"

#include "Llistats.Motor.Banda.h"
#include "Llistats.Motor.Definicions.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.GLOB.h"
#include "ShapeItems.h"
#include "TextItems.h"

namespace {

const QString cTaula = QStringLiteral("Expresion_Tabla");
const QString cCamps = QStringLiteral("Expresion_ListaCampos");
const QString cCampsExport = QStringLiteral("Expresion_ListaCamposEXPORT");
// One character of a field's length, and the gap between two columns.
constexpr double cCmCaracter = 0.15875;
constexpr double cCmSeparacio = 0.3175;

// Falls back to the main thread's context; the result is still null when GLOB() is, so it goes
// through definicio, which accepts null.
tM72DadesDeThread* contextDe(tM72DadesDeThread* parContext)
{
    if (parContext)
        return parContext;
    return GLOB() ? GLOB()->ThreadPrincipal.get() : nullptr;
}

// The result points into the context's own Taules, so don't keep it across a change to that list.
// Null means no context, an empty name or an unknown table.
const tM72DefTaula* definicio(tM72DadesDeThread* parContext, const QString& parTaula)
{
    if (!parContext || parTaula.isEmpty())
        return nullptr;
    const int n = parContext->QuinaTaulaEs(parTaula);
    return n >= 0 ? &parContext->Taules.at(n) : nullptr;
}

tLLFont font(bool parNegreta)
{
    tLLFont f;
    f.Name = QStringLiteral("AbadiMT");
    f.Size = 10;
    f.Bold = parNegreta;
    return f;
}

}  // namespace

std::unique_ptr<tM72LISRDef> tM72EGPF::CreaObjecte() const
{
    return std::make_unique<tM72EGPF>();
}

tM72LisrDefArrayObjecteFormulari tM72EGPF::DefineixPreguntes(tM72DadesDeThread* parThread)
{
    // With empty options there is no table name to look up, so the title keeps its default colour.
    return DefineixPreguntes(parThread, tM72Opcions());
}

tM72LisrDefArrayObjecteFormulari tM72EGPF::DefineixPreguntes(tM72DadesDeThread* parThread,
                                                            const tM72Opcions& parOpcionsConstants)
{
    tM72DialegDefObjecteFormulari nom = ObjecteFormulari(tM72DialegDefTipusObjecteCalculNomLlistat, QString(), 0);
    nom.CalculNomInforme = QStringLiteral("M72EGP01");
    tM72DialegDefObjecteFormulari titol = ObjecteFormulari(tM72DialegDefTipusObjecteTitol, QString(), 134);
    if (const tM72DefTaula* def =
            definicio(contextDe(parThread), parOpcionsConstants.fBuscaValorOpcio(cTaula).toString()))
        titol.Color = def->Color;
    tM72DialegDefObjecteFormulari definir =
        ObjecteFormulari(tM72DialegDefTipusObjecteValorConstant, QStringLiteral("{PreviewBotonDefinirListaDesactivado}"), 0);
    definir.ValorPredefinit = QStringLiteral("S");
    return {nom, titol, definir};
}

void tM72EGPF::ExecutaDocumentSenseOpEnPro(tM72DestiLlista& parDesti, tM72Opcions& parOpcions,
                                          tLLImpressora* parImpressora, QIODevice* parStreamDesti,
                                          tM72ConnexioLlistat* parConnexio, tLLCanvas* parCanvas) const
{
    tM72DadesDeThread* context = contextDe(nullptr);
    const tM72DefTaula* def = definicio(context, parOpcions.fBuscaValorOpcio(cTaula).toString());
    if (!def)
        return;
    // Declared outside the if because parConnexio may point to it until the base call below
    // returns.
    tM72ConnexioLlistat comu;
    if (def->TipusBaseDades == tM72BD_ComuPrograma) {
        // The context can't be null here, since def was found through it.
        comu.Connexio = &context->ConnexioComu();
        parConnexio = &comu;
    }
    tM72LISRDef::ExecutaDocumentSenseOpEnPro(parDesti, parOpcions, parImpressora, parStreamDesti, parConnexio,
                                             parCanvas);
}

void AfegeixColumnesEdGlo(tLLInforme& parInforme, const tM72DefTaula& parDefTaula, const QStringList& parCamps,
                          bool parExportacio, const std::function<QString(int parText)>& parText)
{
    tLLBanda* detall = nullptr;
    tLLBanda* capcalera = nullptr;
    tLLBandas* bandes = parInforme.Bandas();
    // The scan ends at the first detail band, so a page header counts only if it comes earlier,
    // and the last such one wins.
    for (int i = 0; bandes && i < bandes->Count() && !detall; ++i) {
        tLLBanda* banda = bandes->fGetBanda(i);
        if (banda->TipoBanda == tLLTB_Detalle)
            detall = banda;
        else if (banda->TipoBanda == tLLTB_CabeceraPagina)
            capcalera = banda;
    }
    if (!detall && !capcalera)
        return;
    const tM72DefinicioCamps* camps = parDefTaula.DefCamps.get();
    if (!camps)
        return;
    const double limit = parInforme.Papel.AnchoCm(parInforme.Impressora) - parInforme.Papel.MargenDerechoCm;
    const int idioma = parInforme.NumeroIdioma >= 3 ? 1 : qMax(1, int(parInforme.NumeroIdioma));
    double x = 0;
    for (const QString& nomCamp : parCamps) {
        // An unknown name is skipped before x moves, so it leaves no gap between its neighbours.
        const int index = camps->IndexOf(nomCamp.trimmed());
        if (index < 0)
            continue;
        const tM72DefinicioCamp& camp = *camps->Items(index);
        double w = camp.Longitud * cCmCaracter;
        if (capcalera) {
            // Extra fields sit after the first NumCampsNoExtra ones and get an empty title, so
            // their width comes from the field length alone.
            const bool extra = camps->PotTenirCampsExtra && index >= camps->NumCampsNoExtra;
            const QString titol =
                extra || parDefTaula.TitolFitxeriCamps == 0 ? QString() : parText(parDefTaula.TitolFitxeriCamps + index + 1);
            // A long title widens its column: a 4-character field takes 0.635 cm, but under a
            // 10-character title it takes 1.5875 cm in both bands.
            w = qMax(w, titol.size() * cCmCaracter);
            // On paper a column that would pass the right margin ends the list.
            if (!parExportacio && x + w > limit)
                break;
            // Nothing has been created for this column before the margin check, so header and
            // detail end at the same field. Constructing an item with its band puts it among that
            // band's items.
            auto* etiqueta = new tLLEtiqueta(capcalera);
            etiqueta->TopCm = capcalera->HeightCm - 1;
            etiqueta->LeftCm = x;
            etiqueta->WidthCm = w;
            etiqueta->HeightCm = 0.45;
            etiqueta->RecortarTexto = tLLRtSi;
            // Empty texts fill the places of the earlier languages: language 2 gives an empty text
            // and then the title, while 3 or more was mapped to 1 and gives the title alone.
            QStringList textos;
            for (int i = 1; i < idioma; ++i)
                textos << QString();
            textos << titol;
            etiqueta->Textos = textos;
            etiqueta->Fuente = font(true);
            auto* linia = new tLLLinea(capcalera);
            linia->TopCm = etiqueta->TopCm + 0.5;
            linia->LeftCm = x;
            linia->WidthCm = w;
        }
        if (detall) {
            auto* formula = new tLLFormula(detall);
            formula->TopCm = 0;
            formula->LeftCm = x;
            formula->WidthCm = w;
            formula->HeightCm = 0.45;
            formula->Formula = camp.NomCamp;
            formula->TipoCampo = DonaTipoCampoFormulaDeTipusDada(camp.Tipus);
            formula->Fuente = font(false);
            // The export width is counted in characters of the field, not in the centimetres of w.
            formula->AnchuraAlExportar = int(camp.Longitud);
        }
        x += w + cCmSeparacio;
    }
}

// Returns true on every path; a part that isn't a report, or a table without a definition, just
// gets no columns.
bool tM72EGPF::Previ(QObject* parPart) const
{
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe)
        return true;
    // The exports (every destination after the PDF) carry every column of the grid.
    const bool exportacio = informe->TipusDestiImpressio > tLLTDIExportPDF;
    // Must run before the field list is read below, as it replaces the printed list with the
    // export one under the same key.
    if (exportacio)
        informe->Opcions.fPosaValorOpcio(cCamps, informe->Opcions.fBuscaValorOpcio(cCampsExport));
    const QStringList camps = informe->Opcions.fBuscaValorOpcio(cCamps).toString().split(u',', Qt::SkipEmptyParts);
    const tM72DefTaula* def = definicio(contextDe(informe->ContextDades()), informe->Opcions.fBuscaValorOpcio(cTaula).toString());
    if (!def)
        return true;
    tM72Idioma textos;
    textos.ObraLlibreria(tM72Idioma::IdentitatPrograma().Programa2B, false,
                         informe->NumeroIdioma >= 3 ? 1 : informe->NumeroIdioma, QString());
    // Reads from the library while it is open and otherwise from the program's own texts. It holds
    // textos by reference, so the library is closed only after the columns are built.
    const auto text = [&textos](int parNumero) { return textos.Obert() ? textos.LlegeixText(parNumero) : TextPrograma(parNumero); };
    // The base number itself names the table and field titles start one above it: with 500, the
    // first field uses 501.
    informe->Opcions.fPosaValorOpcio(QStringLiteral("NombreTabla"), text(def->TitolFitxeriCamps));
    AfegeixColumnesEdGlo(*informe, *def, camps, exportacio, text);
    textos.TancaLlibreria();
    return true;
}
