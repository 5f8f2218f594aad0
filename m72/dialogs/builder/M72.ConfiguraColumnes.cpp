/*
 * Edits the column setup of one table, either for a search or for the "edglo" kind, and saves it
 * as an XML document for the user. The constructor reads the table, the fixed count and the chosen
 * fields from the options; the editing methods then change Visibles, and Grava stores what
 * Document builds from it. Visibles ends with a nameless placeholder row, so real columns stop at
 * size minus one. fNumCampsFixes counts the fixed rows at its top and has to follow insertions,
 * removals and moves. InsereixLloc opens an empty slot that the next added field fills or
 * CancelaInsercio takes away.
 */
#include "M72.ConfiguraColumnes.h"

#include "GlobalEditColumns.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.ConstructorExpressions.ExecutaSQL.h"
#include "M72.ConstructorExpressions.h"
#include "M72.Defs.Configuracions.h"
#include "M72.GLOB.h"

#include <algorithm>

namespace {

// Marker that may arrive among the campN options; it switches ImatgesMarcades on and never becomes
// a row.
const QString cImatge = QStringLiteral("*IMAGEN*");

tM72CampConfiguracio FilaBuida()
{
    return {QString(), TextConstructor(1857)};
}

}  // namespace

// Falls back to 2 when there is no context or the table number is out of range; otherwise the
// overload taking the table's definition decides.
int DonaNumColumnesFixesPerDefecte(int parNumTaula, tM72DadesDeThread* parContext)
{
    tM72DadesDeThread* context = parContext ? parContext : ThreadPrincipal();
    if (!context || parNumTaula < 0 || parNumTaula >= context->Taules.size())
        return 2;
    return DonaNumColumnesFixesPerDefecte(context->Taules.at(parNumTaula));
}

tM72FinestraCFGCol_B::tM72FinestraCFGCol_B(const tM72Opcions& parOpcions, tM72DadesDeThread* parContext)
    : fContext(parContext ? parContext : ThreadPrincipal())
{
    if (parOpcions.Count() == 0)
        throw EM72Error(QStringLiteral("No se ha indicado la tabla"));
    // Only the exact text "edglo" selects that kind; a missing or different value means the search
    // kind.
    fTipusConfiguracio = parOpcions.fBuscaValorOpcio(QStringLiteral("tipusconfig")).toString() == QLatin1String("edglo")
                             ? kConfigEdGlo
                             : kConfigBusca;
    fNomTaula = parOpcions.fBuscaValorOpcio(QStringLiteral("taula")).toString();
    fNumTaula = fContext && !fNomTaula.isEmpty() ? fContext->QuinaTaulaEs(fNomTaula) : -1;
    fNumCampsFixes = parOpcions.fBuscaValorOpcio(QStringLiteral("campsfixes")).toInt();
    if (parOpcions.ExisteixOpcio(QStringLiteral("condicions")))
        Condicio = parOpcions.fBuscaValorOpcio(QStringLiteral("condicions")).toString();
    // A null context or an empty name also ends up here as -1, so past this point the other
    // methods can use fContext and fNumTaula unchecked.
    if (fNumTaula < 0)
        throw EM72Error(QStringLiteral("Tabla no reconocida : ") + fNomTaula);

    OmpleCampsDisponibles();
    // The placeholder goes in first because the loop inserts each field just before the last row,
    // which keeps the options' order.
    Visibles = {FilaBuida()};
    // Options are read as camp1, camp2 and so on up to the first missing or empty one; a gap in
    // the numbering drops whatever follows it.
    for (int n = 1;; ++n) {
        const QString camp = parOpcions.fBuscaValorOpcio(QStringLiteral("camp") + QString::number(n)).toString();
        if (camp.isEmpty())
            break;
        if (camp == cImatge) {
            ImatgesMarcades = true;
            // The marker gets no row, so the fixed count drops with it: campsfixes 3 plus the
            // marker leaves 2 fixed rows.
            --fNumCampsFixes;
            continue;
        }
        Visibles.insert(Visibles.size() - 1, {camp, DescripcioCamp(camp)});
    }
}

