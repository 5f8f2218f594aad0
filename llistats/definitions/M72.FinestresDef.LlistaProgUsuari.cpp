/*
 * Turns a stored filter condition into dialog questions and, when a run starts, into an SQL
 * condition built on the answers. DefineixPreguntes and ReescriuCondicio both find the marks
 * through BuscaPreguntaCondicions and are linked only by the running number in _PREGUSU1_,
 * _PREGUSU2_ and so on, so both must count alike. Previ starts the rewriting and leaves its result
 * in the option Expresion_Preguntas. A second dialog edits the name, access and condition of a
 * document and stores it in DOCUMENTOS. The last function reads the tables and the condition back
 * from a stored text.
 */
#include "M72.FinestresDef.LlistaProgUsuari.h"

#include "Llistats.Motor.Rtf.h"

#include "ChartItem.h"
#include "DocumentStorage.h"
#include "Llistats.Motor.Document.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "Llistats.Motor.Banda.h"
#include "ReportsWindowRules.h"

namespace {

// Expects text already in upper case: a lower-case or accented letter ends the name. The dot is
// accepted so that a table prefix stays joined to its field, as in KVCLI.C_NUMERO.
bool esCaracterIdentificador(QChar parCaracter)
{
    return parCaracter == u'.' || parCaracter == u'_' || (parCaracter >= u'0' && parCaracter <= u'9')
           || (parCaracter >= u'A' && parCaracter <= u'Z');
}

// Null when there is no thread, no table name or no such table, and callers take this as "no
// question here". The pointer leads into the thread's own table list, so it must not outlive a
// change to that list.
const tM72DefTaula* taulaContext(tM72DadesDeThread* parThread, const QString& parTaula)
{
    if (!parThread || parTaula.isEmpty())
        return nullptr;
    const int index = parThread->QuinaTaulaEs(parTaula);
    return index < 0 ? nullptr : &parThread->Taules.at(index);
}

bool teCamp(const tM72DefTaula* parTaula, const QString& parCamp)
{
    return parTaula && parTaula->DefCamps && parTaula->DefCamps->IndexOf(parCamp) >= 0;
}

// This name is the only link between a question and its answer: the dialog stores the answer under
// it and the rewriting looks it up again by number.
QString nomPregunta(int parNumero)
{
    return QStringLiteral("_PREGUSU%1_").arg(parNumero);
}

// The rewritten condition carries this bracketed reference and not the answer's own text, so
// question 3 appears in it as [_PREGUSU3_].
QString macroPregunta(int parNumero)
{
    return u'[' + nomPregunta(parNumero) + u']';
}

// An answer given: not null, and not an empty text.
bool esValorIndicat(const tM72Opcions& parOpcions, int parNumero)
{
    if (!parOpcions.ExisteixOpcio(nomPregunta(parNumero)))
        return false;
    const QVariant valor = parOpcions.fBuscaValorOpcio(nomPregunta(parNumero));
    if (valor.isNull() || !valor.isValid())
        return false;
    // A number counts as given even when it is 0; a text made only of blanks does not.
    return valor.typeId() != QMetaType::QString || !valor.toString().trimmed().isEmpty();
}

tM72DialegDefObjecteFormulari editNumeric(int parNumero, int parTag)
{
    tM72DialegDefObjecteFormulari edit;
    edit.Tipus = tM72DialegDefTipusObjecteEdit;
    edit.Name = nomPregunta(parNumero);
    edit.Tag = parTag;
    edit.TipusEdit = tNumericPositiu;
    edit.Longitud = 4;
    edit.ValorPredefinit = 1;
    return edit;
}

// The field must exist in the table: the index and DefCamps are used unchecked, so call teCamp
// first. parTextExtra is a language text number added to the label, 0 for none; it tells the two
// ends of a range apart.
tM72DialegDefObjecteFormulari preguntaCamp(tM72DadesDeThread* parThread, const tM72DefTaula& parTaula,
                                           const QString& parCamp, int parNumero, int parTextExtra,
                                           tM72TipusInicialitzacio parInicialitzacio)
{
    const tM72DefinicioCamps& camps = *parTaula.DefCamps;
    const int index = camps.IndexOf(parCamp);
    const tM72DefinicioCamp& camp = *camps.Items(index);
    tM72DialegDefObjecteFormulari objecte;
    objecte.Name = nomPregunta(parNumero);
    // Extra fields lie from position NumCampsNoExtra onwards and are labelled with their raw name.
    // The others take the text numbered from the table's title: the field at index 0 uses
    // TitolFitxeriCamps + 1. A count of 0 means that no field is treated as extra.
    const bool esExtra = camps.NumCampsNoExtra > 0 && index >= camps.NumCampsNoExtra;
    QString etiqueta = esExtra || !GLOB() || !GLOB()->Idioma ? camp.NomCamp
                                                             : GLOB()->Idioma->LlegeixText(parTaula.TitolFitxeriCamps + index + 1);
    if (parTextExtra != 0)
        etiqueta += u' ' + (GLOB() && GLOB()->Idioma ? GLOB()->Idioma->LlegeixText(parTextExtra) : QString::number(parTextExtra));
    objecte.TexteLabelSenseTag = etiqueta;
    tM72PregTipus tipus = tM72PregAny;
    // A sub-account field gets its lookup whatever its table; the fixed list is asked only for
    // other field types, and it is what fills tipus. Fields with neither fall through to a plain
    // edit, where parInicialitzacio has no effect.
    if (camp.Tipus == tSubcompte || DonaTipusPregSegonsCamp(parTaula.Nom, camp.NomCamp, tipus)) {
        objecte.Tipus = tM72DialegDefTipusObjectePreg;
        objecte.TipusPreg = camp.Tipus == tSubcompte ? tM72PregLGSBCambInexistents : tipus;
        objecte.TipusInicialitzacioPreg = parInicialitzacio;
        return objecte;
    }
    objecte.Tipus = tM72DialegDefTipusObjecteEdit;
    objecte.TipusEdit = camp.Tipus;
    objecte.Longitud = camp.Longitud;
    objecte.LongitudDecimals = camp.Tipus == tMoneda ? 2 : camp.Decimals;
    return objecte;
}

}  // namespace

