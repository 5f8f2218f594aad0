// The old framework's log-in window and the first-password dialog.

#include "M61IDUS.h"

#include "FirstPassword.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61TAULA.h"
#include "M61TECVF.h"
#include "M61VGLOB.h"
#include "TM61FDLG.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>

namespace {

constexpr int kMissatgeDavantIdus = 1472;
const QEvent::Type kEventDavantIdus = QEvent::Type(QEvent::User + 1472);

QLabel* EtiquetaIdus(QWidget* parPare, const char* parNom, const QString& parText)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QLatin1String(parNom));
    etiqueta->adjustSize();
    return etiqueta;
}

TM61Edit* EditIdus(QWidget* parPare, const char* parNom, int parAmplada)
{
    auto* edit = new TM61Edit(parPare);
    edit->setObjectName(QLatin1String(parNom));
    edit->ManualIntroRetro = true;
    edit->resize(parAmplada, 21);
    return edit;
}

QString TexteIdus(int parNumero, const char* parDefecte)
{
    const QString text = M61GLOB ? TexteSenseHintM61(parNumero) : QString();
    return text.isEmpty() ? QString::fromUtf8(parDefecte) : text;
}

QRect PantallaIdus()
{
    return QGuiApplication::primaryScreen()->geometry();
}

}  // namespace

TM61FIDUS::TM61FIDUS(QWidget* parPare) : QDialog(parPare), FitxUsu(std::make_unique<TM61Taula>())
{
    setObjectName(QStringLiteral("TM61FIDUS"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    CreaControls();
    FormCreate();
}

TM61FIDUS::~TM61FIDUS()
{
    if (PantallaIdus().width() < 640 && TeclatPantalla())
        AlliberaTeclatPantalla();
}

void TM61FIDUS::CreaControls()
{
    ImageIcona = new QLabel(this);
    ImageIcona->setObjectName(QStringLiteral("ImageIcona"));
    ImageIcona->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(32, 32));
    ImageIcona->resize(32, 32);
    Titol = EtiquetaIdus(this, "Titol", QStringLiteral("Identificación del Usuario"));
    QFont fontTitol = Titol->font();
    fontTitol.setPixelSize(17);
    fontTitol.setBold(true);
    Titol->setFont(fontTitol);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, QColor(0x00, 0x75, 0xEA));
    Titol->setPalette(paleta);
    Titol->adjustSize();
    Texto = new QTextEdit(this);
    Texto->setObjectName(QStringLiteral("Texto"));
    Texto->setReadOnly(true);
    Texto->setFrameShape(QFrame::NoFrame);
    Texto->setFocusPolicy(Qt::NoFocus);
    Texto->viewport()->setAutoFillBackground(false);
    Texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Texto->setLineWrapMode(QTextEdit::NoWrap);
    LUsuario = EtiquetaIdus(this, "LUsuario", QStringLiteral("Código de Usuario"));
    LContrasenya = EtiquetaIdus(this, "LContrasenya", QStringLiteral("Clave de Entrada"));
    CodiUsuari = EditIdus(this, "CodiUsuari", 41);
    CodiUsuari->setMaxLength(1);
    CodiUsuari->PosaMajuscules(true);
    Password = EditIdus(this, "Password", 121);
    Password->setMaxLength(LongitudMaximaClauUsuari());
    Password->setEchoMode(QLineEdit::Password);
    LUsuario->setBuddy(CodiUsuari);
    LContrasenya->setBuddy(Password);
    BotoAceptar = new TM61BotoOkLlarg(this);
    BotoAceptar->setObjectName(QStringLiteral("BotoAceptar"));
    BotoCancelar = new TM61BotoCancelLlarg(this);
    BotoCancelar->setObjectName(QStringLiteral("BotoCancelar"));
    connect(BotoAceptar, &QPushButton::clicked, this, &TM61FIDUS::BotoAceptarClick);
    connect(BotoCancelar, &QPushButton::clicked, this, &TM61FIDUS::BotoCancelarClick);
    for (QWidget* control : {static_cast<QWidget*>(CodiUsuari), static_cast<QWidget*>(Password), static_cast<QWidget*>(BotoAceptar)})
        control->installEventFilter(this);
}

