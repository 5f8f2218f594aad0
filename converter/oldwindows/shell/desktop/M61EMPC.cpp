// TM61FEMPC: the company list in creation mode: a new company year, and the copy of a company
// dragged onto another folder.

#include "M61EMPC.h"

#include "CompanyFiles.h"
#include "CompanyOpening.h"
#include "CompanyYearCreation.h"
#include "DataServer.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61CMDSK.h"
#include "M61Controls.h"
#include "M61EMPC.Regles.h"
#include "M61Edit.h"
#include "M61Main.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "OperationInProgress.h"
#include "TM61FDLG.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTreeWidgetItem>

#include "FolderTreeLogic.h"

// Lets the tree items carry the node pointer in a QVariant, which CarpetaNodeEMPC reads back. The
// macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(tM72NodeCarpeta*)

namespace {

constexpr int kTextFinestraEMPC = 420;
constexpr int kOperacioEMPC = 10305;
constexpr int kTextJaExisteixEMPC = 431;
constexpr int kTextFaltaKorvaEMPC = 437;
constexpr int kTextTitolProcesEMPC = 109;
constexpr int kTextCreantEMPC = 422;
constexpr int kTextCopiarEMPC = 444;
constexpr int kTextSobreescriureEMPC = 445;
constexpr int kTextNoCopiatEMPC = 456;
constexpr int kTextCopiantEMPC = 457;
constexpr int kTextCopiarImatgesEMPC = 458;
constexpr int kTextEnUsEMPC = 550;
// Marks a drag that started in this form's grid; the folder tree refuses a drag without this
// format.
const char* const kMimeEmpresaEMPC = "application/x-taxora-empresa-antiga";

QString TexteEMPC(int parNumero)
{
    return TexteSenseHintM61(parNumero);
}

// The message text with its "%s" places filled in order.
QString FormataEMPC(int parNumero, const QStringList& parValors)
{
    QString text = TexteEMPC(parNumero);
    for (const QString& valor : parValors) {
        const qsizetype lloc = text.indexOf(QStringLiteral("%s"));
        if (lloc < 0)
            break;
        text.replace(lloc, 2, valor);
    }
    return text;
}

// The folder behind a tree item, read from the node pointer in its user role. A null item, as when
// the mouse is over empty space, or an item without a node gives an empty string, which
// AcceptaDeixarA refuses.
QString CarpetaNodeEMPC(const TM61TreeView* parArbre, QTreeWidgetItem* parItem)
{
    auto* node = parItem ? parItem->data(0, Qt::UserRole).value<tM72NodeCarpeta*>() : nullptr;
    return node ? CarpetaAmbBarra(parArbre->B.TreeNodeAPath(node, true)) : QString();
}

}  // namespace

TM61FEMPC::TM61FEMPC(QWidget* parPare) : TM61FEMPL(parPare)
{
    setObjectName(QStringLiteral("M61FEMPC"));
    setProperty("Tag", kTextFinestraEMPC);
    setWindowTitle(QStringLiteral(" Crear / Borrar Empresa"));
    FormCreate();
}

void TM61FEMPC::FormCreate()
{
    // A folder with no companies yet must still be accepted here, since the first one may be
    // created in it.
    PermetAcceptarSenseEmpreses = true;
    Aceptar->setEnabled(true);
    PosaIconaFinestraMenu(this, kOperacioEMPC);
    const QString titol = TexteEMPC(kTextFinestraEMPC).isEmpty() ? QStringLiteral("Crear / Borrar Ejercicio") : TexteEMPC(kTextFinestraEMPC);
    setWindowTitle(QLatin1Char(' ') + titol);
    Titol->setText(titol);
    // Mouse and drop events of a scroll area arrive at its viewport, so the filters go there and
    // not on the grid and the tree themselves.
    GridEmp->viewport()->installEventFilter(this);
    TreeDir->viewport()->installEventFilter(this);
    TreeDir->viewport()->setAcceptDrops(true);
    TreeDir->setAcceptDrops(true);
    // The default year comes from the work date, or from today when there is none. CreaEmpresaNova
    // may replace it before the form is run.
    AnyCreacio = M61GLOB->DataTreball.isValid() ? M61GLOB->DataTreball.date().year() : QDate::currentDate().year();
}