// Looks the pair up without regard to case. On false parTipus keeps the caller's value, so it may
// be read only after a true result.
bool DonaTipusPregSegonsCamp(const QString& parTaula, const QString& parCamp, tM72PregTipus& parTipus)
{
    static const struct {
        const char* Taula;
        const char* Camp;
        tM72PregTipus Tipus;
    } kTaula[] = {
        {"LGSBC", "S_NUMERO", tM72PregLGSBC},     {"KVMCB", "M_CODIGO", tM72PregKVMCB},
        {"KVVEN", "V_NUMERO", tM72PregKVVEN},     {"KVPRO", "P_NUMERO", tM72PregKVPRO},
        {"KVPCL", "C_NUMERO", tM72PregKVPCL},     {"KVCLI", "C_NUMERO", tM72PregKVCLI},
        {"KVSEC", "S_NUMERO", tM72PregKVSEC},     {"KVART", "A_CODIGO", tM72PregKVART},
        {"KVCLI", "C_EMPRESA", tM72PregKVCLIDesc}, {"KVPCL", "C_EMPRESA", tM72PregKVPCLDesc},
        {"KVPRO", "P_EMPRESA", tM72PregKVPRODesc}, {"KVVEN", "V_NOMBRE", tM72PregKVVENDesc},
        {"KVSEC", "S_NOMBRE", tM72PregKVSECDesc},  {"KVART", "A_DESCRIP", tM72PregKVARTDesc},
    };
    for (const auto& fila : kTaula)
        if (parTaula.compare(QLatin1String(fila.Taula), Qt::CaseInsensitive) == 0
            && parCamp.compare(QLatin1String(fila.Camp), Qt::CaseInsensitive) == 0) {
            parTipus = fila.Tipus;
            return true;
        }
    return false;
}

