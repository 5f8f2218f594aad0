/*
 * Decides which rows the property dialog shows for the selected objects, reads the value for each
 * row and writes edited values back. FilesPropietats builds the rows from the members shared by
 * the selection plus the type of a reference object. LlegeixValorPropietat then gives the value in
 * the form shown, and the Aplica functions convert it back and store it in one object per call.
 * Properties without a branch of their own go through the component's streaming, looked up by
 * name. Reading and writing must stay mirror images, as with the left margin and the line
 * thickness.
 */
#include "PropertyValues.h"

#include "BarcodeItem.h"
#include "ChartItem.h"
#include "ImageItem.h"
#include "Llistats.Motor.Banda.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Grup.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.PDF.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "ShapeItems.h"
#include "TextItems.h"

#include <QLocale>

#include <cmath>

namespace {

// Collects what a component writes to a stored document, defaults included.
class LectorPropietats final : public tLLEscriptorPropietats {
public:
    // Has to be set before the component writes. A property left out for holding its default would
    // not be found by busca, and could then be neither read nor set.
    LectorPropietats() { AmbValorsPerDefecte = true; }
    void Propietat(const QString& parNom, const tLLValorStream& parValor) override
    {
        Propietats.append({parNom, parValor});
    }
    QList<std::pair<QString, tLLValorStream>> Propietats;
};

// The stored name and value of a property, found without regard to case.
bool busca(const tLLComponent& parComponent, const QString& parNom, QString& parNomReal, tLLValorStream& parValor)
{
    LectorPropietats lector;
    parComponent.EscriuPropietats(lector);
    for (const auto& [nom, valor] : lector.Propietats)
        if (nom.compare(parNom, Qt::CaseInsensitive) == 0) {
            parNomReal = nom;
            parValor = valor;
            return true;
        }
    return false;
}

// Booleans are streamed as identifiers, like enumerations and colours, so only the words True and
// False tell them apart. Callers must test this before trying the other two readings.
bool esBoolea(const tLLValorStream& parValor)
{
    return parValor.Kind == tLLValorStream::Identificador &&
           (parValor.Text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
            parValor.Text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0);
}

// Booleans and texts are not numbers here, even a text such as "12". AplicaTexteAObjecte relies on
// this to tell a computed number from what the user typed.
bool esNumero(const QVariant& parValor)
{
    switch (parValor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// A variant as a number: a number as it is, a text read with the user's separator.
bool comNumero(const QVariant& parValor, double& parNumero)
{
    if (esNumero(parValor)) {
        parNumero = parValor.toDouble();
        return true;
    }
    if (parValor.typeId() == QMetaType::Bool) {
        parNumero = parValor.toBool() ? 1 : 0;
        return true;
    }
    return TexteANumero(parValor.toString(), parNumero);
}

// The background band is also a tLLBanda, so it is excluded explicitly. The report is found two
// parents up, through the tLLBandas that owns the band. A true result can still come with a null
// report, so callers have to check both; on false, parInforme is not written.
bool esBandaMembreteDeInforme(const QObject* parObjecte, tLLInforme** parInforme)
{
    const auto* banda = dynamic_cast<const tLLBanda*>(parObjecte);
    if (!banda || dynamic_cast<const tLLFondo*>(parObjecte) || banda->TipoBanda != tLLTB_MembretePagina)
        return false;
    auto* bandes = dynamic_cast<tLLBandas*>(banda->parent());
    auto* informe = bandes ? dynamic_cast<tLLInforme*>(bandes->parent()) : nullptr;
    if (parInforme)
        *parInforme = informe;
    return true;
}

// A group's parent is its collection, whose parent is the report. A group outside a report gives
// null, and the caller then has to rename it directly.
tLLInforme* informeDeGrup(tLLGrupo* parGrup)
{
    QObject* grups = parGrup ? parGrup->parent() : nullptr;
    return grups ? dynamic_cast<tLLInforme*>(grups->parent()) : nullptr;
}

bool esBandaDe(const QObject* parObjecte, tLLTipoBanda parTipus)
{
    const auto* banda = dynamic_cast<const tLLBanda*>(parObjecte);
    return banda && !dynamic_cast<const tLLFondo*>(parObjecte) && banda->TipoBanda == parTipus;
}

QSet<QString> conjunt(std::initializer_list<const char*> parNoms)
{
    QSet<QString> noms;
    for (const char* nom : parNoms)
        noms.insert(QString::fromLatin1(nom));
    return noms;
}

}  // namespace

// --- Published properties by name ----------------------------------------------------------

QVariant LlegeixPropietatPerNom(QObject* parObjecte, const QString& parNom)
{
    auto* component = dynamic_cast<tLLComponent*>(parObjecte);
    QString nom;
    tLLValorStream valor;
    if (!component || !busca(*component, parNom, nom, valor))
        return {};
    switch (valor.Kind) {
    case tLLValorStream::Enter:
        // A value within the int range comes back as int, so that callers see the usual type; a
        // larger one keeps its 64 bits instead of being cut.
        return valor.Int >= INT_MIN && valor.Int <= INT_MAX ? QVariant(int(valor.Int)) : QVariant(valor.Int);
    case tLLValorStream::Real:
        return valor.Float;
    case tLLValorStream::Identificador: {
        if (esBoolea(valor))
            return valor.ComBoolea();
        // The readings are tried from the narrowest to the widest: boolean, position in the
        // enumeration, colour, and at last the identifier's own text. PosicioEnumeracio gives a
        // negative number when the identifier is not one of the enumeration.
        const int posicio = PosicioEnumeracio(*component, nom, valor);
        if (posicio >= 0)
            return posicio;
        try {
            return int(valor.ComColor());
        } catch (const EConvertError&) {
            return valor.Text;
        }
    }
    case tLLValorStream::Texte:
        return valor.Text;
    case tLLValorStream::Conjunt:
    case tLLValorStream::Llista:
        return valor.Items;
    case tLLValorStream::Binari:
        return valor.Bytes;
    }
    return {};
}

// The property's present kind decides how the new value is converted, so a property the component
// does not stream cannot be set. False means that nothing was accepted: unknown name, unsuitable
// value, or refusal by the component itself.
bool PosaValorPropietat(QObject* parObjecte, const QString& parNom, const QVariant& parValor)
{
    auto* component = dynamic_cast<tLLComponent*>(parObjecte);
    QString nom;
    tLLValorStream actual;
    if (!component || !busca(*component, parNom, nom, actual))
        return false;
    tLLValorStream nou;
    nou.Kind = actual.Kind;
    double numero = 0;
    switch (actual.Kind) {
    case tLLValorStream::Enter:
        // Fractions are refused rather than rounded: 3 passes, 2.5 does not. The limit of 9.0e15
        // lies just below 2^53, up to which a double holds whole numbers exactly, so the cast
        // loses nothing. Infinity fails the limit, and NaN fails the comparison with its floor.
        if (!comNumero(parValor, numero) || numero != std::floor(numero) || std::abs(numero) > 9.0e15)
            return false;
        nou.Int = qint64(numero);
        break;
    case tLLValorStream::Real:
        if (!comNumero(parValor, numero))
            return false;
        nou.Float = numero;
        break;
    case tLLValorStream::Identificador:
        if (esBoolea(actual)) {
            // A number counts as true unless it is 0, while a text must be one of the two words in
            // either case. Thus the number 1 becomes True, but the text "1" is refused.
            if (parValor.typeId() == QMetaType::Bool || esNumero(parValor)) {
                nou.Text = parValor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            } else {
                const QString text = parValor.toString().trimmed();
                if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) != 0 &&
                    text.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0)
                    return false;
                nou.Text = text;
            }
        } else {
            // An enumeration by its position, or a colour by its value.
            if (!comNumero(parValor, numero) || numero != std::floor(numero) || numero < 0 || numero > 0xFFFFFFFF)
                return false;
            nou.Kind = tLLValorStream::Enter;
            nou.Int = qint64(numero);
        }
        break;
    case tLLValorStream::Texte:
        if (!parValor.canConvert<QString>())
            return false;
        // Numbers go through TexteDeValor so that a double put into a text property carries the
        // user's decimal separator.
        nou.Text = esNumero(parValor) ? TexteDeValor(parValor) : parValor.toString();
        break;
    case tLLValorStream::Conjunt:
    case tLLValorStream::Llista:
        nou.Items = parValor.toStringList();
        break;
    case tLLValorStream::Binari:
        nou.Bytes = parValor.toByteArray();
        break;
    }
    try {
        return component->LlegeixPropietat(nom, nou);
    } catch (const EM72Error&) {
        return false;
    }
}

