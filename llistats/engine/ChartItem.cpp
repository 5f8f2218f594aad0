/*
 * Prints a chart item whose points come from an SQL query, as columns, horizontal bars, a pie or a
 * line. Imprimir first calls ConstrueixGrafica, which refills Punts with design samples or with
 * the query's rows, then dibuixaGrafica to paint them, and draws the title last because the chart
 * paints over its whole frame. The query can refer to the report's current row by writing a column
 * name in square brackets. Punts, fUltimSQL and Llegenda are rebuilt on each run and are not saved
 * with the properties.
 */
#include "ChartItem.h"

#include "DbConnection.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.SQL.h"
#include "RecordSource.h"
#include "ShapeItems.h"
#include "TextItems.h"
#include "TextModeNames.h"

#include <QDebug>

#include <cmath>

namespace {

// Indexed by TipoGrafico when writing and searched when reading, so the order must stay that of
// the enumeration.
const QStringList kNomsTipus = {"tLLtg_Histograma", "tLLtg_Histograma_H", "tLLtg_Tarta", "tLLtg_Lineas"};
constexpr quint32 kColorParet = 0x82EEEB;  // red EB, green EE, blue 82
// One colour per point, in turn (platform colours).
const quint32 kColorsPunts[] = {0x0000FF, 0x00FF00, 0xFFFF00, 0xFF0000, 0x00FFFF, 0xFF00FF,
                                0x000080, 0x008000, 0x808000, 0x800000, 0x808080, 0x008080};

// The twelve colours repeat: point 12 gets the colour of point 0. The index must not be negative.
quint32 colorPunt(int parIndex)
{
    return kColorsPunts[parIndex % std::size(kColorsPunts)];
}

// Up to 12 significant digits with a decimal comma, whatever the locale: 1234.5 gives "1234,5",
// while 1000000000000 already switches to "1e+12".
QString numeroMarca(double parValor)
{
    return QString::number(parValor, 'g', 12).replace(u'.', u',');
}

}  // namespace

QString EtiquetaPuntGrafic(const QString& parTexte)
{
    // A first word is kept whole even beyond 10 characters; the cut at 10 applies to text without
    // a space. "05/03/2024 14:30" gives "05/03/2024", and a leading space gives an empty label.
    const qsizetype space = parTexte.indexOf(u' ');
    return space >= 0 ? parTexte.left(space) : parTexte.left(10);
}

tLLGrafico::tLLGrafico(QObject* parOwner) : tLLfItem(parOwner)
{
    WidthCm = 5;
    HeightCm = 4;
    ColorFondo = kLLColorBlanc;
}