std::unique_ptr<tM72LISRDef> tM72LISRDefProgramablesUsuari::CreaObjecte() const
{
    return std::make_unique<tM72LISRDefProgramablesUsuari>();
}

bool tM72LISRDefProgramablesUsuari::BuscaPreguntaCondicions(tM72DadesDeThread* parThread, const QString& parCondicio,
                                                           int parNumero, tM72MarcaCondicio& parMarca)
{
    parMarca = tM72MarcaCondicio();
    int restants = parNumero;
    int p = 0;
    for (; p < parCondicio.size(); ++p) {
        const QChar c = parCondicio.at(p);
        const bool marca = c == u'?' || c == u'#' || (c == u'!' && parCondicio.mid(p, 2) == QLatin1String("!?"));
        if (marca && --restants == 0)
            break;
    }
    if (p >= parCondicio.size())
        return false;
    parMarca.Inici = parMarca.Final = p;
    const QString dues = parCondicio.mid(p, 2);
    // These two pairs stand for themselves: they return before the name scan, so Inici stays on
    // the mark and any text before it remains in the condition.
    if (dues == QLatin1String("?!") || dues == QLatin1String("!?")) {
        parMarca.Tipus = dues == QLatin1String("?!") ? tM72PROGtp_NumeroEtiquetes : tM72PROGtp_NumeroCopies;
        parMarca.Final = p + 1;
        return true;
    }
    if (parCondicio.at(p) == u'#') {
        parMarca.Tipus = tM72PROGtp_PreguntaUsuari;
    } else if (dues == QLatin1String("??")) {
        parMarca.Tipus = tM72PROGtp_DesdeHasta;
        parMarca.Final = p + 1;
    }
    const QString majuscules = parCondicio.toUpper();
    // Walks back from the mark over the name that touches it. A space or an operator in between
    // leaves the name empty: "A_CODIGO?" names a field, "A_CODIGO ?" does not.
    int inici = p;
    while (inici > 0 && esCaracterIdentificador(majuscules.at(inici - 1)))
        --inici;
    const QString identificador = majuscules.mid(inici, p - inici);
    parMarca.Inici = inici;
    // The name before "#" is no table field but the name of an option, so it is kept whole, dots
    // included.
    if (parMarca.Tipus == tM72PROGtp_PreguntaUsuari) {
        parMarca.Camp = identificador;
        return true;
    }
    const qsizetype punt = identificador.indexOf(u'.');
    if (punt >= 0) {
        parMarca.Taula = identificador.left(punt);
        parMarca.Camp = identificador.mid(punt + 1);
    } else {
        parMarca.Camp = identificador;
        // A field without a prefix belongs to the first table of the thread that has it, so the
        // order of Taules decides between tables sharing a field name. Tables with ACU as third to
        // fifth letters are passed over; they can still be reached with an explicit prefix.
        if (parThread && !parMarca.Camp.isEmpty())
            for (const tM72DefTaula& taula : parThread->Taules)
                if (taula.Nom.mid(2, 3).toUpper() != QLatin1String("ACU") && teCamp(&taula, parMarca.Camp)) {
                    parMarca.Taula = taula.Nom;
                    break;
                }
    }
    if (parMarca.Tipus == tM72PROGtp_DesdeHasta && parMarca.Camp.isEmpty())
        parMarca.Tipus = tM72PROGtp_FilaColumnaInicialEtiquetes;
    return true;
}

