/*
 * Holds the grid's decisions on movement, titles, filters, ordering, and the way a field's value
 * is shown, edited and stored. A value leaves a field as display text or as edit text, and the
 * edit text is what the writing function reads back, so those two must agree on separators and
 * date form. Ordering by a column looks for an index that already exists and builds a temporary
 * one when there is none. Whether a field may be edited combines the dictionary in M61GLOB with an
 * access table kept here for the life of the program.
 */
#include "M61DBGrid.Regles.h"

#include "FieldDictionary.h"
#include "M61Edit.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"

#include <QHash>

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

int FilesAbansRegistreActual(int parFilaDesitjada, int parAbans, int parDespres, int parFiles)
{
    if (parFiles <= 0)
        return 0;
    // parAbans must not be negative, or the bounds of clamp would be reversed.
    int abans = std::clamp(parFilaDesitjada, 0, std::min(parAbans, parFiles - 1));
    const int despres = std::min(parDespres, parFiles - 1);
    // Too few records follow to fill the grid, so more are taken from before. With 10 rows, 2
    // wanted above, 50 records before and 3 after, 2 + 1 + 3 leaves gaps, and the result becomes
    // 6.
    if (abans + 1 + despres < parFiles)
        abans = std::min(parAbans, parFiles - 1 - despres);
    return std::max(0, abans);
}

int DesplacamentPaginaAnterior(int parFiles, int parFila, bool parAjust)
{
    // The result is a record offset, negative for backwards, and parFila counts from 1. With 10
    // rows, row 4 gives -3, which is the top row, and row 1 gives a whole page, -10. parAjust adds
    // one page more.
    const int d = parAjust ? -parFiles : 0;
    if (parFila == 1)
        return d - parFiles;
    if (parFila == parFiles)
        return d - parFiles + 1;
    return d - parFila + 1;
}

int DesplacamentPaginaSeguent(int parFiles, int parFila, bool parAjust)
{
    // The opposite of the function above: with 10 rows, row 4 gives 6 to reach the bottom row, and
    // row 10 gives 10.
    const int d = parAjust ? parFiles : 0;
    if (parFila == parFiles)
        return d + parFiles;
    return d + parFiles - parFila;
}

TPasPosicio PasPosicio(TAutoPos parRegla, int parColumna, int parColumnes, bool parEndavant)
{
    // The second member is the change of record: 0 stays, 1 goes to the next, -1 to the previous.
    // It differs from 0 just when apContinuaAlFinal runs past an end column.
    TPasPosicio pas{parColumna, 0};
    const int darrera = std::max(0, parColumnes - 1);
    if (parRegla == TAutoPos::apNo)
        return pas;
    if (parEndavant) {
        if (parColumna < darrera)
            pas.Columna = parColumna + 1;
        else if (parRegla == TAutoPos::apContinuaAlFinal)
            pas = {0, 1};
    } else {
        if (parColumna > 0)
            pas.Columna = parColumna - 1;
        else if (parRegla == TAutoPos::apContinuaAlFinal)
            pas = {darrera, -1};
    }
    return pas;
}

int ColumnesFixesEfectives(int parValor, int parIndicador, int parColumnes)
{
    const int valor = std::max(parValor, parIndicador);
    // The upper bound leaves one column free to scroll, and is raised to parIndicador when there
    // are too few columns, as clamp needs ordered bounds. With an indicator of 1 and 5 columns, 9
    // becomes 4 and 0 becomes 1.
    return std::clamp(valor, parIndicador, std::max(parIndicador, parColumnes - 1));
}

QString ComposaFiltreGrid(const QString& parFiltreCerca, const QString& parFiltreUsuari)
{
    const QString u = parFiltreUsuari.trimmed();
    const QString c = parFiltreCerca.trimmed();
    if (u.isEmpty() && c.isEmpty())
        return QString();
    // The parentheses keep an "or" inside one filter from mixing with the "and" that joins them.
    if (!u.isEmpty() && !c.isEmpty())
        return QStringLiteral("(") + u + QStringLiteral(") and (") + c + QStringLiteral(")");
    return QStringLiteral("(") + (c.isEmpty() ? u : c) + QStringLiteral(")");
}