// Handles both ends of the copy by dragging: a left-button move over the grid starts the drag, and
// the tree's viewport judges and receives it. Whatever is not handled here goes to the base form's
// filter.
bool TM61FEMPC::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == GridEmp->viewport() && parEvent->type() == QEvent::MouseMove && ArbreVisible) {
        auto* ratoli = static_cast<QMouseEvent*>(parEvent);
        // buttons() gives the buttons held during the move. With Shift down the move is left to
        // the grid.
        if ((ratoli->buttons() & Qt::LeftButton) && !(ratoli->modifiers() & Qt::ShiftModifier)) {
            auto* drag = new QDrag(GridEmp);
            auto* dades = new QMimeData;
            // The number travels with the drag, but the drop checks only that the format is there;
            // DeixaEmpresaACarpeta reads the company again from the grid's current row.
            dades->setData(QString::fromLatin1(kMimeEmpresaEMPC), GridEmp->Cells(ColNumero, GridEmp->Row()).trimmed().toUtf8());
            drag->setMimeData(dades);
            // exec returns only once the drag has ended, so the drop below, with its questions and
            // the copy, runs inside this call.
            drag->exec(Qt::CopyAction);
            return true;
        }
    }
    if (parObjecte == TreeDir->viewport()) {
        const auto tipus = parEvent->type();
        if (tipus == QEvent::DragEnter || tipus == QEvent::DragMove) {
            auto* arrossega = static_cast<QDragMoveEvent*>(parEvent);
            const QString carpeta = CarpetaNodeEMPC(TreeDir, TreeDir->itemAt(arrossega->position().toPoint()));
            // The folder is judged again at each move, so the cursor shows the refusal while the
            // mouse passes over the tree.
            if (arrossega->mimeData()->hasFormat(QString::fromLatin1(kMimeEmpresaEMPC)) && AcceptaDeixarA(carpeta))
                arrossega->acceptProposedAction();
            else
                arrossega->ignore();
            return true;
        }
        if (tipus == QEvent::Drop) {
            auto* deixa = static_cast<QDropEvent*>(parEvent);
            const QString carpeta = CarpetaNodeEMPC(TreeDir, TreeDir->itemAt(deixa->position().toPoint()));
            // The drop makes the same test as the moves, as it carries its own position and so its
            // own folder.
            if (!deixa->mimeData()->hasFormat(QString::fromLatin1(kMimeEmpresaEMPC)) || !AcceptaDeixarA(carpeta)) {
                deixa->ignore();
                return true;
            }
            deixa->acceptProposedAction();
            DeixaEmpresaACarpeta(carpeta);
            return true;
        }
    }
    return TM61FEMPL::eventFilter(parObjecte, parEvent);
}

void TM61FEMPC::BuscarClick()
{
    // The base goes first, so that ArbreVisible is read as it leaves it.
    TM61FEMPL::BuscarClick();
    // A company row dragged from the grid may be dropped on the tree's folders.
    TreeDir->setAcceptDrops(ArbreVisible);
    TreeDir->viewport()->setAcceptDrops(ArbreVisible);
}

bool TM61FEMPC::AcceptaDeixarA(const QString& parCarpeta) const
{
    return ArbreVisible && !parCarpeta.isEmpty()
           && parCarpeta.compare(CarpetaAmbBarra(TreeDir->SelectedSubdir()), Qt::CaseInsensitive) != 0;
}

// Fills the three copy fields that CopiaEmpresa works from, then asks. They keep their values
// after a refusal.
bool TM61FEMPC::DeixaEmpresaACarpeta(const QString& parDesti)
{
    CarpetaOrigen = CarpetaAmbBarra(TreeDir->SelectedSubdir());
    CarpetaDesti = CarpetaAmbBarra(parDesti);
    EmpresaCopia = GridEmp->Cells(ColNumero, GridEmp->Row()).trimmed();
    if (EmpresaCopia.isEmpty())
        return false;
    const QString titol = windowTitle();
    // Only Si goes on; No or a closed message gives up the copy.
    if (MostraMissatge(FormataEMPC(kTextCopiarEMPC, {EmpresaCopia, CarpetaDesti}), m61Informacio, m61b::Si | m61b::No, 0, titol)
        != m61r::Si)
        return false;
    // The second question comes only when the destination already has that number.
    if (ExisteixEmpresa(CarpetaDesti, EmpresaCopia)
        && MostraMissatge(FormataEMPC(kTextSobreescriureEMPC, {CarpetaDesti, EmpresaCopia}), m61Informacio, m61b::Si | m61b::No, 0, titol)
               != m61r::Si)
        return false;
    return CopiaEmpresa();
}

