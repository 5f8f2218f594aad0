/*
 * Works out what a pick list of files, fields and variables offers, and the text a choice hands
 * back. A caller takes the file entries, asks for the rows of one alias, then passes the chosen
 * name through the qualification and the final composition. Captions and field definitions come
 * from the global M61GLOB, reached through a table slot; a dataset without a slot describes itself
 * by its field names and an optional NUM_LANG field. The functions keep no state between calls,
 * and missing globals, languages or tables give empty texts, empty rows or default lengths.
 */
#include "FLLCAMPS.Regles.h"

#include "AliasDef.h"
#include "Avaluador.h"
#include "FieldDictionary.h"
#include "LanguageTexts.h"
#include "M61VGLOB.h"
#include "Noutable.h"
#include "OldUtilities.h"
#include "TableList.h"

namespace {

// The framework's table list slot of an alias name, -1 outside it (also the module's display
// table, whose number has no slot).
int SlotLlistaCamps(const QString& parAlias)
{
    // Without globals the slot is -1, so callers that have tested for slot >= 0 can use M61GLOB
    // without a check of their own.
    if (!M61GLOB)
        return -1;
    try {
        const int slot = DonaIndexFitxer(parAlias.toUpper());
        // A number past the table list also becomes -1, which keeps the result usable as an index
        // into Fitxers.
        return slot >= 0 && slot < kNombreFitxers ? slot : -1;
    } catch (const EM72Error&) {
        return -1;
    }
}

QString TextIdiomaLlistaCamps(int parNumero, bool parSegon, bool parHint)
{
    if (!M61GLOB)
        return {};
    const TM61Idioma* idioma = parSegon ? M61GLOB->IdiomaSegon.get() : M61GLOB->Idioma.get();
    // A language that is not loaded, such as an absent second one, gives empty captions instead of
    // an error.
    if (!idioma)
        return {};
    return parHint ? idioma->LlegeixHint(parNumero) : idioma->LlegeixSenseHint(parNumero);
}

// The open old table behind a dataset (none for definitions only).
TM61Taula* TaulaOberta(TDataSetInforme* parTaula)
{
    // The cast also yields null for a null dataset, so callers can pass on the result of
    // BuscaTaula unchecked.
    auto* nou = dynamic_cast<NouTTableInforme*>(parTaula);
    return nou && nou->Oberta() ? nou->Taula() : nullptr;
}

void PosaTipusCampTaula(TLiniaCampsFitxer& parLinia, const TM61Camp& parCamp)
{
    // The letter is turned into the code scale that PosaTipusDefinicio takes from EditTipus: 0,
    // 14, 15 and 16 mean the same kinds there. All remaining letters become code 1, where a
    // definition keeps its own number from 1 to 13, and they are the ones that fill Decimals.
    const QChar tipus = parCamp.DataType().toUpper();
    parLinia.Longitud = QString::number(parCamp.Size());
    if (tipus == QLatin1Char('C')) {
        parLinia.TipusText = TextIdiomaLlistaCamps(314, false, false);
        parLinia.TipusCodi = QStringLiteral("0");
    } else if (tipus == QLatin1Char('D')) {
        parLinia.TipusText = TextIdiomaLlistaCamps(316, false, false);
        parLinia.TipusCodi = QStringLiteral("14");
    } else if (tipus == QLatin1Char('T')) {
        parLinia.TipusText = TextIdiomaLlistaCamps(443, false, false);
        parLinia.TipusCodi = QStringLiteral("15");
    } else if (parCamp.IsMemo() || tipus == QLatin1Char('M') || tipus == QLatin1Char('B') || tipus == QLatin1Char('G')) {
        parLinia.TipusText = TextIdiomaLlistaCamps(317, false, false);
        parLinia.TipusCodi = QStringLiteral("16");
    } else {
        parLinia.TipusText = TextIdiomaLlistaCamps(315, false, false);
        parLinia.TipusCodi = QStringLiteral("1");
        parLinia.Decimals = QString::number(parCamp.Decimals());
    }
}

void PosaTipusDefinicio(TLiniaCampsFitxer& parLinia, const TCampoDef& parDef)
{
    const int tipus = parDef.EditTipus;
    parLinia.TipusCodi = QString::number(tipus);
    if (tipus == 0) {
        parLinia.TipusText = TextIdiomaLlistaCamps(314, false, false);
        parLinia.Longitud = QString::number(parDef.Longitud);
    } else if (tipus <= 13) {
        parLinia.TipusText = TextIdiomaLlistaCamps(315, false, false);
        parLinia.Longitud = QString::number(parDef.Longitud);
        // A Decimals value of 98 leaves the column empty; a field with 2 shows "2".
        if (parDef.Decimals != 98)
            parLinia.Decimals = QString::number(parDef.Decimals);
    } else if (tipus == 14) {
        parLinia.TipusText = TextIdiomaLlistaCamps(316, false, false);
        // Types 14 and 15 show a fixed length, whatever Longitud the definition holds; the types
        // above 15 show none.
        parLinia.Longitud = QStringLiteral("8");
    } else if (tipus == 15) {
        parLinia.TipusText = TextIdiomaLlistaCamps(443, false, false);
        parLinia.Longitud = QStringLiteral("5");
    } else {
        parLinia.TipusText = TextIdiomaLlistaCamps(317, false, false);
    }
}

void PosaTextos(TLiniaCampsFitxer& parLinia, int parNumero)
{
    // One text number feeds four columns: caption and hint, each in the first and the second
    // language.
    parLinia.Descripcio = TextIdiomaLlistaCamps(parNumero, false, false);
    parLinia.Hint = TextIdiomaLlistaCamps(parNumero, false, true);
    parLinia.Descripcio2 = TextIdiomaLlistaCamps(parNumero, true, false);
    parLinia.Hint2 = TextIdiomaLlistaCamps(parNumero, true, true);
}

const QString kNumLang = QStringLiteral("NUM_LANG");

// The text-number base of a dataset outside the table list: its NUM_LANG first field.
int BaseNumLang(TM61Taula& parTaula)
{
    const QStringList camps = parTaula.FieldNames();
    // The field counts only in first place, because CampsFitxerLlistaCamps adds the column
    // position to this base. A result of 0 means that there are no texts.
    if (camps.isEmpty() || camps.first().compare(kNumLang, Qt::CaseInsensitive) != 0)
        return 0;
    try {
        return int(parTaula.FieldByName(camps.first()).AsInteger());
    } catch (const EM72Error&) {
        return 0;
    }
}

}  // namespace