void TM61FIDUS::FormCreate()
{
    TM61GLOB& glob = *M61GLOB;
    fFallades = 0;
    setWindowTitle(QStringLiteral(" Programa ") + glob.NomPrograma);
    glob.ModeTerminal = LlegeixTipusTerminalIdus(glob.CodiModul);
    const QRect pantalla = PantallaIdus();
    TM61PantallaIdus dades;
    dades.Amplada = pantalla.width();
    dades.Alcada = pantalla.height();
    dades.CodiModul = glob.CodiModul;
    dades.TipusTerminal = glob.ModeTerminal;
    dades.ModePDA = EsModePDA(dades.Amplada);
    dades.ModeSB = EsModeSB(dades.Amplada);
    dades.SessioRemota = EsSessioRemota();
    fDisposicio = TriaDisposicioIdus(dades);
    if (fDisposicio == TM61DisposicioIdus::Escriptori) {
        setFixedSize(460, 236);
        ImageIcona->move(28, 14);
        Titol->move(76, 20);
        // The designed 342 pixels hold the old 8-point face; this face needs more.
        MostraTexte(420);
        Texto->setGeometry(28, 56, 420, 44);
        LUsuario->move(60, 116);
        CodiUsuari->move(220, 113);
        LContrasenya->move(60, 148);
        Password->move(220, 145);
        BotoAceptar->move(118, 190);
        BotoCancelar->move(238, 190);
        return;
    }
    Titol->setText(QStringLiteral("Identif. Usuario"));
    Titol->adjustSize();
    LUsuario->setText(QStringLiteral("Usuario"));
    LUsuario->adjustSize();
    LContrasenya->setText(QStringLiteral("Clave"));
    LContrasenya->adjustSize();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    QRect& teclat = RectangleTeclatPantalla();
    if (fDisposicio == TM61DisposicioIdus::Ma) {
        const int extra = pantalla.height() >= 260 ? 19 : 0;
        setFixedSize(240, 268 + extra);
        DisposaMa(extra);
        teclat = QRect(QPoint(0, height() - 80), QPoint(239, height()));
    } else if (fDisposicio == TM61DisposicioIdus::SB320x480) {
        const QRect regio(pantalla.center() - QPoint(160, 240), QSize(320, 480));
        setGeometry(pantalla);
        const int teclatAlt = EscalaAlcadaModeSB(240, pantalla.width(), pantalla.height());
        teclat = QRect(regio.left(), regio.bottom() - teclatAlt, regio.width(), teclatAlt);
        DisposaCentrat(QRect(regio.left(), regio.top(), 320, regio.height() - teclatAlt),
                       EscalaAmpladaModeSB(AmpladaTexteIdus(fDisposicio), pantalla.width()));
    } else {
        setGeometry(pantalla);
        const int teclatAlt = fDisposicio == TM61DisposicioIdus::Ample480
                                  ? 192
                                  : EscalaAlcadaModeSB(182, pantalla.width(), pantalla.height());
        teclat = QRect(0, pantalla.height() - teclatAlt, pantalla.width() - 2, teclatAlt - 1);
        const int amplada = fDisposicio == TM61DisposicioIdus::Ample480
                                ? AmpladaTexteIdus(fDisposicio)
                                : EscalaAmpladaModeSB(AmpladaTexteIdus(fDisposicio), pantalla.width());
        DisposaCentrat(QRect(0, 0, pantalla.width(), pantalla.height() - teclatAlt), amplada);
    }
    setWindowState(Qt::WindowMaximized);
    QTimer::singleShot(0, this, [this] { MostraTeclatPantalla(TeclatDisposicioIdus(fDisposicio)); });
}

void TM61FIDUS::MostraTexte(int parAmplada)
{
    Texto->setPlainText(LiniesTexteIdus(fDisposicio).join(QChar(13)));
    AplicaFormatMissatge(Texto, parAmplada);
}

void TM61FIDUS::DisposaMa(int h)
{
    ImageIcona->move(35, h + 16);
    Titol->move(78, h + 16 + (ImageIcona->height() - Titol->height()) / 2);
    MostraTexte(224);
    Texto->setGeometry(12, h + 54, 224, 38);
    LUsuario->move(Texto->x(), h + 96);
    CodiUsuari->move(LUsuario->geometry().right() + 10, LUsuario->y() - 2);
    LContrasenya->move(LUsuario->x(), LUsuario->y() + 23);
    Password->move(CodiUsuari->x(), LContrasenya->y() - 2);
    BotoAceptar->setGeometry(34, h + 148, 81, 23);
    BotoCancelar->setGeometry(125, h + 148, 81, 23);
}