QString EscurcaTitol(const QString& parTitol, int parEspai, const std::function<int(const QString&)>& parAmplada)
{
    QString titol = parTitol;
    if (parAmplada(titol) > parEspai - 2) {
        // The point is measured together with the text, so the result fits once it is added. An
        // empty title ends the loop even when the point alone is too wide.
        while (!titol.isEmpty() && parAmplada(titol + u'.') > parEspai - 2)
            titol.chop(1);
        titol += u'.';
    }
    if (titol == QStringLiteral("Númer.") || titol == QStringLiteral("Núme."))
        titol = QStringLiteral("Núm.");
    else if (titol == QStringLiteral("Códig.") || titol == QStringLiteral("Códi"))
        titol = QStringLiteral("Cod.");
    return titol;
}

std::optional<int> ImatgeTitolColumna(bool parOrdenada, bool parDescendent, bool parCercaActiva)
{
    // The numbers follow the order of NomsImatgesTitol, so both must change together. 0 is a
    // picture of its own; no picture is nullopt.
    if (parCercaActiva)
        return parOrdenada ? (parDescendent ? 4 : 3) : 0;
    if (parOrdenada)
        return parDescendent ? 2 : 1;
    return std::nullopt;
}

QStringList NomsImatgesTitol()
{
    return {QStringLiteral("DBGRIDCERCA"), QStringLiteral("DBGRIDORDREPUJA"), QStringLiteral("DBGRIDORDREBAIXA"),
            QStringLiteral("DBGRIDLUPAORDREPUJA"), QStringLiteral("DBGRIDLUPAORDREBAIXA")};
}

bool TipusAdmetValorBuit(TM61TipusEdit parTipus)
{
    switch (parTipus) {
    case TM61TipusEdit::tNumeric_o_Null:
    case TM61TipusEdit::tNumericPositiu_o_Null:
    case TM61TipusEdit::tNumericFormatat_o_Null:
    case TM61TipusEdit::tNumericFormatatPositiu_o_Null:
    case TM61TipusEdit::tMoneda_o_Null:
    case TM61TipusEdit::tMonedaPositiu_o_Null:
        return true;
    // A new edit type refuses empty values until it is listed above.
    default:
        return false;
    }
}

bool EsCampNumericGrid(QChar parTipusDada)
{
    return parTipusDada == u'N' || parTipusDada == u'F' || parTipusDada == u'I' || parTipusDada == u'Y'
           || parTipusDada == u'B';
}

QString TextInicialEditor(QChar parTecla, bool parCampNumeric)
{
    if (parCampNumeric && !QStringLiteral("0123456789-.\b").contains(parTecla))
        return QString();
    return QString(parTecla);
}

std::optional<QString> ValidaDataCella(const QString& parText, int parTagCamp, const QString& parAvui, int parPivot)
{
    // Slashes are dropped before the test, so an untouched mask such as "  /  /  " counts as
    // empty. An empty string returned means an accepted blank, while nullopt means a refused text;
    // callers must tell them apart.
    const bool buit = QString(parText).remove(u'/').trimmed().isEmpty();
    if ((parTagCamp == 777 || parTagCamp == 888) && buit)
        return QString();
    // Has to come before the calendar check, which would refuse day 99.
    if (parTagCamp == 888 && parText.trimmed() == QLatin1String("99/99/99"))
        return parText.trimmed();
    QString text = CompletaData(parText, parAvui);
    // Eight characters mean a two-digit year, and the century goes in at index 6. With a pivot of
    // 50, "01/02/51" becomes 1951 and "01/02/50" becomes 2050.
    if (text.size() == 8) {
        bool correcte = false;
        const int any = text.right(2).toInt(&correcte);
        if (!correcte)
            return std::nullopt;
        text.insert(6, any > parPivot ? QStringLiteral("19") : QStringLiteral("20"));
    }
    const QDate data = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        return std::nullopt;
    return text;
}