// Builds the title and then the questions in the order of the marks. Any change in how many
// numbers a mark takes must be made in ReescriuCondicio too, or later answers would be read for
// the wrong mark.
tM72LisrDefArrayObjecteFormulari tM72LISRDefProgramablesUsuari::DefineixPreguntes(tM72DadesDeThread* parThread,
                                                                                const tM72Opcions& parConstants)
{
    tM72LisrDefArrayObjecteFormulari objectes;
    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.TexteLabelSenseTag = parConstants.fBuscaValorOpcio(QStringLiteral("{LTGprog_titulo}")).toString();
    titol.Color = parConstants.fBuscaValorOpcio(QStringLiteral("{LTGprog_color}")).toUInt();
    objectes << titol;
    if (!parConstants.ExisteixOpcio(QStringLiteral("{LTGprog_kCondiciones}")))
        return objectes;
    const QString condicio = parConstants.fBuscaValorOpcio(QStringLiteral("{LTGprog_kCondiciones}")).toString();
    int numero = 0;
    tM72MarcaCondicio marca;
    for (int k = 1; BuscaPreguntaCondicions(parThread, condicio, k, marca); ++k) {
        switch (marca.Tipus) {
        case tM72PROGtp_NumeroEtiquetes:
            objectes << editNumeric(++numero, 1711);
            break;
        case tM72PROGtp_NumeroCopies:
            objectes << editNumeric(++numero, 1714);
            break;
        // Takes two numbers, row first and column second; the rewriting reads them back in that
        // order.
        case tM72PROGtp_FilaColumnaInicialEtiquetes:
            objectes << editNumeric(++numero, 1712);
            objectes << editNumeric(++numero, 1713);
            break;
        case tM72PROGtp_PreguntaUsuari: {
            tM72DialegDefObjecteFormulari edit;
            edit.Tipus = tM72DialegDefTipusObjecteEdit;
            edit.Name = nomPregunta(++numero);
            edit.TipusEdit = tCaracter;
            edit.Longitud = 48;
            // Underscores become blanks in the label only; the answer is later stored under the
            // name with its underscores.
            edit.TexteLabelSenseTag = QString(marca.Camp).replace(u'_', u' ');
            objectes << edit;
            break;
        }
        case tM72PROGtp_Igual:
        case tM72PROGtp_DesdeHasta: {
            // The second "?" of a pair is a mark of its own: no field before it, no question.
            const bool rang = marca.Tipus == tM72PROGtp_DesdeHasta;
            const tM72DefTaula* taula = taulaContext(parThread, marca.Taula);
            // No number is used up here, just as the rewriting leaves its counter alone for an
            // unknown table.
            if (!taula)
                break;
            if (!teCamp(taula, marca.Camp)) {
                // A field the table lacks still takes its numbers, as the rewriting counts them.
                numero += rang ? 2 : 1;
                break;
            }
            if (!rang) {
                objectes << preguntaCamp(parThread, *taula, marca.Camp, ++numero, 0, tM72iTodos);
            } else {
                objectes << preguntaCamp(parThread, *taula, marca.Camp, ++numero, 1706, tM72iPrimer);
                objectes << preguntaCamp(parThread, *taula, marca.Camp, ++numero, 1707, tM72iUltim);
            }
            break;
        }
        }
    }
    return objectes;
}

