/*
 * Describes the payroll module's tables to the framework: name, index keys, texts, colours and
 * field dictionary for each slot of the global table list. Constructing the module does all the
 * work in a fixed order: tables are registered, dictionaries created empty, field routines
 * registered, dictionaries filled, and their fields counted. The results live in M61GLOB, not in
 * the module, so the global object must exist first and keeps them after the module is gone. The
 * key builder and the report header hook are installed separately by InicialitzaUnitatPYVAR.
 */
#include "PYVAR.h"

#include "FieldDictionary.h"
#include "INFORME3.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldFrameworkFieldLists.h"
#include "PYVAR.Camps.Acumulats.h"
#include "PYVAR.Camps.Configuracio.h"
#include "PYVAR.Camps.Convenis.h"
#include "PYVAR.Camps.Empreses.h"
#include "PYVAR.Camps.Perceptors.h"
#include "PYVAR.Claus.h"
#include "PYVAR.Rutines.h"
#include "PYVAR.Validacions.h"
#include "UsersFieldDefinitions.h"

#include <array>

namespace {

// Window colours ($00BBGGRR) of the table groups: text / background.
constexpr quint32 kTextBlau = 0xEA7500, kFonsBlau = 0xFFEAD5;
// Blue comes first in the value: 0x004080 is blue 00, green 40, red 80, which shows as brown.
constexpr quint32 kTextMarro = 0x004080, kFonsMarro = 0xCAE4FF;
constexpr quint32 kTextVerd = 0x057A05, kFonsVerd = 0xD5FFD5;
constexpr quint32 kTextVermell = 0x0000EA, kFonsVermell = 0xD5D5FF;
constexpr quint32 kTextMorat = 0x800080, kFonsMorat = 0xFFDFFF;
constexpr quint32 kTextNegre = 0x000000, kFonsGris = 0xDDDDDD;

// One row of the table list, copied field by field into the global entry of its slot.
struct tTaulaRegistrada {
    int Slot;
    const char* Nom;  // slots 1 to 5: what follows the module code
    // Up to four index expressions in index order; entries a row does not give are null.
    std::array<const char*, 4> Claus;
    qint16 TextOrdres;
    qint16 TextTaula;
    qint16 Operacio;
    // These two end up as the outer and inner border colours of the table's windows.
    quint32 ColorText;
    quint32 ColorFons;
};

// Slots 1 to 5 hold tables whose names start with the module code; slot 0 and those from 6 on
// carry their full name.
constexpr int kDarrerSlotModul = 5;

// The position of a key is its index number, so reordering keys changes what a seek finds. The
// first PYCON key, C_CLAVE+STR(C_NUMERO,3), is the one the pay line routines use as TAG1 with
// those two fields. STR pads on the left, so company 12 under "E" gives "E 12" and numbers sort in
// numeric order as text. Rows with empty braces register no key.
constexpr tTaulaRegistrada kTaules[] = {
    {1, "LRM", {"NOMBRE"}, 11500, 11550, 0, kTextBlau, kFonsBlau},
    {2, "LRD", {"NOMBRE"}, 11505, 11555, 0, kTextBlau, kFonsBlau},
    {3, "LRU", {"NOMBRE"}, 11510, 11560, 0, kTextBlau, kFonsBlau},
    {4, "LFD", {"NOMBRE"}, 11515, 11565, 0, kTextBlau, kFonsBlau},
    {5, "GEF", {"G_USUARIO+G_GRUPO"}, 0, 0, 0, kTextBlau, kFonsBlau},
    {6, "M61CP", {"C_CODPOSTA", "UPPER(C_POBLACIO)"}, 11535, 11800, 0, kTextBlau, kFonsBlau},
    {7, "M61PA", {"P_CODPAIS", "UPPER(P_NOMPAIS)", "P_CODISO", "P_CODNOMI"}, 11541, 11540, 0, kTextBlau, kFonsBlau},
    {0, "M61US", {"U_CODIGO", "U_NOMBRE"}, 11530, 11580, 0, kTextBlau, kFonsBlau},
    {kSlotPYINI, "PYINI", {}, 0, 2000, 0, kTextBlau, kFonsBlau},
    {kSlotPYINC, "PYINC", {}, 0, 11570, 0, kTextBlau, kFonsBlau},
    {kSlotPYACU, "PYACU", {"A_CODIGO"}, 11525, 11575, 0, kTextBlau, kFonsBlau},
    {kSlotPYCNF, "PYCNF", {"C_IDENT"}, 11760, 10400, 0, kTextBlau, kFonsBlau},
    {kSlotPYCOT, "PYCOT", {"C_TIPCOT"}, 2076, 2075, 0, kTextBlau, kFonsBlau},
    {kSlotPYBAS, "PYBAS", {"B_GRUPCOT"}, 2101, 2100, 0, kTextBlau, kFonsBlau},
    {kSlotPYEPI, "PYEPI", {"E_NUMERO"}, 2126, 2125, 0, kTextBlau, kFonsBlau},
    {kSlotPYCTR, "PYCTR", {"C_CODCONT", "UPPER(C_DESCONT)"}, 2151, 2150, 0, kTextBlau, kFonsBlau},
    {kSlotPYCON, "PYCON", {"C_CLAVE+STR(C_NUMERO,3)", "UPPER(C_SECTOR)", "C_CODIGO"}, 5200, 5205, 10101,
     kTextMarro, kFonsMarro},
    {kSlotPYNIV, "PYNIV", {"STR(C_NUMCON,3)+C_NUMNIV", "STR(C_NUMCON,3)+STR(RECNO(),10)"}, 3850, 3800, 0,
     kTextMarro, kFonsMarro},
    {kSlotPYEMP, "PYEMP", {"E_NUMERO", "UPPER(E_NOMBRE)", "E_NUMCON"}, 2495, 2425, 10102, kTextVerd, kFonsVerd},
    {kSlotPYTRA, "PYTRA",
     {"STR(T_NUMERO,5)+STR(T_NUMVAR,3)", "UPPER(T_NOMBRE)", "STR(T_NUMEMP,3)+STR(T_NUMERO,5)+STR(T_NUMVAR,3)"},
     2700, 2501, 10103, kTextVermell, kFonsVermell},
    {kSlotPYTRX, "PYTRX",
     {"STR(A_NUMERO,5)+STR(A_NUMVAR,3)+A_MESNORM", "A_MESNORM+STR(A_NUMEMP,3)+STR(A_NUMERO,5)+STR(A_NUMVAR,3)"},
     3790, 3625, 0, kTextVermell, kFonsVermell},
    {kSlotPYSAL, "PYSAL",
     {"STR(S_NUMERO,5)+STR(S_NUMVAR,3)+S_PERIODO", "S_PERIODO+STR(S_NUMEMP,3)+STR(S_NUMERO,5)+STR(S_NUMVAR,3)"},
     4650, 4500, 0, kTextVermell, kFonsVermell},
    {kSlotPYSBR, "PYSBR", {"STR(B_NUMERO,5)+STR(B_NUMVAR,3)+B_PERIODO+STR(B_DIA_INI,2)"}, 4730, 4700, 0,
     kTextVermell, kFonsVermell},
    {kSlotPYSHD, "PYSHD", {"STR(H_NUMERO,5)+STR(H_NUMVAR,3)+H_PERIODO+STR(H_DIA,2)"}, 4780, 4750, 0,
     kTextVermell, kFonsVermell},
    {kSlotPYPER, "PYPER", {"P_NUMERO", "UPPER(P_NOMBRE)", "STR(P_NUMEMP,3)+STR(P_NUMERO,5)"}, 2830, 2750, 0,
     kTextMorat, kFonsMorat},
    {kSlotPYINT, "PYINT", {"STR(I_NUMTRAB,5)+STR(I_NUMVAR,3)"}, 2870, 2850, 0, kTextMorat, kFonsMorat},
    {kSlotPYCAL, "PYCAL", {"C_FECHA"}, 2876, 2875, 0, kTextMorat, kFonsMorat},
    {kSlotPYLTC, "PYLTC",
     {"L_TIPO+L_PETC1+STR(L_EMP,3)+L_CCC_SS+L_ORDEN+L_PETC2+L_NUMCONV+STR(L_NASS,12)+STR(L_TRAB,5)+STR(L_NUMVAR,3)"
      "+STR(L_ORDENTC2,4)+STR(L_CLAV_BAS,2)+STR(L_EPIGRAFE,3)+DTOS(L_FEC_DED)",
      "STR(L_TRAB,5)+STR(L_NUMVAR,3)+L_PETC1+L_ORDEN"},
     2940, 2900, 0, kTextMorat, kFonsMorat},
    {kSlotPYLBC, "PYLBC",
     {"C_PER_LIQ+STR(C_EMP,3)+C_CCC_SS+C_TIP_LIQ+STR(C_ANO_COT,4)+STR(C_MES_COT,2)+STR(C_NASS,12)+STR(C_TRAB,5)"
      "+STR(C_NUMVAR,3)+STR(C_DIA_INI,2)+C_TIP_DATO+STR(C_CODIGO,3)",
      "STR(C_TRAB,5)+STR(C_NUMVAR,3)+C_PER_LIQ+C_TIP_LIQ+STR(C_ANO_COT,4)+STR(C_MES_COT,2)+STR(C_DIA_INI,2)"
      "+C_TIP_DATO+STR(C_CODIGO,3)"},
     6090, 6050, 0, kTextMorat, kFonsMorat},
    {kSlotPYLCS, "PYLCS",
     {"L_ORIGEN+L_PER_LIQ+STR(L_EMP,3)+L_CCC_SS+L_TIP_LIQ+STR(L_ANO_COT,4)+STR(L_MES_COT,2)+STR(L_NASS,12)"
      "+STR(L_TRAB,5)+STR(L_NUMVAR,3)+STR(L_DIA_INI,2)+STR(L_CODIGO,3)",
      "L_ORIGEN+STR(L_TRAB,5)+STR(L_NUMVAR,3)+L_PER_LIQ+L_TIP_LIQ+STR(L_ANO_COT,4)+STR(L_MES_COT,2)"
      "+STR(L_DIA_INI,2)+STR(L_CODIGO,3)"},
     5940, 5900, 0, kTextMorat, kFonsMorat},
    {kSlotPYABV, "PYABV",
     {"STR(A_NUMEMP,3)+STR(A_NUMTRA,5)+STR(A_NUMVAR,3)+DTOS(A_FECHA)",
      "DTOS(A_FECHA)+STR(A_NUMEMP,3)+STR(A_NUMTRA,5)+STR(A_NUMVAR,3)"},
     3950, 3900, 0, kTextMorat, kFonsMorat},
    {kSlotPYVSL, "PYVSL", {"STR(V_NUMEMP,3)+STR(V_NUMTRA,5)+STR(RECNO(),10)"}, 6040, 6000, 0, kTextMorat, kFonsMorat},
    {kSlotPYIRP, "PYIRP", {}, 0, 3450, 0, kTextBlau, kFonsBlau},
    {kSlotPYAFI, "PYAFI", {"STR(F_NUMEMP,3)+STR(F_NUMTRA,5)+STR(F_NUMVAR,3)+DTOS(F_FECHA)"}, 3599, 3600, 0,
     kTextNegre, kFonsGris},
    {kSlotPYTCO, "PYTCO", {"T_CL_CNAE", "UPPER(T_DES_CNAE)"}, 3351, 3340, 0, kTextBlau, kFonsBlau},
    {kSlotPYMUT, "PYMUT", {"M_CL_MUTUA", "UPPER(M_MUTUA)"}, 2976, 2975, 0, kTextBlau, kFonsBlau},
    {kSlotPYMUN, "PYMUN", {"M_CODIGO", "UPPER(M_POBLACIO)"}, 3551, 3550, 0, kTextBlau, kFonsBlau},
    {kSlotPYBAN, "PYBAN", {"B_CL_BANCO", "UPPER(B_BANCO)"}, 2951, 2950, 0, kTextBlau, kFonsBlau},
    {kSlotPYAAE, "PYAAE", {"A_CL_ACT", "UPPER(A_ACTIVID)"}, 3401, 3400, 0, kTextBlau, kFonsBlau},
    {kSlotPYOCU, "PYOCU", {"O_CODIGO", "UPPER(LEFT(O_DESCRIP,60))"}, 3301, 3300, 0, kTextBlau, kFonsBlau},
    {kSlotPYTIA, "PYTIA", {"T_CODIGO", "UPPER(T_DESCRIP)"}, 3321, 3320, 0, kTextBlau, kFonsBlau},
    {kSlotPYECT, "PYECT", {"T_CODIGO"}, 3326, 3325, 0, kTextBlau, kFonsBlau},
    {kSlotPYEC2, "PYEC2", {"T_CODIGO"}, 3331, 3330, 0, kTextBlau, kFonsBlau},
};

// Pairs a slot with the function that describes its fields. A slot absent from the list below
// keeps the empty dictionary it was given.
struct tOmpleDiccionari {
    int Slot;
    // Adds the fields to the dictionary it receives, which must already exist.
    void (*Defineix)(TCampoDefs&);
};

// The users dictionary first: the framework's own routines fill slots 0 and 3.
constexpr tOmpleDiccionari kOrdreDiccionaris[] = {
    {0, DefineixCampsUsuaris},       {3, DefineixCampsInformesUsuari}, {kSlotPYINI, DefineixCampsPYINI},
    {kSlotPYACU, DefineixCampsPYACU}, {kSlotPYCNF, DefineixCampsPYCNF}, {6, DefineixCampsM61CP},
    {7, DefineixCampsM61PA},          {kSlotPYCOT, DefineixCampsPYCOT}, {kSlotPYBAS, DefineixCampsPYBAS},
    {kSlotPYEPI, DefineixCampsPYEPI}, {kSlotPYCTR, DefineixCampsPYCTR}, {kSlotPYCON, DefineixCampsPYCON},
    {kSlotPYNIV, DefineixCampsPYNIV}, {kSlotPYEMP, DefineixCampsPYEMP}, {kSlotPYTRA, DefineixCampsPYTRA},
    {kSlotPYTRX, DefineixCampsPYTRX}, {kSlotPYSAL, DefineixCampsPYSAL}, {kSlotPYSBR, DefineixCampsPYSBR},
    {kSlotPYSHD, DefineixCampsPYSHD}, {kSlotPYPER, DefineixCampsPYPER}, {kSlotPYINT, DefineixCampsPYINT},
    {kSlotPYCAL, DefineixCampsPYCAL}, {kSlotPYLTC, DefineixCampsPYLTC}, {kSlotPYLBC, DefineixCampsPYLBC},
    {kSlotPYLCS, DefineixCampsPYLCS}, {kSlotPYABV, DefineixCampsPYABV}, {kSlotPYVSL, DefineixCampsPYVSL},
    {kSlotPYBAN, DefineixCampsPYBAN}, {kSlotPYMUT, DefineixCampsPYMUT}, {kSlotPYAAE, DefineixCampsPYAAE},
    {kSlotPYIRP, DefineixCampsPYIRP}, {kSlotPYAFI, DefineixCampsPYAFI}, {kSlotPYTCO, DefineixCampsPYTCO},
    {kSlotPYMUN, DefineixCampsPYMUN}, {kSlotPYOCU, DefineixCampsPYOCU}, {kSlotPYTIA, DefineixCampsPYTIA},
    {kSlotPYECT, DefineixCampsPYECT}, {kSlotPYEC2, DefineixCampsPYEC2},
};

// Joins the expressions with a null character, which cannot occur inside them as a comma or plus
// sign can. {"B_CL_BANCO", "UPPER(B_BANCO)"} becomes two parts with one separator, a single key
// has none, and no keys give an empty text.
QString UneixClaus(const std::array<const char*, 4>& parClaus)
{
    QStringList claus;
    for (const char* clau : parClaus)
        if (clau)
            claus << QLatin1String(clau);
    return claus.join(QChar(0));
}

void RegistraTaules(TM61GLOB& parGlob)
{
    for (const tTaulaRegistrada& taula : kTaules) {
        // The slot indexes the global array directly, so a row's slot must lie inside it.
        M61DefFitx& fitxer = parGlob.Fitxers[size_t(taula.Slot)];
        const QString nom = QLatin1String(taula.Nom);
        // For module code "PY" the row "LRM" becomes "PYLRM"; the cut at five characters keeps the
        // names to the length of the others.
        fitxer.Nom = taula.Slot >= 1 && taula.Slot <= kDarrerSlotModul ? (parGlob.CodiModul + nom).left(5) : nom;
        fitxer.Claus = UneixClaus(taula.Claus);
        fitxer.TextOrdres = taula.TextOrdres;
        fitxer.TextTaula = taula.TextTaula;
        fitxer.Operacio = taula.Operacio;
        fitxer.ColorVora = taula.ColorText;
        fitxer.ColorVoraInterior = taula.ColorFons;
    }
}

}  // namespace

