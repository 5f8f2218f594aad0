// TM61USLISF, the user selection list, its in-use tests, and the change of user.

#include "M61USLIS.h"

#include "CompanyOpening.h"
#include "DataServer.h"
#include "InstanceMarkers.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61IDUS.h"
#include "M61IDUS.Regles.h"
#include "M61Main.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "M61USLIS.Regles.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Errors.h"
#include "OldMessages.h"
#include "OldProgramStart.h"
#include "TM61FDLG.h"
#include "TableList.h"
#include "UserSettings.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"
#include "FormTranslation.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTimer>

// Shows the users with a mark for those in use, lets one be chosen and moves the running program
// over to that user. SeleccionaUsuariM61 drives the whole change: it runs the window, takes the
// chosen code, has the password asked when needed and applies that user's settings and company.
// While the window is open, a timer pass tests users one by one on a TThreadTestObert and keeps
// handling events as it waits. Ocupat marks such a pass; a sort or a close asked for meanwhile is
// left in Peticio (1 sort, 2 close) and carried out when the pass ends.
int TM61USLISF::AlcadaRecordada = 546;

namespace {

constexpr int kTextFinestraUSLIS = 11160;
constexpr int kTextUsuariInexistentUSLIS = 11167;
constexpr int kColCodiUSLIS = 0, kColNomUSLIS = 1, kColEmpresaUSLIS = 2, kColMarcaUSLIS = 3;

// Falls back to the default text when the globals do not exist yet or the message text is empty.
QString TexteUSLIS(int parNumero, const char* parDefecte)
{
    const QString text = M61GLOB ? TexteSenseHintM61(parNumero) : QString();
    return text.isEmpty() ? QString::fromUtf8(parDefecte) : text;
}

// Lets pending window messages run, as the old list did between its steps.
void DeixaPassarMissatgesUSLIS()
{
    QCoreApplication::processEvents();
}

}  // namespace

TThreadTestObert::TThreadTestObert(const QString& parCodi, QObject* parPare) : QThread(parPare), Codi(parCodi) {}

void TThreadTestObert::run()
{
    // The log-in holds the user's marker table open exclusively while the user is in, on local
    // data as with a data server: the marker is what is tested.
    EnUs = TaulaVIREnUs(Codi);
    Fet = true;
}