// With a comma as separator both "1,5" and "1.5" give 1.5, because a point is left in place, but
// "1.234,5" becomes "1.234.5" and fails. Empty text, infinity and NaN are refused too. parNumero
// is written only on success.
bool TexteANumero(const QString& parTexte, double& parNumero)
{
    QString text = parTexte.trimmed();
    if (text.isEmpty())
        return false;
    const QString separador = SeparadorDecimal();
    if (separador != QLatin1String("."))
        text.replace(separador, QLatin1String("."));
    bool ok = false;
    const double numero = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(numero))
        return false;
    parNumero = numero;
    return true;
}

QString TexteDeValor(const QVariant& parValor)
{
    if (parValor.typeId() == QMetaType::Double) {
        // Twelve significant digits hide binary rounding, so 0.1 + 0.2 shows as 0.3. The 'g'
        // format turns to an exponent for very small or large numbers; these are written again
        // with six decimals, so 0.00001 gives "0.000010".
        QString text = QString::number(parValor.toDouble(), 'g', 12);
        if (text.contains(u'e'))
            text = QString::number(parValor.toDouble(), 'f', 6);
        return text.replace(u'.', SeparadorDecimal());
    }
    return parValor.toString();
}

// --- Members and rows ----------------------------------------------------------------------

QSet<QString> MembresObjecte(const QObject* parObjecte, tLLEditantMembrete parEditant)
{
    static const QSet<QString> posicions = conjunt({"leftcm", "topcm", "heightcm", "widthcm"});
    // Items share the four position members, and the print condition unless parCondicio is false,
    // as for the chart.
    auto item = [&](std::initializer_list<const char*> parNoms, bool parCondicio = true) {
        QSet<QString> noms = posicions + conjunt(parNoms);
        if (parCondicio)
            noms.insert(QStringLiteral("condicion.objeto"));
        return noms;
    };
    if (dynamic_cast<const tLLFormula*>(parObjecte))
        return item({"fuente", "rotacion", "alineacion", "recortartexto", "formula", "tipocampo", "longitud",
                     "decimales", "identificador", "mostrarvalornumerico0", "mostrarseparadormiles",
                     "mostrarvaloresrepetidos", "preguntaralimprimir", "tiposuma", "valorinicialsuma",
                     "anchuraalexportar"});
    if (dynamic_cast<const tLLEtiqueta*>(parObjecte))
        return item({"fuente", "rotacion", "alineacion", "recortartexto", "texto1", "texto2", "texto3", "texto4",
                     "texto5", "texto6"});
    if (dynamic_cast<const tLLLinea*>(parObjecte))
        return item({"colorlinea", "orientacionlinea", "estilolinea", "grosorlineamm1000"});
    if (dynamic_cast<const tLLFigura*>(parObjecte))
        return item({"colorfondo", "colorlinea", "estilolinea", "grosorlineamm1000", "forma", "relleno"});
    if (dynamic_cast<const tLLImagen*>(parObjecte))
        return item({"rotacion", "imagen", "tablafichero"});
    if (dynamic_cast<const tLLCodigoBarras*>(parObjecte))
        return item({"rotacion", "formula", "tipocodigobarras", "mostrartextocodigo"});
    if (dynamic_cast<const tLLGrafico*>(parObjecte))
        return item({"tipografico"}, false);
    // Must come before the band test: a background band is a tLLBanda too and would otherwise get
    // the members of a normal band.
    if (dynamic_cast<const tLLFondo*>(parObjecte))
        return {};
    if (const auto* banda = dynamic_cast<const tLLBanda*>(parObjecte)) {
        // A letterhead band offers just its condition, which AplicaTexteAObjecte stores in the
        // report and not in the band.
        if (banda->TipoBanda == tLLTB_MembretePagina)
            return conjunt({"condicion.objeto"});
        if (parEditant != tLLem_No)
            return conjunt({"heightcm", "condicion.objeto", "cabgruporeimprimiralcambiarpagina",
                            "numeroetiquetaslinea", "sustituirpiepaginaporpiegrupo"});
        // These are offered for other bands whatever their type; FilesPropietats drops the ones
        // that make no sense, such as the label count outside a detail band.
        return conjunt({"heightcm", "widthcm", "condicion.objeto", "formulanumeroreimpresiones",
                        "cabgruporeimprimiralcambiarpagina", "numeroetiquetaslinea",
                        "etiquetasordenimpresionvertical", "saltarpagdespuesimprimir",
                        "sustituirpiepaginaporpiegrupo"});
    }
    if (dynamic_cast<const tLLDocument*>(parObjecte))
        return conjunt({"copias"});
    if (dynamic_cast<const tLLInforme*>(parObjecte) || dynamic_cast<const tLLFusionRTF*>(parObjecte))
        return conjunt({"condicion.parte"});
    if (dynamic_cast<const tLLRTF*>(parObjecte)) {
        // The letterhead editors replace the print condition by the letterhead's own fields; the
        // e-mail footer has a language but no page range.
        if (parEditant == tLLem_MembreteTextes || parEditant == tLLem_MembreteCartes)
            return conjunt({"titulo", "rangopaginasmembrete", "idiomamembrete"});
        if (parEditant == tLLem_PeuEmail)
            return conjunt({"titulo", "idiomamembrete"});
        return conjunt({"titulo", "condicion.parte"});
    }
    if (dynamic_cast<const tLLPDF*>(parObjecte))
        return conjunt({"titulo", "condicion.parte"});
    return {};
}

// Only members common to all the objects remain. A formula and a line, for example, share the four
// positions and the condition, while the formula's font and the line's colour disappear.
QSet<QString> MembresSeleccio(const QList<QObject*>& parObjectes, tLLEditantMembrete parEditant)
{
    if (parObjectes.isEmpty())
        return {};
    QSet<QString> membres = MembresObjecte(parObjectes.first(), parEditant);
    for (int i = 1; i < parObjectes.size(); ++i)
        membres.intersect(MembresObjecte(parObjectes.at(i), parEditant));
    return membres;
}

