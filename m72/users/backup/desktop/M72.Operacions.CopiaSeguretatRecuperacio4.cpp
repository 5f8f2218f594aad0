/*
 * Shows the mailbox list kept by the logic object B and passes the user's actions to it. B holds
 * the rows, the current row, the message text and the rules on what is allowed now; the window
 * supplies B->Entorn, the callbacks for messages, status, progress and the restore itself. Reading
 * starts from the first showEvent through a timer. After an action that leaves the window open,
 * MostraFiles redraws everything from B, so the widgets hold no state of their own that must be
 * saved.
 */
#include "M72.Operacions.CopiaSeguretatRecuperacio4.h"

#include "CopiaSeguretatLlistaControls.h"

#include "M72.BD.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.GLOB.h"
#include "M72.Operacions.CopiaSeguretatRecuperacio3.h"
#include "M72.TrarDef.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "WindowOpening.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>

TM72FinestraCopiaSeguretatRecuperacio4::TM72FinestraCopiaSeguretatRecuperacio4(QWidget* aOwner, int parOperacio,
                                                                               const tM72Opcions& parOpcions)
    : TM72FinestraAmbBotonsF(aOwner, parOperacio, parOpcions)
{
    setObjectName(QStringLiteral("M72FinestraCopiaSeguretatRecuperacio4"));
    setWindowTitle(TextPrograma(1042));
    resize(760, 520);
    setMinimumSize(760, 520);
    Titol = CreaTitolLlistaCopia(this, TextPrograma(1042));
    Missatges = CreaReixaLlistaCopia(this, QStringLiteral("Missatges"),
                                     {TextPrograma(3353), TextPrograma(3354), TextPrograma(3355), TextPrograma(3382),
                                      TextPrograma(3356), TextPrograma(3357), QString(), QString()},
                                     42, 210, {{0, 90}, {2, 56}, {3, 200}, {4, 72}, {5, 56}});
    // The grid is connected before B is created, hence the test on B. While B says the grid is not
    // active, a selection change must not move B's current row.
    connect(Missatges, &QTableWidget::itemSelectionChanged, this, [this] {
        if (B && B->ReixaActiva())
            B->FilaActual = Missatges->currentRow();
        RefrescaBotonsSegonsPosicio();
    });

    LTexte = new tM72Label(this);
    LTexte->setObjectName(QStringLiteral("LTexte"));
    LTexte->setGeometry(16, 258, 300, 18);
    LTexte->setText(TextPrograma(49600));
    MTexte = new QPlainTextEdit(this);
    MTexte->setObjectName(QStringLiteral("MTexte"));
    MTexte->setGeometry(16, 278, 728, 110);
    MTexte->setReadOnly(true);
    LStatus = new tM72Label(this);
    LStatus->setObjectName(QStringLiteral("LStatus"));
    LStatus->setGeometry(16, 394, 728, 18);
    LStatus->setText(TextPrograma(49601));
    BarraProgres = new QProgressBar(this);
    BarraProgres->setObjectName(QStringLiteral("BarraProgres"));
    BarraProgres->setGeometry(16, 414, 728, 16);
    BarraProgres->setTextVisible(false);

    tM72DadesDeThread& context = *GLOB()->ThreadPrincipal;
    // The stored password is turned back here and lives only in the logic half.
    B = std::make_unique<TM72FinestraCopiaSeguretatRecuperacio4_B>(
        context.ValorUSU(QStringLiteral("U_POP3_S")).toString(), context.ValorUSU(QStringLiteral("U_POP3_U")).toString(),
        DesxifraClau(context.ValorUSU(QStringLiteral("U_POP3_C")).toString().trimmed()), GLOB()->Programa(),
        GLOB()->Programa2());
    // The active company and year come from the options given by the caller, not from the open
    // company in the thread data.
    B->ActiuEmpresa = Opcions.fBuscaValorOpcio(QStringLiteral("activo_numempresa")).toString();
    B->ActiuExercici = Opcions.fBuscaValorOpcio(QStringLiteral("activo_ejercicio")).toString();
    B->Entorn.Missatge = [](int parTexte) { MissatgeDlgNum(parTexte, mtWarning, mbOK, 0, 1042, mbdOK); };
    B->Entorn.Confirma = [](int parTexte) {
        return MissatgeDlgNum(parTexte, mtConfirmation, mbYes | mbNo, 0, 1042, mbdNo) == mr::Yes;
    };
    B->Entorn.Status = [this](const QString& parText) {
        // Painted at once: the mail client blocks, and no other event may run in between.
        LStatus->setText(parText.isEmpty() ? TextPrograma(49601) : parText);
        LStatus->repaint();
    };
    B->Entorn.Progres = [this](int parMaxim, int parPosicio) {
        // A QProgressBar whose minimum and maximum are both 0 turns into a busy indicator, so the
        // maximum is kept at 1 or more. The position is capped because QProgressBar ignores a
        // value out of range: maximum 0 and position 5 give 1 of 1, a full bar.
        BarraProgres->setMaximum(qMax(1, parMaxim));
        BarraProgres->setValue(qMin(parPosicio, BarraProgres->maximum()));
        BarraProgres->repaint();
    };
    B->Entorn.Mostra = [this](bool parVisible) { setVisible(parVisible); };
    // Restores one file in a nested modal window. Only OP0 is set, without "ruta", so
    // FitxersOpcions takes parFitxer as a full path and stops at the missing OP1. parRecuperat is
    // separate from the result because a cancelled run can still have restored something.
    B->Entorn.Recupera = [](const QString& parFitxer, bool& parRecuperat) {
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("OP0"), parFitxer);
        std::unique_ptr<TM72FinestraCopiaSeguretatRecuperacio3> finestra(
            CreaFinestra<TM72FinestraCopiaSeguretatRecuperacio3>(1041, opcions));
        const int resultat = finestra->exec();
        parRecuperat = !finestra->Recuperats.isEmpty();
        return resultat;
    };
    connect(BotoSUP, &QAbstractButton::clicked, this, &TM72FinestraCopiaSeguretatRecuperacio4::BotoSUPClick);
    connect(BotoINT, &QAbstractButton::clicked, this, &TM72FinestraCopiaSeguretatRecuperacio4::BotoINTClick);
    connect(BotoESC, &QAbstractButton::clicked, this, &TM72FinestraCopiaSeguretatRecuperacio4::BotoESCClick);
}