TM61USLISF::TM61USLISF(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61USLISF"));
    setProperty("Tag", kTextFinestraUSLIS);
    setWindowTitle(QStringLiteral("Configurar Terminal Usuario"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Titol = new QLabel(QStringLiteral("Seleccionar Usuario"), this);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);
    Titol->setFont(font);
    Marc = new TM61Marc(this);
    LTerminal = new QLabel(QStringLiteral("Terminal"), this);
    LTerminal->setProperty("Tag", 11166);
    LLetraUsuari = new TM61Edit(this);
    LLetraUsuari->setObjectName(QStringLiteral("LLetraUsuari"));
    // The field takes a single character, so the code chosen here is one letter or digit.
    LLetraUsuari->setMaxLength(1);
    LLetraUsuari->PosaMajuscules(true);
    LTerminal->setBuddy(LLetraUsuari);
    GridUsu = new TM61SGrid(this);
    GridUsu->setObjectName(QStringLiteral("GridUsu"));
    GridUsu->PosaColumnes(4, 0);
    GridUsu->PosaRowCount(2);
    GridUsu->Escritura = false;
    GridUsu->FixarRowSelect = true;
    GridUsu->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridUsu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridUsu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    GridUsu->verticalHeader()->setDefaultSectionSize(19);
    GridUsu->installEventFilter(this);
    GridUsu->viewport()->installEventFilter(this);
    Ajuda = new TM61BotoF1(this);
    Buscar = new TM61BotoF3(this);
    Buscar->setEnabled(false);
    Aceptar = new TM61BotoAceptar(this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Cancelar = new TM61BotoSalir(this);
    Cancelar->setObjectName(QStringLiteral("Cancelar"));
    // The button carries no result of its own; CancelarClick sets the result and notes the
    // request, which a running pass needs to see.
    Cancelar->ModalResult = 0;
    Timer = new QTimer(this);
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    connect(Cancelar, &QAbstractButton::clicked, this, [this] { CancelarClick(); });
    connect(GridUsu, &QAbstractItemView::clicked, this, [this] { LLetraUsuari->setFocus(Qt::OtherFocusReason); });
    connect(GridUsu, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& parIndex) {
        // The view counts data rows from 0 while Cells counts the title row as 0, hence the + 1.
        // The code then goes through the same check as a typed one.
        LLetraUsuari->setText(GridUsu->Cells(kColCodiUSLIS, parIndex.row() + 1).trimmed());
        Aceptar->click();
    });
    // Watching the whole application lets eventFilter see a key before whichever control has the
    // focus. The destructor must take the filter off again.
    qApp->installEventFilter(this);
    FormCreate();
}

TM61USLISF::~TM61USLISF()
{
    qApp->removeEventFilter(this);
    // The height is kept in a static member, so the next opening in the same run of the program
    // starts with the height the user left.
    AlcadaRecordada = height();
}

void TM61USLISF::FormCreate()
{
    resize(TemesActiusPrograma() ? 563 : 555, AlcadaRecordada);
    setFixedWidth(width());
    setMinimumHeight(402);
    ColumnaOrdre = 0;
    DireccioOrdre = 0;
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(0xEA7500));
    Titol->setPalette(paleta);
    GridUsu->PosaColorVora(0xEA7500);
    GridUsu->PosaColorVoraInterior(0xFFEAD5);
    Marc->PosaColorMarc(ColorDeBGR(0xEA7500));
    Marc->PosaColorRelleu(ColorDeBGR(0xFFEAD5));
    GridUsu->PosaCells(kColCodiUSLIS, 0, TexteUSLIS(11162, "Código"));
    GridUsu->PosaCells(kColNomUSLIS, 0, TexteUSLIS(11163, "Nombre"));
    GridUsu->PosaCells(kColEmpresaUSLIS, 0, TexteUSLIS(11164, "Empresa"));
    GridUsu->PosaCells(kColMarcaUSLIS, 0, TexteUSLIS(11165, "En uso"));
    GridUsu->setColumnWidth(kColCodiUSLIS, 70);
    GridUsu->setColumnWidth(kColNomUSLIS, 270);
    GridUsu->setColumnWidth(kColEmpresaUSLIS, 76);
    GridUsu->horizontalHeader()->setStretchLastSection(true);
    // The mark column shows its picture, not its letter.
    GridUsu->OnObteColorFont = [this](int parCol, int) -> QColor {
        return parCol == kColMarcaUSLIS ? QColor(Qt::transparent) : GridUsu->palette().color(QPalette::Text);
    };
    GridUsu->OnGetEditType = [](TM61SGrid*, int parCol, int, TSTipusCella& parTipus) {
        parTipus.Tipus = TM61TipusEdit::tCaracter;
        parTipus.Longitud = parCol == kColNomUSLIS ? 25 : parCol == kColEmpresaUSLIS ? 2 : 1;
    };
    GridUsu->OnTitolClick = [this](int parColumna) { GridUsuTitolClick(parColumna); };
    // Tells the grid which arrow to draw in each title: none outside the sorted column, otherwise
    // the one for DireccioOrdre, where 0 is ascending and 1 descending.
    GridUsu->OnInformaSiColumnaOrdenada = [this](int parColumna) {
        if (parColumna != ColumnaOrdre)
            return TW17TipusOrdreSGrid::tosg_Cap;
        return DireccioOrdre == 0 ? TW17TipusOrdreSGrid::tosg_Ascendent : TW17TipusOrdreSGrid::tosg_Descendent;
    };
    GridUsu->OnDrawCellAfegeixImatges = [this](TM61SGrid*, int parCol, int parRow, QPainter& parCanvas, const QRect& parRect, QStyle::State) {
        if (parCol != kColMarcaUSLIS || parRow < 1)
            return;
        const QString marca = GridUsu->Cells(kColMarcaUSLIS, parRow);
        // Both forms of the letter get the disc. A blank cell, which is what a test that finds the
        // user free leaves, gets none.
        if (marca != QLatin1String("A") && marca != QLatin1String("a"))
            return;
        // The mark: a filled disc, white on the selected row and blue on the others.
        const QColor color = parRow == GridUsu->Row() && GridUsu->hasFocus() ? QColor(Qt::white) : ColorDeBGR(0xEA7500);
        parCanvas.save();
        parCanvas.setRenderHint(QPainter::Antialiasing);
        parCanvas.setBrush(color);
        parCanvas.setPen(Qt::NoPen);
        const int costat = 11;
        parCanvas.drawEllipse(QRect(parRect.center().x() - costat / 2, parRect.top() + 1 + (parRect.height() - costat) / 2, costat, costat));
        parCanvas.restore();
    };
    if (M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    CarregaUsuaris();
    // Puts the selection on the user who is in now, so the list opens at that row.
    for (int fila = 1; fila < GridUsu->RowCount(); ++fila)
        if (GridUsu->Cells(kColCodiUSLIS, fila).trimmed() == QString(M61GLOB->LletraUsuari).trimmed())
            GridUsu->VesACella(0, fila);
    PosicionaFinestra(this);
    // The first pass starts almost at once, after 10 milliseconds; TimerTimer then lengthens the
    // interval to 7 seconds.
    Timer->start(10);
    FormResize();
    LLetraUsuari->setFocus(Qt::OtherFocusReason);
}

void TM61USLISF::FormResize()
{
    const int alt = height();
    Titol->setGeometry(20, 10, width() - 40, 28);
    const int marcAlt = alt - 40 - 10;
    Marc->setGeometry(7, 7, 540, marcAlt);
    const int lletraTop = Marc->geometry().bottom() - 76 + 30;
    LTerminal->setGeometry(24, lletraTop + 2, 80, 17);
    LLetraUsuari->setGeometry(110, lletraTop, 24, 21);
    const int gridTop = 48;
    const int espai = lletraTop - 12 - gridTop;
    // Whole steps of 20 pixels plus 3 keep the last row from being cut. At height 546 the letter
    // field is at 456, the space is 456 - 12 - 48 = 396 and the grid gets 19 * 20 + 3 = 383.
    GridUsu->setGeometry(18, gridTop, 518, qMax(40, (espai - 3) / 20 * 20 + 3));
    GridUsu->AjustaUltimaColumna();
    ColocaBotons({Cancelar, Aceptar, nullptr, Buscar, Ajuda});
}

void TM61USLISF::resizeEvent(QResizeEvent* parEvent)
{
    QDialog::resizeEvent(parEvent);
    FormResize();
}

QStringList TM61USLISF::Marques() const
{
    // The blank first element stands for the title row, so an index in the list equals the row
    // number in the grid.
    QStringList marques {QString()};
    for (int fila = 1; fila < GridUsu->RowCount(); ++fila)
        marques << GridUsu->Cells(kColMarcaUSLIS, fila);
    return marques;
}

// Reads all users into memory and closes the table before touching the grid, then has the marks
// worked out. Each user starts with the mark "A", taken as in use until something shows otherwise.
void TM61USLISF::CarregaUsuaris()
{
    DireccioOrdre = 0;
    TM61Taula usuaris;
    ObreTaula(usuaris, 0);
    usuaris.SetIndexName(QString());
    QList<QStringList> files;
    for (usuaris.First(); !usuaris.Eof(); usuaris.Next())
        files << QStringList {usuaris.FieldByName(QStringLiteral("U_CODIGO")).AsString().trimmed().rightJustified(5, QLatin1Char(' ')),
                              usuaris.FieldByName(QStringLiteral("U_NOMBRE")).AsString().trimmed(),
                              usuaris.FieldByName(QStringLiteral("U_EMPRESA")).AsString().trimmed().rightJustified(6, QLatin1Char(' ')),
                              QStringLiteral("A")};
    usuaris.Close();
    GridUsu->PosaRowCount(qMax(2, int(files.size()) + 1));
    for (int i = 0; i < files.size(); ++i)
        for (int columna = 0; columna < 4; ++columna)
            GridUsu->PosaCells(columna, i + 1, files.at(i).at(columna));
    ActualitzaEstatUsuaris();
}

// Refreshes names, companies and marks without testing who is really in; that is left to the
// threads of TimerTimer. Rows are matched by the code in the grid, so the order the user chose is
// kept, and users added since the list was loaded do not appear.
void TM61USLISF::ActualitzaEstatUsuaris()
{
    TM61Taula usuaris;
    try {
        ObreTaula(usuaris, 0);
    } catch (const EM72Error&) {
        // When the users table cannot be opened, the rows and marks stay as they were until a
        // later pass.
        return;
    }
    for (int fila = 1; fila < GridUsu->RowCount(); ++fila) {
        DeixaPassarMissatgesUSLIS();
        const QString codi = GridUsu->Cells(kColCodiUSLIS, fila).trimmed();
        if (codi.isEmpty())
            continue;
        // A user no longer in the table keeps the name and company last shown.
        if (BuscaUsuariIdus(usuaris, codi)) {
            GridUsu->PosaCells(kColNomUSLIS, fila, usuaris.FieldByName(QStringLiteral("U_NOMBRE")).AsString().trimmed());
            GridUsu->PosaCells(kColEmpresaUSLIS, fila,
                               usuaris.FieldByName(QStringLiteral("U_EMPRESA")).AsString().trimmed().rightJustified(6, QLatin1Char(' ')));
        }
        // The existence of the user's marker table, together with the old mark, gives the
        // provisional mark from which TimerTimer decides whether a real test is due.
        GridUsu->PosaCells(kColMarcaUSLIS, fila, MarcaAbansTest(GridUsu->Cells(kColMarcaUSLIS, fila), ExisteixTaulaVIR(codi)));
    }
    usuaris.Close();
    GridUsu->viewport()->update();
}

// One pass over the list: refresh the rows, test the users that need it, then carry out what was
// asked for meanwhile. Events are handled throughout, so clicks, keys and even this timer can come
// in halfway.
void TM61USLISF::TimerTimer()
{
    Timer->setInterval(7000);
    // The timer can fire again while a pass is waiting; a second pass inside the first would work
    // on the same rows, so it is dropped.
    if (Ocupat)
        return;
    Ocupat = true;
    ActualitzaEstatUsuaris();
    // A pending sort or close ends the loop before the next user; the users not reached wait for
    // the next pass.
    for (int fila = 1; fila < GridUsu->RowCount() && Peticio == 0; ++fila) {
        if (!CalTestUsuari(GridUsu->Cells(kColMarcaUSLIS, fila)))
            continue;
        auto test = std::make_unique<TThreadTestObert>(GridUsu->Cells(kColCodiUSLIS, fila).trimmed());
        test->start();
        // The test may take long, so it runs on its own thread while this loop keeps the window
        // alive. The row number stays valid during the wait because a title click does not sort
        // while Ocupat is set.
        while (!test->Fet)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Fet is set inside run, so the thread may still be finishing. It must have ended before
        // reset destroys it, as Qt does not allow a running QThread to be destroyed.
        test->wait();
        GridUsu->PosaCells(kColMarcaUSLIS, fila, test->EnUs ? QStringLiteral("A") : QString());
        test.reset();
        DeixaPassarMissatgesUSLIS();
    }
    GridUsu->viewport()->update();
    Ocupat = false;
    if (Peticio == 2) {
        // The result is 0 when the close box was used, since closeEvent records only the request;
        // that counts as a cancel. The buttons have already stored theirs through setResult.
        if (result() == 0)
            QDialog::done(m61r::Cancel);
        else
            QDialog::done(result());
    } else if (Peticio == 1) {
        // Cleared so that the next pass can test again, as its loop runs only while Peticio is 0.
        Peticio = 0;
        // The direction is turned back first, so that the title click gives the one asked for.
        DireccioOrdre = DireccioOrdre == 0 ? 1 : 0;
        GridUsuTitolClick(ColumnaPendent);
    }
}

void TM61USLISF::GridUsuTitolClick(int parColumna)
{
    // A click on the sorted column reverses it; a click on another one starts ascending.
    DireccioOrdre = parColumna == ColumnaOrdre ? 1 - DireccioOrdre : 0;
    ColumnaOrdre = parColumna;
    // Sorting now would move rows under the running pass, which writes its result by row number.
    // The new column and direction are already stored, so the titles can show them before the rows
    // follow.
    if (Ocupat) {
        Peticio = 1;
        ColumnaPendent = parColumna;
        return;
    }
    Ocupat = true;
    GridUsu->OrdenaPerColumna(parColumna, DireccioOrdre != 0);
    Ocupat = false;
    GridUsu->horizontalHeader()->viewport()->update();
    if (isVisible())
        LLetraUsuari->setFocus(Qt::OtherFocusReason);
}

void TM61USLISF::AceptarClick()
{
    QString codi = LLetraUsuari->text().trimmed();
    // A typed letter wins over the selected row; the row counts only when the field is empty.
    if (codi.isEmpty())
        codi = GridUsu->Cells(kColCodiUSLIS, GridUsu->Row()).trimmed();
    TM61Taula usuaris;
    ObreTaula(usuaris, 0);
    const bool existeix = !codi.isEmpty() && BuscaUsuariIdus(usuaris, codi);
    usuaris.Close();
    if (!existeix) {
        MostraMissatgeIdiomaM61(kTextUsuariInexistentUSLIS, m61Avis, m61b::Ok, 0, kTextFinestraUSLIS);
        LLetraUsuari->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The caller reads the choice from this field after the window closes, so a code taken from
    // the grid is written back here.
    LLetraUsuari->setText(codi.toUpper());
    // Stops a running pass at its next step. With no pass running, done closes the window straight
    // away.
    Peticio = 2;
    setResult(m61r::Ok);
    done(m61r::Ok);
}

void TM61USLISF::CancelarClick()
{
    Peticio = 2;
    setResult(m61r::Cancel);
    done(m61r::Cancel);
}

void TM61USLISF::done(int parResultat)
{
    // A test pass that runs ends first; it closes the window itself.
    if (Ocupat) {
        Peticio = 2;
        setResult(parResultat);
        return;
    }
    Timer->stop();
    QDialog::done(parResultat);
}

void TM61USLISF::closeEvent(QCloseEvent* parEvent)
{
    if (Ocupat) {
        Peticio = 2;
        // The window must outlive the pass, which still uses its grid. The close is refused now
        // and made by TimerTimer at the end.
        parEvent->ignore();
        return;
    }
    // Without a pass, the base class rejects the dialog, which comes back through done and stops
    // the timer.
    QDialog::closeEvent(parEvent);
}

bool TM61USLISF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // The filter receives the events of the whole application, so it leaves alone whatever is not
    // a key press or comes while another window is active.
    if (parEvent->type() != QEvent::KeyPress || !isActiveWindow())
        return QDialog::eventFilter(parObjecte, parEvent);
    auto* tecla = static_cast<QKeyEvent*>(parEvent);
    const int clau = tecla->key();
    QWidget* focus = QApplication::focusWidget();
    if (focus == GridUsu && (clau == Qt::Key_Down || clau == Qt::Key_Up)) {
        // The arrows go to the row FilaSeguentSenseMarca picks from the marks, not simply to the
        // next one. The key is consumed even when the row stays the same, so the grid does not
        // move by itself.
        const int fila = FilaSeguentSenseMarca(Marques(), GridUsu->Row(), clau == Qt::Key_Up);
        if (fila != GridUsu->Row())
            GridUsu->VesACella(GridUsu->Col() < 0 ? 0 : GridUsu->Col(), fila);
        return true;
    }
    if (focus != GridUsu && (clau == Qt::Key_Down || clau == Qt::Key_Up || clau == Qt::Key_PageUp || clau == Qt::Key_PageDown)) {
        GridUsu->setFocus(Qt::OtherFocusReason);
        // The key is sent on to the grid so that one press both enters the list and moves in it.
        // The copy passes through this filter again, now with the focus on the grid: Up and Down
        // take the branch above, and the page keys reach the grid itself.
        QKeyEvent copia(QEvent::KeyPress, clau, tecla->modifiers());
        QCoreApplication::sendEvent(GridUsu, &copia);
        return true;
    }
    // Backspace on the accept button returns to the letter field and is consumed. On the exit
    // button any key other than Enter, Space or Escape returns there too, but is not consumed.
    if ((focus == Aceptar && clau == Qt::Key_Backspace) || focus == Cancelar) {
        if (focus == Cancelar && (clau == Qt::Key_Return || clau == Qt::Key_Enter || clau == Qt::Key_Space || clau == Qt::Key_Escape))
            return QDialog::eventFilter(parObjecte, parEvent);
        LLetraUsuari->setFocus(Qt::OtherFocusReason);
        return focus == Aceptar;
    }
    if (clau == Qt::Key_Escape) {
        // Escape goes through the button, so the request is noted for a running pass just as with
        // a click.
        Cancelar->click();
        return true;
    }
    if ((clau == Qt::Key_Return || clau == Qt::Key_Enter) && focus == LLetraUsuari) {
        Aceptar->click();
        return true;
    }
    return QDialog::eventFilter(parObjecte, parEvent);
}

namespace {

// The user's password as the users file keeps it, unscrambled; false when the user is not there.
bool ClauUsuariUSLIS(const QString& parCodi, QString& parClau)
{
    TM61Taula usuaris;
    ObreTaula(usuaris, 0);
    // parClau is left untouched when the code is blank or not found, so the caller must look at
    // the result as well.
    const bool trobat = !parCodi.trimmed().isEmpty() && BuscaUsuariIdus(usuaris, parCodi);
    if (trobat)
        parClau = ClauUsuariActual(usuaris);
    usuaris.Close();
    return trobat;
}

// The log-in of the chosen user: its password asked when needed; then the user's settings and
// company applied, as at the start. False when the log-in is not accepted.
bool EntraUsuariUSLIS(const QString& parCodi, bool parDemanaClau)
{
    QString codi = parCodi;
    if (parDemanaClau) {
        TM61FIDUS identificacio(QApplication::activeWindow());
        ObreTaula(*identificacio.FitxUsu, 0);
        identificacio.CodiUsuari->setText(parCodi);
        if (identificacio.exec() != QDialog::Accepted)
            return false;
        // The code is taken from the log-in window again, as the user may have entered a different
        // one there.
        codi = identificacio.CodiUsuari->text().trimmed().toUpper();
        identificacio.FitxUsu->Close();
    }
    TM61Taula usuaris;
    ObreTaula(usuaris, 0);
    if (!BuscaUsuariIdus(usuaris, codi))
        return false;
    // An open company is handled first, while the old user's settings still apply.
    if (!M61GLOB->CodiEmpresa.trimmed().isEmpty())
        ObreTancaEmpresa(1);
    // These steps work from the record BuscaUsuariIdus has found, so the table stays open until
    // the company has been opened with it.
    AplicaConfiguracioUsuari(usuaris);
    CanviaMarcaUsuariPrograma();
    ObreEmpresaUsuari(usuaris);
    usuaris.Close();
    return true;
}

}  // namespace

void SeleccionaUsuariM61()
{
    QString codi;
    {
        // The inner block destroys the list before the log-in starts, which takes its timer and
        // its application-wide key filter away.
        TM61USLISF llista(QApplication::activeWindow());
        if (llista.exec() != m61r::Ok)
            return;
        codi = llista.LLetraUsuari->text().trimmed().toUpper();
    }
    TM61GLOB& glob = *M61GLOB;
    // Choosing the user who is already in changes nothing here; the main window's menu item 9613
    // is run instead, if it exists and is enabled.
    if (codi == QString(glob.LletraUsuari).trimmed()) {
        if (TM61MainF* principal = FinestraPrincipalAntiga())
            if (QAction* item = principal->ItemMenu(9613); item && item->isEnabled())
                item->trigger();
        return;
    }
    QString clauTriat, clauActual;
    const bool existeix = ClauUsuariUSLIS(codi, clauTriat);
    const bool actualTrobat = ClauUsuariUSLIS(QString(glob.LletraUsuari), clauActual);
    // Both passwords are looked up beforehand, and DemanaClauCanviUsuari decides from them, and
    // from whether each user was found, if one must be typed. When the log-in is not accepted, the
    // windows and tables below are left alone.
    if (!EntraUsuariUSLIS(codi, DemanaClauCanviUsuari(existeix, clauTriat, actualTrobat, clauActual)))
        return;
    BuidaReferenciesFinestres();
    if (QWidget* principal = FinestraPrincipalM61())
        if (auto* area = principal->findChild<QMdiArea*>()) {
            // Counts down because closing a window can shorten the list. The list is read again on
            // every turn, after pending messages have run, and an index that no longer exists is
            // skipped.
            for (int i = int(area->subWindowList().size()) - 1; i >= 0; --i) {
                DeixaPassarMissatgesUSLIS();
                const QList<QMdiSubWindow*> filles = area->subWindowList();
                if (i >= filles.size())
                    continue;
                QWidget* finestra = filles.at(i)->widget();
                const QString classe = finestra ? QString::fromLatin1(finestra->metaObject()->className()).toUpper() : QString();
                // Of the child windows, this loop closes just these three classes.
                if (classe == QLatin1String("TM61MAILEF") || classe == QLatin1String("TM61CUSMFF") || classe == QLatin1String("TM61NUSMFF"))
                    filles.at(i)->close();
            }
        }
    DeixaPassarMissatgesUSLIS();
    TancaTaulesFitxers();
    // With no company open after the change, the remaining windows have no data to work on and are
    // closed too.
    if (glob.CodiEmpresa.trimmed().isEmpty())
        TancaTotesFinestres();
}
