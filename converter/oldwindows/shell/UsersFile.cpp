/*
 * Creates the users file when it is missing and rebuilds it when its fields no longer match the
 * definitions in list slot 0, which must be filled before either routine runs. Creation chooses
 * the root folder, drive G: first and the installation folder otherwise, and leaves the choice in
 * the global module, from which the file's path is worked out again at each use. A rebuild
 * compares the open table with the definitions, copies it record by record into a temporary table,
 * fills in defaults and then puts the new files over the old ones. Fields that could not be copied
 * are noted in a list that lasts until the next update.
 */
#include "UsersFile.h"

#include "BlobStreams.h"
#include "DataServer.h"
#include "DriveListLogic.h"
#include "FieldDictionary.h"
#include "M61FIDX.Regles.h"
#include "M61MACRO.h"
#include "M61TAULA.h"
#include "M61TRACE.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"
#include "NtxConversion.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "UserInitialValues.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStorageInfo>

#include <cstdio>

// May stay empty. It is called after a rebuild that gave at least one payroll record a second
// receipt or cheque format.
std::function<void()> OnDuplicaFormatsRebut;

namespace {

// Field kinds of the table structures the engine creates.
constexpr quint8 kEstrucText = 1;
constexpr quint8 kEstrucEnter = 3;
constexpr quint8 kEstrucReal = 6;
constexpr quint8 kEstrucData = 9;
constexpr quint8 kEstrucMemo = 16;

// A removable drive smaller than this never holds the users file.
constexpr qint64 kMidaMinimaUnitatUsuaris = 20000000;

// Emptied at the start of each ActualitzaEstructuraUsuaris; an entry reads like "U_NOMBRE
// (registro 3)".
QStringList gCampsNoCopiats;

// Turns the entry type of a definition into the engine's field kind. A number has no case of its
// own: with 0 decimals it becomes an integer, with more a real.
quint8 TipusEstructuraDefinicio(const TCampoDef& parDefinicio)
{
    switch (parDefinicio.EditTipus) {
    case 0: return kEstrucText;
    case 14: return kEstrucData;
    case 16: return kEstrucMemo;
    default: return parDefinicio.Decimals > 0 ? kEstrucReal : kEstrucEnter;
    }
}

// The same translation for a field read from an existing table, used for the fields behind
// U_VERSION. A type letter without a case here is rebuilt as text.
quint8 TipusEstructuraCamp(TM61Camp parCamp)
{
    switch (parCamp.DataType().toLatin1()) {
    case 'D': return kEstrucData;
    case 'M': return kEstrucMemo;
    case 'N': case 'F': return parCamp.Decimals() > 0 ? kEstrucReal : kEstrucEnter;
    default: return kEstrucText;
    }
}

// Throws instead of giving an empty list, which would otherwise lead to a table without fields or
// to a comparison that finds nothing.
const TCampoDefs& DefinicionsUsuaris()
{
    if (!M61GLOB || !M61GLOB->Fitxers[0].Camps)
        throw EM72Error(QStringLiteral("Faltan las definiciones de campos del fichero de usuarios"));
    return *M61GLOB->Fitxers[0].Camps;
}

QList<M61EstrucCamp> EstructuraCreacioUsuaris()
{
    QList<M61EstrucCamp> camps;
    const TCampoDefs& definicions = DefinicionsUsuaris();
    for (int i = 0; i < definicions.Nombre(); ++i) {
        const TCampoDef& d = definicions.DonaCampIndex(i);
        camps.append({d.Nom, TipusEstructuraDefinicio(d), d.Longitud, 0});
    }
    return camps;
}

// Follows CarpetaArrel, so the answer changes as soon as PosaCarpetaArrel is called. The name is
// joined directly to the folder, which therefore has to end in a backslash, as in "G:\VELTR\".
QString NomFitxerUsuaris() { return M61GLOB->CarpetaArrel + DonaProgramaDades() + QStringLiteral(".DBF"); }

// Drive G: holds the users file when it answers, is no CD and, being removable, is big enough.
bool UnitatGUtilitzable()
{
    // Bit 0 stands for A:, so G: is bit 6, mask 64. The mask is tested first, and the drive is
    // asked whether it is ready only when it exists.
    if (!(DonaUnitatsDisc(true) & (1u << 6)) || !UnitatPreparada(QStringLiteral("G:")))
        return false;
    for (const tM72Unitat& unitat : DonaUnitats()) {
        if (unitat.Lletra.toUpper() != QLatin1Char('G'))
            continue;
        if (unitat.Tipus == tM72TipusUnitat::CD)
            return false;
        if (unitat.Tipus == tM72TipusUnitat::Removible) {
            // The size of the whole volume counts, not its free space; a volume that cannot be
            // read is refused.
            const QStorageInfo volum(CamiLocal(QStringLiteral("G:\\")));
            return volum.isValid() && volum.bytesTotal() >= kMidaMinimaUnitatUsuaris;
        }
        return true;
    }
    // G: answered but is not in the list of drives, so nothing speaks against it.
    return true;
}

// Creates the users file in the root folder when it is not there; true when it was created.
bool CreaFitxerUsuarisA(const QString& parCarpeta, const QString& parTraca, const QList<M61EstrucCamp>& parEstructura)
{
    // Set before the test and kept when the file already exists: the callers' later paths depend
    // on this folder.
    M61GLOB->PosaCarpetaArrel(parCarpeta);
    if (ExisteixFitxer(NomFitxerUsuaris(), true))
        return false;
    // Indexes left behind by an earlier table would describe records the new one does not have.
    EsborraIndexsTaula(NomFitxerUsuaris(), true);
    m61::EscriuTraca(parTraca + M61GLOB->CarpetaArrel);
    TM61Taula taula;
    AssignaTaula(taula, 0);
    taula.CreaTaula(parEstructura);
    taula.Close();
    return true;
}

// Adds the first user to a table that has just been created. Run on an existing file it would add
// a second "X".
void AfegeixSupervisor()
{
    TM61Taula taula;
    ObreTaula(taula, 0);
    taula.Append();
    taula.FieldByName(QStringLiteral("U_CODIGO")).SetAsString(QStringLiteral("X"));
    taula.FieldByName(QStringLiteral("U_NOMBRE")).SetAsString(QStringLiteral("Supervisor"));
    taula.FieldByName(QStringLiteral("U_CLAVE")).SetAsString(m61::DesxifraClauServidor(QString()));
    // The same DATOS folder that CreaFitxerUsuaris makes right after this call; the two names must
    // change together.
    taula.FieldByName(QStringLiteral("U_SUBDAT")).SetAsString(RelativitzaRuta(M61GLOB->CarpetaArrel + QStringLiteral("DATOS\\")));
    taula.FieldByName(QStringLiteral("U_SUBDUP")).SetAsString(QString());
    PosaValorsInicialsUsuari(taula);
    taula.Post();
    taula.Close();
}

}  // namespace

