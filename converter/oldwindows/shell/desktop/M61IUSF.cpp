/*
 * Builds a small dialog with a combo of programs and imports the users of the one chosen when OK
 * is pressed. The constructor fills the combo; AceptarClick hides the dialog and runs
 * ImportaUsuarisPrograma inside the progress window. The outcome comes back through Resultat,
 * which decides whether a message is shown before the dialog closes.
 */
#include "M61IUSF.h"

#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61VGLOB.h"
#include "OperationInProgress.h"
#include "TM61FDLG.h"

#include <QApplication>
#include <QLabel>

namespace {

constexpr int kTextFinestraIusf = 11810;
constexpr int kTextTitolIusf = 11811;
constexpr int kTextAturadaIusf = 11814;
constexpr int kTextProcessantIusf = 109;

}  // namespace

TM61IUSFF::TM61IUSFF(QWidget* parPare) : TTM61TRAR(parPare)
{
    setObjectName(QStringLiteral("TM61IUSFF"));
    setWindowTitle(TexteSenseHintM61(kTextFinestraIusf));
    setProperty("Tag", kTextFinestraIusf);
    setProperty("HelpContext", 450);
    Titol->setText(TexteSenseHintM61(kTextTitolIusf));
    Titol->setProperty("Tag", kTextTitolIusf);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, QColor(0x00, 0x75, 0xEA));
    Titol->setPalette(paleta);
    LPrograma = new QLabel(TexteSenseHintM61(11812), Panell);
    LPrograma->setObjectName(QStringLiteral("LPrograma"));
    LPrograma->setProperty("Tag", 11812);
    LPrograma->setGeometry(24, 62, 150, 21);
    Programa = new TM61ComboBox(Panell);
    Programa->setObjectName(QStringLiteral("Programa"));
    Programa->setGeometry(180, 60, 200, 22);
    LPrograma->setBuddy(Programa);
    FormCreate();
    Panell->resize(408, 104);
    AjustaFinestra();
    M61BotoF3->setEnabled(false);
    QStringList programes;
    OmpleProgramesAmbUsuaris(programes);
    Programa->addItems(programes);
    // With no programs the index is -1 and no text is current, which AceptarClick takes as nothing
    // to import.
    Programa->setCurrentIndex(programes.isEmpty() ? -1 : 0);
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    Programa->setFocus(Qt::OtherFocusReason);
}

void TM61IUSFF::AceptarClick()
{
    if (Programa->currentText().isEmpty())
        return;
    // The import keeps this thread busy, so the pending events are handled first to let the dialog
    // really vanish from the screen.
    hide();
    QApplication::processEvents();
    ExecutaAmbFinestraProces(kTextTitolIusf, kTextProcessantIusf, true, [this](TM61OENPRF&) { ImportaUsuarisPrograma(); });
    // The old dialog said nothing of a failure; the supervisor is told where it stopped.
    if (!Resultat.Correcte())
        MostraMissatge(TexteSenseHintM61(kTextAturadaIusf) + QStringLiteral("\xd") + Resultat.Error, m61Error, m61b::Ok, 0,
                       TexteSenseHintM61(kTextFinestraIusf));
    // A failed import also closes with OK; a caller that needs to know the difference has to look
    // at Resultat.
    accept();
}

void TM61IUSFF::ImportaUsuarisPrograma()
{
    // Override cursors are stacked, so this one needs its matching restore below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Resultat = ImportaUsuaris(Programa->currentText());
    QApplication::restoreOverrideCursor();
}
