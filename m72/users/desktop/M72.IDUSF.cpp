#include "M72.IDUSF.h"

#include "Buttons.h"
#include "FirstPassword.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>

namespace {

constexpr int cLongitudCodi = 10;
constexpr int cLongitudClau = 30;

tM72Edit* EditCodi(QWidget* parPare)
{
    auto* edit = new tM72Edit(parPare);
    edit->Majuscules = true;
    edit->Longitud = cLongitudCodi;
    edit->setMaxLength(cLongitudCodi);
    return edit;
}

tM72Edit* EditClau(QWidget* parPare)
{
    auto* edit = new tM72Edit(parPare);
    edit->Longitud = cLongitudClau;
    edit->setMaxLength(cLongitudClau);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

tM72BotoLlarg* Boto(QWidget* parPare, const QString& parNom, tM72ButtonTipusBotoLlarg parTipus, const QPoint& parLloc)
{
    auto* boto = new tM72BotoLlarg(parPare);
    boto->setObjectName(parNom);
    boto->PosaTipusBoto(parTipus);
    boto->setGeometry(QRect(parLloc, QSize(102, 34)));
    return boto;
}

// Centred on the main window when it is visible, else on the screen.
void Centra(QWidget* parFinestra)
{
    auto* principal = GLOB() ? qobject_cast<QWidget*>(GLOB()->FormulariPrincipal()) : nullptr;
    QRect area;
    if (principal && principal->isVisible())
        area = principal->frameGeometry();
    else if (QScreen* pantalla = QGuiApplication::primaryScreen())
        area = pantalla->availableGeometry();
    if (area.isValid())
        parFinestra->move(area.center() - QPoint(parFinestra->width() / 2, parFinestra->height() / 2));
}

}  // namespace

TM72IDUSF::TM72IDUSF(const QString& parCodi, QWidget* aOwner) : TM72FinestraF(aOwner, 0, tM72Opcions())
{
    setObjectName(QStringLiteral("M72IDUSF"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setFixedSize(300, 170);
    const QString programa = GLOB() ? GLOB()->Programa() : QString();
    setWindowTitle(TextPrograma(51).arg(programa).trimmed());

    Programa = new tM72Label(this);
    Programa->setObjectName(QStringLiteral("Programa"));
    Programa->setGeometry(10, 8, 280, 30);
    Programa->setAlignment(Qt::AlignCenter);
    Programa->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    Programa->setText(programa);
    QPalette paleta = Programa->palette();
    paleta.setColor(QPalette::WindowText, DonaColorPrograma(programa));
    Programa->setPalette(paleta);

    LCodigo = CreaEtiquetaText(this, QStringLiteral("LCodigo"), 52, {20, 52, 100, 20});
    ECodigo = EditCodi(this);
    ECodigo->setObjectName(QStringLiteral("ECodigo"));
    ECodigo->setGeometry(130, 50, 110, 22);
    LClave = CreaEtiquetaText(this, QStringLiteral("LClave"), 53, {20, 84, 100, 20});
    EClave = EditClau(this);
    EClave->setObjectName(QStringLiteral("EClave"));
    EClave->setGeometry(130, 82, 150, 22);
    BotoAceptar = Boto(this, QStringLiteral("BotoAceptar"), tM72TSBLL_Aceptar, {44, 124});
    BotoCancelar = Boto(this, QStringLiteral("BotoCancelar"), tM72TSBLL_Cancelar, {154, 124});
    // OK logs in first; it closes the dialog only when that succeeded.
    BotoAceptar->ModalResult = mr::Cap;
    connect(BotoAceptar, &QPushButton::clicked, this, &TM72IDUSF::BotoAceptarClick);

    ECodigo->setText(parCodi.trimmed().toUpper());
    fFocusInicial = ECodigo->text().isEmpty() ? ECodigo : EClave;
    Centra(this);
}

void TM72IDUSF::showEvent(QShowEvent* event)
{
    TM72FinestraF::showEvent(event);
    if (fFocusInicial) {
        fFocusInicial->setFocus();
        fFocusInicial = nullptr;
    }
}

bool TM72IDUSF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    // The key reached this dialog: it was typed where the dialog's focus is (the application's
    // focus may still be on the message box that was just answered, until the dialog is active).
    QWidget* focus = focusWidget();
    if (parTecla == VK::Retorn && parModificadors == Qt::NoModifier) {
        if (focus == EClave) {
            BotoAceptarClick();
            return true;
        }
        if (focus == ECodigo) {
            EClave->setFocus();
            return true;
        }
    }
    if (parTecla == VK::Escapada) {
        done(mr::Cancel);
        return true;
    }
    if (parTecla == VK::Retroces && focus != ECodigo && focus != EClave) {
        EClave->setFocus();
        return true;
    }
    return TM72FinestraF::FormKeyDown(parTecla, parModificadors);
}

void TM72IDUSF::BotoAceptarClick()
{
    // Hiding a dialog ends its modal loop: it stays up, closed to input while the log-in runs.
    setEnabled(false);
    const tM72IDUSF_B::tResposta resposta = fLogica.Accepta(ECodigo->text(), EClave->text());
    if (resposta.Accio == tM72IDUSF_B::taTancaOK) {
        setEnabled(true);
        done(mr::Ok);
        return;
    }
    QApplication::beep();
    MissatgeDlg(resposta.Missatge, mtInformation, mbOK, 0, resposta.Titol, mbdOK);
    setEnabled(true);
    if (resposta.Accio == tM72IDUSF_B::taTancaCancel) {
        done(mr::Cancel);
        return;
    }
    activateWindow();
    if (resposta.FocusACodi) {
        ECodigo->setFocus();
    } else {
        EClave->selectAll();
        EClave->setFocus();
    }
}

TM72ClauUsuariF::TM72ClauUsuariF(const QString& parCodi, bool parPrimera, QWidget* aOwner)
    : TM72FinestraF(aOwner, 0, tM72Opcions()), LRepeticio(nullptr), ERepeticio(nullptr), fPrimera(parPrimera)
{
    setObjectName(parPrimera ? QStringLiteral("M72PrimeraClau") : QStringLiteral("M72ClauUsuari"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    const int alcada = parPrimera ? 196 : 164;
    setFixedSize(360, alcada);
    const QString programa = GLOB() ? GLOB()->Programa() : QString();
    setWindowTitle(parPrimera ? TextPrograma(56) : TextPrograma(51).arg(programa).trimmed());

    Missatge = new QLabel(this);
    Missatge->setObjectName(QStringLiteral("Missatge"));
    Missatge->setGeometry(16, 10, 328, 50);
    Missatge->setWordWrap(true);
    Missatge->setText((parPrimera ? TextPrograma(57) : TextPrograma(60)).arg(parCodi.trimmed()));

    LClave = CreaEtiquetaText(this, QStringLiteral("LClave"), 53, {16, 72, 150, 20});
    EClave = EditClau(this);
    EClave->setObjectName(QStringLiteral("EClave"));
    EClave->setGeometry(180, 70, 164, 22);
    if (parPrimera) {
        LRepeticio = CreaEtiquetaText(this, QStringLiteral("LRepeticio"), 58, {16, 104, 160, 20});
        ERepeticio = EditClau(this);
        ERepeticio->setObjectName(QStringLiteral("ERepeticio"));
        ERepeticio->setGeometry(180, 102, 164, 22);
    }
    BotoAceptar = Boto(this, QStringLiteral("BotoAceptar"), tM72TSBLL_Aceptar, {74, alcada - 46});
    BotoCancelar = Boto(this, QStringLiteral("BotoCancelar"), tM72TSBLL_Cancelar, {184, alcada - 46});
    BotoAceptar->ModalResult = mr::Cap;
    connect(BotoAceptar, &QPushButton::clicked, this, &TM72ClauUsuariF::BotoAceptarClick);
    EClave->setFocus();
    Centra(this);
}

bool TM72ClauUsuariF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    QWidget* focus = QApplication::focusWidget();
    if (parTecla == VK::Retorn && parModificadors == Qt::NoModifier && (focus == EClave || focus == ERepeticio)) {
        if (focus == EClave && ERepeticio)
            ERepeticio->setFocus();
        else
            BotoAceptarClick();
        return true;
    }
    if (parTecla == VK::Escapada) {
        done(mr::Cancel);
        return true;
    }
    return TM72FinestraF::FormKeyDown(parTecla, parModificadors);
}

void TM72ClauUsuariF::BotoAceptarClick()
{
    const tM72ValidacioClauNova validacio =
        fPrimera ? ValidaClauNova(EClave->text(), ERepeticio->text())
                 : (EClave->text().isEmpty() ? tM72ValidacioClauNova::Buida : tM72ValidacioClauNova::Acceptada);
    if (validacio == tM72ValidacioClauNova::Acceptada) {
        done(mr::Ok);
        return;
    }
    MissatgeDlg(TextPrograma(validacio == tM72ValidacioClauNova::Buida ? 61 : 59), mtWarning, mbOK, 0, windowTitle(), mbdOK);
    if (ERepeticio)
        ERepeticio->clear();
    EClave->selectAll();
    EClave->setFocus();
}

void InstallaDialegsIdentificacio()
{
    tM72GLOB& glob = *GLOB();
    glob.OnDialegIdentificacio = [](const QString& parCodi) {
        TM72IDUSF dialeg(parCodi);
        return dialeg.exec() == mr::Ok;
    };
    auto demanaClau = [](bool parPrimera) {
        return [parPrimera](const QString& parCodi, QString& parClau) {
            TM72ClauUsuariF dialeg(parCodi, parPrimera);
            if (dialeg.exec() != mr::Ok)
                return false;
            parClau = dialeg.EClave->text();
            return true;
        };
    };
    glob.OnDemanaPrimeraClau = demanaClau(true);
    glob.OnDemanaClauUsuari = demanaClau(false);
    glob.OnMostraAvis = [](const QString& parText, const QString& parTitol) {
        MissatgeDlg(parText, mtWarning, mbOK, 0, parTitol, mbdOK);
    };
}
