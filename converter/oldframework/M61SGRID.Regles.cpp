#include "M61SGRID.Regles.h"

#include "OldUtilities.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace m61sgrid {

namespace {

constexpr QChar kSeparadorCamps = QChar(2);
constexpr QChar kGuio = u'_';

int Ordinal(TM61TipusEdit parTipus)
{
    return int(parTipus);
}

// The value of a stored number text; nothing when it is not one.
std::optional<double> NumeroDeText(const QString& parText)
{
    QString text = parText.trimmed();
    text.replace(m61::SeparadorDecimal(), QStringLiteral("."));
    bool correcte = false;
    const double valor = text.toDouble(&correcte);
    if (!correcte || !std::isfinite(valor) || std::fabs(valor) >= 9.2e14)
        return std::nullopt;
    return valor;
}

enum class TCodiLongitud { Cap, ZeroEnBlanc, ZeroEnBlancISenseDecimals, MaiVisible };

TCodiLongitud CodiDeLongitud(int parLongitud)
{
    if (parLongitud == 4000)
        return TCodiLongitud::MaiVisible;
    if (parLongitud >= 3001 && parLongitud <= 3999)
        return TCodiLongitud::ZeroEnBlancISenseDecimals;
    if (parLongitud >= 1001 && parLongitud <= 1999)
        return TCodiLongitud::ZeroEnBlanc;
    return TCodiLongitud::Cap;
}

QString TextNumericCella(const TSTipusCella& parTipus, const QString& parText, int parLongitud)
{
    if (parText.isEmpty() || parText.contains(kGuio) || parText.contains(u'@'))
        return parText;
    const std::optional<double> valor = NumeroDeText(parText);
    if (!valor)
        return parText;
    const qint64 unitats = m61::ArrodoneixMoneda(parTipus.Decimals, qint64(std::llround(*valor * 10000.0)));
    int decimals = parTipus.Decimals;
    switch (CodiDeLongitud(parLongitud)) {
    case TCodiLongitud::MaiVisible:
        return QString();
    case TCodiLongitud::ZeroEnBlancISenseDecimals:
        if (unitats % 10000 == 0)
            decimals = 0;
        [[fallthrough]];
    case TCodiLongitud::ZeroEnBlanc:
        if (unitats == 0)
            return QString();
        break;
    case TCodiLongitud::Cap:
        break;
    }
    return FormataNumero(parTipus.Tipus, m61::MonedaATexte(unitats), LongitudSenseCodis(parLongitud),
                         true, ::EsTipusFormatat(parTipus.Tipus), decimals);
}

QString SenseEspaisInicials(const QString& parText)
{
    qsizetype inici = 0;
    while (inici < parText.size() && parText.at(inici) == u' ')
        ++inici;
    return parText.mid(inici);
}

QString TextDataCella(const QString& parText, int parLongitud)
{
    if (parLongitud == 5)
        return parText.left(5);
    if (parText.size() == 10)
        return parText.left(6) + parText.right(2);
    return parText;
}

}  // namespace

bool EsTipusPositiu(TM61TipusEdit parTipus)
{
    return ::EsTipusNumeric(parTipus) && !AdmetSigne(parTipus);
}

quint16 AjustaDecimalsMoneda(TM61TipusEdit parTipus, quint16 parDecimals, bool parEuros, int parDecimalsMoneda)
{
    if (!::EsTipusMoneda(parTipus) || parEuros)
        return parDecimals;
    return quint16(std::max(0, parDecimals + parDecimalsMoneda - 2));
}

int LongitudSenseCodis(int parLongitud)
{
    while (parLongitud > 1000)
        parLongitud -= 1000;
    return parLongitud;
}

QString DonaLiniaCel(const QString& parText, int parN)
{
    const QStringList linies = (parText + QChar(13)).split(QChar(13));
    // The split leaves an empty piece after the appended return.
    if (parN < 1 || parN > linies.size() - 1)
        return QString();
    return linies.at(parN - 1).left(10000);
}

TObertura TextEnObrirEditor(const QString& parText, bool parNoTreuElsGuions)
{
    TObertura obertura;
    obertura.Text = parText;
    obertura.Cursor = int(parText.size());
    const int guio = int(parText.indexOf(kGuio));
    if (guio < 0 || parNoTreuElsGuions)
        return obertura;
    obertura.HiHaviaGuio = true;
    obertura.Cursor = guio;
    if (guio == parText.size() - 1) {
        obertura.Text = parText.left(guio);
        obertura.Sobreescriure = false;
    } else {
        QString text = parText;
        text[guio] = u' ';
        while (text.endsWith(u' '))
            text.chop(1);
        obertura.Text = text;
        obertura.Sobreescriure = true;
    }
    return obertura;
}