// Copies the files in a fixed order: release the company if it is the open one, prove that its
// first table can be had exclusively, ask about the pictures, then copy. Each early return passes
// through the guard, which opens a released company again.
bool TM61FEMPC::CopiaEmpresa()
{
    TM61GLOB& glob = *M61GLOB;
    // ObreTancaEmpresa(3) stands last so that it is called only when folder and number both match
    // the active company.
    const bool esOberta = CarpetaOrigen.compare(glob.CarpetaEmpresa, Qt::CaseInsensitive) == 0
                          && EmpresaCopia == glob.CodiEmpresa.trimmed() && ObreTancaEmpresa(3);
    if (esOberta)
        ObreTancaEmpresa(1);
    // The open company is opened again however the copy ends.
    const auto reobre = qScopeGuard([esOberta] {
        if (esOberta)
            ObreTancaEmpresa(0);
    });
    TM61Taula origen;
    // The exclusive opening is the test that nobody else is using the company; a table held
    // elsewhere makes Obre throw.
    origen.Exclusive = true;
    origen.SenseReintents = true;
    origen.SetSubdir(CarpetaOrigen);
    origen.SetTableName(glob.Fitxers[PrimerFitxerEmpresa()].Nom + EmpresaCopia + QStringLiteral(".DBF"));
    try {
        origen.Obre();
    } catch (const EM72Error&) {
        // A table in the old format may fail to open and the copy still goes on. The table then
        // stays inactive, so the pictures question is skipped and ambImatges stays false.
        if (!EsTaulaFormatAntic(CarpetaOrigen, glob.Fitxers[PrimerFitxerEmpresa()].Nom + EmpresaCopia)) {
            MostraMissatgeIdiomaM61(kTextEnUsEMPC, m61Informacio, m61b::Ok, 0, property("Tag").toInt());
            return false;
        }
    }
    bool ambImatges = false;
    // The question needs the field to exist and its first record to say yes; otherwise the copy
    // goes without pictures.
    if (origen.Active() && origen.DonaCampMotor(QStringLiteral("I_IMAGENES"))) {
        origen.First();
        if (EsSi(origen.FieldByName(QStringLiteral("I_IMAGENES")).AsString())) {
            const int resposta = MostraMissatgeIdiomaM61(kTextCopiarImatgesEMPC, m61Informacio, m61b::Si | m61b::No, 0,
                                                         property("Tag").toInt());
            // An answer that is neither Si nor No abandons the whole copy, not just the pictures.
            if (resposta != m61r::Si && resposta != m61r::No)
                return false;
            ambImatges = resposta == m61r::Si;
        }
    }
    TM61InformeCopia informe;
    TM61CopiaEmpresa copia;
    copia.Origen = CarpetaOrigen;
    copia.Desti = CarpetaDesti;
    copia.Empresa = EmpresaCopia;
    copia.AmbImatges = ambImatges;
    // The copy runs on this thread, so each step lets the waiting events through and the windows
    // keep painting.
    copia.OnPas = [] { QCoreApplication::processEvents(); };
    // The exclusive hold on the source table is given up through this callback, once the copy asks
    // for it. The capture by reference is good because the copy ends before this method does.
    copia.AbansConfiguracio = [&origen] { origen.Close(); };
    ExecutaAmbFinestraProcesTexte(windowTitle(), TexteEMPC(kTextCopiantEMPC), false,
                                  [&](TM61OENPRF&) { informe = CopiaFitxersEmpresa(copia); });
    // Covers a copy that ended before calling AbansConfiguracio.
    origen.Close();
    if (informe.Resultat != TM61ResultatCopia::Copiada) {
        MostraMissatgeIdiomaM61(kTextNoCopiatEMPC, m61Informacio, m61b::Ok, 0, property("Tag").toInt());
        return false;
    }
    return true;
}