QStringList TLiniaCampsFitxer::Columnes() const
{
    return {Nom, Descripcio, TipusText, Longitud, Decimals, TipusCodi, Descripcio2, Hint, Hint2};
}

QList<TEntradaFitxerLlistaCamps> EntradesFitxersLlistaCamps(const TLlistaAliases& parAliases)
{
    QList<TEntradaFitxerLlistaCamps> entrades;
    for (const TLlistaAliasItem& item : parAliases.Lista) {
        // Hidden aliases and INW get no entry.
        if (!item.Visible || item.Alias() == QLatin1String("INW"))
            continue;
        TEntradaFitxerLlistaCamps entrada;
        entrada.Alias = item.Alias();
        const int slot = SlotLlistaCamps(item.Alias());
        if (slot >= 0) {
            const M61DefFitx& def = M61GLOB->Fitxers[slot];
            // A table without a text number shows its plain name from the table list.
            entrada.Text = def.TextTaula != 0 ? TextIdiomaLlistaCamps(def.TextTaula, false, false) : def.Nom;
        } else if (TM61Taula* taula = TaulaOberta(item.Taula.data());
                   taula && taula->FieldNames().contains(kNumLang, Qt::CaseInsensitive)) {
            int numero = 0;
            try {
                // A value that can't be read as an integer leaves numero at 0; if that number has
                // no text, the alias is shown below.
                numero = int(taula->FieldByName(kNumLang).AsInteger());
            } catch (const EM72Error&) {
            }
            entrada.Text = TextIdiomaLlistaCamps(numero, false, false);
        }
        // Last resort for all the cases above, so an entry is not left blank when no text was
        // found.
        if (entrada.Text.isEmpty())
            entrada.Text = item.Alias();
        entrades.append(entrada);
    }
    return entrades;
}