namespace {

// One section of a number format: the digits' placeholders and the literals around them.
QString FormataSeccio(const QString& parSeccio, double parValor)
{
    // In the format the point marks decimals and the comma asks for grouping; the result uses them
    // the other way round. "#,##0.00" with 1234.5 gives "1.234,50".
    const qsizetype punt = parSeccio.indexOf(u'.');
    const QString enter = punt < 0 ? parSeccio : parSeccio.left(punt);
    const QString fraccio = punt < 0 ? QString() : parSeccio.mid(punt + 1);
    const bool agrupa = enter.contains(u',');
    int decimalsMinims = 0, decimalsMaxims = 0;
    for (QChar c : fraccio) {
        if (c == u'0') {
            ++decimalsMinims;
            ++decimalsMaxims;
        } else if (c == u'#') {
            ++decimalsMaxims;
        }
    }
    int digitsMinims = 0;
    for (QChar c : enter)
        if (c == u'0')
            ++digitsMinims;
    QString prefix, sufix;
    for (QChar c : enter) {
        if (c == u'#' || c == u'0' || c == u',')
            break;
        prefix += c;
    }
    for (qsizetype i = fraccio.size() - 1; i >= 0 && !QStringLiteral("#0").contains(fraccio.at(i)); --i)
        sufix.prepend(fraccio.at(i));
    // The sign is left out here; FormataNumeroM61 adds it or leaves it to the literals of a
    // negative section.
    const double absolut = std::fabs(parValor);
    QString text = QString::number(absolut, 'f', decimalsMaxims);
    QString partEntera = text, partDecimal;
    if (const qsizetype p = text.indexOf(u'.'); p >= 0) {
        partEntera = text.left(p);
        partDecimal = text.mid(p + 1);
    }
    // Rounding used the largest number of decimals; zeros beyond the required ones now go. "0.0##"
    // turns 1.5 into "1.500" and then "1,5".
    while (partDecimal.size() > decimalsMinims && partDecimal.endsWith(u'0'))
        partDecimal.chop(1);
    // Without a "0" before the point, 0.5 under "#.##" shows as ",5".
    if (partEntera == QLatin1String("0") && digitsMinims == 0)
        partEntera.clear();
    partEntera = partEntera.rightJustified(digitsMinims, u'0');
    if (agrupa)
        for (qsizetype i = partEntera.size() - 3; i > 0; i -= 3)
            partEntera.insert(i, u'.');
    QString resultat = prefix + partEntera;
    if (!partDecimal.isEmpty())
        resultat += u',' + partDecimal;
    return resultat + sufix;
}

}  // namespace

QString FormataNumeroM61(const QString& parFormat, double parValor)
{
    if (parFormat.isEmpty())
        return QString::number(parValor, 'g', 15);
    // The sections are positive, negative and zero, in that order; a missing or empty negative one
    // falls back to the first with a minus sign in front.
    const QStringList seccions = parFormat.split(u';');
    if (parValor == 0 && seccions.size() > 2) {
        const QString zero = seccions.at(2);
        // "#" alone: nothing shows for zero.
        return zero.contains(u'0') ? FormataSeccio(zero, 0) : QString(zero).remove(u'#');
    }
    // The section must show the sign itself: "0.00;(0.00)" turns -3 into "(3,00)".
    if (parValor < 0 && seccions.size() > 1 && !seccions.at(1).isEmpty())
        return FormataSeccio(seccions.at(1), parValor);
    const QString text = FormataSeccio(seccions.at(0), parValor);
    const bool esZero = text.toDouble() == 0 && !text.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return parValor < 0 && !esZero ? u'-' + text : text;
}

QString ExpressioOrdreColumna(const QString& parCamp, QChar parTipus)
{
    return parTipus == u'C' ? QStringLiteral("UPPER(") + parCamp + u')' : parCamp;
}

QString TagDeCamp(const QString& parCamp, const QStringList& parCampsTags)
{
    // The tag number is the field's position plus one, and positions from the sixth on are
    // ignored. The comparison is case-sensitive, and an empty field name matches nothing, even an
    // empty slot.
    for (int i = 0; i < parCampsTags.size() && i < 5; ++i)
        if (!parCamp.isEmpty() && parCampsTags.at(i) == parCamp)
            return QStringLiteral("TAG") + QString::number(i + 1);
    return QString();
}

const TCampoDef* EntradaDiccionariCamp(int parFitxer, const QString& parCamp)
{
    // The order matters: the global object and the range are tested before the array is indexed.
    // The pointer returned leads into the dictionary itself, so the caller must not delete it.
    if (!M61GLOB || parFitxer < 0 || parFitxer >= kNombreFitxers || !M61GLOB->Fitxers[size_t(parFitxer)].Camps)
        return nullptr;
    const TCampoDefs& camps = *M61GLOB->Fitxers[size_t(parFitxer)].Camps;
    const int posicio = camps.IndexDe(parCamp);
    return posicio >= 0 ? &camps.DonaCampIndex(posicio) : nullptr;
}