void tM72FinestraCFGCol_B::OmpleCampsDisponibles()
{
    const tM72DefTaula& def = fContext->Taules.at(fNumTaula);
    if (!def.DefCamps)
        return;
    const tM72DefinicioCamps& camps = *def.DefCamps;
    for (int i = 0; i < camps.Count(); ++i) {
        const tM72DefinicioCamp& camp = *camps.Items(i);
        if (camp.Acces == d_No)
            continue;
        const bool extra = camps.PotTenirCampsExtra && i >= camps.NumCampsNoExtra;
        // Title texts follow the position in the full definition, hidden fields included: with a
        // base of 500, index 2 takes text 503 even if index 1 was skipped. Extra fields have no
        // title and stay blank here; their name is filled in when they become visible.
        Disponibles << tM72CampConfiguracio{camp.NomCamp, extra ? QString() : TextConstructor(def.TitolFitxeriCamps + i + 1)};
    }
}

// Extra fields and names the table doesn't know are described by the name itself.
QString tM72FinestraCFGCol_B::DescripcioCamp(const QString& parNom) const
{
    const tM72DefTaula& def = fContext->Taules.at(fNumTaula);
    const int i = def.DefCamps ? def.DefCamps->IndexOf(parNom) : -1;
    if (i >= 0 && i < def.DefCamps->NumCampsNoExtra)
        return TextConstructor(def.TitolFitxeriCamps + i + 1);
    return parNom;
}

bool tM72FinestraCFGCol_B::MostraCheckImatges() const
{
    static const QStringList taules{QStringLiteral("KVART"), QStringLiteral("KVCLI"), QStringLiteral("KVMCB"),
                                    QStringLiteral("KVPCL"), QStringLiteral("KVPRO"), QStringLiteral("KVSEC"),
                                    QStringLiteral("KVVEN"), QStringLiteral("PYTRA"), QStringLiteral("PYEMP")};
    return fTipusConfiguracio == kConfigBusca && tM72GLOB::ImatgesiAnexosActivat(fContext)
           && taules.contains(fNomTaula.toUpper());
}

// The match is exact, case included. An empty name is found too, because the placeholder has one.
bool tM72FinestraCFGCol_B::EsVisible(const QString& parNom) const
{
    return std::any_of(Visibles.begin(), Visibles.end(), [&](const tM72CampConfiguracio& c) { return c.Nom == parNom; });
}

// Adds the chosen fields in the order given, starting at the target row. With A, B and the
// placeholder, adding X and Y at row 1 gives A, X, Y, B. Indexes outside Disponibles are skipped,
// and Disponibles itself is not changed.
void tM72FinestraCFGCol_B::MouCampsSeleccionats(const QList<int>& parDisponibles, int parFilaDesti)
{
    int desti = parFilaDesti;
    for (int d : parDisponibles) {
        if (d < 0 || d >= Disponibles.size())
            continue;
        tM72CampConfiguracio camp = Disponibles.at(d);
        if (camp.Descripcio.isEmpty())
            camp.Descripcio = camp.Nom;
        // An invalid target becomes the placeholder's row, so the field is inserted just before
        // it.
        if (desti < 0 || desti > Visibles.size() - 1)
            desti = int(Visibles.size()) - 1;
        // An open slot takes the first field whatever the target row was; the remaining fields
        // follow after it.
        if (fEstaEnInsercio && fFilaInsercio >= 0 && fFilaInsercio < Visibles.size() - 1) {
            Visibles[fFilaInsercio] = camp;
            desti = fFilaInsercio;
            fEstaEnInsercio = false;
            fFilaInsercio = -1;
        } else
            Visibles.insert(desti, camp);
        if (desti < Visibles.size() - 1)
            ++desti;
    }
    fEstaEnInsercio = false;
    fFilaInsercio = -1;
}

void tM72FinestraCFGCol_B::TreuCampsVisibles(const QList<int>& parFiles)
{
    QList<int> files;
    // Duplicates are dropped because a repeated row number would remove a different column the
    // second time.
    for (int f : parFiles)
        if (f >= PrimeraConfigurable() && f < Visibles.size() - 1 && !files.contains(f))
            files << f;
    // Going from the bottom up keeps the pending row numbers valid, and the fixed test too: with 2
    // fixed rows, removing 0 and 1 takes the count to 1 and then 0.
    std::sort(files.begin(), files.end(), std::greater<int>());
    for (int f : files) {
        if (f < fNumCampsFixes)
            --fNumCampsFixes;
        Visibles.removeAt(f);
    }
}