// The tables are ready as soon as the constructor returns. Constructing a second module replaces
// the dictionaries of the first.
TPYFVAR::TPYFVAR(QObject* parPropietari) : QObject(parPropietari)
{
    DataModule3Create();
}

TPYFVAR::~TPYFVAR()
{
    DataModule3Destroy();
}

void TPYFVAR::DataModule3Create()
{
    TM61GLOB& glob = *M61GLOB;
    // Only names, keys, texts and colours are set here; the dictionaries are handled below.
    RegistraTaules(glob);
    // The incidence table keeps whatever dictionary it had: it is never described.
    for (int slot = 0; slot < kNombreFitxers; ++slot) {
        if (slot == kSlotPYINC)
            continue;
        M61DefFitx& fitxer = glob.Fitxers[size_t(slot)];
        // The new dictionary replaces the one the slot had, so pointers into the earlier one must
        // not be kept across this call. The table pointer is reset with it.
        fitxer.Camps = std::make_unique<TCampoDefs>();
        fitxer.Taula = nullptr;
    }
    // Runs over the whole array, the incidence table included, unlike the loop above.
    for (M61DefFitx& fitxer : glob.Fitxers)
        fitxer.NombreCamps = 0;
    // The routines go in before the dictionaries are filled, so the names the field definitions
    // refer to are already registered. The module is passed because its Tag and accumulation
    // period are read later, while it lives.
    RegistraRutinesCampsPY(*this);
    // Each slot listed must have received a dictionary above, as it is dereferenced without a
    // test. The incidence table's slot must therefore stay out of the list.
    for (const tOmpleDiccionari& diccionari : kOrdreDiccionaris)
        diccionari.Defineix(*glob.Fitxers[size_t(diccionari.Slot)].Camps);
    // Counted last, once all definitions are in. The test is needed for the incidence table, which
    // may have no dictionary.
    for (M61DefFitx& fitxer : glob.Fitxers)
        if (fitxer.Camps)
            fitxer.CampsTitolats = fitxer.Camps->Nombre();
}

// Nothing is released here: the dictionaries belong to the entries of M61GLOB and remain usable
// after the module is destroyed.
void TPYFVAR::DataModule3Destroy() {}

// Has to run before the first seek on a payroll table, because the seeks build their keys through
// this hook. Each assignment replaces whatever the hook held, so another module's builder would no
// longer be called.
void InicialitzaUnitatPYVAR()
{
    OnObteClauIndex = ConstrueixClauIndexPY;
    OnPreparaVariablesInforme = PosaVariablesMembretePY;
}