QString tM72LISRDefProgramablesUsuari::ReescriuCondicio(tM72DadesDeThread* parThread, const QString& parCondicio,
                                                        tM72Opcions& parOpcions, int* parEtiquetes, int* parCopies)
{
    QString condicio = parCondicio;
    int r = 1;
    tM72MarcaCondicio marca;
    // Asks for mark 1 each time because the previous one is already gone, whole pairs included. No
    // fragment contains a mark character, which is what makes the loop end.
    while (BuscaPreguntaCondicions(parThread, condicio, 1, marca)) {
        QString fragment;
        const tM72DefTaula* taula = taulaContext(parThread, marca.Taula);
        const QString valor = parOpcions.fBuscaValorOpcio(nomPregunta(r)).toString();
        switch (marca.Tipus) {
        case tM72PROGtp_Igual:
        case tM72PROGtp_DesdeHasta:
            // An unresolved table yields a condition that is true for every row, and r stays put
            // because no question was numbered for it.
            if (!taula) {
                fragment = QStringLiteral("(1=1)");
                break;
            }
            if (marca.Tipus == tM72PROGtp_Igual) {
                if (teCamp(taula, marca.Camp) && esValorIndicat(parOpcions, r)) {
                    // A text answer is compared with LIKE, so it may hold SQL wildcards; other
                    // types are compared for equality. A blank answer filters nothing.
                    const bool text = parOpcions.fBuscaValorOpcio(nomPregunta(r)).typeId() == QMetaType::QString;
                    fragment = u'(' + marca.Camp + (text ? QStringLiteral(" LIKE ") : QStringLiteral("=")) + macroPregunta(r) + u')';
                } else {
                    fragment = QStringLiteral("(1=1)");
                }
                r += 1;
                break;
            }
            if (teCamp(taula, marca.Camp)) {
                // Each end is optional: with only the upper one given, the range becomes a single
                // <= test, and with neither it becomes 1=1. Two numbers are consumed in every
                // case.
                QStringList parts;
                if (esValorIndicat(parOpcions, r))
                    parts << u'(' + marca.Camp + QStringLiteral(">=") + macroPregunta(r) + u')';
                if (esValorIndicat(parOpcions, r + 1))
                    parts << u'(' + marca.Camp + QStringLiteral("<=") + macroPregunta(r + 1) + u')';
                fragment = u'(' + (parts.isEmpty() ? QStringLiteral("1=1") : parts.join(QStringLiteral(" AND "))) + u')';
            } else {
                fragment = QStringLiteral("(1=1)");
            }
            r += 2;
            break;
        case tM72PROGtp_FilaColumnaInicialEtiquetes: {
            fragment = QStringLiteral(" (1=1) ");
            const int fila = TexteAEnter(valor);
            const int columna = TexteAEnter(parOpcions.fBuscaValorOpcio(nomPregunta(r + 1)).toString());
            // Row or column 1 is not written, so an option that already holds a value keeps it.
            if (fila > 1)
                parOpcions.fPosaValorOpcio(QStringLiteral("Etiquetas_Primera_Fila"), fila);
            if (columna > 1)
                parOpcions.fPosaValorOpcio(QStringLiteral("Etiquetas_Primera_Columna"), columna);
            r += 2;
            break;
        }
        case tM72PROGtp_NumeroEtiquetes:
            fragment = QStringLiteral(" (1=1) ");
            if (parEtiquetes)
                *parEtiquetes = TexteAEnter(valor);
            r += 1;
            break;
        case tM72PROGtp_NumeroCopies:
            fragment = QStringLiteral(" (1=1) ");
            if (parCopies)
                *parCopies = TexteAEnter(valor);
            r += 1;
            break;
        case tM72PROGtp_PreguntaUsuari:
            fragment = QStringLiteral(" (1=1) ");
            // The answer becomes an option under the upper-case name before the "#": "TITULO#"
            // sets the option TITULO. It adds no filter of its own.
            parOpcions.fPosaValorOpcio(marca.Camp, valor);
            r += 1;
            break;
        }
        // Final is inclusive, hence the + 1. The replaced stretch includes the table prefix, so
        // the fragment names the field alone.
        condicio.replace(marca.Inici, marca.Final - marca.Inici + 1, fragment);
    }
    // The outer parentheses keep an OR inside the condition from spreading when it is joined to
    // other conditions; an empty condition still gives a valid expression.
    return condicio.isEmpty() ? QStringLiteral("(1=1)") : u'(' + condicio + u')';
}