void tM72FinestraCFGCol_B::InsereixLloc(int parFila)
{
    // Kept so that CancelaInsercio can undo the increment below.
    fNumCampsFixesAbansInsercio = fNumCampsFixes;
    const int fila = qBound(0, parFila, int(Visibles.size()) - 1);
    // A slot inside the fixed block or right at its edge joins it: with 2 fixed rows, a slot at
    // row 2 makes 3.
    if (fTipusConfiguracio == kConfigEdGlo && fNumCampsFixes >= fila && fila > 0)
        ++fNumCampsFixes;
    Visibles.insert(fila, {QString(), QString()});
    fFilaInsercio = fila;
    fEstaEnInsercio = true;
}

void tM72FinestraCFGCol_B::CancelaInsercio()
{
    if (!fEstaEnInsercio)
        return;
    // The row is removed only while it is still nameless and isn't the placeholder, so a real
    // column is not lost.
    if (fFilaInsercio >= 0 && fFilaInsercio < Visibles.size() && Visibles.at(fFilaInsercio).Nom.isEmpty()
        && fFilaInsercio != Visibles.size() - 1)
        Visibles.removeAt(fFilaInsercio);
    fNumCampsFixes = fNumCampsFixesAbansInsercio;
    fEstaEnInsercio = false;
    fFilaInsercio = -1;
}

// Returns to the starting columns: a search keeps just its fixed ones, while the other kind shows
// all available fields with the table's default fixed count.
void tM72FinestraCFGCol_B::CampsInicials()
{
    fEstaEnInsercio = false;
    fFilaInsercio = -1;
    if (fTipusConfiguracio == kConfigBusca) {
        // The minimum leaves the old placeholder out even if the fixed count exceeds the real
        // columns, since a new one is appended below.
        Visibles = Visibles.mid(0, qMin(int(Visibles.size()) - 1, fNumCampsFixes));
    } else {
        fNumCampsFixes = DonaNumColumnesFixesPerDefecte(fNumTaula, fContext);
        Visibles.clear();
        for (const tM72CampConfiguracio& c : std::as_const(Disponibles))
            Visibles << tM72CampConfiguracio{c.Nom, c.Descripcio.isEmpty() ? c.Nom : c.Descripcio};
    }
    Visibles << FilaBuida();
}

void tM72FinestraCFGCol_B::CampFix(int parFilaActual)
{
    if (fTipusConfiguracio != kConfigEdGlo || parFilaActual < 0 || EsUltimaFila(parFilaActual))
        return;
    // Works as a toggle on the block's edge. With 2 fixed rows, row 4 extends the block to 5,
    // while row 1, already fixed, cuts it to 1 and frees itself and the rows after it.
    fNumCampsFixes = parFilaActual >= fNumCampsFixes ? parFilaActual + 1 : parFilaActual;
}

// The placeholder's row is a valid target and means adding at the end; a search refuses its fixed
// rows.
bool tM72FinestraCFGCol_B::AcceptaDrop(int parFila) const
{
    return parFila >= 0 && parFila < Visibles.size() && !(fTipusConfiguracio == kConfigBusca && EsFilaFixa(parFila));
}

// The target is a position before the move, and the column lands in front of the row that was
// there: moving row 1 to row 3 in A, B, C, D gives A, C, B, D.
bool tM72FinestraCFGCol_B::MouFilaVisible(int parOrigen, int parDesti)
{
    if (parOrigen < 0 || EsUltimaFila(parOrigen) || parOrigen >= Visibles.size())
        return false;
    if (fTipusConfiguracio == kConfigBusca && EsFilaFixa(parOrigen))
        return false;
    int desti = parDesti < 0 || parDesti >= Visibles.size() ? int(Visibles.size()) - 1 : parDesti;
    if (!AcceptaDrop(desti))
        return false;
    const bool eraFixa = EsFilaFixa(parOrigen);
    const bool seraFixa = EsFilaFixa(desti);
    const tM72CampConfiguracio camp = Visibles.at(parOrigen);
    Visibles.insert(desti, camp);
    // Inserting above the origin pushes the original down one row, so the one to remove is then at
    // parOrigen + 1.
    Visibles.removeAt(desti < parOrigen ? parOrigen + 1 : parOrigen);
    if (!eraFixa && seraFixa)
        ++fNumCampsFixes;
    else if (eraFixa && !seraFixa)
        --fNumCampsFixes;
    return true;
}