void tLLGrafico::ConstrueixGrafica(tLLInforme* parInforme, bool parDisseny)
{
    // Cleared before any early return, so a chart without a query or connection does not show the
    // points of the previous print.
    Punts.clear();
    fUltimSQL.clear();
    Llegenda = TipoGrafico == tLLtg_Tarta;
    if (parDisseny) {
        const QList<double> samples = TipoGrafico == tLLtg_Lineas ? QList<double>{1, 8, 3, 2} : QList<double>{1, 2, 3, 4};
        for (double value : samples)
            Punts << tLLPuntGrafic{QString(), value};
        return;
    }
    if (SQL.trimmed().isEmpty())
        return;
    QString text = SQL;
    const tLLCursor* cursor = parInforme->Avaluador ? parInforme->Avaluador->Cursor() : nullptr;
    const QStringList columns = cursor ? parInforme->Avaluador->NomsCamps() : QStringList();
    // Four fixed digits keep one name from being found inside another: ":PAR0001" is not part of
    // ":PAR0010", whereas ":PAR1" would be part of ":PAR10". The search for used parameters below
    // depends on this.
    auto placeholder = [](int index) { return QStringLiteral(":PAR%1").arg(index, 4, 10, QChar(u'0')); };
    // Column names become parameters instead of pasted values, so quotes or dates in the data
    // cannot alter the statement. The name must match exactly, case included; without a cursor the
    // brackets stay as written.
    for (int i = 0; i < columns.size(); ++i)
        text.replace(u'[' + columns[i] + u']', placeholder(i), Qt::CaseSensitive);
    tM72DadesDeThread* context = parInforme->ContextDades();
    text = tLLInforme::AdaptaSQLSegonsOpcions(text, parInforme->Opcions, context);
    text = tLLInforme::AdaptaSQLaFnQ9(text, context);
    text = tLLInforme::AdaptaSQLaMySQL(text, context);
    text = tLLInforme::AdataSQLaNomesLectura(text, context);
    // Stored before the connection is checked, so the adapted text is available even when the
    // query cannot run.
    fUltimSQL = text;
    DbConnection* connection = parInforme->ConnexioSQL;
    if (text.isEmpty() || !connection || !connection->Connected())
        return;
    tM72Opcions params;
    for (int i = 0; i < columns.size(); ++i)
        if (text.contains(placeholder(i)))
            params.fPosaValorOpcio(placeholder(i).mid(1), cursor->Valor(i));
    // If the caller already has a transaction open, the query runs inside it and leaves it open,
    // on success and on failure. Otherwise one is opened here and always rolled back, since the
    // chart only needs to read.
    const bool ownTransaction = !connection->InTransaction();
    try {
        if (ownTransaction)
            connection->StartTransaction();
        {
            // The inner block destroys the query before the rollback below ends its transaction.
            auto query = connection->Open(ExpandeixEscapesSQL(text, SqlDialectOf(*connection)), params);
            while (query->Next()) {
                // The first column is the label and the second the value. A missing or NULL value
                // counts as 0, so a query with one column still yields its points.
                const QVariant label = query->FieldCount() > 0 ? query->Value(0) : QVariant();
                const QVariant value = query->FieldCount() > 1 ? query->Value(1) : QVariant();
                QString labelText = label.toString();
                // Dates are written day first in a fixed format; for a date with time, the label
                // then keeps just the part before the space.
                if (label.typeId() == QMetaType::QDate || label.typeId() == QMetaType::QDateTime)
                    labelText = label.typeId() == QMetaType::QDate
                                    ? label.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                    : label.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
                Punts << tLLPuntGrafic{EtiquetaPuntGrafic(labelText), value.isNull() ? 0.0 : ValorReal(value)};
            }
        }
        if (ownTransaction)
            connection->Rollback();
    } catch (const EM72Error& error) {
        // StartTransaction itself may be what failed, so the rollback is made only if a
        // transaction is really open. The points already read are dropped below, to avoid showing
        // a partial chart as complete.
        if (ownTransaction && connection->InTransaction())
            connection->Rollback();
        // A chart whose query fails stays empty; the report goes on.
        Punts.clear();
        qWarning().noquote() << "Informe: gráfico:" << error.Missatge();
    }
}

void tLLGrafico::Imprimir(tLLInforme* parInforme, tLLCanvas* parCanvas, const tLLTamanyPlana& parArea, int parZoom,
                          bool parDisseny)
{
    if (!parInforme)
        throw ELLError(QStringLiteral("tLLGrafico.Imprimir sin TLLInforme"));
    const tLLTipusDestiImpressio desti = parInforme->TipusDestiImpressio;
    // These destinations leave before the query is run.
    if (desti == tLLTDIExporSerialitzat || desti == tLLTDIExportCSV || desti == tLLTDIExportTXT)
        return;
    const QString title = Textos.value(0);
    // Runs before the canvas is checked, so the points and fUltimSQL are also filled when nothing
    // can be drawn.
    ConstrueixGrafica(parInforme, parDisseny);
    if (!parCanvas || !EsDestiDibuix(desti))
        return;
    const QRect frame = Marc(*parCanvas, parArea, parZoom);
    parCanvas->DrawLine(frame.topLeft(), QPoint(frame.left() + frame.width(), frame.top() + frame.height()),
                        tLLPloma{kLLColorNegre, 0, tllPlomaSolida});
    // Marks and axis labels at the font's size on this device.
    dibuixaGrafica(*parCanvas, frame, std::max(1, Fuente.Size));
    tLLFont font = Fuente;
    // The title follows the zoom, in whole points and never below 1: size 10 gives 15 at 150 and 7
    // at 75. The marks and labels above got the unscaled size.
    font.Size = std::max(1, parZoom * font.Size / 100);
    int flags = tllTextNoPrefix;
    if (Alineacion == tLLaDerecha)
        flags |= tllTextRight;
    else if (Alineacion == tLLaCentrado)
        flags |= tllTextCenter;
    if (title.isEmpty())
        return;
    DibuixaTexteItem(title, *parCanvas, frame, flags, Alineacion, tLLr0, font, tLLRtSi, parDisseny);
}