// Rows are appended in the order they are shown. Most depend on the shared members, but paper,
// SQL, group and hint rows depend on parReferencia alone, so the caller must pass a reference that
// suits the selection. An empty selection gives no rows, even with a reference.
QList<tLLFilaPropietat> FilesPropietats(const QList<QObject*>& parObjectes, const QObject* parReferencia,
                                        tLLEditantMembrete parEditant)
{
    QList<tLLFilaPropietat> files;
    if (parObjectes.isEmpty())
        return files;
    const QSet<QString> membres = MembresSeleccio(parObjectes, parEditant);
    auto te = [&](const char* parNom) { return membres.contains(QString::fromLatin1(parNom)); };
    // Used before a section title, so that a title does not appear without a row beneath it.
    auto algun = [&](std::initializer_list<const char*> parNoms) {
        for (const char* nom : parNoms)
            if (te(nom))
                return true;
        return false;
    };
    auto titol = [&](int parText) { files.append({tLLFilaPropietat::Titol, parText}); };
    // parResultat is the kind of result the expression builder is asked for, and goes on to
    // OpcionsConstructor; it stays null for fields without one. parSortida tells which editor the
    // row opens.
    auto edit = [&](const char* parNom, int parText, QChar parResultat = {},
                    tLLSortidaEditor parSortida = tLLSortidaEditor::Cap) {
        tLLFilaPropietat fila{tLLFilaPropietat::Edit, parText, QString::fromLatin1(parNom)};
        fila.Resultat = parResultat;
        fila.Sortida = parSortida;
        files.append(fila);
    };
    auto editSQL = [&](const char* parNom, int parText, tLLSortidaEditor parSortida) {
        tLLFilaPropietat fila{tLLFilaPropietat::EditSQL, parText, QString::fromLatin1(parNom)};
        fila.Resultat = u'S';
        fila.Sortida = parSortida;
        files.append(fila);
    };
    auto check = [&](const char* parNom, int parText) {
        files.append({tLLFilaPropietat::Check, parText, QString::fromLatin1(parNom)});
    };
    auto combo = [&](const char* parNom, int parText, tLLTipusCombo parTipus) {
        tLLFilaPropietat fila{tLLFilaPropietat::Combo, parText, QString::fromLatin1(parNom)};
        fila.TipusCombo = parTipus;
        files.append(fila);
    };
    const bool un = parObjectes.size() == 1;
    const auto formula = tLLSortidaEditor::Formula;

    // With several objects the first row is a notice. Rows that need a particular band type are
    // left out in that case, because they look at one object only.
    if (!un)
        files.append({tLLFilaPropietat::Avis, 4101});
    if (te("titulo"))
        edit("Titulo", 4213);
    if (te("copias")) {
        titol(4269);
        edit("Copias", 4268);
    }
    if (algun({"texto1", "texto2", "texto3", "texto4", "texto5", "texto6"})) {
        titol(4102);
        for (int i = 1; i <= 6; ++i)
            if (membres.contains(QStringLiteral("texto") + QString::number(i))) {
                // The empty first name lets i index the table directly: i = 3 gives "Texto3" with
                // text 4105.
                static const char* noms[] = {"", "Texto1", "Texto2", "Texto3", "Texto4", "Texto5", "Texto6"};
                edit(noms[i], 4102 + i);
            }
    }
    // The sum, initial value and export width are not part of this test. The objects that offer
    // them also offer tipocampo, so the title still appears.
    if (algun({"formula", "tipocampo", "longitud", "decimales", "identificador"})) {
        titol(4109);
        if (te("formula"))
            edit("Formula", 4110, u'?', formula);
        if (te("tipocampo"))
            combo("TipoCampo", 4111, tLLtcTipoDatos);
        if (te("longitud"))
            edit("Longitud", 4112);
        if (te("decimales"))
            combo("Decimales", 4113, tLLtcDecimales);
        if (te("tiposuma"))
            combo("TipoSuma", 4114, tLLtcTipoSumaFormula);
        if (te("valorinicialsuma"))
            edit("ValorInicialSuma", 4115, u'N', formula);
        if (te("identificador"))
            edit("Identificador", 4116, {}, formula);
        if (te("anchuraalexportar"))
            edit("AnchuraAlExportar", 4199);
    }
    // The group name of a header or footer band depends on the reference only, as no object offers
    // it in its member set.
    if (esBandaDe(parReferencia, tLLTB_CabeceraGrupo) || esBandaDe(parReferencia, tLLTB_PieGrupo))
        combo("NombreGrupo", 4117, tLLtcNombreGrupo);
    if (algun({"condicion.objeto", "condicion.parte", "formulanumeroreimpresiones", "mostrarvaloresrepetidos",
               "preguntaralimprimir", "rangopaginasmembrete", "idiomamembrete"})) {
        titol(4118);
        if (algun({"condicion.objeto", "condicion.parte"})) {
            // In these two editors the condition can be seen but not edited, so it has no result
            // kind either. Otherwise X is asked for a whole part and B for an object, and
            // OpcionsConstructor treats the two differently.
            const bool desactivat = parEditant == tLLem_MembreteTextes || parEditant == tLLem_PeuEmail;
            edit("FormulaCondicionImpresion", 4119, desactivat ? QChar() : (te("condicion.parte") ? u'X' : u'B'),
                 formula);
            // Works on the row that edit has just appended, so nothing may be inserted between the
            // two statements.
            files.last().Desactivat = desactivat;
        }
        if (te("mostrarvaloresrepetidos"))
            check("MostrarValoresRepetidos", 4120);
        if (te("preguntaralimprimir"))
            check("PreguntarAlImprimir", 4270);
        if (te("formulanumeroreimpresiones"))
            edit("FormulaNumeroReImpresiones", 4191, u'N', formula);
        if (te("rangopaginasmembrete"))
            combo("RangoPaginasMembrete", 4370, tLLtcMembreteRTFNumPag);
        if (te("idiomamembrete"))
            combo("IdiomaMembrete", 4380, tLLtcMembreteRTFIdioma);
    }
    if (algun({"leftcm", "topcm", "widthcm", "heightcm"})) {
        titol(4121);
        if (te("leftcm"))
            edit("LeftCm", 4122);
        if (te("topcm"))
            edit("TopCm", 4123);
        if (te("widthcm"))
            edit("WidthCm", 4124);
        if (te("heightcm"))
            edit("HeightCm", 4125);
    }
    if (te("imagen")) {
        tLLFilaPropietat fila{tLLFilaPropietat::Imatge, 4293, QStringLiteral("imagen")};
        fila.TextBoto = 4126;
        files.append(fila);
    }
    if (te("tablafichero"))
        combo("TablaFichero", 4292, tLLtcTablasImagen);
    if (te("tipografico"))
        combo("TipoGrafico", 4218, tLLtcTipusGrafica);
    // recortartexto and mostrartextocodigo are not tested here, because the objects that hold them
    // also hold fuente or tipocodigobarras. A new member without such a companion has to be added
    // to this test, or its row will not be built.
    if (algun({"fuente", "colorfondo", "rotacion", "alineacion", "mostrarvalornumerico0", "mostrarseparadormiles",
               "colorlinea", "orientacionlinea", "estilolinea", "grosorlineamm1000", "forma", "relleno",
               "tipocodigobarras"})) {
        titol(4127);
        if (te("fuente"))
            combo("Fuente", 4128, tLLtcFont);
        if (te("colorlinea"))
            combo("ColorLinea", 4129, tLLtcColor);
        if (te("colorfondo"))
            combo("ColorFondo", 4130, tLLtcColor);
        if (te("tipocodigobarras"))
            combo("TipoCodigoBarras", 4215, tLLtcTipusCodiBarres);
        if (te("rotacion"))
            combo("Rotacion", 4131, tLLtcRotacio);
        if (te("mostrartextocodigo"))
            check("MostrarTextoCodigo", 4216);
        if (te("alineacion"))
            combo("Alineacion", 4132, tLLtcAlineacio);
        if (te("mostrarseparadormiles"))
            check("MostrarSeparadorMiles", 4133);
        if (te("mostrarvalornumerico0"))
            check("MostrarValorNumerico0", 4134);
        if (te("recortartexto"))
            combo("RecortarTexto", 4135, parLLtcRecortar);
        if (te("orientacionlinea"))
            combo("OrientacionLinea", 4136, tLLtcOrientacionLinea);
        if (te("estilolinea"))
            combo("EstiloLinea", 4137, tLLtcEstiloLinea);
        if (te("grosorlineamm1000"))
            edit("GrosorLineaMm1000", 4222);
        if (te("relleno"))
            combo("Relleno", 4138, tLLtcRelleno);
        if (te("forma"))
            combo("Forma", 4139, tLLtcForma);
    }
    if (dynamic_cast<const tLLInforme*>(parReferencia)) {
        titol(4140);
        // The dotted names are not streamed properties. LlegeixValorPropietat and
        // AplicaTexteAObjecte compare them literally for the sizes and margins, while
        // AplicaEntradaAObjecte sets type and orientation by the kind of list.
        combo("Papel.Tipo", 4141, tLLtcPapelTipo);
        edit("Papel.AnchoDefUsuarioCm", 4142);
        edit("Papel.AltoDefUsuarioCm", 4143);
        combo("Papel.OrientacionInforme", 4144, tLLtcPapelOrientacion);
        edit("Papel.MargenSuperiorCm", 4145);
        edit("Papel.MargenIzquierdoCm", 4146);
        edit("Papel.MargenInferiorCm", 4147);
        edit("Papel.MargenDerechoCm", 4148);
        titol(4149);
        editSQL("SQL", 4150, tLLSortidaEditor::SQL);
    }
    if (dynamic_cast<const tLLFusionRTF*>(parReferencia)) {
        titol(4155);
        editSQL("Sql", 4156, tLLSortidaEditor::SQL);
    }
    if (dynamic_cast<const tLLGrupo*>(parReferencia)) {
        titol(4151);
        edit("NombreGrupo", 4152);
        edit("FormulaCambio", 4153, u'B', formula);
        combo("FormulaIndicaValor", 4154, tLLtcGrupoTipoCambio);
    }
    if (dynamic_cast<const tLLGrafico*>(parReferencia)) {
        titol(4155);
        editSQL("Sql", 4156, tLLSortidaEditor::Cap);
    }
    if (dynamic_cast<const tLLFormula*>(parReferencia)) {
        titol(4157);
        edit("HintAPreviewFormula", 4158, u'?');
    }
    // Needs both the member and the band type: the members are the same for other bands, so the
    // type check is what ties this row to a group header. The footer and detail rows below work
    // the same way.
    if (te("cabgruporeimprimiralcambiarpagina") && un && esBandaDe(parObjectes.first(), tLLTB_CabeceraGrupo))
        check("CabGrupoReImprimirAlCambiarPagina", 4159);
    if (te("saltarpagdespuesimprimir"))
        check("SaltarPagDespuesImprimir", 4160);
    if (te("sustituirpiepaginaporpiegrupo") && un && esBandaDe(parObjectes.first(), tLLTB_PieGrupo))
        check("SustituirPiePaginaPorPiegrupo", 4161);
    if (te("numeroetiquetaslinea") && un && esBandaDe(parObjectes.first(), tLLTB_Detalle)) {
        titol(4194);
        edit("NumeroEtiquetasLinea", 4195);
    }
    if (te("etiquetasordenimpresionvertical") && un && esBandaDe(parObjectes.first(), tLLTB_Detalle))
        combo("EtiquetasOrdenImpresionVertical", 4196, tLLtcEtiquetasOrdenImpression);
    return files;
}