// Order counts as well as content; the extra one in the size is the placeholder.
bool tM72FinestraCFGCol_B::LlistaVisiblesIgualQueDisponibles() const
{
    if (Visibles.size() != Disponibles.size() + 1)
        return false;
    for (int i = 0; i < Disponibles.size(); ++i)
        if (Visibles.at(i).Nom != Disponibles.at(i).Nom)
            return false;
    return true;
}

bool tM72FinestraCFGCol_B::ValidaCondicio() const
{
    if (Condicio.trimmed().isEmpty())
        return true;
    DbConnection* connexio = fContext->QuinaConnexioEs(fNumTaula);
    if (!connexio)
        return false;
    try {
        // A condition could call a procedure that writes: it runs read-only and is rolled back.
        tM72ConsultaProvaSQL consulta(*connexio, QStringLiteral("SELECT * FROM ") + fNomTaula + QStringLiteral(" WHERE ")
                                                     + ConverteixDatesSQL(Condicio));
        // Whether a row comes back doesn't matter: a condition that matches nothing is still
        // valid. Any exception, a connection failure included, gives false.
        consulta.HiHaSeguent();
        return true;
    } catch (...) {
        return false;
    }
}

QString tM72FinestraCFGCol_B::IdentificadorDocument() const
{
    return (fTipusConfiguracio == kConfigBusca ? QStringLiteral("BUSCA_COLS:") : QStringLiteral("EDGLO_COLS:")) + fNomTaula;
}

QDomDocument tM72FinestraCFGCol_B::Document() const
{
    QDomDocument document;
    InicialitzaDocumentXML(document);
    const auto fill = [&document](QDomElement& parPare, const QString& parNom, const QString& parText) {
        QDomElement e = document.createElement(parNom);
        // A null text makes an element without a text node, as the containers need.
        if (!parText.isNull())
            e.appendChild(document.createTextNode(parText));
        parPare.appendChild(e);
        // QDomElement copies share the same node, so children added to the returned element end up
        // in the document.
        return e;
    };
    const auto columnes = [&](QDomElement& parArrel, int parDesDe) {
        QDomElement llista = fill(parArrel, QStringLiteral("columnas"), QString());
        for (int i = parDesDe; i < Visibles.size() - 1; ++i) {
            QDomElement columna = fill(llista, QStringLiteral("columna"), QString());
            fill(columna, QStringLiteral("campo"), Visibles.at(i).Nom);
        }
    };
    if (fTipusConfiguracio == kConfigBusca) {
        const bool imatges = MostraCheckImatges() && ImatgesMarcades;
        // With no columns beyond the fixed ones and no images to show, the document is returned
        // without a root element.
        if (Visibles.size() - 1 <= fNumCampsFixes && !imatges)
            return document;
        QDomElement arrel = document.createElement(QStringLiteral("cfg_busca"));
        document.appendChild(arrel);
        fill(arrel, QStringLiteral("version"), cM72VersioConfiguracio);
        // The fixed columns of a search are not stored; writing starts at the first row after
        // them.
        columnes(arrel, fNumCampsFixes);
        if (imatges)
            fill(arrel, QStringLiteral("mostrar_imagenes"), QStringLiteral("S"));
        return document;
    }
    QDomElement arrel = document.createElement(QStringLiteral("cfg_edglo"));
    document.appendChild(arrel);
    fill(arrel, QStringLiteral("version"), cM72VersioConfiguracio);
    // Columns and fixed count are written only where they differ from the defaults, so a setup
    // left as it was holds just the version.
    if (!LlistaVisiblesIgualQueDisponibles())
        columnes(arrel, 0);
    if (fNumCampsFixes != DonaNumColumnesFixesPerDefecte(fNumTaula, fContext))
        fill(arrel, QStringLiteral("columnas_fijas"), QString::number(fNumCampsFixes));
    if (!Condicio.trimmed().isEmpty())
        fill(arrel, QStringLiteral("condicion"), ConverteixDatesSQL(Condicio));
    return document;
}

void tM72FinestraCFGCol_B::Grava() const
{
    // Tables of the company database are configured per company and user; the rest use the common
    // type.
    const tM72TipusConfiguracio tipus = fContext->Taules.at(fNumTaula).TipusBaseDades == tM72BD_Empresa
                                            ? tM72tc_Si_Empresa_Usuari
                                            : tM72tc_Si_Comu_Usuari;
    GravaDocumentConfiguracio(tipus, IdentificadorDocument(), fContext->LUsuari(), fContext, Document());
}
