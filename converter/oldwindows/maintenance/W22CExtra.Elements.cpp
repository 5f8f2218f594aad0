/*
 * Decides how an extra-field layout becomes controls: their mode, sizes, accelerators and allowed
 * values, and the sheets a window starts with. A definition is a tree of QObjects, with sheets as
 * its children and elements as theirs, and the functions here search and free it through
 * children(). Preparing a definition ties the parts together: it empties the tree, tries the
 * stored layout and otherwise builds default sheets, perhaps without the observations memo. Table
 * names come from the shared M61GLOB and are empty while that does not exist.
 */
#include "W22CExtra.Elements.h"

#include "FieldDictionary.h"
#include "OldMaintenanceGlobal.h"
#include "W22CExtra.h"

#include <QSet>

namespace {

constexpr int kTipusMemoElements = 16;
constexpr int kTextFullaElements = 222;
const QChar kSeparadorValorElements(1);

QString NomFitxerElements(int parFitxer)
{
    // The range test must come before the cast to size_t, which would turn a negative slot into a
    // huge index.
    if (!M61GLOB || parFitxer < 0 || parFitxer >= kNombreFitxers)
        return {};
    return M61GLOB->Fitxers[size_t(parFitxer)].Nom;
}

QChar MajusculaAsciiElements(QChar parCaracter)
{
    // Only a to z are converted, so accented letters in lower and upper case count as different
    // accelerators.
    return parCaracter >= u'a' && parCaracter <= u'z' ? QChar(parCaracter.unicode() - 32) : parCaracter;
}

void CreaFullesPerDefecteElements(tW22CExtra_Definicio& parDefinicio, int parNombre)
{
    const QString nom = M61GLOB ? M61GLOB->Texte(kTextFullaElements) : QString();
    // The pointer is not kept because the definition is passed as the sheet's parent.
    for (int n = 0; n < parNombre; ++n)
        (new tCExtra_ScrollBox(&parDefinicio))->FNombre = nom;
}

// Frees the first observations memo of the sheets (each searched from its last element).
void TreuMemoObservacionsElements(tW22CExtra_Definicio& parDefinicio, bool parQualsevolMemo)
{
    for (QObject* fill : parDefinicio.children()) {
        // Deleting the memo changes the sheet's own child list, so the loop reads a copy and
        // returns straight after the delete.
        const QObjectList elements = fill->children();
        for (qsizetype i = elements.size() - 1; i >= 0; --i) {
            auto* memo = dynamic_cast<tCExtra_Memo*>(elements.at(i));
            if (memo && (parQualsevolMemo || EsCampObservacionsCampsExtra(memo->FCampo))) {
                delete memo;
                return;
            }
        }
    }
}

}  // namespace

bool EsCampObservacionsCampsExtra(const QString& parCamp)
{
    return parCamp == QLatin1String("OBSERVACIO") || parCamp == QLatin1String("OBSERVAC");
}

TM61ModeCampsExtra DonaModeCampsExtra(bool parPropietariDisseny, bool parPropietariAuxiliar, int parFitxer,
                                      const QString& parPrograma, const QString& parTaula)
{
    // The designer is tested first, so it gets movable controls even for the tables that are
    // Simple elsewhere.
    if (parPropietariDisseny)
        return TM61ModeCampsExtra::Disseny;
    if (parPropietariAuxiliar || parFitxer == kFitxerConfiguracioEmpresa
        || (parPrograma == QLatin1String("LEDGA7") && parTaula == QLatin1String("LGASC"))
        || (parPrograma == QLatin1String("BORKA7") && parTaula == QLatin1String("VQASC")) || parTaula == QLatin1String("KVCRM"))
        return TM61ModeCampsExtra::Simple;
    return TM61ModeCampsExtra::Dades;
}