// --- Help contexts -------------------------------------------------------------------------

int DonaHelpContextPropietat(const QList<QObject*>& parObjectes, const QString& parPropietat)
{
    if (parObjectes.size() != 1)
        return 0;
    const QObject* objecte = parObjectes.first();
    // The class names of the table; a background band is a band.
    QString classe;
    if (auto* component = dynamic_cast<const tLLComponent*>(objecte))
        classe = dynamic_cast<const tLLFondo*>(objecte) ? QStringLiteral("tLLBanda") : component->NomClasse();
    // The comparison below is case-sensitive, and some rows name the property "Sql" while the
    // table says "SQL". Only this name is normalised; others must be passed as FilesPropietats
    // spells them.
    const QString nom = parPropietat.compare(QLatin1String("sql"), Qt::CaseInsensitive) == 0 ? QStringLiteral("SQL")
                                                                                             : parPropietat;
    struct Context {
        const char* Propietat;
        const char* Classe;
        int Numero;
    };
    static const Context contextos[] = {
        {"Titulo", "tLLRTF", 24661}, {"Titulo", "tLLFusionRTF", 24553}, {"Titulo", "tLLPDF", 24581},
        {"Texto1", "tLLEtiqueta", 24341}, {"Texto2", "tLLEtiqueta", 24342}, {"Texto3", "tLLEtiqueta", 24343},
        {"Texto4", "tLLEtiqueta", 24344}, {"Texto5", "tLLEtiqueta", 24345}, {"Texto6", "tLLEtiqueta", 24346},
        {"Formula", "tLLFormula", 24358}, {"Formula", "tLLCodigoBarras", 24531},
        {"TipoCampo", "tLLFormula", 24359}, {"Longitud", "tLLFormula", 24360}, {"Decimales", "tLLFormula", 24361},
        {"TipoSuma", "tLLFormula", 24362}, {"ValorInicialSuma", "tLLFormula", 24363},
        {"Identificador", "tLLFormula", 24364}, {"AnchuraAlExportar", "tLLFormula", 24308},
        {"FormulaCondicionImpresion", "tLLEtiqueta", 24347}, {"FormulaCondicionImpresion", "tLLFormula", 24365},
        {"FormulaCondicionImpresion", "tLLLinea", 24380}, {"FormulaCondicionImpresion", "tLLFigura", 24389},
        {"FormulaCondicionImpresion", "tLLCodigoBarras", 24532}, {"FormulaCondicionImpresion", "tLLBanda", 24331},
        {"FormulaCondicionImpresion", "tLLInforme", 24312}, {"FormulaCondicionImpresion", "tLLFusionRTF", 24554},
        {"FormulaCondicionImpresion", "tLLPDF", 24582},
        {"MostrarValoresRepetidos", "tLLFormula", 24366}, {"PreguntarAlImprimir", "tLLFormula", 24547},
        {"GrosorLineaMm1000", "tLLLinea", 24548}, {"GrosorLineaMm1000", "tLLFigura", 24549},
        {"FormulaNumeroReImpresiones", "tLLBanda", 24332},
        {"RangoPaginasMembrete", "tLLRTF", 24663}, {"IdiomaMembrete", "tLLRTF", 24664},
        {"TopCm", "tLLEtiqueta", 24348}, {"TopCm", "tLLFormula", 24367}, {"TopCm", "tLLLinea", 24381},
        {"TopCm", "tLLFigura", 24390}, {"TopCm", "tLLImagen", 24510}, {"TopCm", "tLLCodigoBarras", 24533},
        {"TopCm", "tLLGrafico", 24541},
        {"LeftCm", "tLLEtiqueta", 24349}, {"LeftCm", "tLLFormula", 24368}, {"LeftCm", "tLLLinea", 24382},
        {"LeftCm", "tLLFigura", 24391}, {"LeftCm", "tLLImagen", 24511}, {"LeftCm", "tLLCodigoBarras", 24534},
        {"LeftCm", "tLLGrafico", 24542},
        {"HeightCm", "tLLEtiqueta", 24350}, {"HeightCm", "tLLFormula", 24369}, {"HeightCm", "tLLLinea", 24383},
        {"HeightCm", "tLLFigura", 24392}, {"HeightCm", "tLLImagen", 24512}, {"HeightCm", "tLLCodigoBarras", 24535},
        {"HeightCm", "tLLGrafico", 24543}, {"HeightCm", "tLLBanda", 24334},
        {"WidthCm", "tLLEtiqueta", 24351}, {"WidthCm", "tLLFormula", 24370}, {"WidthCm", "tLLLinea", 24384},
        {"WidthCm", "tLLFigura", 24393}, {"WidthCm", "tLLImagen", 24513}, {"WidthCm", "tLLCodigoBarras", 24536},
        {"WidthCm", "tLLGrafico", 24544}, {"WidthCm", "tLLBanda", 24333},
        {"imagen", "tLLImagen", 24514}, {"TablaFichero", "tLLImagen", 24515}, {"TipoGrafico", "tLLGrafico", 24545},
        {"Fuente", "tLLEtiqueta", 24352}, {"Fuente", "tLLFormula", 24371},
        {"ColorLinea", "tLLLinea", 24387}, {"ColorLinea", "tLLFigura", 24395}, {"ColorFondo", "tLLFigura", 24397},
        {"TipoCodigoBarras", "tLLCodigoBarras", 24537}, {"MostrarTextoCodigo", "tLLCodigoBarras", 24539},
        {"Rotacion", "tLLEtiqueta", 24355}, {"Rotacion", "tLLFormula", 24374}, {"Rotacion", "tLLImagen", 24353},
        {"Rotacion", "tLLCodigoBarras", 24538},
        {"Alineacion", "tLLEtiqueta", 24354}, {"Alineacion", "tLLFormula", 24373},
        {"MostrarSeparadorMiles", "tLLFormula", 24375}, {"MostrarValorNumerico0", "tLLFormula", 24376},
        {"RecortarTexto", "tLLEtiqueta", 24356}, {"RecortarTexto", "tLLFormula", 24377},
        {"OrientacionLinea", "tLLLinea", 24385},
        {"EstiloLinea", "tLLLinea", 24386}, {"EstiloLinea", "tLLFigura", 24396},
        {"Relleno", "tLLFigura", 24398}, {"Forma", "tLLFigura", 24394},
        {"Papel.Tipo", "tLLInforme", 24313}, {"Papel.AnchoDefUsuarioCm", "tLLInforme", 24314},
        {"Papel.AltoDefUsuarioCm", "tLLInforme", 24315}, {"Papel.OrientacionInforme", "tLLInforme", 24316},
        {"Papel.MargenSuperiorCm", "tLLInforme", 24317}, {"Papel.MargenIzquierdoCm", "tLLInforme", 24318},
        {"Papel.MargenInferiorCm", "tLLInforme", 24319}, {"Papel.MargenDerechoCm", "tLLInforme", 24320},
        {"SQL", "tLLGrafico", 24546}, {"SQL", "tLLInforme", 24321}, {"SQL", "tLLFusionRTF", 24551},
        {"NombreGrupo", "tLLGrupo", 24324}, {"NombreGrupo", "tLLBanda", 24330},
        {"FormulaCambio", "tLLGrupo", 24325}, {"FormulaIndicaValor", "tLLGrupo", 24326},
        {"HintAPreviewFormula", "tLLFormula", 24378},
        {"CabGrupoReImprimirAlCambiarPagina", "tLLBanda", 24335}, {"SaltarPagDespuesImprimir", "tLLBanda", 24336},
        {"SustituirPiePaginaPorPiegrupo", "tLLBanda", 24337}, {"EtiquetasOrdenImpresionVertical", "tLLBanda", 24338},
        {"NumeroEtiquetasLinea", "tLLBanda", 24309}};
    for (const Context& context : contextos)
        if (nom == QLatin1String(context.Propietat) && classe == QLatin1String(context.Classe))
            return context.Numero;
    return 0;
}