bool EsIndexTemporalDeCamp(TM61Taula& parTaula, const QString& parTag, const QString& parCamp)
{
    if (parTag.isEmpty() || parCamp.isEmpty())
        return false;
    const QString taula = NomSenseCarpetaNiExtensio(parTaula.TableName()).toUpper();
    for (const TIndexDef& definicio : parTaula.IndexDefs()) {
        if (definicio.Name.compare(parTag, Qt::CaseInsensitive) != 0)
            continue;
        QString expressio = definicio.Expression.trimmed();
        // "UPPER(" takes 6 characters and the closing parenthesis 1, hence size - 7: "UPPER(NOM)"
        // leaves "NOM".
        if (expressio.startsWith(QLatin1String("UPPER("), Qt::CaseInsensitive) && expressio.endsWith(u')'))
            expressio = expressio.mid(6, expressio.size() - 7).trimmed();
        // An index counts as temporary when its file is not named after the table. The first
        // definition with the tag's name decides.
        return expressio.compare(parCamp, Qt::CaseInsensitive) == 0
               && NomSenseCarpetaNiExtensio(definicio.Fitxer).toUpper() != taula;
    }
    return false;
}

QString OrdenaTaulaPerCamp(TM61Taula& parTaula, const QString& parCamp)
{
    const QString expressio = ExpressioOrdreColumna(parCamp, DonaTipusCamp(parTaula, parCamp));
    // An existing index is returned by name without being selected, so the caller still has to do
    // that. An empty result means the temporary index was built and is already active, in
    // ascending order.
    for (const TIndexDef& definicio : parTaula.IndexDefs())
        if (definicio.Expression.trimmed().compare(expressio, Qt::CaseInsensitive) == 0)
            return definicio.Name;
    // The previous temporary index is removed before another is created, as the table has a single
    // IndexTemporal.
    if (!parTaula.IndexTemporal.isEmpty())
        EsborraIndexTemporal(parTaula);
    CreaIndexTemporal(parTaula, expressio);
    parTaula.IndexTemporalActiu = true;
    parTaula.PosaDescendent(false);
    return QString();
}

void SeleccionaTagOrdre(TM61Taula& parTaula, const QString& parTag)
{
    // Choosing another tag starts in ascending order; choosing the current one again reverses the
    // direction.
    if (parTaula.IndexName().compare(parTag, Qt::CaseInsensitive) != 0) {
        parTaula.SetIndexName(parTag);
        parTaula.PosaDescendent(false);
        return;
    }
    parTaula.PosaDescendent(!parTaula.Descendent());
    parTaula.Refresh();
}

QString TextVisualitzatCamp(const TM61Camp& parCamp, const QString& parFormat)
{
    const QChar tipus = parCamp.DataType();
    // Memos are handled first and show a marker instead of their text, in capitals when there is
    // content.
    if (parCamp.IsMemo())
        return parCamp.IsEmpty() ? QStringLiteral("(memo)") : QStringLiteral("(MEMO)");
    if (EsCampNumericGrid(tipus)) {
        // With a format, an empty number still goes through it, so the format decides what
        // appears.
        if (parCamp.IsEmpty() && parFormat.isEmpty())
            return QString();
        const double valor = parCamp.AsFloat();
        if (!parFormat.isEmpty())
            return FormataNumeroM61(parFormat, valor);
        // QString::number writes a point whatever the system settings, so it is replaced here. A
        // negative count of decimals is raised to 0.
        return QString::number(valor, 'f', std::max(0, parCamp.Decimals())).replace(u'.', m61::SeparadorDecimal());
    }
    if (tipus == u'D') {
        const QDate data = parCamp.AsDate();
        return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    }
    if (tipus == u'L')
        return parCamp.IsEmpty() ? QString() : (parCamp.AsBoolean() ? QStringLiteral("Sí") : QStringLiteral("No"));
    return parCamp.AsString();
}