// Handles a report part or the document itself, each with its own options; for other objects the
// base result is enough. The label count acts only on a report and the copies only on a document.
bool tM72LISRDefProgramablesUsuari::Previ(QObject* parPart) const
{
    if (!tM72LISRDef::Previ(parPart))
        return false;
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    auto* document = dynamic_cast<tLLDocument*>(parPart);
    if (!informe && !document)
        return true;
    tM72Opcions& opcions = informe ? informe->Opcions : document->Opcions;
    tLLDocument* propietari = document;
    // A report holds no thread here, so the parents are climbed up to the owning document. If none
    // is found the context is null, no table resolves and the field marks all become (1=1).
    for (QObject* pare = parPart; !propietari && pare; pare = pare->parent())
        propietari = dynamic_cast<tLLDocument*>(pare);
    tM72DadesDeThread* context = propietari ? propietari->ThreadM72Ptr : nullptr;
    int etiquetes = -1;
    int copies = -1;
    const QString condicio = opcions.fBuscaValorOpcio(QStringLiteral("{LTGprog_kCondiciones}")).toString();
    // The result goes to a separate option: the condition with its marks stays intact, so another
    // start rewrites it from the source again.
    opcions.fPosaValorOpcio(QStringLiteral("Expresion_Preguntas"),
                            ReescriuCondicio(context, condicio, opcions, &etiquetes, &copies));
    // -1 means that the condition had no "?!" mark, and the bands keep their own formula.
    // Otherwise label bands get the answer less one as reprints: 5 gives "4", while 1 and 0 both
    // give "0".
    if (informe && etiquetes >= 0)
        for (int i = 0; i < informe->Bandas()->Count(); ++i) {
            tLLBanda* banda = informe->Bandas()->fGetBanda(i);
            if (banda->NumeroEtiquetasLinea > 0)
                banda->FormulaNumeroReimpresiones = QString::number(etiquetes < 1 ? 0 : etiquetes - 1);
        }
    // Copias receives one less than the answer, so 3 gives 2; an answer of 1, or no "!?" mark,
    // leaves the document's value alone.
    if (document && copies > 1)
        document->Copias = copies - 1;
    return true;
}

// ---- The properties dialog

tM72LisrDefArrayObjecteFormulari tM72DefDialegProgramablesUsuari::DefineixPreguntes(tM72DadesDeThread*,
                                                                                  const tM72Opcions& parConstants)
{
    // Kept for ExecutaProces, which receives only the answers and reads type, group and original
    // name from here. This method must therefore have run first on the same object.
    OpcionsConstants = parConstants;
    const QString tipus = parConstants.fBuscaValorOpcio(QStringLiteral("tipo")).toString();
    const bool nou = parConstants.fBuscaValorOpcio(QStringLiteral("es_nuevo")).toString() == QLatin1String("S");
    tM72DialegDefObjecteFormulari titol;
    titol.Tipus = tM72DialegDefTipusObjecteTitol;
    titol.Tag = tipus == QLatin1String("L") ? 1730 : tipus == QLatin1String("T") ? 1737 : 1738;
    titol.Color = parConstants.fBuscaValorOpcio(QStringLiteral("color")).toUInt();
    tM72DialegDefObjecteFormulari marc;
    marc.Tipus = tM72DialegDefTipusObjecteMarc;
    marc.LiniesDinsMarc = 3;
    tM72DialegDefObjecteFormulari nom;
    nom.Tipus = tM72DialegDefTipusObjecteEdit;
    nom.Name = QStringLiteral("Nombre");
    nom.Tag = 1731;
    nom.Longitud = 40;
    nom.LongitudMaxima = 100;
    if (!nou)
        nom.ValorPredefinit = parConstants.fBuscaValorOpcio(QStringLiteral("nombre_listado_original"));
    nom.HelpContext = 24111;
    tM72DialegDefObjecteFormulari acces;
    acces.Tipus = tM72DialegDefTipusObjecteRadioGroup;
    acces.Name = QStringLiteral("Acceso");
    acces.Tag = 1732;
    acces.NumeroColumnes = 3;
    acces.ValorsResultatRadiooCombo = QStringLiteral("U$R$V");
    acces.HelpContext = 24112;
    acces.ItemIndexPredefinitRadiooCombo = 0;
    if (!nou) {
        const QString original = parConstants.fBuscaValorOpcio(QStringLiteral("acceso_original")).toString();
        // The indexes follow the order of "U$R$V" above; a stored access other than R or V selects
        // U.
        acces.ItemIndexPredefinitRadiooCombo = original == QLatin1String("R") ? 1 : original == QLatin1String("V") ? 2 : 0;
    }
    tM72DialegDefObjecteFormulari condicio;
    condicio.Tipus = tM72DialegDefTipusObjecteEditCondicions;
    condicio.Name = QStringLiteral("PreguntaCondic");
    condicio.Tag = 1733;
    condicio.TaulesCondicions = parConstants.fBuscaValorOpcio(QStringLiteral("TaulesCondic")).toString();
    condicio.Longitud = 40;
    condicio.LongitudMaxima = 100;
    condicio.ValorPredefinit = parConstants.fBuscaValorOpcio(QStringLiteral("ExpCondic"));
    condicio.HelpContext = 24113;
    return {titol, marc, nom, acces, condicio};
}