void CreaFitxerUsuaris()
{
    // Built before any disk work, so missing definitions throw before a folder or file is made.
    const QList<M61EstrucCamp> estructura = EstructuraCreacioUsuaris();
    m61::EscriuTraca(QStringLiteral("Disco"));
    bool creat = false;
    bool fet = false;
    if (UnitatGUtilitzable()) {
        try {
            M61GLOB->PosaCarpetaArrel(QStringLiteral("G:\\VELTR\\"));
            m61::EscriuTraca(QStringLiteral("MKD N"));
            CreaCarpeta(M61GLOB->CarpetaArrel, true);
            creat = CreaFitxerUsuarisA(M61GLOB->CarpetaArrel, QStringLiteral("Crea Usuarios 1:"), estructura);
            fet = true;
        } catch (const EM72Error&) {
            // An EM72Error on G: is not final. The attempt below sets the root folder again, so
            // the G: path left in the global module is replaced.
            fet = false;
        }
    }
    if (!fet)
        creat = CreaFitxerUsuarisA(DonaCarpetaInstallacio(), QStringLiteral("Crea Usuarios 2:"), estructura);
    // Only a new file gets the supervisor and the data folder; one that was found keeps its users
    // untouched.
    if (creat) {
        AfegeixSupervisor();
        CreaCarpeta(M61GLOB->CarpetaArrel + QStringLiteral("DATOS"), true);
    }
    // An .NT1 file beside the table calls for the conversion, which has to come before the index
    // check below.
    if (ExisteixFitxer(M61GLOB->CarpetaArrel + DonaProgramaDades() + QStringLiteral(".NT1"), true))
        TransformaTaulaNTXaCDX(NomFitxerUsuaris());
    m61::EscriuTraca(QStringLiteral("Usuarios Idx"));
    if (!ComprovaIndexTaula(M61GLOB->Fitxers[0], true))
        CarpetaFitxerDades(M61GLOB->Fitxers[0], false);
    m61::EscriuTraca(QStringLiteral("Usuarios Idx OK"));
}

// Gives a copy of the list left by the last update, empty when that update copied everything or
// had nothing to do.
QStringList CampsNoCopiatsUsuaris()
{
    return gCampsNoCopiats;
}