QString ValorEditCamp(const TM61Camp& parCamp)
{
    const QChar tipus = parCamp.DataType();
    if (EsCampNumericGrid(tipus)) {
        if (parCamp.IsEmpty())
            return QString();
        // No thousands separator or display format is applied, so that EscriuValorEditCamp can
        // read the text back.
        return QString::number(parCamp.AsFloat(), 'f', std::max(0, parCamp.Decimals())).replace(u'.', m61::SeparadorDecimal());
    }
    if (tipus == u'D') {
        const QDate data = parCamp.AsDate();
        return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    }
    return parCamp.AsString();
}

void EscriuValorEditCamp(TM61Camp& parCamp, const QString& parValor)
{
    const QChar tipus = parCamp.DataType();
    if (EsCampNumericGrid(tipus)) {
        QString text = parValor.trimmed();
        // Thousands go first: with "." for thousands and "," for decimals, "1.234,5" becomes
        // "1234,5" and then "1234.5". In the other order the new decimal point would be removed
        // too.
        text.remove(m61::SeparadorMilers()).replace(m61::SeparadorDecimal(), QStringLiteral("."));
        if (text.isEmpty())
            parCamp.Clear();
        else
            parCamp.SetAsFloat(text.toDouble());
        return;
    }
    if (tipus == u'D') {
        QString text = parValor.trimmed();
        // remove changes the local copy, which is why parValor is read again below. A mask holding
        // just slashes and blanks clears the field.
        if (text.remove(u'/').trimmed().isEmpty()) {
            parCamp.Clear();
            return;
        }
        QDate data = QDate::fromString(parValor.trimmed(), QStringLiteral("dd/MM/yyyy"));
        // Text not in the exact dd/MM/yyyy form gets a second reading by the conversion from the
        // old utilities.
        if (!data.isValid())
            data = m61::DiesAData(m61::TexteADataSegur(parValor));
        parCamp.SetAsDate(data);
        return;
    }
    if (tipus == u'L') {
        // "S" matches the "Sí" that the grid shows and "T" is accepted as well; other text,
        // including an empty one, stores false.
        parCamp.SetAsBoolean(parValor.startsWith(u'S', Qt::CaseInsensitive) || parValor.startsWith(u'T', Qt::CaseInsensitive));
        return;
    }
    parCamp.SetAsString(parValor);
}

namespace {

QHash<QString, quint8>& AccessosCamps()
{
    static QHash<QString, quint8> accessos;
    return accessos;
}

QString ClauAccesCamp(int parFitxer, const QString& parCamp)
{
    // The bar keeps number and name apart, so file 1 with field "2X" and file 12 with field "X"
    // get different keys. Upper case makes the lookup ignore the case of the name.
    return QString::number(parFitxer) + u'|' + parCamp.toUpper();
}

}  // namespace

void PosaAccesCamp(int parFitxer, const QString& parCamp, quint8 parAcces)
{
    AccessosCamps().insert(ClauAccesCamp(parFitxer, parCamp), parAcces);
}

quint8 DonaAccesCamp(int parFitxer, const QString& parCamp)
{
    // A field with no recorded access reads as 0, which CampEditableGlobalment refuses;
    // PosaAccesCamp must have stored 2 before the field can be edited.
    return AccessosCamps().value(ClauAccesCamp(parFitxer, parCamp), 0);
}

bool CampEditableGlobalment(int parFitxer, const QString& parCamp, const QString& parControl, TM61Taula* parTaula)
{
    if (!M61GLOB || parFitxer < 0 || parFitxer >= kNombreFitxers || !M61GLOB->Fitxers[size_t(parFitxer)].Camps)
        return false;
    const TCampoDefs& camps = *M61GLOB->Fitxers[size_t(parFitxer)].Camps;
    const int posicio = camps.IndexDe(parCamp);
    if (posicio < 0 || DonaAccesCamp(parFitxer, parCamp) != 2)
        return false;
    const TCampoDef& definicio = camps.DonaCampIndex(posicio);
    // When OnActiva is set its answer is final, even for the field at position 0, which is
    // otherwise not editable. It is asked after the access test, so it cannot open a field whose
    // access is not 2.
    if (definicio.OnActiva)
        return definicio.OnActiva(parControl, parTaula);
    return posicio != 0;
}
