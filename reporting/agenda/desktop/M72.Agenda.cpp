/*
 * Shows one free text of the open company in a memo, saves it back when it has changed and prints
 * it. FormCreate loads the text through the table object and keeps a copy; closing a visible
 * window goes through done, which asks FormCloseQuery, and that compares the memo with the copy
 * before it writes. Printing leaves the table alone: the memo's lines travel as numbered options,
 * which the list turns into rows of a temporary table for the report. AlPeu tells whether the user
 * is in the text or at the foot of the window, and the buttons change with it.
 */
#include "M72.Agenda.h"

#include "Llistats.Motor.Informe.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.h"
#include "M72.Defs.Taula.h"
#include "M72.Defs.TaulaTemporal.h"
#include "M72.GLOB.h"
#include "Memo.h"
#include "MessageBox.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTextBlock>
#include <QTextLayout>

namespace {

constexpr int cOperacioAgenda = 1020;

// Null both when there is no GLOB and when it has no main thread context, so callers have a single
// pointer to test.
tM72DadesDeThread* context()
{
    return GLOB() ? GLOB()->ThreadPrincipal.get() : nullptr;
}

}  // namespace

// ---- Logic half

TM72Agenda_B::TM72Agenda_B(QObject* AOwner) : QObject(AOwner)
{
    tM72DadesDeThread* c = context();
    // Past this test GLOB() is known to exist as well, which is why the table name below is built
    // from it without another check.
    if (!c)
        throw EM72Error(QStringLiteral("No hay ninguna empresa abierta."));
    Taula = std::make_unique<tM72Taula>(c);
    Taula->Connection = &c->ConnexioEmpresa();
    Taula->TableName = GLOB()->Programa2() + QStringLiteral("INI");
    // The table stays open as long as this object lives. Neither CarregaDades nor GravaDades moves
    // to another row: both work on the one where Open leaves it.
    Taula->Open();
}

TM72Agenda_B::~TM72Agenda_B()
{
    if (Taula)
        Taula->Close();
}

QString TM72Agenda_B::CarregaDades() const
{
    return Taula->FieldByName(QStringLiteral("I_AGENDA")).toString();
}

// Writes the field inside an Edit and Post pair. On any failure Cancel takes the row out of
// editing, so that a second attempt can start with Edit again, and the error goes on to
// FormCloseQuery, which shows it.
void TM72Agenda_B::GravaDades(const QString& parCadena)
{
    Taula->Edit();
    try {
        Taula->SetFieldByName(QStringLiteral("I_AGENDA"), parCadena);
        Taula->Post();
    } catch (...) {
        Taula->Cancel();
        throw;
    }
    // The company's opening reads the text from the context's copy of the row.
    if (tM72DadesDeThread* c = context())
        c->RefrescaValorsTaulaINI();
}

// ---- The list

tM72LlistaAgendaF::~tM72LlistaAgendaF() = default;

std::unique_ptr<tM72LISRDef> tM72LlistaAgendaF::CreaObjecte() const
{
    return std::make_unique<tM72LlistaAgendaF>();
}

// Fills the temporary table just before a report reads it. An object that is not a report has
// nothing to fill and is accepted as it is. The method is const for the engine, so the connection
// it leaves behind is a mutable member.
bool tM72LlistaAgendaF::Previ(QObject* parDocumentoInformeoAltre) const
{
    auto* informe = dynamic_cast<tLLInforme*>(parDocumentoInformeoAltre);
    if (!informe)
        return true;
    tM72DefTaula t;
    t.Nom = QStringLiteral("TEMPORAL");
    t.TipusBaseDades = tM72BD_Temporal;
    t.DefCamps = std::make_shared<tM72DefinicioCamps>();
    AfegeixCamps(*t.DefCamps, {QStringLiteral("LINEA")}, tCaracter, 80, 0, d_Total);
    tM72TaulaMemoria& taula = CreaTaulaTemporal(fConnexio, t, false);
    // A count that does not convert to a number becomes 0, and the report then gets a table
    // without rows. With 3 the loop reads "LINEA 1" to "LINEA 3", the names OpcionsImpressio
    // writes.
    const int linies = informe->Opcions.fBuscaValorOpcio(QStringLiteral("NUMERO_LINEAS")).toInt();
    for (int n = 1; n <= linies; ++n) {
        taula.Append();
        // A line longer than the field is cut at its 80 characters.
        taula.SetFieldValue("LINEA",
                            informe->Opcions.fBuscaValorOpcio(QStringLiteral("LINEA ") + QString::number(n)).toString().left(80));
        taula.Post();
    }
    // The report gets a bare pointer while the list keeps the ownership, so the list object must
    // live until the report has finished reading.
    informe->ConnexioSQL = fConnexio.get();
    return true;
}

void tM72LlistaAgendaF::ImprimeixAgenda(tM72Opcions& parOpcions)
{
    tM72DestiLlista desti = tM72DestiLlistaImpressora;
    // The table lives in a connection of this thread.
    parOpcions.fPosaValorOpcio(QStringLiteral("{No_Threaded}"), QStringLiteral("S"));
    ExecutaDocument(desti, parOpcions, nullptr, nullptr, nullptr, nullptr);
}

