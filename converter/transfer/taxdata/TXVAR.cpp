/*
 * Describes the old tax tables as static rows and writes them into the global table list
 * M61GLOB->Fitxers. Creating a TTXFVAR runs DataModule3Create, which copies the names, tags, texts
 * and colours of the kSlotsTX rows, creates the field lists, lets the rows' functions fill them
 * and then records the field counts. That order matters, since the functions write into lists that
 * must already exist and the counts are taken from the filled ones. The module object holds none
 * of this itself, so creating another one rewrites the same global slots. InicialitzaUnitatTXVAR
 * is a separate step that installs the key and letterhead hooks and the field events.
 */
#include "TXVAR.h"

#include "OldFrameworkFieldLists.h"
#include "TXVAR.Camps.Generals.h"
#include "TXVAR.Camps.IVA.h"
#include "TXVAR.Camps.Retencions.h"
#include "TXVAR.Camps.Societats.h"
#include "TXVAR.Claus.h"
#include "TXVAR.Events.h"

#include "InformeVariables.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "UsersFieldDefinitions.h"

#include <array>

namespace {

// Title and grid colours of a table's windows ($00BBGGRR).
enum class tColors : quint8 { Blau, Marro, Verd, Cap };

// Red goes in the lowest byte, so ColorRGB(0, 117, 234) gives 0xEA7500. Each part must lie within
// 0 to 255, or it spills into the next colour.
constexpr quint32 ColorRGB(quint32 parR, quint32 parG, quint32 parB)
{
    return parR | (parG << 8) | (parB << 16);
}

// Titol ends up in the slot's ColorVora and Reixa in its ColorVoraInterior.
struct tParellColors {
    quint32 Titol;
    quint32 Reixa;
};

tParellColors Colors(tColors parColors)
{
    switch (parColors) {
    case tColors::Marro:
        return {ColorRGB(128, 64, 0), ColorRGB(255, 228, 202)};
    case tColors::Verd:
        return {ColorRGB(5, 122, 5), ColorRGB(213, 255, 213)};
    // Serves Blau. Cap would land here too, but EscriuSlot skips the colours of such rows before
    // calling.
    default:
        return {ColorRGB(0, 117, 234), ColorRGB(213, 234, 255)};
    }
}

using tDefineixCamps = void (*)(TCampoDefs&);

// One slot of the tax module's table list. A null Nom takes the name from the module code and
// Sufix (the report libraries) or from the file name in Sufix (the framework's common tables).
struct tSlotTX {
    // Index into Fitxers, written out because the numbering has gaps: no row uses 9 to 16, 56 or
    // 57.
    int Slot;
    const char* Nom;
    const char* Sufix;
    // Up to four index expressions; the places a row leaves out are null and TagsSlot passes over
    // them.
    std::array<const char*, 4> Tags;
    qint16 TextOrdres;
    qint16 TextTaula;
    // Zero leaves the slot's Operacio as it was.
    qint16 Menu;
    tColors Colors;
    // Null for tables whose fields are not described here. A row with a function needs a slot for
    // which DataModule3Create creates a list.
    tDefineixCamps Camps;
};

// For company 7, a two-character period "1T" and declaration 0 this yields "  71T0": STR pads the
// number with blanks on the left, so keys sort by company, then period, then declaration.
constexpr const char* kDeclaracio = "STR(D_EMPRESA, 3)+D_PERIODO+STR(D_NUM_DEC,1)";
// Differs from kDeclaracio only by the blank after the first comma. The tag text is stored as
// written and the dictionary tests check both spellings, so the two cannot be merged.
constexpr const char* kDeclaracioJunt = "STR(D_EMPRESA,3)+D_PERIODO+STR(D_NUM_DEC,1)";
constexpr const char* kLlibreVendes = "STR(R_EMPRESA,3)+R_PERIODO+STR(R_NUM_DEC,1)+R_NUM_IVA";
constexpr const char* kOperadors349 = "STR(R_EMPRESA,3)+R_PERIODO+STR(R_NUM_DEC,1)+R_PAIS+R_NIF_COM";

using enum tColors;

// Slot numbers must be unique, since a second row with the same number would overwrite the first
// one's name, tags and texts. Other code refers to tables by these numbers, as kSlotTXFOR does
// with 21, so renumbering a row means changing its users too.
const tSlotTX kSlotsTX[] = {
    {0, "M61US", nullptr, {"U_CODIGO", "U_NOMBRE"}, 11530, 11580, 0, Blau, DefineixCampsUsuaris},
    {1, nullptr, "LRM", {"NOMBRE"}, 11500, 11550, 0, Blau, nullptr},
    {2, nullptr, "LRD", {"NOMBRE"}, 11505, 11555, 0, Blau, nullptr},
    {3, nullptr, "LRU", {"NOMBRE"}, 11510, 11560, 0, Blau, DefineixCampsInformesUsuari},
    {4, nullptr, "LFD", {"NOMBRE"}, 11515, 11565, 0, Blau, nullptr},
    {5, nullptr, "GEF", {"G_USUARIO+G_GRUPO"}, 0, 0, 0, Blau, nullptr},
    {6, nullptr, "M61CP.DBF", {"C_CODPOSTA", "UPPER(C_POBLACIO)"}, 11535, 11800, 0, Blau, DefineixCampsM61CP},
    {7, nullptr, "M61PA.DBF", {"P_CODPAIS", "UPPER(P_NOMPAIS)", "P_CODISO", "P_CODNOMI"}, 11541, 11540, 0, Blau,
     DefineixCampsM61PA},
    {8, nullptr, "M61IAE.DBF", {"STR(I_CLAVE,1)+I_EPIGRAFE", "STR(I_CLAVE,1)+I_DESCRIP"}, 11770, 11750, 0, Blau,
     DefineixCampsM61IA},
    {17, "TXINI", nullptr, {}, 0, 2000, 0, Blau, DefineixCampsTXINI},
    {18, "TXINC", nullptr, {}, 0, 11570, 0, Blau, nullptr},
    {19, "TXACU", nullptr, {"A_CODIGO"}, 11525, 11575, 0, Blau, DefineixCampsTXACU},
    {20, "TXCNF", nullptr, {"C_IDENT"}, 11760, 10400, 0, Blau, DefineixCampsTXCNF},
    {21, "TXFOR", nullptr, {"F_CODIGO"}, 4530, 2250, 0, Marro, DefineixCampsTXFOR},
    {22, "TXEMP", nullptr, {"E_NUMERO", "UPPER(E_NOMBRE)", "UPPER(E_PERSONA)"}, 4540, 2300, 10102, Verd,
     DefineixCampsTXEMP},
    {23, "TXMOD", nullptr, {"STR(M_EMPRESA,3)+STR(M_ORDEN,1)+M_EPI"}, 4785, 7300, 10137, Marro, DefineixCampsTXMOD},
    {24, "TX110", nullptr, {kDeclaracio}, 4690, 14100, 0, Blau, DefineixCampsTX110},
    {25, "TX115", nullptr, {kDeclaracio}, 4550, 13100, 0, Blau, DefineixCampsTX115},
    {26, "TX123", nullptr, {kDeclaracio}, 4700, 13200, 0, Blau, DefineixCampsTX123},
    {27, "TX130", nullptr, {kDeclaracio}, 4560, 2600, 0, Blau, DefineixCampsTX130},
    {28, "TX131", nullptr, {kDeclaracio}, 4570, 2800, 0, Blau, DefineixCampsTX131},
    {29, "TX202", nullptr, {kDeclaracio}, 4580, 6000, 0, Marro, DefineixCampsTX202},
    {30, "TX303", nullptr, {kDeclaracio}, 4790, 6200, 0, Verd, DefineixCampsTX303},
    {31, "TX180", nullptr, {kDeclaracio}, 4620, 6850, 0, Blau, DefineixCampsTX180},
    {32, "TXA80", nullptr,
     {"STR(R_EMPRESA,3)+R_PERIODO+STR(R_NUM_DEC,1)+R_NIF_DEC+R_REF_CAT+STR(R_MODALID,1)+STR(R_EJER_DEV,4)",
      "STR(R_EMPRESA,3)+R_NIF_DEC+R_REF_CAT+STR(R_MODALID,1)+STR(R_EJER_DEV,4)",
      "R_NIF_DEC+STR(R_EMPRESA,3)+R_REF_CAT+STR(R_MODALID,1)"},
     4660, 9200, 0, Blau, DefineixCampsTXA80},
    {33, "TX190", nullptr, {kDeclaracio}, 4710, 13300, 0, Blau, DefineixCampsTX190},
    {34, "TXA90", nullptr,
     {"STR(R_EMPRESA,3)+R_PERIODO+STR(R_NUM_DEC,1)+R_NIF_DEC+R_CLAVE+STR(R_SUBCLAVE,2)+STR(R_EJER_DEV,4)",
      "STR(R_EMPRESA,3)+R_NIF_DEC+R_CLAVE+STR(R_SUBCLAVE,2)+STR(R_EJER_DEV,4)", "R_NIF_DEC+STR(R_EMPRESA,3)+R_CLAVE"},
     4715, 9240, 0, Blau, DefineixCampsTXA90},
    {35, "TX193", nullptr, {kDeclaracio}, 4720, 13500, 0, Blau, DefineixCampsTX193},
    {36, "TXA93", nullptr,
     {"STR(R_EMPRESA,3)+R_PERIODO+STR(R_NUM_DEC,1)+R_NIF_DEC+R_CLAVE+STR(R_SUBCLAVE,2)+STR(R_MODALID,1)+STR(R_EJER_DEV, 4)",
      "STR(R_EMPRESA,3)+R_NIF_DEC+R_CLAVE+STR(R_SUBCLAVE,2)+STR(R_MODALID,1)+STR(R_EJER_DEV,4)",
      "R_NIF_DEC+STR(R_EMPRESA,3)+R_CLAVE"},
     4725, 13400, 0, Blau, DefineixCampsTXA93},
    {37, "TX340", nullptr, {kDeclaracio}, 4605, 7500, 0, Marro, DefineixCampsTX340},
    {38, "TXA40", nullptr, {kLlibreVendes}, 4615, 7600, 0, Marro, DefineixCampsTXA40},
    {39, "TXB40", nullptr, {kLlibreVendes}, 4625, 7700, 0, Marro, DefineixCampsTXB40},
    {40, "TXC40", nullptr, {kLlibreVendes}, 4645, 7800, 0, Marro, DefineixCampsTXC40},
    {41, "TXD40", nullptr, {kLlibreVendes}, 4655, 7900, 0, Marro, DefineixCampsTXD40},
    {42, "TX347", nullptr, {kDeclaracio}, 4640, 8400, 0, Marro, DefineixCampsTX347},
    {43, "TXA47", nullptr, {"STR(R_EMPRESA,3)+R_PERIODO+STR(R_NUM_DEC,1)+R_CLAVE+R_NIF_DEC"}, 4680, 9400, 0, Marro,
     DefineixCampsTXA47},
    {44, "TXB47", nullptr, {"STR(R_EMPRESA,3)+R_PERIODO+STR(R_NUM_DEC,1)+R_NIF_DEC"}, 4670, 9300, 0, Marro,
     DefineixCampsTXB47},
    {45, "TX349", nullptr, {kDeclaracioJunt}, 4730, 13700, 0, Verd, DefineixCampsTX349},
    {46, "TXA49", nullptr, {kOperadors349}, 4740, 13800, 0, Verd, DefineixCampsTXA49},
    {47, "TXB49", nullptr, {kOperadors349}, 4750, 13900, 0, Verd, DefineixCampsTXB49},
    {48, "TX390", nullptr, {kDeclaracioJunt}, 4650, 14200, 0, Verd, DefineixCampsTX390},
    {49, "TX184", nullptr, {kDeclaracioJunt}, 4676, 9050, 0, Blau, DefineixCampsTX184},
    {50, "TXA84", nullptr, {"STR(S_EMPRESA,3)+S_PERIODO+STR(S_NUM_DEC,1)+S_CLVSCA+STR(S_ORDEN,3)"}, 4677, 9100, 0, Blau,
     DefineixCampsTXA84},
    {51, "TXB84", nullptr, {"STR(M_EMPRESA,3)+M_PERIODO+STR(M_NUM_DEC,1)+M_NIF+M_CLVSCA+STR(M_ORDEN,3)", "M_NIF"}, 4678,
     9500, 0, Blau, DefineixCampsTXB84},
    {52, "TX200", nullptr, {kDeclaracio}, 4685, 8000, 0, Marro, DefineixCampsTX200},
    {53, "TXA00", nullptr, {"STR(R_EMPRESA, 3)+R_PERIODO+STR(R_NUM_DEC,1)+R_CONTENT"}, 4686, 8100, 0, Marro,
     DefineixCampsTXA00},
    {54, "TXB00", nullptr, {"STR(R_EMPRESA, 3)+R_PERIODO+STR(R_NUM_DEC,1)+R_CASILLA"}, 4687, 8200, 0, Marro,
     DefineixCampsTXB00},
    {55, "TXPER", nullptr, {"STR(P_MODELO,3)+STR(P_EMPRESA,3)+P_NIF_PER+STR(P_EJER_DEV,4)"}, 4675, 14000, 0, Blau,
     DefineixCampsTXPER},
    {58, "TXADH", nullptr, {"A_CL_ADM", "UPPER(A_ADM_HAC)"}, 4500, 2100, 0, Blau, DefineixCampsTXADH},
    {59, "TXBAN", nullptr, {"B_CL_BANCO", "UPPER(B_BANCO)"}, 4510, 2150, 0, Blau, DefineixCampsTXBAN},
    {60, "TXAAE", nullptr, {"A_CL_ACT", "UPPER(A_ACTIVID)"}, 4515, 2175, 0, Blau, DefineixCampsTXAAE},
    {61, "TXEPI", nullptr, {"E_EPI", "UPPER(E_NOMBRE)", "UPPER(E_NOMBREC)"}, 4770, 2125, 0, Blau, DefineixCampsTXEPI},
    {62, "TXIRP", nullptr, {"R_EPI+STR(R_ORDEN,1)"}, 4775, 2450, 0, Blau, DefineixCampsTXIRP},
    {63, "TXIVA", nullptr, {"V_EPI+STR(V_ORDEN,1)"}, 4780, 2475, 0, Blau, DefineixCampsTXIVA},
    {64, "TXI07", nullptr, {"C_GRUPO"}, 0, 0, 0, Cap, nullptr},
    {65, "TXI08", nullptr, {"C_GRUPO"}, 0, 0, 0, Cap, nullptr},
};

constexpr int kSlotSenseLlista = 18;
// Slots 64 and 65 get no field list, which is why their rows carry no field function. A later slot
// with fields needs this limit raised, or its function would be handed a null list.
constexpr int kDarrerSlotAmbLlistaNova = 63;

QString NomSlot(const tSlotTX& parSlot, const TM61GLOB& parGlob)
{
    if (parSlot.Nom)
        return QLatin1String(parSlot.Nom);
    const QString sufix = QLatin1String(parSlot.Sufix);
    // A dot marks a common file: "M61IAE.DBF" loses its extension and is cut to "M61IA". A suffix
    // without one follows the module code, so code "TX" and "LRM" give "TXLRM".
    if (sufix.contains(u'.'))
        return TreuExtensio(sufix).left(5);
    return (parGlob.CodiModul + sufix).left(5);
}

QString TagsSlot(const tSlotTX& parSlot)
{
    QStringList tags;
    for (const char* tag : parSlot.Tags)
        if (tag)
            tags << QLatin1String(tag);
    // The zero character separates the tags because the expressions themselves contain commas,
    // blanks and plus signs. A table without tags gets an empty string.
    return tags.join(QChar(0));
}

void EscriuSlot(const tSlotTX& parSlot, TM61GLOB& parGlob)
{
    // The slot is used as an index with no range check, so Fitxers must reach at least the highest
    // slot of the list.
    M61DefFitx& fitxer = parGlob.Fitxers[size_t(parSlot.Slot)];
    fitxer.Nom = NomSlot(parSlot, parGlob);
    fitxer.Claus = TagsSlot(parSlot);
    fitxer.TextOrdres = parSlot.TextOrdres;
    fitxer.TextTaula = parSlot.TextTaula;
    // Like the colours below, this is written only when the row states a value; a rerun therefore
    // leaves whatever such a slot already held.
    if (parSlot.Menu)
        fitxer.Operacio = parSlot.Menu;
    if (parSlot.Colors != tColors::Cap) {
        const tParellColors colors = Colors(parSlot.Colors);
        fitxer.ColorVora = colors.Titol;
        fitxer.ColorVoraInterior = colors.Reixa;
    }
}

}  // namespace