// Checks the answers, loads the source document, puts the new condition in it and stores it.
// rp_ContinuaPreguntes keeps the questions open with the focus on the name; rp_Ok closes the
// matter.
void tM72DefDialegProgramablesUsuari::ExecutaProces(tM72ParemetresProces& parParametres)
{
    tM72TrarDef::ExecutaProces(parParametres);
    parParametres.ControlAEnfocar = QStringLiteral("Nombre");
    const tM72Opcions& c = OpcionsConstants;
    const tM72Opcions& respostes = parParametres.Opcions;
    auto missatge = [this](int parText) {
        if (MissatgeText)
            MissatgeText(parText);
    };
    const QString programa = GLOB() ? GLOB()->Programa2() : QStringLiteral("TX");
    // Type and group are joined without a separator: program TX, type L and group VEN give
    // TX_PROG_LVEN. The same key serves to read the source, find the master and write the row.
    const QString grup = programa + QStringLiteral("_PROG_") + c.fBuscaValorOpcio(QStringLiteral("tipo")).toString()
                         + c.fBuscaValorOpcio(QStringLiteral("grupo")).toString();
    const QString actual = c.fBuscaValorOpcio(QStringLiteral("nombre_listado_original")).toString();
    const QString nou = respostes.fBuscaValorOpcio(QStringLiteral("Nombre")).toString().trimmed();
    const bool esNou = c.fBuscaValorOpcio(QStringLiteral("es_nuevo")).toString() == QLatin1String("S");
    const bool esMaster = c.fBuscaValorOpcio(QStringLiteral("es_master")).toString() == QLatin1String("1");
    if (nou.isEmpty()) {
        missatge(1736);
        parParametres.Resultat = rp_ContinuaPreguntes;
        return;
    }
    // The word is refused anywhere in the name and in any case, so "Webmaster" is rejected too.
    if (nou.contains(QLatin1String("MASTER"), Qt::CaseInsensitive)) {
        missatge(1739);
        parParametres.Resultat = rp_ContinuaPreguntes;
        return;
    }
    tM72DadesDeThread* context = parParametres.Thread ? parParametres.Thread : ThreadPrincipal();
    DbConnection* connexio = context ? context->ConnexioComuLlistats() : nullptr;
    // A connection can only come from a context, so past this check context is not null and may be
    // used for the user name below.
    if (!connexio) {
        parParametres.Resultat = rp_ContinuaPreguntes;
        return;
    }
    QByteArray origen;
    if (!esMaster) {
        origen = LlegeixVariantDocument(*connexio, grup, actual);
        // Retrying would not help when the source document cannot be read, so the dialog ends with
        // rp_Ok after the message.
        if (origen.isEmpty()) {
            missatge(1735);
            parParametres.Resultat = rp_Ok;
            return;
        }
    }
    try {
        const QByteArray text = esMaster ? DonaLlistatMaster(grup) : origen;
        tLLDocument document;
        QString error;
        // A load failure is thrown so that it reaches the EM72Error handler below, which shows the
        // text and keeps the dialog open.
        if (!CarregaDocumentDefinicio(document, text, nullptr, true, &error))
            throw EM72Error(error);
        document.CondicionFiltroUsuario = respostes.fBuscaValorOpcio(QStringLiteral("PreguntaCondic")).toString();
        // One set of parameters serves both statements; C, the name before editing, is used only
        // by the UPDATE. There it finds the row while N may rename it, and the current user is
        // written as its owner.
        const tM72Opcions params = DbParams({{QStringLiteral("G"), grup},
                                             {QStringLiteral("N"), nou},
                                             {QStringLiteral("C"), actual},
                                             {QStringLiteral("A"), respostes.fBuscaValorOpcio(QStringLiteral("Acceso")).toString()},
                                             {QStringLiteral("U"), context->LUsuari()},
                                             {QStringLiteral("D"), QString::fromUtf8(TexteDocumentDefinicio(document))}});
        if (esNou)
            connexio->ExecSQL(QStringLiteral("INSERT INTO DOCUMENTOS (D_GRUPO, D_NOMBRE, D_ACCESO, D_USUARIO, D_DOCUMENTO) "
                                             "VALUES (:G, :N, :A, :U, :D)"),
                              params);
        else
            connexio->ExecSQL(QStringLiteral("UPDATE DOCUMENTOS SET D_NOMBRE=:N, D_ACCESO=:A, D_USUARIO=:U, D_DOCUMENTO=:D "
                                             "WHERE (D_GRUPO=:G) AND (D_NOMBRE=:C)"),
                              params);
    } catch (const DbEngineError& error) {
        // A unique key violation means that group and name are already taken, which gets its own
        // message instead of the database's text.
        if (error.Kind() == ekUKViolated) {
            missatge(1734);
        } else if (MissatgeError) {
            // The database refused: say why and let the user try again.
            MissatgeError(error.Missatge());
        }
        parParametres.Resultat = rp_ContinuaPreguntes;
        return;
    } catch (const EM72Error& error) {
        if (MissatgeError)
            MissatgeError(error.Missatge());
        parParametres.Resultat = rp_ContinuaPreguntes;
        return;
    }
    parParametres.Resultat = rp_Ok;
}