// ---- The window

TM72AgendaF::TM72AgendaF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("M72AgendaF"));
    MemoAgenda = new tM72Memo(this);
    MemoAgenda->setObjectName(QStringLiteral("MemoAgenda"));
    MemoAgenda->setGeometry(12, 12, 670, 308);
    MemoAgenda->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The agenda is added to far more than rewritten: entering it must not select the whole text,
    // which the first key typed would replace.
    MemoAgenda->SeleccionaTotAlEntrar = false;
    QPalette blanc = MemoAgenda->palette();
    blanc.setColor(QPalette::Base, Qt::white);
    MemoAgenda->setPalette(blanc);
    // eventFilter follows the focus of these two widgets to know whether the user is in the text
    // or at the foot.
    MemoAgenda->installEventFilter(this);
    BotoINT->installEventFilter(this);
    connect(BotoINT, &QAbstractButton::clicked, this, &TM72AgendaF::BotoINTClick);
    connect(BotoINI, &QAbstractButton::clicked, this, &TM72AgendaF::BotoINIClick);
    connect(BotoFIN, &QAbstractButton::clicked, this, &TM72AgendaF::BotoFINClick);
    // The memo takes F2 over for its spelling check as it gets the focus; a text the user may
    // only read has nothing to check.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* parAra) {
        // The window is the context object of this connection, so Qt drops it when the window is
        // destroyed, although qApp lives on.
        if (parAra == MemoAgenda && MemoAgenda->isReadOnly() && BotoF2)
            BotoF2->setEnabled(false);
    });
}

TM72AgendaF::~TM72AgendaF() = default;

void TM72AgendaF::FormCreate()
{
    fPolsatINT = false;
    // The window is the parent, so Qt deletes the logic half with it, and that closes the table.
    BackEnd = new TM72Agenda_B(this);
    fValorMemoOriginal = BackEnd->CarregaDades();
    MemoAgenda->setPlainText(fValorMemoOriginal);
    MemoAgenda->VOriginal = fValorMemoOriginal;
    MemoAgenda->setReadOnly(DonaAccesFinestra() < AcTotal);
    // A company whose initial data name no one is named by its number rather than left blank.
    QString empresa = context() ? context()->NomEmpresa().trimmed() : QString();
    if (empresa.isEmpty() && context())
        empresa = context()->NumEmpresa().trimmed();
    QString titol = TextPrograma(1600);
    // The title text may hold either "%s" or Qt's own "%1". With company "12", both "A %s" and "A
    // %1" become "A 12".
    titol = titol.contains(QLatin1String("%s")) ? titol.replace(QLatin1String("%s"), empresa) : titol.arg(empresa);
    setWindowTitle(titol);
    TM72TRAREspecialF::FormCreate();
    // 694 is the memo's width of 670 with 12 at each side, and 320 is its bottom edge, 12 + 308.
    // The button height is added here because it is not a fixed number.
    resize(694, 320 + 24 + BotoESC->height() + 12);
    setFixedSize(size());
    // The button height cancels out: the frame is 343 high whatever the buttons measure, from y 4
    // to 347, and so encloses the memo, which has to be raised above it.
    Requadre->setGeometry(4, 4, width() - 8, height() - 8 - BotoESC->height() - 5);
    Titol->hide();
    MemoAgenda->raise();
    MemoAgenda->setFocus();
    AlPeu = false;
    RefrescaBotonsSegonsPosicio();
}

// The base class sets its own state first and the lines after it override it. FIN changes its
// meaning with AlPeu: in the text it leads to the foot, at the foot it prints. INI works only at
// the foot, as the way back.
void TM72AgendaF::fPreparaSetPosicio(tModificacionsAFerAControls& m)
{
    TM72TRAREspecialF::fPreparaSetPosicio(m);
    for (int i : {tBotoINS, tBotoSUP, tBotoF3, tBotoF4, tBotoANT, tBotoSIG})
        m[i].pVisible = false;
    m[tBotoF1].pHelpContext = 220;
    m[tBotoF2].pTag = 5046;
    m[tBotoF2].pTipusImatge = tboto_F2_Corrector;
    m[tBotoINT].pTag = 5024;
    const bool total = DonaAccesFinestra() >= AcTotal;
    if (AlPeu) {
        m[tBotoFIN].pTag = 5020;
        m[tBotoFIN].pTipusImatge = tBoto_FIN_Impres;
        m[tBotoINI].pEnabled = true;
        m[tBotoF2].pEnabled = false;
    } else {
        m[tBotoFIN].pTag = 5018;
        m[tBotoFIN].pTipusImatge = tBoto_FIN_Final;
        m[tBotoINI].pEnabled = false;
        m[tBotoF2].pEnabled = total;
    }
}

void TM72AgendaF::PosaBotonsSegonsFocus()
{
    RefrescaBotonsSegonsPosicio();
}