bool DonaTipusCampAfegit(int parFitxer, const QString& parNom, int& parTipus, int& parDecimals, int& parLongitud)
{
    const TCampoDefs* camps = DiccionariCamps(parFitxer);
    if (!camps)
        return false;
    // The search starts at the first added field, so a standard field's name is not found. The
    // output arguments are left untouched when the result is false.
    for (int n = PrimerCampAfegit(parFitxer); n < camps->Nombre(); ++n) {
        const TCampoDef& camp = camps->DonaCampIndex(n);
        if (camp.Nom == parNom) {
            parTipus = camp.EditTipus;
            parDecimals = camp.Decimals;
            parLongitud = camp.Longitud;
            return true;
        }
    }
    return false;
}

int AmpladaEditCampExtra(int parLongitud)
{
    return parLongitud * 8 + 7;
}

int AmpladaLlistaValorsCampExtra(int parAmpladaFletxa, int parDescripcioMesLlarga)
{
    return parAmpladaFletxa + parDescripcioMesLlarga * 8 + 10;
}

int AmpladaMemoCampExtra(int parAncho, int parX, int parY, int parAmpladaCaixa, int parAlcadaCaixa, int parAmpladaBarra)
{
    if (parAncho != 0)
        return parAncho;
    // In a box 600 wide and 300 high with a bar of 17, a memo at x 100 is 483 wide at y 50 but 466
    // at y 400, where it starts below the box.
    return parAmpladaCaixa - parX - 17 - (parY > parAlcadaCaixa ? parAmpladaBarra : 0);
}

int AlcadaMemoCampExtra(int parAlto, int parY, int parAlcadaCaixa)
{
    if (parAlto != 0)
        return parAlto;
    // In a box 300 high, y 50 gives 238. At y 400 subtracting the position would go negative, so
    // the memo gets the box height less 12, 288.
    return parAlcadaCaixa - 12 - (parY > parAlcadaCaixa ? 0 : parY);
}

QStringList PosaAcceleradorsCaptions(const QStringList& parCaptions)
{
    // "Codi" takes C, so "Client" becomes "C&lient" and takes L. A caption that brings its own "&"
    // keeps it even when its letter is already taken, so the order of the captions matters.
    QSet<QChar> usats;
    QStringList resultat;
    for (const QString& caption : parCaptions) {
        const qsizetype amp = caption.indexOf(u'&');
        if (amp >= 0) {
            // An "&" at the very end has no letter after it and reserves nothing.
            if (amp + 1 < caption.size())
                usats.insert(MajusculaAsciiElements(caption.at(amp + 1)));
            resultat << caption;
            continue;
        }
        QString nou = caption;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar majuscula = MajusculaAsciiElements(caption.at(i));
            if (majuscula == u' ' || majuscula == u'_' || usats.contains(majuscula))
                continue;
            nou.insert(i, u'&');
            usats.insert(majuscula);
            break;
        }
        resultat << nou;
    }
    return resultat;
}

QStringList ValorsLlistaCampExtra(const QString& parValors)
{
    // Characters 2 end a description, 1 a value: the texts before each 1 are the values.
    QStringList valors;
    QString pendent;
    for (const QChar c : parValors) {
        // For entries A with Alfa and B with Beta, each character 1 yields A and then B, while
        // each character 2 discards the description gathered before it. A value stored as one
        // blank comes back as that blank.
        if (c == kSeparadorValorElements) {
            valors << pendent;
            pendent.clear();
        } else if (c == QChar(2)) {
            pendent.clear();
        } else {
            pendent += c;
        }
    }
    return valors;
}

bool ValorPermesCampExtra(const tW22CExtra_Definicio& parDefinicio, const QString& parCamp, const QString& parValor)
{
    for (const QObject* fulla : parDefinicio.children())
        for (const QObject* element : fulla->children()) {
            const auto* editor = dynamic_cast<const tCExtra_Editor*>(element);
            // The first editor found for the field decides; later ones for the same field are not
            // looked at.
            if (!editor || editor->FCampo != parCamp)
                continue;
            if (editor->FValores.trimmed().isEmpty())
                return true;
            // The comparison is exact, including case and blanks, so "a" does not match a listed
            // "A".
            return ValorsLlistaCampExtra(editor->FValores).contains(parValor);
        }
    return true;
}

