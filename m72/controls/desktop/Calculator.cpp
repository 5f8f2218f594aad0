#include "Calculator.h"

#include "M72.Defs.FuncionsEscriptori.h"
#include "M72.GLOB.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <climits>

namespace {

constexpr int cTextCaption = 122;
constexpr const char* cPropietatTag = "Tag";

// Without a global object (tests of the window alone) the position lives here.
int posicioTopSenseGlob = INT_MAX;
int posicioLeftSenseGlob = INT_MAX;

int& posicioTop()
{
    return GLOB() ? GLOB()->PosicionamentCalculadoraTop : posicioTopSenseGlob;
}

int& posicioLeft()
{
    return GLOB() ? GLOB()->PosicionamentCalculadoraLeft : posicioLeftSenseGlob;
}

// The work area of the active window's monitor, else of the main window's, else of the screen.
QRect areaTreball()
{
    QWidget* referencia = QApplication::activeWindow();
    if (!referencia && GLOB())
        referencia = qobject_cast<QWidget*>(GLOB()->FormulariPrincipal());
    QScreen* pantalla = referencia && referencia->screen() ? referencia->screen() : QGuiApplication::primaryScreen();
    return pantalla ? pantalla->availableGeometry() : QRect(0, 0, 1024, 768);
}

QString textCaption()
{
    const QString text = GLOB() && GLOB()->Idioma ? GLOB()->Idioma->LlegeixText(cTextCaption) : QString();
    return text.isEmpty() ? QStringLiteral("Calculadora") : text;
}

}  // namespace

TM72Calculadora::TM72Calculadora(const Money& parValorInicial, QWidget* parent)
    : QDialog(parent)
    , fLogica(parValorInicial)
{
    setObjectName(QStringLiteral("TM72Calculadora"));
    setWindowTitle(textCaption());
    setFixedSize(274, 415);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setProperty("HelpContext", 390);

    TListBoxPaper = new QListWidget(this);
    TListBoxPaper->setObjectName(QStringLiteral("TListBoxPaper"));
    TListBoxPaper->setGeometry(12, 12, 250, 184);
    QFont paper(QStringLiteral("Courier"));
    paper.setStyleHint(QFont::TypeWriter);
    paper.setBold(true);
    paper.setPixelSize(16);
    TListBoxPaper->setFont(paper);
    TListBoxPaper->setToolTip(QStringLiteral("Últimes operacions"));
    TListBoxPaper->setFocusPolicy(Qt::NoFocus);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("BevelDisplay"));
    bevel->setGeometry(11, 204, 251, 36);
    bevel->setFrameShape(QFrame::Panel);
    bevel->setFrameShadow(QFrame::Sunken);

    TLabelDisplay = new QLabel(this);
    TLabelDisplay->setObjectName(QStringLiteral("TLabelDisplay"));
    TLabelDisplay->setGeometry(12, 205, 250, 34);
    TLabelDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont display(QStringLiteral("Arial"));
    display.setBold(true);
    display.setPixelSize(27);
    TLabelDisplay->setFont(display);
    TLabelDisplay->setAutoFillBackground(true);
    QPalette paleta = TLabelDisplay->palette();
    paleta.setColor(QPalette::Window, QColor(192, 192, 192));
    paleta.setColor(QPalette::WindowText, Qt::black);
    TLabelDisplay->setPalette(paleta);
    TLabelDisplay->setToolTip(QStringLiteral("Pantalla"));

    struct Tecla {
        const char* Nom;
        const char* Caption;
        int Tag;
        QRect Rect;
    };
    const Tecla tecles[] = {
        {"TBoto7", "7", '7', {11, 254, 34, 34}},   {"TBoto8", "8", '8', {51, 254, 34, 34}},
        {"TBoto9", "9", '9', {91, 254, 34, 34}},   {"TBoto4", "4", '4', {11, 294, 34, 34}},
        {"TBoto5", "5", '5', {51, 294, 34, 34}},   {"TBoto6", "6", '6', {91, 294, 34, 34}},
        {"TBoto1", "1", '1', {11, 334, 34, 34}},   {"TBoto2", "2", '2', {51, 334, 34, 34}},
        {"TBoto3", "3", '3', {91, 334, 34, 34}},   {"TBoto0", "0", '0', {11, 374, 74, 34}},
        {"TBotoComa", ",", '.', {91, 374, 34, 34}}, {"TBotoC", "C", 'C', {149, 254, 34, 34}},
        {"TBotoAC", "AC", 'A', {189, 254, 34, 34}}, {"TBotoDiv", "/", '/', {149, 294, 34, 34}},
        {"TBotoMult", "*", '*', {189, 294, 34, 34}}, {"TBotoTpc", "%", '%', {229, 294, 34, 34}},
        {"TBotoSub", "", '-', {149, 334, 34, 34}},  {"TBotoSum", "+", '+', {189, 334, 74, 34}},
        {"TBotoIgual", "= ", '=', {149, 374, 115, 34}},
    };
    QFont lletraTecles = font();
    lletraTecles.setBold(true);
    lletraTecles.setPixelSize(14);
    for (const Tecla& tecla : tecles) {
        auto* boto = new QToolButton(this);
        boto->setObjectName(QString::fromLatin1(tecla.Nom));
        boto->setText(QString::fromLatin1(tecla.Caption));
        boto->setGeometry(tecla.Rect);
        boto->setFont(lletraTecles);
        boto->setFocusPolicy(Qt::NoFocus);
        boto->setProperty(cPropietatTag, tecla.Tag);
        connect(boto, &QToolButton::clicked, this, [this, tag = tecla.Tag] { TBotoClick(tag); });
        fBotons.append(boto);
    }
    if (QToolButton* menys = Boto('-')) {
        const QIcon signe(QStringLiteral(":/botons/BOTO_SIGNE_-.png"));
        if (signe.availableSizes().isEmpty())
            menys->setText(QStringLiteral("-"));
        else
            menys->setIcon(signe);
    }

    BotoSalir = new QPushButton(this);
    BotoSalir->setObjectName(QStringLiteral("BotoSalir"));
    BotoSalir->setGeometry(229, 254, 34, 34);
    BotoSalir->setIcon(QIcon(QStringLiteral(":/botons/TECLA_ESC.png")));
    BotoSalir->setIconSize(QSize(26, 26));
    BotoSalir->setFocusPolicy(Qt::NoFocus);
    BotoSalir->setToolTip(QStringLiteral("Salir"));
    connect(BotoSalir, &QPushButton::clicked, this, &QDialog::reject);

    Actualitza(0);
}