void tLLGrafico::dibuixaGrafica(tLLCanvas& parCanvas, const QRect& parMarc, int parMidaTexte)
{
    // The chart paints its whole frame first.
    parCanvas.FillRect(parMarc, kLLColorBlanc);
    tLLFont font;
    font.Size = parMidaTexte;
    // Points to pixels plus 30 % line spacing: size 10 at 96 dpi gives 17. The plot's margins and
    // the legend rows are multiples of this height, so a larger font leaves less room for the
    // chart.
    const int textHeight = std::max(1, int(std::lround(parMidaTexte * parCanvas.DpiY() / 72.0 * 1.3)));
    const tLLPloma pen{kLLColorNegre, 0, tllPlomaSolida};
    // Room for the title above and the labels below.
    QRect plot = parMarc.adjusted(textHeight, textHeight * 2, -textHeight / 2, -textHeight * 3 / 2);
    // Also guarantees at least one point for the divisions by n below. A frame too small for its
    // margins stays blank.
    if (Punts.isEmpty() || plot.width() <= 2 || plot.height() <= 2)
        return;
    double maxValue = 0;
    double total = 0;
    for (const tLLPuntGrafic& point : Punts) {
        maxValue = std::max(maxValue, point.Valor);
        // Negative values count as 0, both here and when the shapes are sized.
        total += std::max(0.0, point.Valor);
    }
    // Avoids dividing by zero when no value is positive; the bars then have no length.
    if (maxValue <= 0)
        maxValue = 1;
    const int n = int(Punts.size());
    if (TipoGrafico == tLLtg_Tarta) {
        // The legend keeps a third of the width on the right.
        const int legend = plot.width() / 3;
        const QRect pieArea(plot.left(), plot.top(), plot.width() - legend, plot.height());
        const int side = std::min(pieArea.width(), pieArea.height());
        const QPoint centre = pieArea.center();
        // Starts at twelve o'clock and goes counter-clockwise, as device y grows downwards and the
        // sine is subtracted. For values 1, 2, 3, 4 the total is 10 and the first slice covers 36
        // degrees.
        double angle = 90;
        // With a total of 0 neither slices nor legend are drawn.
        for (int i = 0; i < n && total > 0; ++i) {
            const double sweep = 360.0 * std::max(0.0, Punts[i].Valor) / total;
            QPolygon slice;
            slice << centre;
            // The arc is drawn as chords of roughly 5 degrees: 36 degrees take 7 steps, hence 8
            // points. The minimum of 2 keeps thin slices from collapsing to a single chord.
            const int steps = std::max(2, int(sweep / 5));
            for (int s = 0; s <= steps; ++s) {
                const double a = (angle + sweep * s / steps) * M_PI / 180;
                slice << QPoint(centre.x() + int(std::lround(side / 2.0 * std::cos(a))),
                                centre.y() - int(std::lround(side / 2.0 * std::sin(a))));
            }
            parCanvas.DrawPolygon(slice, pen, tLLPinzell{colorPunt(i), tllPinzellSolid});
            angle += sweep;
            const QRect entry(pieArea.right() + textHeight, plot.top() + i * textHeight, legend - textHeight,
                              textHeight);
            parCanvas.FillRect(QRect(entry.left(), entry.top() + 2, textHeight - 4, textHeight - 4), colorPunt(i));
            parCanvas.DrawText(entry.adjusted(textHeight, 0, 0, 0),
                               Punts[i].Etiqueta.isEmpty() ? numeroMarca(Punts[i].Valor) : Punts[i].Etiqueta, font,
                               tllTextLeft | tllTextNoPrefix);
        }
        return;
    }
    parCanvas.FillRect(plot, kColorParet);
    parCanvas.DrawLine(plot.bottomLeft(), QPoint(plot.right(), plot.bottom()), pen);
    parCanvas.DrawLine(plot.topLeft(), plot.bottomLeft(), pen);
    const bool horizontal = TipoGrafico == tLLtg_Histograma_H;
    // Each point gets an equal slot, rounded down: 3 points in 200 pixels get 66 each and 2 pixels
    // stay free at the end. A bar takes the middle two thirds of its slot.
    const int lloc = horizontal ? plot.height() / n : plot.width() / n;
    QPoint previous;
    for (int i = 0; i < n; ++i) {
        const double share = std::max(0.0, Punts[i].Valor) / maxValue;
        // Made from the raw value, so a negative point shows its number beside a bar of no length.
        const QString mark = numeroMarca(Punts[i].Valor);
        if (horizontal) {
            // The longest bar takes 85 % of the plot, which leaves room for its number: 170 of 200
            // pixels, and 85 for a value half as large.
            const int length = int(std::lround(plot.width() * share * 0.85));
            const QRect bar(plot.left() + 1, plot.top() + i * lloc + lloc / 6, length, lloc * 2 / 3);
            parCanvas.FillRect(bar, colorPunt(i));
            parCanvas.DrawText(QRect(bar.right() + 2, bar.top(), plot.width(), textHeight), mark, font,
                               tllTextLeft | tllTextNoPrefix | tllTextNoClip);
            // The label starts in the left margin, which is just one text height wide, so clipping
            // is off to let longer labels run on.
            parCanvas.DrawText(QRect(parMarc.left(), bar.top(), textHeight, textHeight), Punts[i].Etiqueta, font,
                               tllTextLeft | tllTextNoPrefix | tllTextNoClip);
            continue;
        }
        const int height = int(std::lround(plot.height() * share * 0.85));
        const int x = plot.left() + i * lloc;
        const QRect labelRect(x, plot.bottom() + 2, lloc, textHeight);
        parCanvas.DrawText(labelRect, Punts[i].Etiqueta, font, tllTextCenter | tllTextNoPrefix | tllTextNoClip);
        if (TipoGrafico == tLLtg_Lineas) {
            const QPoint point(x + lloc / 2, plot.bottom() - height);
            // The first point has no predecessor. The joining line keeps the first colour, while
            // the markers change colour point by point.
            if (i > 0)
                parCanvas.DrawLine(previous, point, tLLPloma{colorPunt(0), 0, tllPlomaSolida});
            parCanvas.FillRect(QRect(point.x() - 2, point.y() - 2, 5, 5), colorPunt(i));
            parCanvas.DrawText(QRect(x, point.y() - textHeight - 2, lloc, textHeight), mark, font,
                               tllTextCenter | tllTextNoPrefix | tllTextNoClip);
            previous = point;
            continue;
        }
        // The bar's last row is plot.bottom() - 1, so it stands on the axis line without covering
        // it.
        const QRect bar(x + lloc / 6, plot.bottom() - height, lloc * 2 / 3, height);
        parCanvas.FillRect(bar, colorPunt(i));
        parCanvas.DrawText(QRect(x, bar.top() - textHeight - 2, lloc, textHeight), mark, font,
                           tllTextCenter | tllTextNoPrefix | tllTextNoClip);
    }
}