namespace {

// What the comparison of the open table with the definitions found.
struct TComparacioUsuaris {
    // The layout to rebuild into: the defined fields first, then the installation's own. The two
    // flags are separate because a changed U_EMPRESA alone causes a rebuild but no filling in of
    // defaults.
    QList<M61EstrucCamp> Estructura;
    bool EstructuraCanviada = false;
    bool EmpresaCanviada = false;
};

TComparacioUsuaris ComparaEstructuraUsuaris(TM61Taula& parTaula, int parNombre)
{
    TComparacioUsuaris c;
    const TCampoDefs& definicions = DefinicionsUsuaris();
    // Takes the first parNombre definitions, or fewer when the list is shorter.
    for (int i = 0; i < parNombre && i < definicions.Nombre(); ++i) {
        const TCampoDef& d = definicions.DonaCampIndex(i);
        c.Estructura.append({d.Nom, TipusEstructuraDefinicio(d), d.Longitud, d.Decimals});
        FIELD4* motor = parTaula.DonaCampMotor(d.Nom);
        // Leaves before the general test, so a missing or resized U_EMPRESA sets its own flag and
        // not EstructuraCanviada.
        if (d.Nom == QLatin1String("U_EMPRESA")) {
            c.EmpresaCanviada = !motor || TM61Camp(&parTaula, motor).Size() != d.Longitud;
            continue;
        }
        // One difference is enough for the flag, but the loop goes on because the layout needs the
        // remaining rows.
        if (c.EstructuraCanviada)
            continue;
        if (!motor)
            c.EstructuraCanviada = true;
        else {
            const TM61Camp camp(&parTaula, motor);
            c.EstructuraCanviada = camp.Size() != d.Longitud || camp.Decimals() != d.Decimals;
        }
    }
    const QStringList noms = parTaula.FieldNames();
    const qsizetype versio = noms.indexOf(QStringLiteral("U_VERSION"));
    // U_VERSION may stand no further back than the last definition. With parNombre 100, index 99
    // passes (100 > 100 is false), while index 100 means an extra field before it and forces a
    // rebuild. Such a field is left out of the new layout, which takes only the definitions and
    // what lies behind U_VERSION.
    if (!c.EstructuraCanviada)
        c.EstructuraCanviada = versio < 0 || versio + 1 > parNombre;
    // The installation's own fields behind U_VERSION stay, in their order.
    if (versio >= 0)
        for (qsizetype i = versio + 1; i < noms.size(); ++i) {
            const TM61Camp camp = parTaula.FieldByName(noms[i]);
            c.Estructura.append({noms[i], TipusEstructuraCamp(camp), camp.Size(), quint8(camp.Decimals())});
        }
    return c;
}

// Copies one field, converting by its kind in the new layout. A field the old file lacks stays
// blank, which is what lets the defaults fill it afterwards.
void CopiaCampUsuari(TM61Taula& parVell, TM61Taula& parNou, const M61EstrucCamp& parCamp)
{
    FIELD4* motor = parVell.DonaCampMotor(parCamp.Nom);
    if (!motor)
        return;
    const TM61Camp origen(&parVell, motor);
    TM61Camp desti = parNou.FieldByName(parCamp.Nom);
    switch (parCamp.Tipus) {
    case kEstrucMemo:
        // A field that was plain text in the old file and is a memo in the new one goes through
        // its string.
        if (origen.IsMemo())
            CopiaCampBlob(origen, desti);
        else
            desti.SetAsString(origen.AsString());
        break;
    case kEstrucData:
        desti.SetAsDate(origen.AsDate());
        break;
    case kEstrucEnter:
    case kEstrucReal:
        // A blank number stays blank instead of being written as 0.
        if (!origen.IsEmpty())
            desti.SetAsFloat(origen.AsFloat());
        break;
    default:
        // When the comparison below throws, the shortened text is already in the new field. The
        // caller notes the field and goes on with the next one.
        desti.SetAsString(origen.AsString());
        // A text cut to a narrower field has not been copied whole.
        if (desti.AsString() != origen.AsString())
            throw EM72Error(QStringLiteral("El valor no cabe en el campo ") + parCamp.Nom);
    }
    // These two hold a number in two characters: "1" becomes "01".
    if (parCamp.Nom == QLatin1String("U_IDPROG") || parCamp.Nom == QLatin1String("U_IDLIS")) {
        const QString valor = desti.AsString().trimmed();
        if (valor.size() == 1)
            desti.SetAsString(QLatin1Char('0') + valor);
    }
}

// The same test as TDefinicionsUsuaris::Es, made on the current program name. It decides which
// fields may be expected in the new table, so its lists follow those of the definitions.
bool EsPrograma(std::initializer_list<const char*> parProgrames)
{
    for (const char* programa : parProgrames)
        if (M61GLOB->NomPrograma == QLatin1String(programa))
            return true;
    return false;
}

// Asked of the old table it tells a field that is new in this layout from one the user left blank.
bool TeCamp(TM61Taula& parTaula, const char* parNom) { return parTaula.DonaCampMotor(QLatin1String(parNom)) != nullptr; }

// Writes a text default into a field the table has, only when it is blank.
void PosaTextSiBuit(TM61Taula& parTaula, const QString& parCamp, const QString& parValor)
{
    // A field this program does not define is passed over, so callers may name it without a test.
    if (!parTaula.DonaCampMotor(parCamp))
        return;
    TM61Camp camp = parTaula.FieldByName(parCamp);
    if (camp.AsString().trimmed().isEmpty())
        camp.SetAsString(parValor);
}

void PosaFontSiBuida(TM61Taula& parTaula, QChar parLletra, const QString& parNom, int parMida, bool parSempre = false)
{
    const QString prefix = QStringLiteral("U_FI") + parLletra;
    if (!parTaula.DonaCampMotor(prefix + QStringLiteral("_NOMB")))
        return;
    TM61Camp nom = parTaula.FieldByName(prefix + QStringLiteral("_NOMB"));
    // The name alone decides. When it is blank, style and size are overwritten with it; parSempre
    // replaces even a font that has a name.
    if (!parSempre && !nom.AsString().trimmed().isEmpty())
        return;
    nom.SetAsString(parNom);
    parTaula.FieldByName(prefix + QStringLiteral("_ESTI")).SetAsString(QStringLiteral("00"));
    parTaula.FieldByName(prefix + QStringLiteral("_TAMA")).SetAsInteger(parMida);
}

// A format default: the name when the field is blank, with its flag ending in _I set to 1.
void PosaFormatDefecte(TM61Taula& parTaula, const QString& parCodi, const QString& parFormat)
{
    const QString camp = QStringLiteral("U_FMT") + parCodi;
    // A format the user has already named keeps both its name and its flag; the flag is set only
    // along with the default.
    if (!parTaula.DonaCampMotor(camp) || !parTaula.FieldByName(camp).AsString().trimmed().isEmpty())
        return;
    parTaula.FieldByName(camp).SetAsString(parFormat);
    const QString indicador = QStringLiteral("U_F") + parCodi + QStringLiteral("_I");
    if (parTaula.DonaCampMotor(indicador))
        parTaula.FieldByName(indicador).SetAsInteger(1);
}

void PosaFormatsDefecte(TM61Taula& parTaula, std::initializer_list<std::pair<const char*, const char*>> parFormats)
{
    for (const auto& [codi, format] : parFormats)
        PosaFormatDefecte(parTaula, QLatin1String(codi), QLatin1String(format));
}

// Payroll: a blank second receipt (or cheque) format is named after the first; true when one was.
bool PosaFormatSegonRebut(TM61Taula& parTaula, const char* parSegon, const char* parPrimer, const char* parCodi)
{
    if (!TeCamp(parTaula, parSegon) || !parTaula.FieldByName(QLatin1String(parSegon)).AsString().trimmed().isEmpty())
        return false;
    // Keeps the first character and what follows the fifth: "MRECR01" with code RERN gives "M" +
    // "RERN" + "01", that is "MRERN01". The first format must have its default by now, or the new
    // name would be the code alone.
    const QString primer = parTaula.FieldByName(QLatin1String(parPrimer)).AsString();
    parTaula.FieldByName(QLatin1String(parSegon)).SetAsString(primer.left(1) + QLatin1String(parCodi) + primer.mid(5));
    return true;
}

void CopiaFormatFlags(TM61Taula& parTaula, const char* parDesti, const char* parOrigen)
{
    // From TPMC to TPVX this copies U_FTPMC_I to U_FTPVX_I and U_FTPMC_B to U_FTPVX_B. All four
    // fields must exist.
    for (const char* sufix : {"_I", "_B"})
        parTaula.FieldByName(QStringLiteral("U_F") + QLatin1String(parDesti) + QLatin1String(sufix))
            .SetAsFloat(parTaula.FieldByName(QStringLiteral("U_F") + QLatin1String(parOrigen) + QLatin1String(sufix)).AsFloat());
}

void PosaFormatsComercialsDefecte(TM61Taula& parNou)
{
    PosaFormatsDefecte(parNou, {{"OTFX", "MOTFX01"}, {"VECP", "MVECP01"}, {"VECC", "MVECC01"}, {"VECA", "MVECA01"},
                                {"VECF", "MVECF01"}, {"CBRR", "MCBIR01"}, {"COCP", "MCOCP01"}, {"CORP", "MCORP01"},
                                {"COEF", "MCOEF01"}, {"PARX", "MPACC01"}, {"PARP", "MPACC02"}});
    // KORVA7 stops here: the TPMC, TPVX and TPVZ fields read below are not defined for it.
    if (!EsPrograma({"DURMA7", "SILVEX7"}))
        return;
    PosaFormatsDefecte(parNou, {{"VETK", "MVETK01"}, {"VTCA", "MVECA01"}, {"VTCF", "MVECF01"}, {"TPMC", "MTPMC01"}});
    // Read after the default is in place. A blank format has become "MTPMC01", which contains
    // TPMC, so blank X and Z formats get MTCXK01 and MTCZK01; a name without TPMC leads to MTCXG01
    // and MTCZG01.
    const bool tpmc = parNou.FieldByName(QStringLiteral("U_FMTTPMC")).AsString().contains(QStringLiteral("TPMC"));
    if (parNou.FieldByName(QStringLiteral("U_FMTTPVX")).AsString().trimmed().isEmpty()) {
        parNou.FieldByName(QStringLiteral("U_FMTTPVX")).SetAsString(tpmc ? QStringLiteral("MTCXK01") : QStringLiteral("MTCXG01"));
        CopiaFormatFlags(parNou, "TPVX", "TPMC");
    }
    if (parNou.FieldByName(QStringLiteral("U_FMTTPVZ")).AsString().trimmed().isEmpty()) {
        parNou.FieldByName(QStringLiteral("U_FMTTPVZ")).SetAsString(tpmc ? QStringLiteral("MTCZK01") : QStringLiteral("MTCZG01"));
        CopiaFormatFlags(parNou, "TPVZ", "TPMC");
    }
    if (EsPrograma({"DURMA7"})) {
        PosaTextSiBuit(parNou, QStringLiteral("U_FMTIM1"), QStringLiteral("MVETC01"));
        PosaTextSiBuit(parNou, QStringLiteral("U_FMTIM2"), QStringLiteral("MVETB01"));
        PosaTextSiBuit(parNou, QStringLiteral("U_FMTIM3"), QStringLiteral("MVET301"));
    }
}

// The defaults of a record rebuilt into a changed layout; true when new payroll receipt formats
// were introduced.
bool PosaValorsDefecteActualitzacio(TM61Taula& parVell, TM61Taula& parNou)
{
    // Depends on the field being absent from the old file, not on a blank: a user who had it empty
    // keeps it empty.
    if (EsPrograma({"LEDGA7", "PLEXORA7"}) && !TeCamp(parVell, "U_ICONOS_M"))
        parNou.FieldByName(QStringLiteral("U_ICONOS_M")).SetAsString(QStringLiteral("030102040506080913"));
    PosaTextSiBuit(parNou, QStringLiteral("U_CAM_FE"), QStringLiteral("S"));
    PosaTextSiBuit(parNou, QStringLiteral("U_CACOL_TX"), CodificaColorUsuari(kColorTextFinestra));
    PosaTextSiBuit(parNou, QStringLiteral("U_CACOL_FO"), CodificaColorUsuari(kColorFinestra));
    PosaTextSiBuit(parNou, QStringLiteral("U_CICOL_TX"), CodificaColorUsuari(kColorTextFinestra));
    PosaTextSiBuit(parNou, QStringLiteral("U_CICOL_FO"), CodificaColorUsuari(0xE1FFFF));
    PosaTextSiBuit(parNou, QStringLiteral("U_NOMIMP"), M61GLOB->Texte(11070));
    PosaTextSiBuit(parNou, QStringLiteral("U_IM_COL"), QStringLiteral("S"));
    PosaTextSiBuit(parNou, QStringLiteral("U_MEMBR"), QStringLiteral("S"));
    PosaTextSiBuit(parNou, QStringLiteral("U_PAUTA"), QStringLiteral("N"));
    // A file without U_E_MAIL is treated as an older layout: two margins go back to 0, and the E
    // font further down is replaced even when it has a name.
    const bool senseCorreu = !TeCamp(parVell, "U_E_MAIL");
    if (senseCorreu) {
        parNou.FieldByName(QStringLiteral("U_MARSU")).SetAsInteger(0);
        parNou.FieldByName(QStringLiteral("U_MARIZ")).SetAsInteger(0);
    }
    // Comes after the first printer's defaults and margins, because the second printer copies
    // them. Its name is the standard text 11070, not the first printer's name.
    if (parNou.FieldByName(QStringLiteral("U_NOMIMP_2")).AsString().trimmed().isEmpty()) {
        parNou.FieldByName(QStringLiteral("U_NOMIMP_2")).SetAsString(M61GLOB->Texte(11070));
        for (const char* camp : {"U_MARSU", "U_MARIZ", "U_MARIN", "U_MARDE", "U_TXGR", "U_IM_COL", "U_IDLIS"})
            parNou.FieldByName(QLatin1String(camp) + QStringLiteral("_2"))
                .SetAsString(parNou.FieldByName(QLatin1String(camp)).AsString());
    }
    // Kept outside the block above so that a record whose second printer already has a name gets
    // these two as well.
    for (const char* camp : {"U_MEMBR", "U_PAUTA"}) {
        TM61Camp segon = parNou.FieldByName(QLatin1String(camp) + QStringLiteral("_2"));
        if (segon.AsString().isEmpty())
            segon.SetAsString(parNou.FieldByName(QLatin1String(camp)).AsString());
    }
    PosaFontSiBuida(parNou, QLatin1Char('N'), QStringLiteral("Arial"), 9);
    PosaFontSiBuida(parNou, QLatin1Char('C'), QStringLiteral("Abadi MT"), 10);
    PosaFontSiBuida(parNou, QLatin1Char('E'), QStringLiteral("Arial Narrow"), 7, senseCorreu);
    if (EsPrograma({"KORVA7", "DURMA7", "SILVEX7"}))
        PosaFormatsComercialsDefecte(parNou);
    if (EsPrograma({"BORKA7"}))
        PosaFormatsDefecte(parNou, {{"PFPF", "MPFPF01"}, {"LQLC", "MLQLC01"}, {"REII", "MREII01"}});
    bool rebutsNous = false;
    if (EsPrograma({"SALARO7"})) {
        // Must run before the two calls below, which build the second names from U_FMTRECR and
        // U_FMTCHEQ.
        PosaFormatsDefecte(parNou, {{"TRPA", "MTRPA01"}, {"PAAG", "MPAAG01"}, {"TRCJ", "MTRCJ01"}, {"RECR", "MRECR01"},
                                    {"CHEQ", "MRECC01"}, {"TC_2", "MTC_201"}, {"TC28", "MTC2801"}, {"TC219", "MTC2901"},
                                    {"TC_1", "MTC_101"}, {"TC18", "MTC1801"}, {"TC119", "MTC1901"}, {"TCAG", "MT18A01"},
                                    {"TC45", "MTC4501"}, {"CFLC", "MFLCO01"}});
        rebutsNous = PosaFormatSegonRebut(parNou, "U_FMTRERN", "U_FMTRECR", "RERN");
        // The call stands to the left of the "or" so that it is made even when the receipt format
        // has already answered true.
        rebutsNous = PosaFormatSegonRebut(parNou, "U_FMTCHQN", "U_FMTCHEQ", "RECN") || rebutsNous;
    }
    if (EsPrograma({"LUMIA7", "ZENTA7"}))
        PosaFormatsDefecte(parNou, {{"PAEN", "MPAEN01"}, {"FIEN", "MESAS01"}, {"TICK", "MCATI01"}, {"CARG", "MCARG01"},
                                    {"CAMB", "MCAMB01"}, {"DEPO", "MCADE01"}, {"MOVC", "MMOVC01"}, {"FACL", "MFACL01"},
                                    {"FAAG", "MFAAG01"}, {"RECR", "MCBIR01"}});
    // Key 2 of a module takes the text of the root folder's file named after the module code,
    // "TPF2.MCR". The macro is read before the field is tested, so a filled field costs a read
    // too.
    for (int tecla = 2; tecla <= 8; ++tecla)
        PosaTextSiBuit(parNou, QStringLiteral("U_TECPRO%1").arg(tecla),
                       DonaTexteMacro(M61GLOB->CarpetaArrel + M61GLOB->CodiModulFitxers + QStringLiteral("TPF")
                                          + QString::number(tecla) + QStringLiteral(".MCR"),
                                      true));
    return rebutsNous;
}

// The point-of-sale programs' first two printers take the old file's former device fields.
void CopiaDispositiusAntics(TM61Taula& parVell, TM61Taula& parNou)
{
    static const std::pair<const char*, const char*> kParells[] = {
        {"U_IM1_COD", "U_IMC_COD"}, {"U_IM1_POR", "U_IMC_POR"}, {"U_IM1_CFG", "U_IMC_CFG"},
        {"U_IM2_COD", "U_IMB_COD"}, {"U_IM2_POR", "U_IMB_POR"}, {"U_IM2_CFG", "U_IMB_CFG"},
    };
    // IM1 takes over the IMC fields and IM2 the IMB ones. Where the old file already has the new
    // field, CopiaCampUsuari has copied its value and it is left alone.
    for (const auto& [nou, antic] : kParells)
        if (!TeCamp(parVell, nou))
            parNou.FieldByName(QLatin1String(nou)).SetAsString(parVell.FieldByName(QLatin1String(antic)).AsString());
}

// Icon numbers above 23 rise by 16 in files older than the renumbering.
void RenumeraIcones(TM61Taula& parNou)
{
    // U_VERSION marks a record as renumbered. It is run on each record of each rebuild, and
    // without the mark a second rebuild would raise the same icons by another 16. A file that had
    // no U_VERSION reads as 0 here.
    TM61Camp versio = parNou.FieldByName(QStringLiteral("U_VERSION"));
    if (versio.AsInteger() == 1)
        return;
    if (versio.AsInteger() == 0) {
        TM61Camp icones = parNou.FieldByName(QStringLiteral("U_ICONOS"));
        // Nine icons of two characters each. Padding to 18 gives each pair its place, and a blank
        // pair does not convert, so it is skipped. "052430" becomes "054046": 05 stays, 24 gives
        // 40 and 30 gives 46.
        QString text = icones.AsString().leftJustified(18, u' ');
        for (int i = 0; i < 9; ++i) {
            bool ok = false;
            const int numero = text.mid(i * 2, 2).toInt(&ok);
            if (ok && numero > 23)
                text.replace(i * 2, 2, QStringLiteral("%1").arg(numero + 16, 2, 10, QLatin1Char('0')));
        }
        icones.SetAsString(text.trimmed());
    }
    versio.SetAsInteger(1);
}

// Puts the written file in place by one rename: until then the old file stays as it was.
bool ReemplacaFitxer(const QString& parNou, const QString& parDesti)
{
    const QString nou = CamiLocal(parNou);
    // Looks first for the target as it is stored on disk, so that the rename hits that very file;
    // a path is made up only when there is none.
    QString desti = CamiLocalExistent(parDesti);
    if (desti.isEmpty())
        desti = CamiLocal(parDesti);
    // A rename cannot move a file to another file system, which is why the caller first copies the
    // new files into the target's folder.
    return !nou.isEmpty() && !desti.isEmpty() && std::rename(QFile::encodeName(nou).constData(), QFile::encodeName(desti).constData()) == 0;
}

// Copies the rebuilt table beside the users file and renames it over it, memo first.
void InstallaFitxerUsuarisReconstruit(const QString& parTemporal)
{
    const QString usuaris = TreuExtensio(NomFitxerUsuaris());
    const QString temporal = TreuExtensio(parTemporal);
    // A layout without memo fields leaves no .FPT beside the temporary table.
    const bool ambMemo = ExisteixFitxer(temporal + QStringLiteral(".FPT"), false);
    const QString nouDbf = usuaris + QStringLiteral(".DB$");
    const QString nouMemo = usuaris + QStringLiteral(".FP$");
    // Both copies must be complete before anything is replaced. If one fails, both are removed and
    // the old files have not been touched.
    if (!CopiaFitxer(temporal + QStringLiteral(".DBF"), false, nouDbf, true)
        || (ambMemo && !CopiaFitxer(temporal + QStringLiteral(".FPT"), false, nouMemo, true))) {
        EsborraFitxer(nouDbf, true);
        EsborraFitxer(nouMemo, true);
        throw EM72Error(QStringLiteral("No se ha podido escribir el fichero de usuarios nuevo junto a ") + NomFitxerUsuaris());
    }
    // With a memo file the new one replaces the old. Without one, an .FPT left from the old layout
    // is deleted, since the new table does not refer to it.
    if (ambMemo ? !ReemplacaFitxer(nouMemo, usuaris + QStringLiteral(".FPT"))
                : (ExisteixFitxer(usuaris + QStringLiteral(".FPT"), true) && !EsborraFitxer(usuaris + QStringLiteral(".FPT"), true))) {
        EsborraFitxer(nouDbf, true);
        throw EM72Error(QStringLiteral("No se ha podido sustituir el fichero de notas de ") + NomFitxerUsuaris());
    }
    if (!ReemplacaFitxer(nouDbf, NomFitxerUsuaris())) {
        EsborraFitxer(nouDbf, true);
        throw EM72Error(QStringLiteral("No se ha podido sustituir ") + NomFitxerUsuaris());
    }
}

}  // namespace

