/*
 * Computes, without touching any window, what the grid shows and what an edit writes back. The
 * functions share no state: the caller passes in plain values and applies the result itself. The
 * largest one turns the editor's text into one of three outcomes, deciding first on an empty text,
 * then by data type, and comparing with the stored value so that an unchanged cell is not written.
 */
#include "DBGridRules.h"

#include "DbValues.h"
#include "M72.BD.Estruc.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "Money.h"

QString TitolColumnaDBGrid(const tM72GridPropietatsCelda& parPropietats, const tM72DefTaula* parDefTaula,
                           const std::function<QString(int)>& parTextIdioma)
{
    if (parPropietats.TitolNumIdioma > 0)
        return parTextIdioma ? parTextIdioma(parPropietats.TitolNumIdioma) : QString();
    if (!parDefTaula || !parDefTaula->DefCamps)
        return parPropietats.CampTaula;
    const tM72DefinicioCamps& camps = *parDefTaula->DefCamps;
    const int posicio = camps.IndexOf(parPropietats.CampTaula);
    // Extra fields sit from NumCampsNoExtra on and have no language text of their own, so they
    // show the field name like an unknown field.
    if (posicio < 0 || (camps.PotTenirCampsExtra && posicio >= camps.NumCampsNoExtra))
        return parPropietats.CampTaula;
    // Texts start one after TitolFitxeriCamps: with 100 there and a field at place 2, the caption
    // is text 103.
    return parTextIdioma ? parTextIdioma(parDefTaula->TitolFitxeriCamps + posicio + 1) : QString();
}

QList<int> AplicaAmpladesDBGrid(const QList<tM72AmpladaColumnaDBGrid>& parColumnes, int parAmpladaClient,
                                int parAmpladaScrollBar, bool parTotes)
{
    QList<int> amplades;
    int automatica = -1;
    int suma = 0;
    for (int i = 0; i < parColumnes.size(); ++i) {
        const tM72AmpladaColumnaDBGrid& c = parColumnes.at(i);
        amplades << c.Amplada;
        // A later automatic column replaces an earlier one, which then keeps its own width and
        // counts in the sum.
        if (c.AmpladaAutomatica)
            automatica = i;
    }
    for (int i = 0; i < parColumnes.size(); ++i)
        if (parColumnes.at(i).Visible && i != automatica)
            suma += parColumnes.at(i).Amplada;
    // With a client width of 500, a scroll bar of 20 and other visible columns of 100 and 150, the
    // automatic one gets 230.
    if (parTotes && automatica >= 0)
        amplades[automatica] = parAmpladaClient - parAmpladaScrollBar - suma;
    return amplades;
}

int DesplacamentCentraView(int parFilaEnfocada, int parFilesEnPantalla)
{
    // Integer division: 10 rows on screen give 6, so focused row 6 moves nothing and row 7 moves
    // 6.
    const int limit = 2 * parFilesEnPantalla / 3;
    return parFilaEnfocada > limit ? limit : 0;
}

int ColumnesFixesDespresDeMoure(const QList<bool>& parABanda0)
{
    const int n = int(parABanda0.count(true));
    return n == parABanda0.size() ? 0 : n;
}

namespace {

bool EsImport(tM72TipusDada parTipus)
{
    return parTipus == tNumeric || parTipus == tNumericPositiu || parTipus == tMoneda;
}

QString TextDeValor(const QVariant& parValor)
{
    if (parValor.isNull() || !parValor.isValid())
        return QString();
    if (IsMoney(parValor))
        return MonedaATextePunt(parValor.value<Money>());
    return parValor.toString();
}

}  // namespace

tM72EscripturaDBCelda ValorEscritDBCelda(tM72TipusDada parTipus, const QString& parText, const QVariant& parValor,
                                         bool parAdmetNull, const QDate& parDataUsuari, bool parAny4Digits)
{
    const bool valorNul = parValor.isNull() || !parValor.isValid();
    // Clearing an already Null cell is no change. Clearing a filled one writes Null only if the
    // field admits it; otherwise the empty text goes on to the rules of its type.
    if (parText.isEmpty() && (parAdmetNull || valorNul))
        return {valorNul ? tM72EscripturaDBCelda::Res : tM72EscripturaDBCelda::Escriu, QVariant()};
    if (EsImport(parTipus)) {
        if (!valorNul) {
            // The stored value read the way the edit shows it, against the typed text.
            const QString guardat = TextDeValor(parValor).replace(QLatin1Char('.'), SeparadorDecimal());
            // Compared as amounts, so another spelling of the same amount does not count as an
            // edit.
            if (TexteAMoneda(guardat) == TexteAMoneda(parText))
                return {};
        }
        QString escrit = parText;
        // Points go first as thousands separators, then the comma becomes the decimal point:
        // "1.234,50" gives "1234.50". In the other order the new point would be removed too.
        escrit.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        return {tM72EscripturaDBCelda::Escriu, escrit};
    }
    if (parTipus == tSubcompte) {
        if (parText.isEmpty())
            return {tM72EscripturaDBCelda::Escriu, QVariant()};
        return parText == TextDeValor(parValor) ? tM72EscripturaDBCelda{} : tM72EscripturaDBCelda{tM72EscripturaDBCelda::Escriu, parText};
    }
    if (parTipus == tData) {
        // A date that cannot be completed or read leaves the editor open.
        try {
            const QString referencia =
                parDataUsuari.isValid() ? parDataUsuari.toString(QStringLiteral("dd/MM/yy")) : QString();
            const QString completa = CompletaDataParcial(parText, referencia, parAny4Digits);
            const QDate actual = parValor.toDate();
            const QString format = parAny4Digits ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yy");
            // The completed text is compared in the format the year option selects, so a partial
            // date that completes to the stored one writes nothing.
            if (actual.isValid() && completa == actual.toString(format))
                return {};
            const QDate data = TexteAData(completa);
            if (!data.isValid())
                return {tM72EscripturaDBCelda::Error, QVariant()};
            return {tM72EscripturaDBCelda::Escriu, data.toString(QStringLiteral("yyyy-MM-dd"))};
        } catch (const EM72Error&) {
            return {tM72EscripturaDBCelda::Error, QVariant()};
        }
    }
    if (parText == TextDeValor(parValor))
        return {};
    return {tM72EscripturaDBCelda::Escriu, parText};
}