// One button with three uses: with the focus in the tree the base form answers; with the number
// box hidden the chosen folder is taken and the list comes back; otherwise the typed number is
// checked and the company created.
void TM61FEMPC::AceptarClick()
{
    if (ArbreVisible && TreeDir->hasFocus()) {
        TM61FEMPL::AceptarClick();
        return;
    }
    if (NumeroEmpresa->isHidden()) {
        // The folder is read before the tree is put away, and the list is then loaded for it.
        Carpeta = CarpetaAmbBarra(TreeDir->SelectedSubdir());
        MostraArbreCarpetes(false);
        AfegeixCarpeta(Carpeta);
        const QList<QWidget*> controls {Titol, LSubtitol, LCarpeta, ComboCarpeta, GridEmp, Marc, TexteNumeroEmpresa, NumeroEmpresa};
        for (QWidget* control : controls)
            control->show();
        Titol2->hide();
        Aceptar->setEnabled(true);
        Buscar->setEnabled(true);
        M61BotoF4->setEnabled(true);
        CarregaLLista();
        Label2->clear();
        NumeroEmpresa->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString numero = DonaEmpresaCorrecta(NumeroEmpresa->text());
    if (numero.isEmpty())
        return;
    TM61GLOB& glob = *M61GLOB;
    if (ExisteixEmpresa(Carpeta, numero)) {
        SoAvis(48);
        MostraMissatgeIdiomaM61(kTextJaExisteixEMPC, m61Informacio, m61b::Ok, 0, property("Tag").toInt());
        NumeroEmpresa->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Under this program name the number must already have its KVINI table in the folder: for
    // number 12, KVINI12.DBF.
    if (glob.NomPrograma == QLatin1String("NORDIX7")
        && !ExisteixFitxer(Carpeta + QStringLiteral("KVINI") + numero + QStringLiteral(".DBF"), true)) {
        SoAvis(48);
        MostraMissatgeIdiomaM61(kTextFaltaKorvaEMPC, m61Informacio, m61b::Ok, 0, property("Tag").toInt());
        NumeroEmpresa->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Kept before the active company is closed, because ExecutaCreacio hands it to the creation.
    EmpresaAnterior = glob.CodiEmpresa;
    if (!glob.CodiEmpresa.trimmed().isEmpty() && !TancaEmpresaActiva()) {
        done(m61r::Cancel);
        return;
    }
    // The year of a new company is asked by the hosting tax program's hook; without it the
    // creation goes on for the year the main window holds.
    Label2->setText(numero);
    // The buttons stay off while the creation runs, so that no second one can be started from
    // them.
    const QList<QWidget*> botons {Buscar, Borrar, Aceptar, Cancelar};
    for (QWidget* boto : botons)
        boto->setEnabled(false);
    // ExecutaCreacio returns nothing; its outcome comes back through ResultatCreacio, read just
    // below.
    ExecutaAmbFinestraProces(kTextTitolProcesEMPC, kTextCreantEMPC, false, [this](TM61OENPRF&) { ExecutaCreacio(); });
    if (ResultatCreacio) {
        // The active company changes only after a creation that succeeded.
        glob.CodiEmpresa = m61::NormalitzaCodiEmpresa(numero);
        glob.CarpetaEmpresa = Carpeta;
        done(m61r::Ok);
        return;
    }
    for (QWidget* boto : botons)
        boto->setEnabled(true);
    // A failed creation clears the pending year, so a later one does not take it up.
    if (TM61MainF* principal = FinestraPrincipalAntiga())
        principal->AnyACrear = 0;
    done(m61r::Cancel);
}

// The main window's year wins when it is above zero: with AnyACrear 2024 and AnyCreacio 2023 the
// company is made for 2024; with AnyACrear 0, or no main window, for 2023. The number is worked
// out again from the box in the same way as in AceptarClick.
void TM61FEMPC::ExecutaCreacio()
{
    const TM61MainF* principal = FinestraPrincipalAntiga();
    const int any = principal && principal->AnyACrear > 0 ? principal->AnyACrear : AnyCreacio;
    ResultatCreacio = CreaEmpresaACarpeta(Carpeta, DonaEmpresaCorrecta(NumeroEmpresa->text()), any, EmpresaAnterior.trimmed());
}

bool TM61FEMPC::NumeroEmpresaKeyPress(QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // Enter on a blank box is swallowed and the focus stays.
        if (!NumeroEmpresa->text().trimmed().isEmpty()) {
            Aceptar->setFocus(Qt::OtherFocusReason);
            PosaZonaActiva(1);
        }
        return true;
    }
    return TM61FEMPL::NumeroEmpresaKeyPress(parTecla);
}

// In creation mode a double click opens nothing; it only leads to the number box.
void TM61FEMPC::GridEmpDblClick()
{
    NumeroEmpresa->setFocus(Qt::OtherFocusReason);
}

bool CreaEmpresaNova(QWidget* parPare, int parAnyACrear)
{
    TM61GLOB& glob = *M61GLOB;
    TM61FEMPC finestra(parPare);
    if (parAnyACrear > 0)
        finestra.AnyCreacio = parAnyACrear;
    // Starts in the active company's folder, or in the program's data folder when there is none.
    finestra.PosaCarpeta(glob.CarpetaEmpresa.trimmed().isEmpty() ? glob.DonaCarpetaDades() : glob.CarpetaEmpresa);
    finestra.NumeroEmpresa->setFocus(Qt::OtherFocusReason);
    return finestra.exec() == m61r::Ok && !glob.CodiEmpresa.trimmed().isEmpty();
}