void tLLGrafico::EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const
{
    tLLComponent::EscriuPropietats(parEscriptor);
    parEscriptor.Texte(QStringLiteral("FormulaCondicionImpresion"), FormulaCondicionImpresion);
    escriuComuns(parEscriptor, true);
    parEscriptor.Texte(QStringLiteral("SQL"), SQL);
    parEscriptor.Llista(QStringLiteral("Textos.Strings"), Textos);
    parEscriptor.Identificador(QStringLiteral("Alineacion"), NomsAlineacio().at(Alineacion), NomsAlineacio().at(0));
    parEscriptor.Font(QStringLiteral("Fuente"), Fuente);
    parEscriptor.Identificador(QStringLiteral("FuenteModoTexto"), kNomsModeTexte.at(FuenteModoTexto),
                               kNomsModeTexte.at(tLL10cpi));
    parEscriptor.Color(QStringLiteral("ColorFondo"), ColorFondo, kLLColorBlanc);
    parEscriptor.Identificador(QStringLiteral("TipoGrafico"), kNomsTipus.at(TipoGrafico), kNomsTipus.at(0));
}

bool tLLGrafico::LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor)
{
    // The dot keeps "FuenteModoTexto" out of this branch. mid(7) removes "Fuente.", so
    // "Fuente.Size" reaches the font reader as "Size".
    if (parNom.startsWith(QLatin1String("Fuente.")))
        return LlegeixFont(Fuente, parNom.mid(7), parValor);
    if (parNom == QLatin1String("SQL")) {
        SQL = parValor.ComTexte();
    } else if (parNom == QLatin1String("Textos.Strings")) {
        // Refused before the assignment, so Textos keeps its old lines when the value is not a
        // list.
        if (parValor.Kind != tLLValorStream::Llista)
            throw EConvertError(QStringLiteral("Se esperaba una lista"));
        Textos = parValor.Items;
    } else if (parNom == QLatin1String("Alineacion")) {
        Alineacion = tLLAlineacion(ValorEnumeracio(NomsAlineacio(), parValor));
    } else if (parNom == QLatin1String("FuenteModoTexto")) {
        FuenteModoTexto = tLLFuentoModoTexto(ValorEnumeracio(kNomsModeTexte, parValor));
    } else if (parNom == QLatin1String("ColorFondo")) {
        ColorFondo = parValor.ComColor();
    } else if (parNom == QLatin1String("TipoGrafico")) {
        TipoGrafico = tLLTipusGrafico(ValorEnumeracio(kNomsTipus, parValor));
    } else {
        return llegeixComuns(parNom, parValor);
    }
    return true;
}