// --- Values shown --------------------------------------------------------------------------

double tLLContextValors::MargeEsquerre() const
{
    // Without a report shown the margin counts as 0, so the left position is then shown just as it
    // is stored.
    return InformeMostrat ? InformeMostrat->Papel.MargenIzquierdoCm : 0;
}

// Puts the main clauses on lines of their own: "SELECT A FROM B WHERE C" becomes three lines. Only
// upper-case keywords with a space on both sides are found. The leading space is used up by the
// replacement, so running a text through again does not break the same clause twice.
QString FormataSQLPerMostrar(const QString& parSQL)
{
    QString sql = parSQL;
    // Comes first, so that pairs of line breaks are joined before the clauses get their own.
    sql.replace(QLatin1String("\r\n\r\n"), QLatin1String("\r\n"));
    sql.replace(QLatin1String(" FROM "), QLatin1String("\r\nFROM "));
    sql.replace(QLatin1String(" WHERE "), QLatin1String("\r\nWHERE "));
    sql.replace(QLatin1String(" LEFT JOIN "), QLatin1String("\r\nLEFT JOIN "));
    sql.replace(QLatin1String(" ORDER BY "), QLatin1String("\r\nORDER BY "));
    sql.replace(QLatin1String(" UNION "), QLatin1String("\r\nUNION\r\n"));
    sql.replace(QLatin1String(" HAVING "), QLatin1String("\r\nHAVING "));
    return sql;
}