// Returns false with the table still open as it was when nothing differs. After a rebuild it
// returns true with the table closed and no longer exclusive, so the caller has to open it again.
bool ActualitzaEstructuraUsuaris(TM61Taula& parTaula, int parNombre)
{
    gCampsNoCopiats.clear();
    TComparacioUsuaris c = ComparaEstructuraUsuaris(parTaula, parNombre);
    if (!c.EstructuraCanviada && !c.EmpresaCanviada)
        return false;
    parTaula.Close();
    // Nobody else may write to the file between the copy and the replacement. If it cannot be
    // opened this way, the user is told and the program ends.
    parTaula.Exclusive = true;
    try {
        parTaula.Obre();
    } catch (const EM72Error&) {
        MostraMissatgeM61(QStringLiteral("No se ha podido modificar la estructura del fichero de usuarios.\r\n"
                                         "Debe realizarse como operación exclusiva."),
                          m61Error, m61b::Ok, 0, QStringLiteral(" Programa ") + QCoreApplication::applicationName());
        m61::TerminaProgramaImmediat();
    }
    // The same four programs for which the definitions include the device fields.
    const bool dispositius = EsPrograma({"DURMA7", "SILVEX7", "LUMIA7", "ZENTA7"});
    TM61Taula nou;
    QString temporal;
    bool rebutsNous = false;
    try {
        // The catch below looks at temporal to know whether there are temporary files to delete.
        nou.CreaTaulaTemporal(c.Estructura, temporal, 1);
        // The pass must not depend on an index; registre counts the records in the order they are
        // read, for the messages.
        parTaula.SetIndexName(QString());
        int registre = 0;
        for (parTaula.First(); !parTaula.Eof(); parTaula.Next()) {
            ++registre;
            nou.Append();
            for (const M61EstrucCamp& camp : c.Estructura) {
                try {
                    CopiaCampUsuari(parTaula, nou, camp);
                } catch (const EM72Error&) {
                    // One field that fails does not lose the record: it is noted and the others
                    // are still copied.
                    gCampsNoCopiats << QStringLiteral("%1 (registro %2)").arg(camp.Nom).arg(registre);
                }
            }
            // Runs after the copy because it fills what stayed blank. The call comes first in the
            // "or", so later records get their defaults even once rebutsNous is true.
            if (c.EstructuraCanviada)
                rebutsNous = PosaValorsDefecteActualitzacio(parTaula, nou) || rebutsNous;
            if (dispositius)
                CopiaDispositiusAntics(parTaula, nou);
            // Needs the copied U_VERSION and U_ICONOS, so it comes after the field loop.
            RenumeraIcones(nou);
            nou.Post();
        }
        // Both tables are closed before their files are copied and replaced, so that the new one
        // is fully written and the old one is no longer in use.
        parTaula.Close();
        parTaula.Exclusive = false;
        nou.Close();
        InstallaFitxerUsuarisReconstruit(nou.DonaNomComplet());
    } catch (const EM72Error&) {
        // Closes both tables and takes back the exclusive mode, so the caller receives the error
        // with nothing left open here.
        parTaula.Close();
        parTaula.Exclusive = false;
        if (nou.Active())
            nou.Close();
        if (!temporal.isEmpty())
            EsborraFitxersTaula(nou);
        throw;
    }
    EsborraFitxersTaula(nou);
    // These indexes were built on the table that has just been replaced.
    EsborraIndexsTaula(NomFitxerUsuaris(), true);
    // The rebuild has succeeded by this point; the message only names what needs entering again.
    if (!gCampsNoCopiats.isEmpty())
        MostraMissatgeM61(QStringLiteral("Al reconstruir el fichero de usuarios no se han podido copiar estos campos:\r")
                              + gCampsNoCopiats.join(QStringLiteral("\r")),
                          m61Avis, m61b::Ok, 0, QStringLiteral(" Programa ") + QCoreApplication::applicationName());
    // Called last, when the rebuilt file is in place and its tables are closed.
    if (c.EstructuraCanviada && rebutsNous && OnDuplicaFormatsRebut)
        OnDuplicaFormatsRebut();
    return true;
}
