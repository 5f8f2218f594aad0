/*
 * Carries the fields that follow an old table's last standard field into the new table definition,
 * and turns their old window layout into an XML document in the company's configuration table. The
 * two jobs are separate entry points that open the same old table and share the renaming of fields
 * and the lookup by name. The layout job works through the framework's global state: it describes
 * the table and the configuration in borrowed slots, loads the old layout or builds a default one,
 * translates it sheet by sheet and stores the result. That state is put back when the job ends,
 * and its errors stop at the entry point, while errors of the definition job reach the caller.
 */
#include "TRCampsExtra.h"

#include "FieldDictionary.h"
#include "M61EGC.Regles.h"
#include "M61FIDX.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.CampsExtra.Tipus0.h"
#include "M72.Defs.Errors.h"
#include "OldUtilities.h"
#include "TRXMLConfiguracio.h"
#include "W22CExtra.h"

#include <QDomDocument>

namespace {

// The borrowed slots run from this one to kSlotConfiguracio inclusive, so 17 to 20. The saved list
// is indexed by slot minus this value.
constexpr int kSlotTaulaCampsExtra = 17;
constexpr int kSlotConfiguracio = 20;

// The tables whose old notes field OBSERVAC is OBSERVACIO in their new definition. TXEMP's
// definition renames it too (the tax module's extra-fields hook): its layout names the same column.
bool EsTaulaObservacionsCampsExtra(const QString& parTaula)
{
    return parTaula.startsWith(QLatin1String("LMAGE"), Qt::CaseInsensitive)
           || parTaula.startsWith(QLatin1String("LMCLI"), Qt::CaseInsensitive)
           || parTaula.compare(QLatin1String("TXEMP"), Qt::CaseInsensitive) == 0;
}

// The definition, the structure and the layout all take their field names from here, so that a
// control still finds its column after the renaming. In a table outside the list "OBSERVAC" keeps
// its name.
QString NomCampExtra(const QString& parTaula, const QString& parCamp)
{
    return EsTaulaObservacionsCampsExtra(parTaula) && parCamp.compare(QLatin1String("OBSERVAC"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("OBSERVACIO")
               : parCamp;
}

void ObreTaulaAntigaCampsExtra(TM61Taula& parTaula, const QString& parCarpeta, const QString& parEmpresa,
                               const QString& parNom)
{
    parTaula.SetSubdir(parCarpeta);
    parTaula.SetTableName(parNom + m61::NormalitzaCodiEmpresa(parEmpresa));
    parTaula.SetReadOnly(true);
    parTaula.Obre();
}

// Compares without regard to case and gives -1 when the name is missing; callers use that to tell
// an old table that lacks the field.
int PosicioCamp(const QStringList& parNoms, const QString& parNom)
{
    for (int i = 0; i < parNoms.size(); ++i)
        if (parNoms.at(i).compare(parNom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The new structure's type letter of an old engine's field: "A" text, "N" number, "F" date, "M"
// memo, "L" yes/no.
QChar TipusEstructuraCampExtra(QChar parTipusMotor)
{
    switch (TipusDadaDeTipusCamp(parTipusMotor)) {
    case tNumeric: return u'N';
    case tData: return u'F';
    case tMemorandum: return u'M';
    // A yes/no field has no general type of its own in TipusDadaDeTipusCamp and arrives here as
    // text, so the engine's letter is looked at again to tell "L" from "A".
    default: return parTipusMotor.toUpper() == u'L' ? u'L' : u'A';
    }
}

// The framework's program, company and the slots the routine describes its table in, put back
// as they were when it ends (also on an error).
class TEstatMarcCampsExtra {
public:
    TEstatMarcCampsExtra()
        : fModul(M61GLOB->CodiModul), fEmpresa(M61GLOB->CodiEmpresa), fCarpeta(M61GLOB->CarpetaEmpresa)
    {
        // The definitions are moved out, not copied, so the slots must be filled again before use
        // and the originals exist only in fSlots until the destructor runs.
        for (int slot = kSlotTaulaCampsExtra; slot <= kSlotConfiguracio; ++slot)
            fSlots.push_back(std::move(M61GLOB->Fitxers[size_t(slot)]));
    }
    ~TEstatMarcCampsExtra()
    {
        M61GLOB->CodiModul = fModul;
        M61GLOB->CodiEmpresa = fEmpresa;
        M61GLOB->CarpetaEmpresa = fCarpeta;
        for (int slot = kSlotTaulaCampsExtra; slot <= kSlotConfiguracio; ++slot) {
            M61DefFitx& definicio = M61GLOB->Fitxers[size_t(slot)];
            // A table opened in the slot during the job is closed before its definition is
            // overwritten by the saved one.
            if (definicio.Taula)
                definicio.Taula->Close();
            definicio = std::move(fSlots[size_t(slot - kSlotTaulaCampsExtra)]);
        }
    }
    // A copy would put the same state back a second time, from definitions already moved away.
    TEstatMarcCampsExtra(const TEstatMarcCampsExtra&) = delete;
    TEstatMarcCampsExtra& operator=(const TEstatMarcCampsExtra&) = delete;

private:
    QString fModul, fEmpresa, fCarpeta;
    std::vector<M61DefFitx> fSlots;
};

// The new layout's sheet of an old sheet: its labels, edits, memos and frames in their order.
void TradueixFullaCampsExtra(const tCExtra_ScrollBox& parFulla, const QString& parTaula, bool parSenseMemoObservacions,
                             tM72cExtraControlScrollbox& parPestanya)
{
    parPestanya.Texte = parFulla.FNombre;
    // In the old layout a label belongs to its edit or memo; in the new one it is a control of its
    // own, added after the control it describes.
    const auto etiqueta = [&parPestanya](const tCExtra_AmbEtiqueta& parElement, const QString& parTexte) {
        if (!parElement.TeEtiqueta())
            return;
        auto& text = parPestanya.AfegeixControl<tM72cExtraControlStaticText>();
        text.x = parElement.FEtiX;
        text.y = parElement.FEtiY;
        text.Texte = parTexte;
    };
    // The concrete type of each child picks the new control. Children of other types are skipped,
    // and the order of the rest is kept.
    for (const QObject* fill : parFulla.children()) {
        if (const auto* sola = dynamic_cast<const tCExtra_EtiquetaSola*>(fill)) {
            auto& text = parPestanya.AfegeixControl<tM72cExtraControlStaticText>();
            text.x = sola->FX;
            text.y = sola->FY;
            text.Texte = sola->FTexto;
        } else if (const auto* editor = dynamic_cast<const tCExtra_Editor*>(fill)) {
            auto& edit = parPestanya.AfegeixControl<tM72cExtraControlEdit>();
            edit.x = editor->FX;
            edit.y = editor->FY;
            edit.Camp = NomCampExtra(parTaula, editor->FCampo);
            // The old list opens with the character 2 that the new one only puts after each entry.
            edit.Valors = editor->FValores.startsWith(QChar(2)) ? editor->FValores.mid(1) : editor->FValores;
            etiqueta(*editor, editor->FEtiTexto);
        } else if (const auto* memo = dynamic_cast<const tCExtra_Memo*>(fill)) {
            const QString camp = NomCampExtra(parTaula, memo->FCampo);
            // When the structure got its own OBSERVACIO entry, the old memo for that field is left
            // out together with its label.
            if (parSenseMemoObservacions && camp.compare(QLatin1String("OBSERVACIO"), Qt::CaseInsensitive) == 0)
                continue;
            auto& nou = parPestanya.AfegeixControl<tM72cExtraControlMemo>();
            nou.x = memo->FX;
            nou.y = memo->FY;
            nou.Amplada = memo->FAncho;
            nou.Alcada = memo->FAlto;
            nou.Camp = camp;
            // The label follows the renaming of the field, but only when it still reads
            // "Observac"; a text the user changed is kept.
            const bool observacions = EsTaulaObservacionsCampsExtra(parTaula)
                                      && memo->FEtiTexto.compare(QLatin1String("Observac"), Qt::CaseInsensitive) == 0;
            etiqueta(*memo, observacions ? QStringLiteral("Observacio") : memo->FEtiTexto);
        } else if (const auto* marc = dynamic_cast<const tCExtra_Marc*>(fill)) {
            auto& nou = parPestanya.AfegeixControl<tM72cExtraControlMarc>();
            nou.x = marc->FX;
            nou.y = marc->FY;
            nou.Amplada = marc->FAncho;
            nou.Alcada = marc->FAlto;
            nou.Texte = marc->FTexto;
        }
    }
}

// The old table's extra structure, registered in the slot's dictionary as the framework reads
// it. False when the last standard field ends the table (nothing to write).
bool DescriuTaulaCampsExtra(TM61Taula& parTaula, const QString& parNom, const QString& parUltimCampEstandard,
                            tM72cExtraEstructura& parEstructura, bool& parAmbObservacions)
{
    M61DefFitx& definicio = M61GLOB->Fitxers[size_t(kSlotTaulaCampsExtra)];
    AfegeixCampsTaulaADiccionari(*definicio.Camps, parTaula, 0);
    const QStringList noms = parTaula.FieldNames();
    const int ultim = PosicioCamp(noms, parUltimCampEstandard);
    // The count of titled fields is the last standard field's index plus one: at index 11 it is
    // 12, and the extra fields start at 12. When that field is missing, all fields count as titled
    // and the loop below adds none.
    definicio.CampsTitolats = ultim >= 0 ? ultim + 1 : int(noms.size());
    definicio.NombreCamps = int(noms.size());
    if (ultim >= 0 && ultim + 1 >= noms.size())
        return false;
    const bool sbc = parNom.startsWith(QLatin1String("LGSBC"), Qt::CaseInsensitive);
    for (int i = ultim >= 0 ? ultim + 1 : int(noms.size()); i < noms.size(); ++i) {
        const TM61Camp camp = parTaula.FieldByName(noms.at(i));
        // If the first extra field of an LGSBC table is not OBSERVACIO, a memo entry of that name
        // goes in ahead of it. The flag keeps this from happening again and later tells the sheets
        // to drop their own memo.
        if (sbc && !parAmbObservacions && noms.at(i).compare(QLatin1String("OBSERVACIO"), Qt::CaseInsensitive) != 0) {
            parEstructura.append({QStringLiteral("OBSERVACIO"), u'M', 0, 0, {}});
            parAmbObservacions = true;
        }
        tM72cExtraEstructuraCamp entrada{NomCampExtra(parNom, noms.at(i)), TipusEstructuraCampExtra(camp.DataType()), 0, 0, {}};
        // Memos and dates keep length and decimals at 0; the other types take both from the old
        // field.
        if (entrada.Tipus != u'M' && entrada.Tipus != u'F') {
            entrada.Longitud = camp.Size();
            entrada.Decimals = camp.Decimals();
        }
        parEstructura.append(entrada);
    }
    return true;
}

// The old configuration table opens on its first tag, or gets its indexes rebuilt: the firm's
// layout is sought by that tag, and an index the engine cannot read would hide it.
void AsseguraIndexConfiguracio(const M61DefFitx& parConfiguracio)
{
    bool ambTag = false;
    try {
        TM61Taula taula;
        AssignaTaula(taula, kSlotConfiguracio);
        taula.SetReadOnly(true);
        taula.Obre();
        taula.SetIndexName(QStringLiteral("TAG1"));
        // Reached only when the table has opened and the tag could be selected. An EM72Error from
        // either step leaves the flag false and leads to the rebuild below; other exceptions go on
        // to the caller.
        ambTag = true;
        taula.Close();
    } catch (const EM72Error&) {
    }
    if (!ambTag)
        CarpetaFitxerDades(parConfiguracio, false);
}

void EscriuCampsExtra(const QString& parCarpeta, const QString& parEmpresa, const QString& parTaula,
                      DbConnection& parConnexio, const QString& parUltimCampEstandard)
{
    // Has to come before the first change to the global state, because it saves what it finds. Its
    // destructor covers the early return below as well as exceptions.
    const TEstatMarcCampsExtra estat;
    TM61GLOB& glob = *M61GLOB;
    // Tables of the program NX belong to KV now, so "NXCLI" is handled with module "KV" and its
    // layout goes to "KVCNF".
    const QString modul = parTaula.left(2).toUpper() == QLatin1String("NX") ? QStringLiteral("KV") : parTaula.left(2).toUpper();
    glob.CodiModul = modul;
    glob.CodiEmpresa = m61::NormalitzaCodiEmpresa(parEmpresa);
    glob.CarpetaEmpresa = parCarpeta;
    for (int slot = kSlotTaulaCampsExtra; slot < kSlotConfiguracio; ++slot)
        glob.Fitxers[size_t(slot)].Nom = QStringLiteral("x");
    M61DefFitx& definicio = glob.Fitxers[size_t(kSlotTaulaCampsExtra)];
    definicio.Nom = parTaula;
    // DescriuTaulaCampsExtra writes into this dictionary through the pointer, so it must exist
    // before the call.
    definicio.Camps = std::make_unique<TCampoDefs>();

    tM72cExtraEstructura estructura;
    bool ambObservacions = false;
    {
        // The old table is needed only for its structure and is closed before the configuration is
        // opened.
        TM61Taula antiga;
        ObreTaulaAntigaCampsExtra(antiga, parCarpeta, parEmpresa, parTaula);
        const bool hiHaCamps = DescriuTaulaCampsExtra(antiga, parTaula, parUltimCampEstandard, estructura, ambObservacions);
        antiga.Close();
        if (!hiHaCamps)
            return;
    }
    M61DefFitx& configuracio = glob.Fitxers[size_t(kSlotConfiguracio)];
    configuracio.Nom = modul + QStringLiteral("CNF");
    configuracio.Claus = QStringLiteral("C_IDENT");
    // Must come after the slot has its name and key, since the check opens the table through the
    // slot, and before the old layout is looked up.
    AsseguraIndexConfiguracio(configuracio);

    tW22CExtra_Definicio antiga;
    antiga.FNomTaula = parTaula;
    bool carregada = false;
    if (ComprovaXMLDisponible(false))
        carregada = CarregaDefinicioCampsExtra(QStringLiteral("C_EXTRA_") + parTaula, antiga);
    // Without a stored layout a default sheet is built, unless the structure is a single memo
    // field; in that case the document is written without sheets.
    if (!carregada && !(estructura.size() == 1 && estructura.first().Tipus == u'M')) {
        // The sheet is created under the old definition because the translation below finds the
        // sheets among its children.
        auto* fulla = new tCExtra_ScrollBox(&antiga);
        fulla->FNombre = QStringLiteral("Campos Extra");
        CreaCampsExtraPerDefecte(kSlotTaulaCampsExtra, &antiga);
    }

    tM72cExtraControls nova(parTaula, 0, antiga.FAncho, antiga.FAlto);
    nova.Clear();
    nova.EstructuraBD = estructura;
    // Each old sheet becomes one new page, in the same order.
    for (const QObject* fill : antiga.children())
        if (const auto* fulla = dynamic_cast<const tCExtra_ScrollBox*>(fill))
            TradueixFullaCampsExtra(*fulla, parTaula, ambObservacions, nova.AfegeixPestanya());
    QDomDocument document;
    nova.GravaADocXML(document);
    GravaXMLConfiguracio(modul + QStringLiteral("CNF"), DonaIdentDocumentCampsExtra(parTaula), parConnexio, document);
}

}  // namespace

tM72TipusDada TipusDadaDeTipusCamp(QChar parTipusMotor)
{
    switch (parTipusMotor.toUpper().toLatin1()) {
    // The case is ignored. The yes/no letter "L" is not listed and so falls to tCaracter.
    case 'N': case 'F': case 'I': case 'Y': case 'B': return tNumeric;
    case 'D': case 'T': return tData;
    case 'M': return tMemorandum;
    default: return tCaracter;
    }
}

void AfegeixCampsExtraDefinicio(const QString& parCarpeta, const QString& parEmpresa, const QString& parTaula,
                                tM72DefTaula& parDefinicio, QString parUltimCampEstandard)
{
    TM61Taula antiga;
    ObreTaulaAntigaCampsExtra(antiga, parCarpeta, parEmpresa, parTaula);
    const QStringList noms = antiga.FieldNames();
    tM72DefinicioCamps& camps = *parDefinicio.DefCamps;
    // The new LGSBC definition gets this memo field whether or not the old table has it. If it
    // does not, the old fields are counted from S_SAL_N43 instead, so that the user's fields after
    // that one are still found.
    if (parTaula.compare(QLatin1String("LGSBC"), Qt::CaseInsensitive) == 0) {
        camps.Add(parUltimCampEstandard, tMemorandum, tcNormal, 10, 0, d_No);
        camps.NumCampsNoExtra = camps.IndexOf(parUltimCampEstandard) + 1;
        if (PosicioCamp(noms, parUltimCampEstandard) < 0)
            parUltimCampEstandard = QStringLiteral("S_SAL_N43");
    }
    // The count of own fields is taken with the new definition's last field before the name is
    // swapped for I_NUM, which serves only to find the place in the old table.
    if (parTaula.compare(QLatin1String("LGINI"), Qt::CaseInsensitive) == 0 && PosicioCamp(noms, parUltimCampEstandard) < 0) {
        camps.NumCampsNoExtra = camps.IndexOf(parUltimCampEstandard) + 1;
        parUltimCampEstandard = QStringLiteral("I_NUM");
    }
    const int ultim = PosicioCamp(noms, parUltimCampEstandard);
    // Fields beyond the definition's own are dropped first, so a second call with the same
    // definition does not pile up extra fields: with 25 own fields out of 28, it goes back to 25.
    // A count of 0 leaves the definition uncut.
    if (camps.NumCampsNoExtra > 0 && camps.NumCampsNoExtra < camps.Count())
        camps.SetCount(camps.NumCampsNoExtra);
    // Without this test a missing field, at -1, would make the loop start at 0 and add the whole
    // old table as extra fields.
    if (ultim >= 0)
        for (int i = ultim + 1; i < noms.size(); ++i) {
            const TM61Camp camp = antiga.FieldByName(noms.at(i));
            camps.Add(NomCampExtra(parTaula, noms.at(i)), TipusDadaDeTipusCamp(camp.DataType()), tcNormal,
                      quint16(camp.Size()), quint8(camp.Decimals()), d_Total);
        }
    antiga.Close();
}

void TraspassaCampsExtra(const QString& parCarpeta, const QString& parEmpresa, const QString& parTaula,
                         DbConnection& parConnexio, const QString& parUltimCampEstandard)
{
    try {
        // When this throws, the global state is already restored by the time the handler runs, so
        // the next table starts from the same state.
        EscriuCampsExtra(parCarpeta, parEmpresa, parTaula, parConnexio, parUltimCampEstandard);
    } catch (const std::exception&) {
        // The layout of this table is simply not transferred.
    }
}