TM72FinestraCopiaSeguretatRecuperacio4::~TM72FinestraCopiaSeguretatRecuperacio4() = default;

void TM72FinestraCopiaSeguretatRecuperacio4::showEvent(QShowEvent* event)
{
    TM72FinestraAmbBotonsF::showEvent(event);
    // Read once: a message box shown while reading hands the activation back to the window,
    // which must not start the reading again.
    if (!fLlegida) {
        fLlegida = true;
        // A zero timer lets the show event finish and return to the event loop before the blocking
        // read begins.
        QTimer::singleShot(0, this, &TM72FinestraCopiaSeguretatRecuperacio4::CarregaMissatges);
    }
}

// The grid is disabled during the read; MostraFiles enables it again if B allows it.
void TM72FinestraCopiaSeguretatRecuperacio4::CarregaMissatges()
{
    Missatges->setEnabled(false);
    B->CarregaMissatges();
    MostraFiles();
}

// Rebuilds the grid, the text and the buttons from B. Signals are blocked while it does so:
// otherwise clearing and selecting rows would run the selection handler and write a passing row
// number into B->FilaActual, the very value used below to restore the selection.
void TM72FinestraCopiaSeguretatRecuperacio4::MostraFiles()
{
    const QSignalBlocker bloqueig(Missatges);
    Missatges->clearContents();
    Missatges->setRowCount(int(B->Files.size()));
    for (int i = 0; i < B->Files.size(); ++i) {
        const tM72FilaCorreuCopia& f = B->Files.at(i);
        // The order must match the headers given in the constructor; the last two columns, the
        // message number and the mark, have an empty header.
        const QStringList celles{f.Programa, f.Empresa, f.Exercici, f.Remitent, f.Data, f.Hora, f.NumMissatge, f.Marca};
        for (int c = 0; c < celles.size(); ++c)
            Missatges->setItem(i, c, new QTableWidgetItem(celles.at(c)));
    }
    // A negative row means there is no current message, and nothing is selected.
    if (B->FilaActual >= 0)
        Missatges->selectRow(B->FilaActual);
    Missatges->setEnabled(B->ReixaActiva());
    MTexte->setPlainText(B->TextMissatge);
    RefrescaBotonsSegonsPosicio();
}

// Hides the whole button range first and then brings back the three that this window uses. B may
// still be null here, since a refresh can come while the constructor is running; the buttons are
// then disabled.
void TM72FinestraCopiaSeguretatRecuperacio4::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72FinestraAmbBotonsF::fPreparaSetPosicio(parModificacions);
    for (int i = tBotoConfig; i <= tBotoESC; ++i)
        parModificacions[i].pVisible = false;
    parModificacions[tBotoSUP].pVisible = true;
    parModificacions[tBotoSUP].pEnabled = B && B->PotEsborrar();
    parModificacions[tBotoINT].pVisible = true;
    parModificacions[tBotoINT].pEnabled = B && B->PotAcceptar();
    parModificacions[tBotoESC].pVisible = true;
    parModificacions[tBotoESC].pEnabled = B && B->PotCancelar();
}

bool TM72FinestraCopiaSeguretatRecuperacio4::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    // Return is consumed even when the button is disabled, so that it does not reach the base
    // handler.
    if (parTecla == VK::Retorn && parModificadors == Qt::NoModifier) {
        if (BotoINT->isEnabled())
            BotoINTClick();
        return true;
    }
    if (parTecla == VK::Escapada && parModificadors == Qt::NoModifier) {
        // No test is needed here, as BotoESCClick asks B whether cancelling is allowed.
        BotoESCClick();
        return true;
    }
    return TM72FinestraAmbBotonsF::FormKeyDown(parTecla, parModificadors);
}

// Accepta returns the modal result to close with, or 0 to stay open. On 0 the list and text are
// drawn again from B, which also gives the grid the enabled state it should have after being
// disabled here.
void TM72FinestraCopiaSeguretatRecuperacio4::BotoINTClick()
{
    if (!B->PotAcceptar())
        return;
    Missatges->setEnabled(false);
    const int resultat = B->Accepta();
    if (resultat != 0) {
        done(resultat);
        return;
    }
    MostraFiles();
    BotoINT->setFocus();
}

void TM72FinestraCopiaSeguretatRecuperacio4::BotoSUPClick()
{
    try {
        B->Esborra();
    } catch (const EM72Error& error) {
        MissatgeDlg(error.Missatge(), mtError, mbOK, 0, QString(), mbdOK);
    }
    // Reached after an error too, so the grid shows the rows B holds now, whether or not the
    // deletion was completed.
    MostraFiles();
}

void TM72FinestraCopiaSeguretatRecuperacio4::BotoESCClick()
{
    // done closes directly without passing through reject, so this path has its own test,
    // PotCancelar, while reject asks PotTancar.
    if (B->PotCancelar())
        done(mrCancel);
}

void TM72FinestraCopiaSeguretatRecuperacio4::reject()
{
    // Closing is refused while the mailbox is being read or written.
    if (B->PotTancar())
        TM72FinestraAmbBotonsF::reject();
}
