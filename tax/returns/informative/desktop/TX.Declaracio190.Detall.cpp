/*
 * Builds the payee detail of model 190, ties its controls to the row's fields and registers a
 * factory that makes it on request. The constructor files the typed editors by name in Editors,
 * and later steps find them there. The key and subkey steer the rest: their validators refuse
 * wrong values, offer a search, and blank the payee's personal data when the new combination does
 * not carry it. EditorActiu reads the same key and subkey, plus the family situation, to tell
 * whether an editor applies.
 */
#include "TX.Declaracio190.Detall.h"

#include "ChoiceFields.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "PayeeFrameRegistry.h"
#include "QuestionControl.h"
#include "StoredValueCombo.h"
#include "TX.Declaracio190.h"
#include "TX.FinestresInformatives.h"
#include "TX.Perceptors.Claus.h"
#include "TypedEdit.h"

namespace {

// A list whose entries ("value$description", joined by "|") come from its tag's language text, as the
// translation of list fields reads them.
tM72ComboBox* Llista(QWidget* parPare, const QString& parNom, const QString& parCamp, int parTexte,
                     const QString& parEtiqueta, int parX, int parY, int parAmplada)
{
    // The label takes the top of the cell and the list goes 16 pixels below it, so parY is the
    // label's position, not the list's.
    EtiquetaInformativa(parPare, parEtiqueta, parX, parY, parAmplada);
    auto* c = new tM72ComboBox(parPare);
    c->setObjectName(parNom);
    c->CampTaula = parCamp;
    c->setProperty("Tag", parTexte);
    for (const QString& entrada : TextPrograma(parTexte).split(u'|', Qt::SkipEmptyParts)) {
        // ItemsFitxer and the visible items grow together, so one index serves both: "2$Text"
        // stores "2" and shows "Text". An item added to just one of them would shift the stored
        // values against the descriptions. The description is what follows the first "$", so it
        // may contain further "$" signs.
        c->ItemsFitxer << entrada.section(u'$', 0, 0);
        c->addItem(entrada.section(u'$', 1));
    }
    c->setGeometry(parX, parY + 16, parAmplada, 20);
    return c;
}

tM72CheckBox* Casella(QWidget* parPare, const QString& parNom, const QString& parCamp, int parTexte,
                      const QString& parEtiqueta, int parX, int parY)
{
    auto* c = new tM72CheckBox(parPare);
    c->setObjectName(parNom);
    c->CampTaula = parCamp;
    c->PosaCaption(parEtiqueta);
    c->setProperty("Tag", parTexte);
    // The width is fixed because the caption belongs to the box. Two boxes on a row fit when
    // placed as here: one at 6 ends at 186, before the next at 190.
    c->setGeometry(parX, parY, 180, 20);
    return c;
}

}  // namespace