QList<TLiniaCampsFitxer> CampsFitxerLlistaCamps(const TLlistaAliases& parAliases, const QString& parAlias,
                                                bool parAmbEtiquetes)
{
    QList<TLiniaCampsFitxer> files;
    TDataSetInforme* dades = parAliases.BuscaTaula(parAlias.toUpper());
    TM61Taula* taula = TaulaOberta(dades);
    const int slot = SlotLlistaCamps(parAlias);
    // Slots 1 to 16 need an open table, as their rows come from its fields. Slot 0 and those above
    // 16 use the field definitions and can list rows with no table open.
    if (slot >= 1 && slot <= 16) {
        // The framework's own tables: the dataset's fields with the table's texts.
        if (!taula)
            return files;
        const int base = M61GLOB->Fitxers[slot].TextTaula;
        const QStringList camps = taula->FieldNames();
        for (int k = 0; k < camps.size(); ++k) {
            TLiniaCampsFitxer linia;
            linia.Nom = camps[k];
            // The base number is the table's own title, so its fields start one later: with base
            // 500 the third field (k = 2) takes text 503.
            PosaTextos(linia, base + k + 1);
            PosaTipusCampTaula(linia, taula->FieldByName(camps[k]));
            files.append(linia);
        }
    } else if (slot >= 0) {
        const M61DefFitx& def = M61GLOB->Fitxers[slot];
        if (!def.Camps)
            return files;
        const int base = def.TextTaula;
        // Names from the open table, else from the dataset, else none; they decide below whether a
        // field without texts gets its name as caption.
        const QStringList campsTaula = taula ? taula->FieldNames() : (dades ? dades->NomsCamps() : QStringList());
        for (int j = 0; j < def.Camps->Nombre(); ++j) {
            const TCampoDef& camp = def.Camps->DonaCampIndex(j);
            // Fields of class 0 are left out unless their edit type is 16. The index j still
            // counts them, which keeps the texts aligned: with base 700, skipping j = 0 still
            // gives j = 1 the text 702.
            if (camp.Classe == 0 && camp.EditTipus != 16)
                continue;
            TLiniaCampsFitxer linia;
            linia.Nom = camp.Nom;
            if (base != 0) {
                // Fields from CampsTitolats onwards have no text of their own and keep empty
                // captions.
                if (j < def.CampsTitolats)
                    PosaTextos(linia, base + j + 1);
            } else if (campsTaula.contains(camp.Nom, Qt::CaseInsensitive)) {
                // A field's display label is its name.
                linia.Descripcio = linia.Descripcio2 = camp.Nom;
            }
            PosaTipusDefinicio(linia, camp);
            files.append(linia);
        }
    } else if (dades) {
        const QStringList camps = taula ? taula->FieldNames() : dades->NomsCamps();
        int base = taula ? BaseNumLang(*taula) : 0;
        const bool origen = parAlias.toUpper() == QLatin1String("ORIGEN___");
        for (int k = 0; k < camps.size(); ++k) {
            // The base field gets no row but still uses up position 0, so with base 900 the next
            // field takes text 901.
            if (camps[k].compare(kNumLang, Qt::CaseInsensitive) == 0)
                continue;
            TLiniaCampsFitxer linia;
            linia.Nom = camps[k];
            Q_UNUSED(parAmbEtiquetes);  // the display label of an old table's field is its name
            if (base != 0) {
                PosaTextos(linia, base + k);
                // The first field without a caption is the last that gets texts.
                if (linia.Descripcio.trimmed().isEmpty())
                    base = 0;
            }
            // The type columns stay empty for ORIGEN___ and for datasets with no open table.
            if (taula && !origen)
                PosaTipusCampTaula(linia, taula->FieldByName(camps[k]));
            files.append(linia);
        }
    }
    return files;
}

QStringList PreguntesLlistaCamps()
{
    return {QStringLiteral("?#|#") + TextIdiomaLlistaCamps(292, false, false),
            QStringLiteral("??#|#") + TextIdiomaLlistaCamps(293, false, false)};
}

QStringList VariablesLlistaCamps(TAvaluadorBasic& parAvaluador, TAvaluadorBasic& parBase, bool parEditorCapcaleres)
{
    static const QStringList sistema{QStringLiteral("M.TITULOLISTADO"), QStringLiteral("M.NOMEMPRESA"),
                                     QStringLiteral("M.PAGINA"),        QStringLiteral("M.ENPREVIEW"),
                                     QStringLiteral("M.GRUPOACTUAL"),   QStringLiteral("M.MODOGRAFICO"),
                                     QStringLiteral("NOMBRE_USUARIO")};
    QStringList variables;
    for (const QString& nom : parAvaluador.Identificadors().Noms()) {
        const QString majuscules = nom.toUpper();
        // The system names are compared in upper case; the base evaluator is asked for the name as
        // it was registered.
        if (sistema.contains(majuscules) || parBase.Identificadors().Busca(nom))
            continue;
        // The range is compared as text, so M.V10 lies inside it too and is left out.
        if (parEditorCapcaleres &&
            (!majuscules.startsWith(QLatin1String("M.")) ||
             (majuscules >= QLatin1String("M.V1") && majuscules <= QLatin1String("M.V9"))))
            continue;
        if (M61GLOB && M61GLOB->CodiModul == QLatin1String("KV") && majuscules == QLatin1String("C_SER_FAC"))
            continue;
        // The prefix is recognised in either case and the rest keeps its spelling: "m.Total" gives
        // "Total".
        variables.append(majuscules.startsWith(QLatin1String("M.")) ? nom.mid(2) : nom);
    }
    return variables;
}