QString AmbSegle(const QString& parData)
{
    if (parData.size() != 8)
        return parData;
    const int any = m61::TexteAEnter(parData.right(2));
    const QString segle = any > m61::DonaAnyPivot() ? QStringLiteral("19") : QStringLiteral("20");
    return parData.left(6) + segle + parData.right(2);
}

QString ClauOrdenacio(const TSTipusCella& parTipus, const QString& parCella)
{
    const int tipus = Ordinal(parTipus.Tipus);
    const int longitud = parTipus.Longitud % 1000;
    if (tipus >= 1 && tipus <= 13) {
        const QString numero = FormataNumero(parTipus.Tipus, parCella.trimmed(), longitud, ::EsTipusNumeric(parTipus.Tipus),
                                             ::EsTipusFormatat(parTipus.Tipus), parTipus.Decimals % 1000);
        return m61::OmpleEsquerra(numero, longitud);
    }
    if (parTipus.Tipus == TM61TipusEdit::tData)
        return parCella.trimmed().isEmpty() ? QString(8, u' ')
                                            : m61::DataATexteAAAAMMDD(m61::TexteADataSegur(parCella));
    return m61::OmpleDreta(m61::TreuAccents(parCella), longitud);
}

QString LiniaOrdenacio(const QString& parClau, const QStringList& parCelles)
{
    qsizetype longitud = parClau.size() + 1;
    for (const QString& cella : parCelles)
        longitud += cella.size() + 1;
    QString linia;
    linia.reserve(longitud);
    linia += parClau;
    linia += kSeparadorCamps;
    for (const QString& cella : parCelles) {
        linia += cella;
        linia += kSeparadorCamps;
    }
    return linia;
}

QStringList CellesDeLinia(const QString& parLinia)
{
    QStringList camps = parLinia.split(kSeparadorCamps);
    camps.removeFirst();  // the key
    camps.removeLast();   // after the last separator
    return camps;
}

QList<qsizetype> OrdreLinies(const QStringList& parLinies)
{
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<qsizetype> ordre(parLinies.size());
    std::iota(ordre.begin(), ordre.end(), qsizetype(0));
    std::stable_sort(ordre.begin(), ordre.end(), [&collator, &parLinies](qsizetype a, qsizetype b) {
        return collator.compare(parLinies.at(a), parLinies.at(b)) < 0;
    });
    return ordre;
}

void OrdenaLinies(QStringList& parLinies)
{
    const QList<qsizetype> ordre = OrdreLinies(parLinies);
    QStringList ordenades;
    ordenades.reserve(parLinies.size());
    for (const qsizetype i : ordre)
        ordenades << parLinies.at(i);
    parLinies.swap(ordenades);
}

TTextCella TextACella(const TSTipusCella& parTipus, const QString& parCella)
{
    TTextCella cella;
    int longitud = parTipus.Longitud;
    if (longitud >= 2000 && longitud <= 2255) {
        cella.LletraPetita = true;
        longitud -= 2000;
    }
    const QString text = parTipus.Tipus == TM61TipusEdit::tCaracter ? parCella : SenseEspaisInicials(parCella);
    if (::EsTipusNumeric(parTipus.Tipus)) {
        cella.Text = TextNumericCella(parTipus, text, longitud);
        cella.Dreta = true;
        cella.Negatiu = cella.Text.trimmed().startsWith(u'-');
    } else if (parTipus.Tipus == TM61TipusEdit::tData) {
        cella.Text = TextDataCella(text, LongitudSenseCodis(longitud));
    } else {
        cella.Text = text;
    }
    if (cella.Text.isEmpty())
        cella.Text = QStringLiteral("  ");
    return cella;
}

bool PintaVermell(bool parGridColorRessaltat, bool parEstatBuit, bool parNomesSeleccionat, bool parEscritura,
                  bool parEnfocat)
{
    if (parGridColorRessaltat)
        return parEstatBuit || (parNomesSeleccionat && !parEscritura);
    return parEstatBuit || !parEnfocat;
}

}  // namespace m61sgrid