// Creation goes first and the validators last, since these reach the controls through the members
// and Editors.
TDetallADeclaracio190::TDetallADeclaracio190(QWidget* parent) : tDetallDeclaracioABS(parent)
{
    setObjectName(QStringLiteral("DetallDeclaracio190"));
    setMinimumSize(690, 236);
    const auto edit = [this](const char* parNom, const char* parCamp, tM72TipusDada parTipus, int parLongitud,
                             const QString& parEtiqueta, int parX, int parY, int parAmplada) {
        auto* e = EditorInformativa(this, QLatin1String(parNom), QLatin1String(parCamp), parTipus, parLongitud, parEtiqueta,
                                    parX, parY, parAmplada);
        // Only editors made through this lambda enter Editors. The lists, the check boxes and the
        // province question stay out, so code that walks the map must treat them separately.
        Editors[QLatin1String(parNom)] = e;
        return e;
    };
    // Frames are made before the controls they surround: Qt stacks siblings in creation order, and
    // a frame added later could cover them.
    MarcPerceptors = MarcInformativa(this, QStringLiteral("MarcPerceptors"), QString(), 0, 0, 686, 50);
    NifPerceptor = edit("NifPerceptor", "R_NIF_DEC", tCaracter, 9, QStringLiteral("NIF Perceptor"), 6, 4, 86);
    Perceptor = edit("Perceptor", "R_NOMBRE", tCaracter, 40, QStringLiteral("Nombre"), 98, 4, 220);
    Clau = edit("Clau", "R_CLAVE", tCaracter, 1, QStringLiteral("&Clave"), 324, 4, 40);
    Clau->Majuscules = true;
    Subclau = edit("Subclau", "R_SUBCLAVE", tNumericPositiu, 2, QStringLiteral("Su&bclave"), 370, 4, 50);
    Exercici = edit("Exercici", "R_EJER_DEV", tCaracter, 4, QStringLiteral("&Ejercicio"), 426, 4, 50);
    NifRepresentant = edit("NifRepresentant", "R_NIF_REP", tCaracter, 9, QStringLiteral("NIF Representante"), 482, 4, 96);
    Provincia = PreguntaInformativa(this, QStringLiteral("Provincia"), QStringLiteral("R_PROVIN"), tM72PregProvincies,
                                    QStringLiteral("Provincia"), 584, 4, 96);

    MarcDAddicionals = MarcInformativa(this, QStringLiteral("MarcDAddicionals"), QStringLiteral("Datos &Adicionales"), 0,
                                       54, 686, 180);
    // The returned pointer is dropped here; this editor has no assignment to a member and is
    // reached through Editors by its name.
    edit("AnyNaix", "R_ANO_NAC", tNumericPositiu, 4, QStringLiteral("&Año Nacimiento"), 6, 68, 90);
    SitFam = Llista(this, QStringLiteral("SitFam"), QStringLiteral("R_SIT_FAM"), 55336, QStringLiteral("Situación Familiar"),
                    102, 68, 160);
    NifCony = edit("NifCony", "R_NIF_CONY", tCaracter, 9, QStringLiteral("&NIF Conyuje"), 268, 68, 90);
    Discapacitat = Llista(this, QStringLiteral("Discapacitat"), QStringLiteral("R_MINUSV"), 55339,
                          QStringLiteral("Discapacidad"), 364, 68, 160);
    ContracteRel = Llista(this, QStringLiteral("ContracteRel"), QStringLiteral("R_REL_LAB"), 55341,
                          QStringLiteral("Contrato o Relación"), 530, 68, 150);
    MobilitatGeografica = Casella(this, QStringLiteral("MobilitatGeografica"), QStringLiteral("R_MOVILI"), 55343,
                                  QStringLiteral("Movilidad Geográfica"), 6, 110);
    PagPrestec = Casella(this, QStringLiteral("PagPrestec"), QStringLiteral("R_PRESVIV"), 55362,
                         QStringLiteral("Pago Préstamo Vivienda"), 190, 110);
    edit("PensComp", "R_PEN_COM", tMoneda, 14, QStringLiteral("Pensión Compensatoria"), 6, 130, 140);
    edit("AnualAlim", "R_ANU_ALI", tMoneda, 14, QStringLiteral("Anualidades"), 152, 130, 140);
    edit("Reduccions", "R_REDUCC", tMoneda, 14, QStringLiteral("Reducciones"), 298, 130, 140);
    edit("DespDedu", "R_GAS_DED", tMoneda, 14, QStringLiteral("Gastos deducibles"), 444, 130, 140);

    // Family counts: the group, then each pair of count and whole count.
    struct tRecompte {
        const char* Nom;
        const char* Camp;
        // Passed on as the editor's maximum length, so 1 limits the count to 9 and 2 to 99.
        int Digits;
        const char* Etiqueta;
    };
    // The order matters twice: entry n takes position n of posicions, and the last two groups get
    // the wider layout. A new or moved group needs both adjusted.
    const std::pair<const char*, std::vector<tRecompte>> grups[] = {
        {"Hijos y otros Descendientes",
         {{"Fm3A", "R_HM3A", 1, "<3 años"}, {"Fm3AEnter", "R_HM3AENT", 1, "Entero"},
          {"FResta", "R_HRES", 2, "Resto"}, {"FRestaEnter", "R_HRESENT", 2, "Entero"},
          {"Comput1Fill", "R_COMPHIJ1", 1, "Primero"}, {"Comput2Fill", "R_COMPHIJ2", 1, "Segundo"},
          {"Comput3Fill", "R_COMPHIJ3", 1, "Tercero"}}},
        {"Hijos y otros Descendientes Discapacitados",
         {{"FD3365", "R_H3365", 2, "33-64%"}, {"FD3365Enter", "R_H3365ENT", 2, "Entero"},
          {"FMovRedu", "R_HMOVR", 2, "Mov.Red"}, {"FMovReduEnter", "R_HMOVRENT", 2, "Entero"},
          {"FD65", "R_H65M", 2, ">64%"}, {"FD65Enter", "R_H65MENT", 2, "Entero"}}},
        {"Ascendientes",
         {{"Am75A", "R_AM75A", 1, "<75 años"}, {"Am75AEnter", "R_AM75AENT", 1, "Entero"},
          {"A75Am", "R_A75MA", 1, ">=75 años"}, {"A75AmEnter", "R_A75MAENT", 1, "Entero"}}},
        {"Ascendientes Discapacitados",
         {{"A3365", "R_A3365", 1, "33-64%"}, {"A3365Enter", "R_A3365ENT", 1, "Entero"},
          {"AMovRedu", "R_AMOVR", 1, "Mov.Red"}, {"AMovReduEnter", "R_AMOVRENT", 1, "Entero"},
          {"AD65", "R_A65M", 1, ">64%"}, {"AD65Enter", "R_A65MENT", 1, "Entero"}}}};
    // Children and ascendants side by side, the disabled ones below them.
    const std::pair<int, int> posicions[] = {{6, 168}, {6, 216}, {350, 168}, {350, 216}};
    int g = 0;
    for (const auto& [titol, recomptes] : grups) {
        // After the increment g counts from 1, so the g > 2 tests below pick the third and fourth
        // groups, the ascendants. Seven editors 48 apart from x = 6 end at 338, short of the
        // second column at 350; six 56 apart from 350 end at 684, inside the 686 frame.
        const auto [x0, y] = posicions[g++];
        EtiquetaInformativa(this, QString::fromUtf8(titol), x0, y, 0, true);
        int x = x0;
        for (const tRecompte& r : recomptes) {
            edit(r.Nom, r.Camp, tNumericPositiu, r.Digits, QString::fromUtf8(r.Etiqueta), x, y + 12, g > 2 ? 54 : 44);
            // The ascendants' counts have fewer editors and longer captions.
            x += g > 2 ? 56 : 48;
        }
    }
    // The frame grows from 180 to 214 to take in the second row of counts: 54 + 214 = 268, hence
    // the minimum height of 270.
    MarcDAddicionals->setFixedHeight(214);
    setMinimumHeight(270);

    for (QWidget* clau : {static_cast<QWidget*>(NifPerceptor), static_cast<QWidget*>(Clau),
                          static_cast<QWidget*>(Subclau), static_cast<QWidget*>(Exercici)})
        clau->setProperty("Tag", 1);
    NifPerceptor->OnValida = ValidaNifInformativa(false);
    NifRepresentant->OnValida = ValidaNifInformativa(true);
    NifCony->OnValida = ValidaNifInformativa(true);
    Exercici->OnValida = [](tM72Edit*, QString& parText, bool) { return ValidaExerciciMeritacio(parText); };
    // An empty key is accepted; an unknown one is refused and opens the key search. Accepted text
    // is normalised, so " a" becomes "A".
    Clau->OnValida = [this](tM72Edit*, QString& parText, bool) {
        const QString clau = parText.trimmed().toUpper();
        if (!clau.isEmpty() && !EsClau190Valida(clau)) {
            DemanaCerca(10107);
            return false;
        }
        // The comparison relies on the editor still holding the previous key while parText carries
        // the new one. Confirming the same key must leave the personal data untouched.
        const bool canvia = clau != Clau->text().trimmed().toUpper();
        parText = clau;
        if (!canvia)
            return true;
        // The subkey is emptied before the next check, which reads it; otherwise a key without
        // subkeys would be judged with the previous key's subkey.
        if (!Clau190AmbSubclau(clau))
            Subclau->setText(QString());
        if (!Clau190AmbDadesPerceptor(clau, Subclau->text()))
            PosaEnBlancDadesPerceptor();
        return true;
    };
    Subclau->OnValida = [this](tM72Edit*, QString& parText, bool) {
        const QString clau = Clau->text().trimmed();
        // A key without subkeys accepts nothing but a blank here.
        if (!Clau190AmbSubclau(clau))
            return parText.trimmed().isEmpty();
        if (!OnValidaSubclau190(clau, parText)) {
            // The key's subkey list is offered.
            if (const int codi = CodiCercaSubclau190(clau); codi != 0)
                DemanaCerca(codi);
            return false;
        }
        // Subkeys are compared as numbers, so rewriting "1" as "01" is no change and blanks
        // nothing. A blank counts as 0.
        if (parText.trimmed().toInt() != Subclau->text().trimmed().toInt() && !Clau190AmbDadesPerceptor(clau, parText))
            PosaEnBlancDadesPerceptor();
        return true;
    };
    // These names must match the table of counts above: operator[] would insert a null pointer for
    // an unknown name, and the assignment would go through it.
    for (const char* nom : {"Comput1Fill", "Comput2Fill", "Comput3Fill"})
        Editors[QLatin1String(nom)]->OnValida = [](tM72Edit*, QString& parText, bool) {
            if (ValidaComputFill190(parText))
                return true;
            DemanaCerca(10124);
            return false;
        };
}