QString QualificaCampLlistaCamps(const TLlistaAliases& parAliases, const QString& parAliasEntrada,
                                 const QString& parCamp)
{
    const QString entrada = parAliasEntrada.toUpper();
    for (const TLlistaAliasItem& item : parAliases.Lista) {
        // This test comes before the one for visibility, so a hidden VIDOV alias also forces the
        // qualified name.
        const QString alias = item.Alias();
        if (alias == QLatin1String("VIDOV"))
            return entrada + QLatin1Char('.') + parCamp;
        if (alias == QLatin1String("INW") || alias == entrada || !item.Visible)
            continue;
        QStringList camps;
        // Definitions are preferred to the dataset. All their names count as possible clashes,
        // including the class 0 fields that CampsFitxerLlistaCamps does not list.
        if (const int slot = SlotLlistaCamps(alias); slot >= 0 && M61GLOB->Fitxers[slot].Camps) {
            const TCampoDefs& defs = *M61GLOB->Fitxers[slot].Camps;
            for (int j = 0; j < defs.Nombre(); ++j)
                camps.append(defs.DonaCampIndex(j).Nom);
        } else if (TDataSetInforme* dades = item.Taula.data()) {
            camps = dades->NomsCamps();
            camps.removeAll(kNumLang);
        }
        // One clash is enough. The comparison is case sensitive, so "Nom" does not clash with
        // "NOM".
        if (camps.contains(parCamp))
            return entrada + QLatin1Char('.') + parCamp;
    }
    return parCamp;
}

QString ComposaResultatLlistaCamps(const QString& parNom, const TPeticioResultatLlistaCamps& parPeticio)
{
    const auto alinea = [](int parN) { return m61::OmpleEsquerra(QString::number(parN), 4); };
    // Tested before the entry kind, so the two question marks get the question length whichever
    // entry they came from.
    if (parNom == QLatin1String("?") || parNom == QLatin1String("??"))
        return alinea(parPeticio.LongitudPregunta) + parNom;
    if (parPeticio.Entrada == TEntradaLlistaCamps::Variables) {
        // A name that is a whole line of the caller's list, or a call without a list, goes on to
        // the "#NAME#" form. Otherwise the name is looked for as the part of a line before
        // character 2: a line "CLIENT", character 2 and more text turns CLIENT into "  30CLIENT".
        // A name found neither way is returned unchanged.
        if (parPeticio.LlistaVariables && !parPeticio.LlistaVariables->contains(parNom)) {
            for (const QString& linia : *parPeticio.LlistaVariables)
                if (linia.section(QChar(2), 0, 0) == parNom)
                    return alinea(parNom == QLatin1String("FECHPROG") ? 8 : 30) + parNom;
            return parNom;
        }
        return QLatin1Char('#') + parNom + QLatin1Char('#');
    }
    if (parPeticio.AmbLongitud) {
        // A name already ending in "?" gets no second mark. Length 12 with the value asked for
        // turns NOM into "  12?NOM".
        const bool pregunta = parPeticio.PreguntarValor && !parNom.endsWith(QLatin1Char('?'));
        return alinea(parPeticio.Longitud) + (pregunta ? QStringLiteral("?") : QString()) + parNom;
    }
    return parNom;
}

int LongitudCampLlistaCamps(const TLlistaAliases& parAliases, const QString& parAlias, const QString& parNom)
{
    TM61Taula* taula = TaulaOberta(parAliases.BuscaTaula(parAlias.toUpper()));
    if (!taula)
        return 2;
    const int punt = parNom.indexOf(QLatin1Char('.'));
    // "CLI.NOM" and "NOM" both look up NOM, so qualified and plain names can be passed.
    const QString camp = (punt >= 0 ? parNom.mid(punt + 1) : parNom).trimmed();
    // The name is checked first, so that DonaLongitudCamp is called just for fields the table has.
    if (!taula->FieldNames().contains(camp, Qt::CaseInsensitive))
        return 2;
    return DonaLongitudCamp(*taula, camp);
}

int LongitudPreguntaLlistaCamps(const QString& parText)
{
    bool ok = false;
    const int n = parText.trimmed().toInt(&ok);
    // " 15 " gives 15, while "1", "12a" and an empty text give 2.
    return ok && n >= 2 ? n : 2;
}