// Gives a value as the dialog shows it, which can differ from the stored one: SQL is broken into
// lines, the left position includes the margin, and the line thickness is scaled.
// AplicaTexteAObjecte undoes the last two, so a change here needs its counterpart there.
QVariant LlegeixValorPropietat(QObject* parObjecte, const QString& parPropietat, const tLLContextValors& parContext)
{
    const QString propietat = parPropietat.toLower();
    if (auto* etiqueta = dynamic_cast<tLLEtiqueta*>(parObjecte); etiqueta && propietat.startsWith(QLatin1String("texto")))
        return etiqueta->Textos.value(propietat.mid(5).toInt() - 1);
    if (dynamic_cast<tLLBanda*>(parObjecte)) {
        tLLInforme* informe = nullptr;
        // All letterhead bands of a report show the same condition, because it belongs to the
        // report. A band without a report shows an empty text.
        if (propietat == QLatin1String("formulacondicionimpresion") && esBandaMembreteDeInforme(parObjecte, &informe))
            return informe ? informe->FormulaCondicionImpresionMembretes : QString();
        return LlegeixPropietatPerNom(parObjecte, propietat);
    }
    if (dynamic_cast<tLLGrupo*>(parObjecte))
        return LlegeixPropietatPerNom(parObjecte, propietat);
    if (auto* informe = dynamic_cast<tLLInforme*>(parObjecte)) {
        const tLLPapel& paper = informe->Papel;
        if (propietat == QLatin1String("papel.anchodefusuariocm"))
            return paper.AnchoDefUsuarioCm;
        if (propietat == QLatin1String("papel.altodefusuariocm"))
            return paper.AltoDefUsuarioCm;
        if (propietat == QLatin1String("papel.margensuperiorcm"))
            return paper.MargenSuperiorCm;
        if (propietat == QLatin1String("papel.margenizquierdocm"))
            return paper.MargenIzquierdoCm;
        if (propietat == QLatin1String("papel.margeninferiorcm"))
            return paper.MargenInferiorCm;
        if (propietat == QLatin1String("papel.margenderechocm"))
            return paper.MargenDerechoCm;
        if (propietat == QLatin1String("sql"))
            return FormataSQLPerMostrar(informe->SQL);
        if (propietat == QLatin1String("formulacondicionimpresion"))
            return informe->FormulaCondicionImpresion;
        return QString();
    }
    // The remaining objects are read by streamed name. An invalid variant means the property does
    // not exist, and the checks below keep it from becoming a number.
    QVariant valor = LlegeixPropietatPerNom(parObjecte, propietat);
    if (propietat == QLatin1String("leftcm") && valor.isValid())
        return valor.toDouble() + parContext.MargeEsquerre();
    if (propietat == QLatin1String("grosorlineamm1000") && valor.isValid())
        return valor.toDouble() / 10000;
    return valor;
}

// A negative expression number marks an expression that could not be used. For optional
// expressions an empty text is no error, so it is checked first; the change formula of a group and
// the formula of a field count as wrong when empty too, if their number is negative.
bool ExpressioIncorrecta(QObject* parObjecte, const QString& parPropietat)
{
    const QString propietat = parPropietat.toLower();
    auto escrita = [](const QString& parText) { return !parText.trimmed().isEmpty(); };
    if (auto* grup = dynamic_cast<tLLGrupo*>(parObjecte))
        return propietat == QLatin1String("formulacambio") && grup->Formula_NumExpressio < 0;
    if (propietat == QLatin1String("formulacondicionimpresion")) {
        tLLInforme* informe = nullptr;
        // The letterhead condition lives in the report, so its text and its number have to be read
        // from there and not from the band.
        if (esBandaMembreteDeInforme(parObjecte, &informe) && informe)
            return escrita(informe->FormulaCondicionImpresionMembretes) &&
                   informe->fFormulaCondicionImpresionMembretes_NumExpressio < 0;
        if (auto* item = dynamic_cast<tLLfItem*>(parObjecte))
            return escrita(item->FormulaCondicionImpresion) && item->FormulaCondicionImpresion_NumExpressio < 0;
        return false;
    }
    if (auto* banda = dynamic_cast<tLLBanda*>(parObjecte))
        return propietat == QLatin1String("formulanumeroreimpresiones") && escrita(banda->FormulaNumeroReimpresiones) &&
               banda->FormulaNumeroReimpresiones_NumExpressio < 0;
    if (auto* formula = dynamic_cast<tLLFormula*>(parObjecte)) {
        if (propietat == QLatin1String("formula"))
            return formula->Formula_NumExpressio < 0;
        if (propietat == QLatin1String("valorinicialsuma"))
            return escrita(formula->ValorInicialSuma) && formula->ValorInicialSuma_NumExpressio < 0;
    }
    return false;
}

// --- Values applied ------------------------------------------------------------------------