// Both results are cleared first, so an empty or unloadable text leaves them empty. Only the first
// component of the document is examined.
void DadesConsultaDocumentUsuari(const QByteArray& parText, QString& parTaules, QString& parCondicio)
{
    parTaules.clear();
    parCondicio.clear();
    tLLDocument document;
    if (parText.isEmpty() || !CarregaDocumentDefinicio(document, parText, nullptr, true))
        return;
    // Taken before the components are looked at, so the condition is returned even when no table
    // can be found.
    parCondicio = document.CondicionFiltroUsuario;
    const QList<tLLComponent*> parts = document.Components<tLLComponent>();
    if (auto* merge = parts.isEmpty() ? nullptr : dynamic_cast<tLLFusionRTF*>(parts.first())) {
        parTaules = DonaTaulesConsulta(merge->SQL);
        return;
    }
    auto* informe = parts.isEmpty() ? nullptr : dynamic_cast<tLLInforme*>(parts.first());
    if (!informe)
        return;
    parTaules = DonaTaulesConsulta(informe->SQL);
    // A report whose own query names no table may still draw its data from charts: the first chart
    // whose query names one supplies the list. The break leaves only the loop over the items; the
    // isEmpty test in the loop header then stops the bands.
    for (int b = 0; parTaules.isEmpty() && b < informe->Bandas()->Count(); ++b)
        for (tLLfItem* item : informe->Bandas()->fGetBanda(b)->Items())
            if (auto* grafic = dynamic_cast<tLLGrafico*>(item)) {
                parTaules = DonaTaulesConsulta(grafic->SQL);
                if (!parTaules.isEmpty())
                    break;
            }
}
