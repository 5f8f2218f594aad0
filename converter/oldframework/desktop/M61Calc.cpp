/*
 * Shows a modal calculator window and hands its result back as an amount in fixed-point units.
 * Control enters through ObreCalculadoraEdit, which takes the amount from an edit, or through
 * MostraCalculadora, which builds the dialog, runs it and reads its logic once it closes. The
 * constructor loads the exchange rate, places the keys the base class provides, adds the currency
 * buttons and restores the stored position. That position is compared again in done(), so a window
 * left where it opened writes nothing.
 */
#include "M61Calc.h"

#include "M61Calc.Regles.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

constexpr int cTextCaptionCalculadora = 5010;
constexpr int cAjudaCalculadora = 390;

// Without a primary screen the size falls back to 1024 x 768. Reading and storing the position
// both pass this size, so the two calls must keep using the same function.
QSize midaPantallaCalculadora()
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    return pantalla ? pantalla->geometry().size() : QSize(1024, 768);
}

}  // namespace

TTCalc::TTCalc(int parDecimals, qint64 parCanvi, qint64 parValorInicial, QWidget* parent)
    : TM72Calculadora(Money::fromUnits(parValorInicial), parent)
    , fDecimals(parDecimals)
{
    setObjectName(QStringLiteral("TTCalc"));
    setFixedSize(274, 456);
    setProperty("HelpContext", cAjudaCalculadora);
    const QString caption = M61GLOB ? M61GLOB->Texte(cTextCaptionCalculadora) : QString();
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Calculadora") : caption);
    // The rate comes in ten-thousandths, so 166.386 pesetas to the euro arrives as 1663860.
    LogicaEditable().PosaCanvi(Money::fromUnits(parCanvi));
    ColocaTecles();
    const QSize pantalla = midaPantallaCalculadora();
    if (const auto posicio = LlegeixPosicioCalculadora(pantalla, frameGeometry().size()))
        move(*posicio);
    // Taken after the restoring move; taken before it, a restored position would itself count as a
    // move and be written again on closing.
    fPosicioInicial = pos();
}

void TTCalc::ColocaTecles()
{
    // Tag is the character code of the key, which Boto() looks up. Each Rect is x, y, width and
    // height on a 40-pixel step: the '0' key covers two 34-pixel columns and the gap of 6, hence
    // 74.
    struct Lloc {
        int Tag;
        QRect Rect;
    };
    const Lloc llocs[] = {
        {'7', {11, 291, 34, 34}},   {'8', {51, 291, 34, 34}},    {'9', {91, 291, 34, 34}},
        {'4', {11, 331, 34, 34}},   {'5', {51, 331, 34, 34}},    {'6', {91, 331, 34, 34}},
        {'1', {11, 371, 34, 34}},   {'2', {51, 371, 34, 34}},    {'3', {91, 371, 34, 34}},
        {'0', {11, 411, 74, 34}},   {'.', {91, 411, 34, 34}},    {'C', {149, 251, 34, 34}},
        {'A', {189, 251, 34, 34}},  {'/', {149, 328, 34, 34}},   {'*', {189, 328, 34, 34}},
        {'%', {229, 328, 34, 34}},  {'-', {149, 371, 34, 34}},   {'+', {189, 371, 74, 34}},
        {'=', {149, 411, 115, 34}},
    };
    for (const Lloc& lloc : llocs)
        if (QToolButton* boto = Boto(lloc.Tag))
            boto->setGeometry(lloc.Rect);
    BotoSalir->setGeometry(229, 251, 34, 34);
    const QToolButton* model = Boto('C');
    auto nouBoto = [this, model](const char* parNom, const QString& parText, const QRect& parRect) {
        auto* boto = new QToolButton(this);
        boto->setObjectName(QString::fromLatin1(parNom));
        boto->setText(parText);
        boto->setGeometry(parRect);
        if (model)
            boto->setFont(model->font());
        // Without a focus policy a click on these buttons leaves the keyboard focus where it was,
        // so typing goes on as before.
        boto->setFocusPolicy(Qt::NoFocus);
        return boto;
    };
    TBotoMoneda = nouBoto("TBotoMoneda", M61GLOB && M61GLOB->Euros ? QStringLiteral("Pt") : QStringLiteral("€"),
                          QRect(11, 251, 34, 34));
    TBotoMoneda->setProperty("Tag", int('E'));
    TBotoMoneda->hide();
    connect(TBotoMoneda, &QToolButton::clicked, this, [this] { TBotoClick('E'); });
    SpeedButton1 = nouBoto("SpeedButton1", QStringLiteral("&Pts a €"), QRect(149, 291, 54, 31));
    SpeedButton2 = nouBoto("SpeedButton2", QStringLiteral("&€ a Pts"), QRect(209, 291, 54, 31));
    QFont petita = SpeedButton1->font();
    petita.setPixelSize(11);
    SpeedButton1->setFont(petita);
    SpeedButton2->setFont(petita);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { CanviarMoneda(false); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { CanviarMoneda(true); });
}

void TTCalc::CanviarMoneda(bool parEurosAPessetes)
{
    // Read before the conversion, because Actualitza is given the value from before the operation.
    const int avisos = LogicaEditable().Avisos();
    LogicaEditable().CanviarMoneda(parEurosAPessetes);
    Actualitza(avisos);
}

void TTCalc::GravaPosicioSiMoguda()
{
    if (fPosicioGravada)
        return;
    fPosicioGravada = true;
    if (pos() != fPosicioInicial)
        GravaPosicioCalculadora(pos(), midaPantallaCalculadora());
}

// QDialog sends accept and reject through done(), so the position is stored either way, and while
// the window has not yet been closed by the base call.
void TTCalc::done(int parResultat)
{
    GravaPosicioSiMoguda();
    TM72Calculadora::done(parResultat);
}

qint64 TTCalc::MostraCalculadora(int parDecimals, qint64 parCanvi, qint64 parValorInicial)
{
    TTCalc calculadora(parDecimals, parCanvi, parValorInicial, QApplication::activeWindow());
    if (calculadora.exec() != QDialog::Accepted)
        return parValorInicial;
    return calculadora.Logica().ValorFinal().units();
}

void ObreCalculadoraEdit(TM61Edit* parEdit)
{
    if (!parEdit)
        return;
    // Kept so that an exception from reading the value, from the calculator or from formatting the
    // answer leaves the edit with the text it had.
    const QString abans = parEdit->text();
    try {
        const qint64 inicial = m61::TexteAMonedaSimple(parEdit->Valor());
        // 10000 is one euro in ten-thousandths, so its value in pesetas is the exchange rate
        // itself. A cancelled calculator answers the initial amount, and the edit is then still
        // rewritten in the calculator's text format.
        const qint64 resultat = TTCalc::MostraCalculadora(parEdit->Decimals(), m61::EurosAPessetes(10000), inicial);
        parEdit->setText(TextEditDeCalculadora(resultat, parEdit->Decimals(), parEdit->maxLength()));
        parEdit->end(false);
    } catch (...) {
        parEdit->setText(abans);
    }
}