tLLResultatValor AplicaTexteAObjecte(const QList<QObject*>& parObjectes, int parIndex, const QString& parPropietat,
                                     const QString& parTexte, const QVariant& parValorInicial,
                                     const tLLContextValors& parContext)
{
    tLLResultatValor resultat;
    // value() gives null for an index outside the list, and an unchanged result is then returned.
    QObject* objecte = parObjectes.value(parIndex);
    QObject* primer = parObjectes.value(0);
    if (!objecte)
        return resultat;
    const QString propietat = parPropietat.toLower();
    QVariant valor = parTexte;
    // A leading plus adds to the object's own value instead of replacing it, so "+0.5" moves
    // objects at 2 and 5 to 2.5 and 5.5 and keeps their distance. This applies only if the row
    // started with a number; a formula such as "+1" stays text. A minus sign has no such meaning
    // and gives a negative value.
    if (esNumero(parValorInicial) && parTexte.startsWith(u'+')) {
        double increment = 0;
        if (!TexteANumero(parTexte.mid(1), increment))
            throw EConvertError(QStringLiteral("\"%1\" no es un valor numérico válido").arg(parTexte.mid(1)));
        // The sum is made in the units shown, and the branches below convert it back. Stored 2
        // with a margin of 1.5 shows 3.5; adding 0.5 gives 4, which is stored as 2.5.
        valor = LlegeixValorPropietat(objecte, propietat, parContext).toDouble() + increment;
    }
    auto numero = [&]() {
        double n = 0;
        if (!comNumero(valor, n))
            throw EConvertError(QStringLiteral("\"%1\" no es un valor numérico válido").arg(valor.toString()));
        return n;
    };
    auto posa = [&](QObject* parDesti, const QString& parNom, const QVariant& parValor) {
        if (!PosaValorPropietat(parDesti, parNom, parValor))
            resultat.Refusat = true;
    };

    if (auto* document = dynamic_cast<tLLDocument*>(objecte); document && propietat == QLatin1String("copias")) {
        // An empty field counts as 0 copies, as an empty text would be refused for a numeric
        // property.
        posa(document, QStringLiteral("Copias"), valor.toString().isEmpty() ? QVariant(QStringLiteral("0")) : valor);
    } else if (auto* etiqueta = dynamic_cast<tLLEtiqueta*>(objecte);
               etiqueta && propietat.startsWith(QLatin1String("texto"))) {
        const int linia = propietat.mid(5).toInt();
        if (linia >= 1 && linia <= 6) {
            // Labels may hold fewer than six lines. Setting the fourth line of a label with one
            // line first adds empty lines until index 3 exists.
            while (etiqueta->Textos.size() < linia)
                etiqueta->Textos.append(QString());
            etiqueta->Textos[linia - 1] = esNumero(valor) ? TexteDeValor(valor) : valor.toString();
        }
    } else if (dynamic_cast<tLLBanda*>(objecte)) {
        tLLInforme* informe = nullptr;
        // Bands are handled before items in general, so that a letterhead's condition goes to the
        // report. Any other property of a letterhead band is ignored without being refused;
        // MembresObjecte offers none.
        if (esBandaMembreteDeInforme(objecte, &informe)) {
            if (informe && propietat == QLatin1String("formulacondicionimpresion"))
                informe->FormulaCondicionImpresionMembretes = valor.toString();
        } else {
            posa(objecte, propietat, valor);
        }
    } else if (dynamic_cast<tLLfItem*>(objecte)) {
        if (propietat == QLatin1String("leftcm"))
            valor = numero() - parContext.MargeEsquerre();
        else if (propietat == QLatin1String("grosorlineamm1000"))
            valor = qint64(std::llround(numero() * 10000));
        posa(objecte, propietat, valor);
    } else if (auto* grup = dynamic_cast<tLLGrupo*>(primer)) {
        if (propietat == QLatin1String("nombregrupo")) {
            const QString nom = valor.toString().trimmed();
            tLLInforme* informe = informeDeGrup(grup);
            QString final = nom;
            // Renaming goes to the callback first, then to the report, and only for a group
            // without a report straight to the field. The callback's answer may differ from the
            // typed name, so the result carries the text the editor has to show.
            if (parContext.CanviaNomGrup)
                final = parContext.CanviaNomGrup(informe, grup, nom);
            else if (informe)
                informe->CanviaNomGrup(grup, final);
            else
                grup->NombreGrupo = final;
            resultat.CanviaTexte = true;
            resultat.Texte = final;
        } else {
            posa(objecte, propietat, valor);
        }
    } else if (auto* rtf = dynamic_cast<tLLRTF*>(primer)) {
        if (propietat == QLatin1String("formulacondicionimpresion"))
            rtf->FormulaCondicionImpresion = valor.toString();
        else if (propietat == QLatin1String("titulo"))
            rtf->Titulo = valor.toString();
    } else if (auto* fusio = dynamic_cast<tLLFusionRTF*>(primer)) {
        if (propietat == QLatin1String("sql"))
            fusio->SQL = valor.toString();
        else if (propietat == QLatin1String("formulacondicionimpresion"))
            fusio->FormulaCondicionImpresion = valor.toString();
    } else if (auto* pdf = dynamic_cast<tLLPDF*>(primer)) {
        if (propietat == QLatin1String("formulacondicionimpresion"))
            pdf->FormulaCondicionImpresion = valor.toString();
        else if (propietat == QLatin1String("titulo"))
            pdf->Titulo = valor.toString();
    } else if (auto* informe = dynamic_cast<tLLInforme*>(primer)) {
        tLLPapel& paper = informe->Papel;
        // After an increment valor already is a number; otherwise it is the typed text, which has
        // to be converted first.
        auto real = [&]() { return esNumero(valor) ? valor.toDouble() : TexteAReal(valor.toString()); };
        if (propietat == QLatin1String("sql"))
            informe->SQL = valor.toString();
        else if (propietat == QLatin1String("formulacondicionimpresion"))
            informe->FormulaCondicionImpresion = valor.toString();
        else if (propietat == QLatin1String("papel.anchodefusuariocm"))
            paper.AnchoDefUsuarioCm = real();
        else if (propietat == QLatin1String("papel.altodefusuariocm"))
            paper.AltoDefUsuarioCm = real();
        else if (propietat == QLatin1String("papel.margensuperiorcm"))
            paper.MargenSuperiorCm = real();
        else if (propietat == QLatin1String("papel.margenizquierdocm"))
            paper.MargenIzquierdoCm = real();
        else if (propietat == QLatin1String("papel.margeninferiorcm"))
            paper.MargenInferiorCm = real();
        else if (propietat == QLatin1String("papel.margenderechocm"))
            paper.MargenDerechoCm = real();
    }
    return resultat;
}

tLLResultatValor AplicaCheckAObjecte(QObject* parObjecte, const QString& parPropietat, bool parMarcat)
{
    tLLResultatValor resultat;
    resultat.Refusat = !PosaValorPropietat(parObjecte, parPropietat, parMarcat);
    return resultat;
}