// The controls as one group, in the middle of the area above the keyboard.
void TM61FIDUS::DisposaCentrat(const QRect& parArea, int parAmpladaTexte)
{
    MostraTexte(parAmpladaTexte);
    const int amplada = std::max(parAmpladaTexte, 240);
    const int alcada = 190;
    const int x = parArea.left() + (parArea.width() - amplada) / 2;
    const int y = parArea.top() + (parArea.height() - alcada) / 2;
    ImageIcona->move(x, y);
    Titol->move(x + 43, y + (32 - Titol->height()) / 2);
    Texto->setGeometry(x, y + 40, parAmpladaTexte, 40);
    LUsuario->move(x, y + 90);
    CodiUsuari->move(x + std::max(LUsuario->width(), LContrasenya->width()) + 8, y + 88);
    LContrasenya->move(x, y + 116);
    Password->move(CodiUsuari->x(), y + 114);
    BotoAceptar->move(x, y + 154);
    BotoCancelar->move(x + parAmpladaTexte - BotoCancelar->width(), y + 154);
}

void TM61FIDUS::showEvent(QShowEvent* parEvent)
{
    QDialog::showEvent(parEvent);
    QWidget* focus = CodiUsuari->text().trimmed().isEmpty() ? static_cast<QWidget*>(CodiUsuari) : Password;
    if (focus->isEnabled())
        focus->setFocus();
    QCoreApplication::postEvent(this, new QEvent(kEventDavantIdus));
}

bool TM61FIDUS::event(QEvent* parEvent)
{
    if (parEvent->type() == kEventDavantIdus) {
        // Message 1472: the application comes to the front.
        Q_UNUSED(kMissatgeDavantIdus);
        activateWindow();
        raise();
        return true;
    }
    return QDialog::event(parEvent);
}

bool TM61FIDUS::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parEvent->type() != QEvent::KeyPress)
        return QDialog::eventFilter(parObjecte, parEvent);
    auto* tecla = static_cast<QKeyEvent*>(parEvent);
    if (parObjecte == CodiUsuari)
        return CodiUsuariKeyDown(tecla);
    if (parObjecte == Password)
        return PasswordKeyDown(tecla);
    if (parObjecte == BotoAceptar && tecla->key() == Qt::Key_Backspace) {
        Password->setFocus();
        return true;
    }
    return false;
}

bool TM61FIDUS::CodiUsuariKeyDown(QKeyEvent* parEvent)
{
    if (parEvent->key() == Qt::Key_Escape) {
        BotoCancelar->click();
        return true;
    }
    if (parEvent->key() == Qt::Key_C && parEvent->modifiers() == Qt::AltModifier) {
        FitxUsu->SetIndexName(QString());
        FitxUsu->First();
        if (!FitxUsu->Eof())
            CodiUsuari->PosaValor(FitxUsu->FieldByName(QStringLiteral("U_CODIGO")).AsString().trimmed());
        return true;
    }
    if (parEvent->key() == Qt::Key_Return || parEvent->key() == Qt::Key_Enter) {
        if (BuscaUsuariIdus(*FitxUsu, CodiUsuari->text()) && ClauUsuariActual(*FitxUsu).isEmpty())
            BotoAceptar->click();
        else
            Password->setFocus();
        return true;
    }
    return false;
}

bool TM61FIDUS::PasswordKeyDown(QKeyEvent* parEvent)
{
    if (parEvent->key() == Qt::Key_Escape) {
        BotoCancelar->click();
        return true;
    }
    if (parEvent->key() == Qt::Key_Backspace && Password->cursorPosition() == 0 && !Password->hasSelectedText()) {
        CodiUsuari->setFocus();
        return true;
    }
    if (parEvent->key() == Qt::Key_Return || parEvent->key() == Qt::Key_Enter) {
        BotoAceptarClick();
        return true;
    }
    return false;
}

void TM61FIDUS::BotoAceptarClick()
{
    if (CodiUsuari->text().trimmed().isEmpty()) {
        CodiUsuari->setFocus();
        return;
    }
    if (ComprovaUsuariIClau(*FitxUsu, CodiUsuari->text().trimmed(), Password->text())) {
        done(QDialog::Accepted);
        return;
    }
    SoAvis(48);
    MostraMissatge(MissatgeClauErronia(), m61Informacio, m61b::Ok, 0,
                   QStringLiteral(" Programa ") + M61GLOB->NomPrograma);
    Password->selectAll();
    Password->setFocus();
    ++fFallades;
    if (SuperaIntentsIdus(fFallades))
        done(QDialog::Rejected);
}