// Gives the stored value, not the visible description. With nothing selected the index is -1 and
// the result is empty.
QString TDetallADeclaracio190::SituacioFamiliar() const
{
    const int i = SitFam->currentIndex();
    return i >= 0 && i < SitFam->ItemsFitxer.size() ? SitFam->ItemsFitxer[i] : QString();
}

// The decision is made by object name, so renaming a control changes its outcome. A null editor
// counts as active.
bool TDetallADeclaracio190::EditorActiu(QWidget* parEditor) const
{
    if (!parEditor)
        return true;
    return EditorActiu190(parEditor->objectName(), Clau->text(), Subclau->text(), SituacioFamiliar());
}

void TDetallADeclaracio190::PosaEnBlancDadesPerceptor()
{
    // Names without an editor in the map are skipped.
    for (const QString& nom : EditorsDadesPerceptor190())
        if (auto it = Editors.find(nom); it != Editors.end())
            it->second->setText(QString());
    // Index -1 leaves no selection, so SituacioFamiliar returns empty afterwards.
    SitFam->setCurrentIndex(-1);
    Discapacitat->setCurrentIndex(-1);
    PagPrestec->PosaChecked(false);
}

// Returns 0 when there is nothing to search: the focus is elsewhere, or the current key has no
// subkey list.
int TDetallADeclaracio190::CodiCercaFocus() const
{
    if (Clau->hasFocus())
        return 10107;
    if (!Subclau->hasFocus())
        return 0;
    return CodiCercaSubclau190(Clau->text());
}

// Ignores case and surrounding blanks: " b" gives 10110, while "A" has no entry and gives 0, which
// callers take as no search.
int CodiCercaSubclau190(const QString& parClau)
{
    static const std::map<QString, int> codis = {{"B", 10110}, {"E", 10109}, {"F", 10111}, {"G", 10112},
                                                 {"H", 10113}, {"I", 10114}, {"K", 10115}, {"L", 10116}};
    const auto it = codis.find(parClau.trimmed().toUpper());
    return it == codis.end() ? 0 : it->second;
}

// Must run before a payee frame for "190" is requested. Each request creates a new detail whose
// parent, parPare, owns it. The last member handed over is the final editor the constructor
// creates; at() throws if that name disappears from the table of counts, instead of handing over a
// null.
void InstallaMarcPerceptor190()
{
    RegistraMarcPerceptor(QStringLiteral("190"), [](QWidget* parPare) {
        auto* marc = new TDetallADeclaracio190(parPare);
        return tTXMarcPerceptor{marc, marc->MarcPerceptors, marc->NifPerceptor, marc->Perceptor,
                                marc->Editors.at(QStringLiteral("AD65Enter"))};
    });
}