// Reacts only when the focus really changes place, so moving to another button leaves AlPeu as it
// was. The event is passed on in each case, because the widgets still need it.
bool TM72AgendaF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (parObjecte == MemoAgenda && AlPeu) {
            AlPeu = false;
            PosaBotonsSegonsFocus();
        } else if (parObjecte == BotoINT && !AlPeu) {
            AlPeu = true;
            PosaBotonsSegonsFocus();
        }
    }
    return TM72TRAREspecialF::eventFilter(parObjecte, event);
}

void TM72AgendaF::BotoINIClick()
{
    MemoAgenda->setFocus();
    // Set here too, since Qt delivers FocusIn later when the window is not the active one.
    AlPeu = false;
    PosaBotonsSegonsFocus();
}

tM72Opcions TM72AgendaF::OpcionsImpressio() const
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral("M72AGE01"));
    opcions.fPosaValorOpcio(QStringLiteral("{PreviewBotonDefinirListaDesactivado}"), QStringLiteral("S"));
    QStringList linies;
    // An empty document still has one block. Without this test an empty agenda would count one
    // line instead of 0.
    if (!MemoAgenda->toPlainText().isEmpty()) {
        // The lines as the memo shows them, wrapped at its width.
        for (QTextBlock bloc = MemoAgenda->document()->begin(); bloc.isValid(); bloc = bloc.next()) {
            const QTextLayout* disposicio = bloc.layout();
            // A block that has not been laid out has no lines to read, so its whole text goes as
            // one.
            if (!disposicio || disposicio->lineCount() == 0) {
                linies << bloc.text();
                continue;
            }
            for (int i = 0; i < disposicio->lineCount(); ++i) {
                const QTextLine linia = disposicio->lineAt(i);
                // Positions count from the start of the block. "uno dos tres" wrapped after "dos "
                // has lines at 0 with length 8 and at 8 with length 4, which give "uno dos " and
                // "tres".
                linies << bloc.text().mid(linia.textStart(), linia.textLength()).chopped(0);
            }
        }
    }
    opcions.fPosaValorOpcio(QStringLiteral("NUMERO_LINEAS"), QString::number(linies.size()));
    for (int n = 0; n < linies.size(); ++n)
        opcions.fPosaValorOpcio(QStringLiteral("LINEA ") + QString::number(n + 1), linies[n]);
    return opcions;
}

// The first press moves to the foot and the second prints. What is printed is the memo's present
// text, saved or not.
void TM72AgendaF::BotoFINClick()
{
    if (!AlPeu) {
        BotoINT->setFocus();
        AlPeu = true;
        PosaBotonsSegonsFocus();
        return;
    }
    tM72Opcions opcions = OpcionsImpressio();
    tM72LlistaAgendaF llista;
    llista.ImprimeixAgenda(opcions);
}

void TM72AgendaF::BotoINTClick()
{
    // Must be set before done, so that FormCloseQuery saves without asking.
    fPolsatINT = true;
    done(mr::Yes);
}

bool TM72AgendaF::FormCloseQuery()
{
    if (MemoAgenda->toPlainText() == fValorMemoOriginal)
        return true;
    if (!fPolsatINT) {
        // Yes goes on to save, No closes and drops the changes, and any other answer keeps the
        // window open.
        const int resposta = MissatgeDlgNum(200, mtConfirmation, mbYes | mbNo, 0, 100, mbdYes);
        if (resposta == mr::Yes)
            fPolsatINT = true;
        else if (resposta == mr::No)
            return true;
        else
            return false;
    }
    try {
        BackEnd->GravaDades(MemoAgenda->toPlainText());
    } catch (const EM72Error& error) {
        // The typed text stays: the user may retry or leave without saving.
        fPolsatINT = false;
        MissatgeDlg(error.Missatge(), mtError, mbOK, 0, TextPrograma(100), mbdOK);
        MemoAgenda->setFocus();
        return false;
    }
    // The saved text becomes the new reference, so asking again finds no change.
    fValorMemoOriginal = MemoAgenda->toPlainText();
    return true;
}

// The question in FormCloseQuery runs its own event loop, in which another close may arrive.
// fTancant makes that second call return at once instead of asking twice.
void TM72AgendaF::done(int parResultat)
{
    if (fTancant)
        return;
    fTancant = true;
    const bool pot = FormCloseQuery();
    fTancant = false;
    if (!pot)
        return;
    TM72TRAREspecialF::done(parResultat);
}

void TM72AgendaF::closeEvent(QCloseEvent* event)
{
    if (!isVisible()) {
        event->accept();
        return;
    }
    // The close is refused here and left to done, which hides the window only if FormCloseQuery
    // agrees. A window already hidden has nothing to ask and is accepted above.
    event->ignore();
    done(mr::Cancel);
}

void ObreAgenda()
{
    tM72Opcions opcions;
    ObreFinestraModal<TM72AgendaF>(cOperacioAgenda, opcions);
}