void TM61FIDUS::BotoCancelarClick()
{
    done(QDialog::Rejected);
}

TM61FCLAUNOVA::TM61FCLAUNOVA(const QString& parCodi, QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("TM61FCLAUNOVA"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(u' ' + TexteIdus(5030, "Clave de Entrada nueva"));
    setFixedSize(380, 200);
    Missatge = new QLabel(this);
    Missatge->setObjectName(QStringLiteral("Missatge"));
    Missatge->setGeometry(20, 12, 340, 52);
    Missatge->setWordWrap(true);
    Missatge->setText(TexteIdus(5031, "El usuario %1 no tiene Clave de Entrada. Escriba la clave que usará a partir de "
                                      "ahora y repítala debajo.")
                          .arg(parCodi.trimmed()));
    LClave = EtiquetaIdus(this, "LClave", TexteIdus(5032, "Clave nueva"));
    LClave->move(40, 80);
    EClave = EditIdus(this, "EClave", 121);
    EClave->move(200, 77);
    LRepeticio = EtiquetaIdus(this, "LRepeticio", TexteIdus(5033, "Repita la clave"));
    LRepeticio->move(40, 112);
    ERepeticio = EditIdus(this, "ERepeticio", 121);
    ERepeticio->move(200, 109);
    for (TM61Edit* edit : {EClave, ERepeticio}) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setMaxLength(LongitudMaximaClauUsuari());
        edit->installEventFilter(this);
    }
    BotoAceptar = new TM61BotoOkLlarg(this);
    BotoAceptar->setObjectName(QStringLiteral("BotoAceptar"));
    BotoAceptar->move(78, 154);
    BotoCancelar = new TM61BotoCancelLlarg(this);
    BotoCancelar->setObjectName(QStringLiteral("BotoCancelar"));
    BotoCancelar->move(198, 154);
    connect(BotoAceptar, &QPushButton::clicked, this, &TM61FCLAUNOVA::BotoAceptarClick);
    connect(BotoCancelar, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    EClave->setFocus();
}

bool TM61FCLAUNOVA::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parEvent->type() != QEvent::KeyPress)
        return QDialog::eventFilter(parObjecte, parEvent);
    auto* tecla = static_cast<QKeyEvent*>(parEvent);
    if (tecla->key() == Qt::Key_Escape) {
        done(QDialog::Rejected);
        return true;
    }
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        if (parObjecte == EClave)
            ERepeticio->setFocus();
        else
            BotoAceptarClick();
        return true;
    }
    return false;
}

void TM61FCLAUNOVA::BotoAceptarClick()
{
    const tM72ValidacioClauNova validacio = ValidaClauNova(EClave->text(), ERepeticio->text());
    if (validacio == tM72ValidacioClauNova::Acceptada) {
        done(QDialog::Accepted);
        return;
    }
    MostraMissatge(validacio == tM72ValidacioClauNova::Buida ? TexteIdus(5034, "La clave no puede quedar vacía.")
                                                              : TexteIdus(5035, "Las dos claves entradas no son iguales."),
                   m61Avis, m61b::Ok, 0, windowTitle());
    EClave->clear();
    ERepeticio->clear();
    EClave->setFocus();
}

bool IdentificaUsuari(TM61Taula& parUsuaris)
{
    TM61FIDUS finestra;
    ObreTaula(*finestra.FitxUsu, 0);
    if (finestra.exec() != QDialog::Accepted)
        return false;
    const QString codi = finestra.CodiUsuari->text().trimmed().toUpper();
    finestra.FitxUsu->Close();
    ObreTaula(parUsuaris, 0);
    if (!BuscaUsuariIdus(parUsuaris, codi))
        return false;
    if (!ClauUsuariActual(parUsuaris).isEmpty())
        return true;
    // An account without a password cannot be left open to anybody who types its letter.
    TM61FCLAUNOVA clau(codi);
    if (clau.exec() != QDialog::Accepted)
        return false;
    GravaClauNovaUsuari(parUsuaris, clau.EClave->text());
    return true;
}
