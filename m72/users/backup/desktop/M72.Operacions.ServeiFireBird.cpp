/*
 * Builds the controls shared by the service windows and feeds their progress memo. A derived
 * window sets its heading with PosaCapcalera and may call MostraDisc to reveal the drive row,
 * which stays hidden otherwise. During a run it raises fProcessant and passes output to
 * AfegeixLinia or MostraLiniaServei. Those let Qt handle events between lines, so done and
 * closeEvent both check the flag before letting the window go.
 */
#include "M72.Operacions.ServeiFireBird.h"

#include "DbConnection.h"
#include "DuplicatDades.h"
#include "FirebirdServerFunctions.h"
#include "M72.BD.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>

TM72FinestraServeiFireBird::TM72FinestraServeiFireBird(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parOperacio, parOpcions)
{
    resize(520, 330);
    Titol->setGeometry(12, 8, 496, 24);
    Titol->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(0xEA7500));
    Titol->setPalette(paleta);
    LCapcalera = new tM72Label(this);
    LCapcalera->setObjectName(QStringLiteral("LCapcalera"));
    LCapcalera->setGeometry(16, 38, 488, 18);
    LCapcalera->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    LNomEmpresa = new tM72Label(this);
    LNomEmpresa->setObjectName(QStringLiteral("LNomEmpresa"));
    LNomEmpresa->setGeometry(16, 58, 488, 18);
    LDisc = new tM72Label(this);
    LDisc->setObjectName(QStringLiteral("LDisc"));
    LDisc->setGeometry(16, 86, 200, 20);
    LDisc->hide();
    ComboBoxDisc = new QComboBox(this);
    ComboBoxDisc->setObjectName(QStringLiteral("ComboBoxDisc"));
    ComboBoxDisc->setGeometry(220, 84, 120, 22);
    ComboBoxDisc->hide();
    LDisc->setBuddy(ComboBoxDisc);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    // Starts at the same height as the hidden drive row. A window that calls MostraDisc has to
    // pass the memo in parABaixar: 86 + 29 = 115 puts it below the combo, which ends at 84 + 22 =
    // 106.
    Memo->setGeometry(16, 86, 488, 186);
    Memo->setReadOnly(true);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setFocusPolicy(Qt::NoFocus);
}

bool TM72FinestraServeiFireBird::EsFireBird()
{
    return GLOB() && GLOB()->ThreadPrincipal && GLOB()->ThreadPrincipal->Engine == te_FireBird;
}

bool TM72FinestraServeiFireBird::CtrliShift()
{
    const Qt::KeyboardModifiers tecles = QGuiApplication::queryKeyboardModifiers();
    return (tecles & Qt::ControlModifier) && (tecles & Qt::ShiftModifier);
}

QString TM72FinestraServeiFireBird::DiscSeleccionat(const QString& parDefecte) const
{
    // isHidden rather than !isVisible: a combo that was shown inside a window not yet on screen
    // still counts as available.
    if (ComboBoxDisc->isHidden() || ComboBoxDisc->currentIndex() < 0)
        return parDefecte;
    return ComboBoxDisc->currentData().toString();
}

void TM72FinestraServeiFireBird::AfegeixLinia(const QString& parLinia)
{
    Memo->appendPlainText(parLinia);
    // Paints the line at once, then handles pending events so the window stays alive during a long
    // service. Clicks can arrive here too, hence the fProcessant checks in the handlers.
    Memo->repaint();
    QCoreApplication::processEvents();
}

void TM72FinestraServeiFireBird::MostraLiniaServei(const QString& parLinia, const QString& parMarca,
                                                   int parDesplacament, int parText)
{
    // The keys are read for each line, so the full output can be switched on and off in the middle
    // of a run.
    if (CtrliShift()) {
        AfegeixLinia(parLinia);
        return;
    }
    const QString taula = TaulaLiniaServei(parLinia, parMarca, parDesplacament);
    if (taula.isEmpty())
        return;
    const QString linia = LiniaTaulaDuplicat(*GLOB()->ThreadPrincipal, taula, TextPrograma(parText));
    if (!linia.isEmpty())
        AfegeixLinia(linia);
}

void TM72FinestraServeiFireBird::PosaCapcalera(int parText)
{
    tM72DadesDeThread* context = GLOB() ? GLOB()->ThreadPrincipal.get() : nullptr;
    const QString empresa = context ? context->NumEmpresa().trimmed() : QString();
    // Number "12" is shown as "0012"; with no company open only the text and the blank remain.
    LCapcalera->setText(TextPrograma(parText) + u' ' + (empresa.isEmpty() ? QString() : empresa.rightJustified(4, u'0')));
    LNomEmpresa->setText(context ? context->NomEmpresa().trimmed() : QString());
}

void TM72FinestraServeiFireBird::MostraDisc(const QString& parCaption, const QString& parDisc,
                                            const QList<QWidget*>& parABaixar)
{
    LDisc->setText(parCaption);
    LDisc->show();
    ComboBoxDisc->show();
    for (QWidget* control : parABaixar)
        control->move(control->x(), control->y() + 29);
    resize(width(), height() + 29);
    // Stays as the only entry when there is no context or the server query throws DbEngineError.
    QString lletres = QStringLiteral("C");
    if (GLOB() && GLOB()->ThreadPrincipal) {
        tM72DadesDeThread& context = *GLOB()->ThreadPrincipal;
        context.ObraBDComu();
        try {
            lletres = FirebirdServerFunctionsFor(context.ConnexioComu())->DriveLetters();
        } catch (const DbEngineError&) {
        }
    }
    ComboBoxDisc->clear();
    for (const QChar lletra : lletres)
        ComboBoxDisc->addItem(TextPrograma(573) + u' ' + lletra + u':', QString(lletra));
    // Only the first letter counts, in upper case: "d:\data" looks for "D". A letter the server
    // does not offer falls back to the first entry.
    const int index = ComboBoxDisc->findData(parDisc.left(1).toUpper());
    ComboBoxDisc->setCurrentIndex(index >= 0 ? index : 0);
}

void TM72FinestraServeiFireBird::done(int parResultat)
{
    if (fProcessant)
        return;
    TM72TRAREspecialF::done(parResultat);
}

void TM72FinestraServeiFireBird::closeEvent(QCloseEvent* event)
{
    // Apart from a running service, a disabled BotoESC also blocks closing, unless FinalitzatOK is
    // set.
    if (fProcessant || !(BotoESC->isEnabled() || FinalitzatOK)) {
        event->ignore();
        return;
    }
    TM72TRAREspecialF::closeEvent(event);
}
