// TM61CSDPPF: the password dialog of a protected old backup copy.

#include "M61CSDPP.h"

#include "BackupState.h"
#include "FormTranslation.h"
#include "M61BOTO.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "TM61FDLG.Regles.h"
#include "TM61FDLG.h"
#include "WindowPlacement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace {

constexpr int kTextsExplicacioClau[] = {610, 611, 612};
constexpr int kAmpladaTextClau = 370;
constexpr int kLongitudMaximaClau = 100;

}  // namespace

TM61CSDPPF::TM61CSDPPF(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61CSDPP"));
    setWindowTitle(QStringLiteral(" Recuperación Copia de Seguridad"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(400, 196);

    TitProces = new QLabel(QStringLiteral("Recuperación Copia de Seguridad"), this);
    TitProces->setObjectName(QStringLiteral("TitProces"));
    TitProces->setGeometry(15, 10, 370, 26);
    TitProces->setAlignment(Qt::AlignCenter);
    QFont titol(QStringLiteral("Arial"));
    titol.setPixelSize(17);
    titol.setBold(true);
    TitProces->setFont(titol);

    Texto = new QTextEdit(this);
    Texto->setObjectName(QStringLiteral("Texto"));
    Texto->setReadOnly(true);
    Texto->setFrameShape(QFrame::NoFrame);
    Texto->setFocusPolicy(Qt::NoFocus);
    Texto->setGeometry(15, 42, kAmpladaTextClau, 58);

    LContrasenya = new QLabel(QStringLiteral("&Contraseña"), this);
    LContrasenya->setObjectName(QStringLiteral("LContrasenya"));
    LContrasenya->setGeometry(60, 112, 90, 21);
    Password = new QLineEdit(this);
    Password->setObjectName(QStringLiteral("Password"));
    Password->setEchoMode(QLineEdit::Password);
    Password->setMaxLength(kLongitudMaximaClau);
    Password->setGeometry(150, 112, 190, 21);
    LContrasenya->setBuddy(Password);

    BotoAceptar = new TM61BotoOkLlarg(this);
    BotoAceptar->setObjectName(QStringLiteral("BotoAceptar"));
    BotoAceptar->setText(QStringLiteral("Aceptar"));
    BotoAceptar->setGeometry(95, 150, 100, 30);
    BotoCancelar = new TM61BotoCancelLlarg(this);
    BotoCancelar->setObjectName(QStringLiteral("BotoCancelar"));
    BotoCancelar->setText(QStringLiteral("Cancelar"));
    BotoCancelar->setGeometry(205, 150, 100, 30);
    connect(BotoAceptar, &QAbstractButton::clicked, this, [this] { BotoAceptarClick(); });
    connect(BotoCancelar, &QAbstractButton::clicked, this, [this] { done(m61r::Cancel); });
    BotoAceptar->installEventFilter(this);
    BotoCancelar->installEventFilter(this);
    FormCreate();
}

void TM61CSDPPF::FormCreate()
{
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    QPalette paleta = TitProces->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(0xEA7500));
    TitProces->setPalette(paleta);
    QStringList linies;
    for (int numero : kTextsExplicacioClau)
        linies << (M61GLOB ? M61GLOB->Texte(numero) : QString());
    Texto->setPlainText(linies.join(u'\n'));
    AplicaFormatMissatge(Texto, width());
    Texto->setFixedWidth(kAmpladaTextClau);
    PosicionaFinestra(this);
    Password->setFocus();
}

void TM61CSDPPF::BotoAceptarClick()
{
    if (DUPDades)
        DUPDades->ClauEntrada = Password->text().trimmed();
    done(m61r::Ok);
}

bool TM61CSDPPF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // Backspace on either button goes back to the password.
    if (parEvent->type() == QEvent::KeyPress && (parObjecte == BotoAceptar || parObjecte == BotoCancelar)
        && static_cast<QKeyEvent*>(parEvent)->key() == Qt::Key_Backspace) {
        Password->setFocus();
        return true;
    }
    return QDialog::eventFilter(parObjecte, parEvent);
}

bool DemanaClauCopia(QWidget* parPare)
{
    TM61CSDPPF dialeg(parPare);
    return dialeg.exec() == m61r::Ok;
}