bool EsPantallaGranCampsExtra(int parAmpladaMonitor, int parAlcadaMonitor)
{
    // A monitor of 1024 by 768 passes with the lower limit of 760, while 1280 by 800 does not,
    // since the height must exceed 800. Unlike AlcadaMinimaManteniment, a width of exactly 1024 is
    // accepted.
    const int ampladaMant = parAmpladaMonitor <= 1024 ? 760 : 800;
    return parAmpladaMonitor >= 1024 && parAlcadaMonitor > ampladaMant;
}

bool UltimCampEsMemoObservacions(int parFitxer, bool parQualsevolNom)
{
    const TCampoDefs* camps = DiccionariCamps(parFitxer);
    // Without added fields the last entry would be a standard field, which must not be taken for
    // the observations memo. The test also keeps the index below from going negative when the list
    // is empty.
    if (!camps || camps->Nombre() <= PrimerCampAfegit(parFitxer))
        return false;
    const TCampoDef& ultim = camps->DonaCampIndex(camps->Nombre() - 1);
    return ultim.EditTipus == kTipusMemoElements && (parQualsevolNom || EsCampObservacionsCampsExtra(ultim.Nom));
}

void BuidaDefinicioCampsExtra(tW22CExtra_Definicio& parDefinicio)
{
    // Each deleted child removes itself from its parent's list, so the loops run over copies taken
    // beforehand.
    const QObjectList fulles = parDefinicio.children();
    for (QObject* fulla : fulles) {
        const QObjectList elements = fulla->children();
        for (qsizetype i = elements.size() - 1; i >= 0; --i)
            delete elements.at(i);
    }
    for (qsizetype i = fulles.size() - 1; i >= 0; --i)
        delete fulles.at(i);
}

bool PreparaDefinicioCampsExtra(int parFitxer, tW22CExtra_Definicio* parDefinicio, bool parFinestraManteniment,
                                bool parReglaPantalla, bool parQualsevolMemo)
{
    if (!parDefinicio)
        return false;
    const QString taula = NomFitxerElements(parFitxer);
    const bool taulaAssentaments = taula == QLatin1String("LGASC") || taula == QLatin1String("VQASC");
    // The caller supplies the screen test through parReglaPantalla. For LGASC and VQASC a last
    // memo of any name is enough, even outside a maintenance window.
    const bool pantallaGran = parReglaPantalla
                              && ((parFinestraManteniment && UltimCampEsMemoObservacions(parFitxer, false))
                                  || (taulaAssentaments && UltimCampEsMemoObservacions(parFitxer, true)));
    // The default sheets are added to whatever the definition holds, so old sheets must go first.
    BuidaDefinicioCampsExtra(*parDefinicio);
    parDefinicio->FNomTaula = taula;
    bool trobat = false;
    // When the XML storage is not available, trobat stays false and the default sheets are used.
    if (ComprovaXMLDisponible(false))
        trobat = CarregaDefinicioCampsExtra(QStringLiteral("C_EXTRA_") + taula, *parDefinicio);
    if (!trobat) {
        const bool tres = parFinestraManteniment || taulaAssentaments || taula == QLatin1String("KVCRM");
        CreaFullesPerDefecteElements(*parDefinicio, tres ? 3 : 1);
        CreaCampsExtraPerDefecte(parFitxer, parDefinicio);
        // The memo is searched among the elements, so this comes after the default fields are
        // created. A stored layout keeps its memo, as this runs only for default sheets.
        if (pantallaGran)
            TreuMemoObservacionsElements(*parDefinicio, parQualsevolMemo);
    }
    return trobat;
}