QToolButton* TM72Calculadora::Boto(int parTag) const
{
    for (QToolButton* boto : fBotons)
        if (boto->property(cPropietatTag).toInt() == parTag)
            return boto;
    return nullptr;
}

void TM72Calculadora::TBotoClick(int parTag)
{
    const int avisos = fLogica.Avisos();
    fLogica.TBotoClick(parTag);
    Actualitza(avisos);
}

void TM72Calculadora::keyPressEvent(QKeyEvent* event)
{
    const int avisos = fLogica.Avisos();
    if (event->matches(QKeySequence::Paste)) {
        fLogica.Enganxa(QApplication::clipboard()->text());
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        fLogica.GestioCaracter(QChar(13));
    } else if (event->key() == Qt::Key_Escape) {
        fLogica.GestioCaracter(QChar(27));
    } else if (event->key() == Qt::Key_Backspace) {
        fLogica.GestioCaracter(QChar(8));
    } else if (!event->text().isEmpty() && event->text()[0].unicode() >= 32) {
        fLogica.GestioCaracter(event->text()[0]);
    } else {
        QDialog::keyPressEvent(event);
        return;
    }
    Actualitza(avisos);
}

void TM72Calculadora::Actualitza(int parAvisosAbans)
{
    for (int i = parAvisosAbans; i < fLogica.Avisos(); ++i)
        AvisSonor(AvisSimple);
    TLabelDisplay->setText(fLogica.Display() + QStringLiteral(" "));
    if (TListBoxPaper->count() != fLogica.Paper().size()
        || (TListBoxPaper->count() > 0 && TListBoxPaper->item(TListBoxPaper->count() - 1)->text() != fLogica.Paper().last())) {
        TListBoxPaper->clear();
        TListBoxPaper->addItems(fLogica.Paper());
        // The tape shows its last line.
        TListBoxPaper->scrollToBottom();
    }
    if (fLogica.Tancament() == tM72TancamentCalculadora::Acceptat)
        accept();
    else if (fLogica.Tancament() == tM72TancamentCalculadora::Cancellat)
        reject();
}

void TM72Calculadora::RecordaPosicio()
{
    if (fPosicioRecordada)
        return;
    fPosicioRecordada = true;
    const QRect area = screen() ? screen()->availableGeometry() : areaTreball();
    if (area.height() > 0 && area.width() > 0) {
        posicioTop() = int(qint64(pos().y()) * 10000 / area.height());
        posicioLeft() = int(qint64(pos().x()) * 10000 / area.width());
    }
}

void TM72Calculadora::closeEvent(QCloseEvent* event)
{
    RecordaPosicio();
    QDialog::closeEvent(event);
}

void TM72Calculadora::done(int parResultat)
{
    RecordaPosicio();
    QDialog::done(parResultat);
}

qint64 TM72Calculadora::MostraCalculadora(int Decimals, const QString& Moneda, qint64 ValorInicial)
{
    Q_UNUSED(Decimals);
    Q_UNUSED(Moneda);
    TM72Calculadora calculadora(Money::fromUnits(ValorInicial), QApplication::activeWindow());
    const QRect area = areaTreball();
    if (posicioTop() == INT_MAX || posicioLeft() == INT_MAX) {
        posicioTop() = int(qint64((area.height() - calculadora.height()) / 2 + area.top()) * 10000 / area.height());
        posicioLeft() = int(qint64((area.width() - calculadora.width()) / 2 + area.left()) * 10000 / area.width());
    }
    calculadora.move(int(qint64(area.width()) * posicioLeft() / 10000),
                     int(qint64(area.height()) * posicioTop() / 10000));
    if (calculadora.exec() != QDialog::Accepted)
        return ValorInicial;
    return calculadora.Logica().ValorFinal().units();
}