// Applies the chosen entry of a list to one object. parEntrada is the position and parValor the
// value the entry carries; each kind uses the one that identifies its choice, and mixing them up
// would store a wrong colour, table or number of decimals. A null object leaves the result
// unchanged.
tLLResultatValor AplicaEntradaAObjecte(const QList<QObject*>& parObjectes, int parIndex, tLLTipusCombo parTipus,
                                       const QString& parPropietat, int parEntrada, int parValor,
                                       const tLLContextValors& parContext)
{
    tLLResultatValor resultat;
    QObject* objecte = parObjectes.value(parIndex);
    if (!objecte)
        return resultat;
    auto posa = [&](const QVariant& parValorNou) {
        if (!PosaValorPropietat(objecte, parPropietat, parValorNou))
            resultat.Refusat = true;
    };
    switch (parTipus) {
    case tLLtcColor:
    case tLLtcDecimales:
    case parLLtcRecortar:
    case tLLtcTipusCodiBarres:
    case tLLtcTipusGrafica:
    case tLLtcTipoDatos:
    case tLLtcAlineacio:
    case tLLtcEstiloLinea:
    case tLLtcRelleno:
    case tLLtcForma:
        // For these kinds the value of the entry is the property's value. It must not be replaced
        // by the position: the decimals list has the value -1 at position 0.
        posa(parValor);
        break;
    case tLLtcEtiquetasOrdenImpression:
        posa(parValor != 0);
        break;
    case tLLtcTipoSumaFormula:
        // The group is derived from the position, since all group entries share one value:
        // position 3 is group 0 and position 5 is group 2. For the other kinds of sum it is set
        // back to 0, so no old group remains.
        if (auto* formula = dynamic_cast<tLLFormula*>(objecte))
            formula->GrupoSuma = parValor == tLLTipoSumaFormulaGRUPO ? parEntrada - 3 : 0;
        posa(parValor);
        break;
    case tLLtcRotacio: {
        auto* item = dynamic_cast<tLLfItem*>(objecte);
        // Has to be read before the new value is set, to know whether the item lay on its side.
        const tLLRotacion abans = item ? item->Rotacion : tLLr0;
        posa(parValor);
        // Width and height are exchanged only when the item changes between lying and upright:
        // from 0 to 90 they are, from 90 to 270 or from 0 to 180 they are not. The comparison uses
        // the rotation the item really has afterwards, so a refused value leaves the size alone.
        if (item && (abans == tLLr90 || abans == tLLr270) != (item->Rotacion == tLLr90 || item->Rotacion == tLLr270))
            std::swap(item->WidthCm, item->HeightCm);
        break;
    }
    case tLLtcOrientacionLinea: {
        auto* linia = dynamic_cast<tLLLinea*>(objecte);
        const tLLOrientacionLinea abans = linia ? linia->OrientacionLinea : tLLolHorizontal;
        posa(parValor);
        // A refused value or the same choice again leaves the orientation as it was, and the size
        // must then not be touched.
        if (!linia || linia->OrientacionLinea == abans)
            break;
        resultat.OrientacioCanviada = true;
        switch (linia->OrientacionLinea) {
        case tLLolHorizontal:
            // The length of a vertical line is its height, so it moves to the width before the
            // height is set to the fixed 0.3. In the opposite order the length would be lost.
            if (abans == tLLolVertical)
                linia->WidthCm = linia->HeightCm;
            linia->HeightCm = 0.3;
            resultat.NomesMarquesM21iM23 = true;
            break;
        case tLLolVertical:
            if (abans == tLLolHorizontal)
                linia->HeightCm = linia->WidthCm;
            linia->WidthCm = 0.3;
            resultat.NomesMarquesM12iM32 = true;
            break;
        default:
            // A slanted line needs both sides, so the thin one takes the length: 5 by 0.3 becomes
            // 5 by 5. Between two slanted directions the size is kept.
            if (abans == tLLolHorizontal)
                linia->HeightCm = linia->WidthCm;
            else if (abans == tLLolVertical)
                linia->WidthCm = linia->HeightCm;
            break;
        }
        break;
    }
    case tLLtcFont:
        // The present font is passed along, so that choosing entry 5 changes nothing and a preset
        // keeps the fields it does not set.
        if (auto* formula = dynamic_cast<tLLFormula*>(objecte))
            formula->Fuente = FontDeEntrada(parEntrada, formula->Fuente);
        else if (auto* etiqueta = dynamic_cast<tLLEtiqueta*>(objecte))
            etiqueta->Fuente = FontDeEntrada(parEntrada, etiqueta->Fuente);
        break;
    case tLLtcGrupoTipoCambio:
        if (auto* grup = dynamic_cast<tLLGrupo*>(objecte))
            grup->FormulaIndicaValor = parEntrada == 0;
        break;
    case tLLtcNombreGrupo:
        if (auto* banda = dynamic_cast<tLLBanda*>(objecte); banda && parContext.InformeMostrat)
            if (tLLGrupo* grup = parContext.InformeMostrat->Grupos()->fGetGrupo(parEntrada))
                banda->NombreGrupo = grup->NombreGrupo;
        break;
    case tLLtcPapelTipo:
        // Paper settings go to the first object, not to the one at parIndex. An entry beyond the
        // last known constant is ignored, so that no larger number is cast to the enumeration.
        if (auto* informe = dynamic_cast<tLLInforme*>(parObjectes.value(0)); informe && parEntrada <= tLLTP_DINA5)
            informe->Papel.Tipo = tLLEnumPapelMedida(parEntrada);
        break;
    case tLLtcPapelOrientacion:
        if (auto* informe = dynamic_cast<tLLInforme*>(parObjectes.value(0)); informe && parEntrada <= tLLTO_Apaisado)
            informe->Papel.OrientacionInforme = tLLEnumPapelOrientacion(parEntrada);
        break;
    case tLLtcMembreteRTFNumPag:
        if (auto* rtf = dynamic_cast<tLLRTF*>(objecte); rtf && parEntrada <= tLLRTFRPM_2_N)
            rtf->RangoPaginasMembrete = tLLRTFRangoPaginasMembrete(parEntrada);
        break;
    case tLLtcMembreteRTFIdioma:
        if (auto* rtf = dynamic_cast<tLLRTF*>(objecte))
            rtf->IdiomaMembrete = IdiomaMembreteDeEntrada(parEntrada);
        break;
    case tLLtcTablasImagen:
        // The table is stored by name, while the entry carries its index. The blank entry has the
        // value 0 and clears the name.
        if (auto* imatge = dynamic_cast<tLLImagen*>(objecte))
            imatge->TablaFichero = parValor > 0 && parContext.NomTaula ? parContext.NomTaula(parValor) : QString();
        break;
    }
    return resultat;
}

// Gathers what the expression builder needs: the text to edit, the kind of result, the options of
// the part shown and the functions available. The part is looked for in a fixed order: report,
// then mail merge, then document, and only the first one found contributes its options.
tM72Opcions OpcionsConstructor(const QString& parTexte, QChar parResultat, const QString& parPropietat,
                               tLLInforme* parInformeMostrat, QObject* parRTFMostrat, QObject* parDocument,
                               bool parShift)
{
    tM72Opcions opcions;
    QString expressio = parTexte;
    // With Shift pressed, the placeholder [SQL] is replaced by the query held in the report's
    // options, so the builder opens on the real text. Without a report or without Shift the
    // placeholder itself is edited.
    if (parTexte.toUpper() == QLatin1String("[SQL]") && parInformeMostrat && parShift)
        expressio = parInformeMostrat->Opcions.fBuscaValorOpcio(QStringLiteral("sql")).toString();
    opcions.fPosaValorOpcio(QStringLiteral("#expresion#"), expressio);
    // S and X each set a marker for the tables; other result kinds leave that option out.
    if (parResultat == u'S')
        opcions.fPosaValorOpcio(QStringLiteral("#tablas#"), QStringLiteral("*"));
    else if (parResultat == u'X')
        opcions.fPosaValorOpcio(QStringLiteral("#tablas#"), QStringLiteral("-"));
    // The RTF shown belongs to a mail merge only if its parent is one. For a single RTF this stays
    // null and the document's options are used.
    auto* fusio = parRTFMostrat ? dynamic_cast<tLLFusionRTF*>(parRTFMostrat->parent()) : nullptr;
    const tM72Opcions* propies = nullptr;
    if (parInformeMostrat)
        propies = &parInformeMostrat->Opcions;
    else if (fusio)
        propies = &fusio->Opcions;
    else if (auto* document = dynamic_cast<tLLDocument*>(parDocument))
        propies = &document->Opcions;
    if (propies)
        for (int i = 0; i < propies->Count(); ++i) {
            const tM72Opcio opcio = propies->fGetOpcio(i);
            opcions.fPosaValorOpcio(opcio.Clau, opcio.Valor);
        }
    if (parResultat == u'S') {
        opcions.fPosaValorOpcio(QStringLiteral("#funcionesSQL#"), QString());
    } else {
        const void* avaluador = nullptr;
        if (parInformeMostrat)
            avaluador = parInformeMostrat->Avaluador.get();
        else if (fusio)
            avaluador = fusio->Avaluador.get();
        // The evaluator's address travels as a number. The options do not own it, so they must not
        // be used after the report or mail merge that holds the evaluator is gone. With only a
        // document there is no evaluator, and the option is left out.
        if (avaluador)
            opcions.fPosaValorOpcio(QStringLiteral("#funciones#"), qlonglong(qintptr(avaluador)));
    }
    opcions.fPosaValorOpcio(QStringLiteral("#tiporesultado#"), QString(parResultat));
    if (parPropietat.compare(QLatin1String("sql"), Qt::CaseInsensitive) == 0)
        opcions.fPosaValorOpcio(QStringLiteral("#select_sql#"), QStringLiteral("S"));
    return opcions;
}

// Climbs from the object itself through its parents to the nearest report, mail merge or PDF. An
// RTF inside a mail merge therefore gives the mail merge, while a document or a single RTF gives
// null.
QObject* PartDeObjecte(QObject* parObjecte)
{
    for (QObject* objecte = parObjecte; objecte; objecte = objecte->parent())
        if (dynamic_cast<tLLInforme*>(objecte) || dynamic_cast<tLLFusionRTF*>(objecte) ||
            dynamic_cast<tLLPDF*>(objecte))
            return objecte;
    return nullptr;
}