TTXFVAR::TTXFVAR(QObject* parPropietari) : QObject(parPropietari)
{
    setObjectName(QStringLiteral("TXFVAR"));
    // Works on the global M61GLOB, which must exist before the module is created.
    DataModule3Create();
}

void TTXFVAR::DataModule3Create()
{
    TM61GLOB& glob = *M61GLOB;
    for (const tSlotTX& slot : kSlotsTX)
        EscriuSlot(slot, glob);
    // Runs over the slot numbers rather than the rows, so the unused slots 9 to 16, 56 and 57 also
    // get an empty list instead of none.
    for (int slot = 0; slot <= kDarrerSlotAmbLlistaNova; ++slot) {
        if (slot == kSlotSenseLlista)
            continue;
        // Replaces and frees any earlier list, so references to its field definitions do not
        // survive a second run.
        glob.Fitxers[size_t(slot)].Camps = std::make_unique<TCampoDefs>();
        // Only the pointer is cleared; the table object it pointed to is not destroyed here.
        glob.Fitxers[size_t(slot)].Taula = nullptr;
    }
    // Covers the whole list, including the slots above 63 that the loop before does not reach.
    for (M61DefFitx& fitxer : glob.Fitxers)
        fitxer.NombreCamps = 0;
    // A second pass over the rows, because the lists these functions fill were created only after
    // the first one.
    for (const tSlotTX& slot : kSlotsTX)
        if (slot.Camps)
            slot.Camps(*glob.Fitxers[size_t(slot.Slot)].Camps);
    // Taken last, when the lists are complete: TXEMP gets 97 here, while an unused slot with an
    // empty list gets 0. Slots without a list keep their value.
    for (M61DefFitx& fitxer : glob.Fitxers)
        if (fitxer.Camps)
            fitxer.CampsTitolats = fitxer.Camps->Nombre();
}

void PosaVariablesMembreteTX(TInforme&)
{
}

void InicialitzaUnitatTXVAR()
{
    // Plain assignments: each hook holds one function and the last one installed wins, which is
    // why the order of the units' start-ups matters.
    OnObteClauIndex = ConstrueixClauIndexTX;
    OnPosaVariablesMembret = PosaVariablesMembreteTX;
    RegistraEventsCampsTX();
}
