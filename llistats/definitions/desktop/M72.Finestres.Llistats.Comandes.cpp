// TM72LLISTF, split: the commands that change what the reports window lists (deleting stored
// formats and user documents, new user lists and their properties, the user grids' popup) and
// the way to the neighbouring group and to the group's maintenance in the main menu.

#include "M72.Finestres.Llistats.h"

#include "ButtonKinds.h"
#include "M72.BD.Programa.h"
#include "M72.Controls.Idioma.h"
#include "M72.BD.h"
#include "M72.FinestresDef.LlistaProgUsuari.h"
#include "M72.GLOB.h"
#include "M72.TrarF.h"
#include "ReportRunHooks.h"
#include "MessageBox.h"
#include "StringGrid.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Consent is mr::Ok alone; the delete commands return on any other answer, before they ask for a
// connection.
bool confirma(const QString& parText)
{
    return MissatgeDlgText(parText, mtConfirmation, mbOK | mbCancel, 0, 100, mbdOK) == mr::Ok;
}

// The database refused: the user reads why.
void mostraError(DbConnection& parConnexio)
{
    MissatgeDlg(parConnexio.LastError().Message, mtError, mbOK, 0, QString(), mbdOK);
}

// The properties dialog speaks through the program's message boxes.
class tM72DefDialegProgramablesUsuariF : public tM72DefDialegProgramablesUsuari {
public:
    // Both message functions are set in the constructor because ObreDialegTractament is given the
    // class as a template argument, which leaves the caller no object to set them on.
    explicit tM72DefDialegProgramablesUsuariF(QObject* AOwner) : tM72DefDialegProgramablesUsuari(AOwner)
    {
        MissatgeText = [](int parText) { MissatgeDlgNum(parText, mtInformation, mbOK, 0, 100, mbdOK); };
        MissatgeError = [](const QString& parText) { MissatgeDlg(parText, mtError, mbOK, 0, QString(), mbdOK); };
    }
};

// Null when there is no main form or it is not a widget, so the callers test it before they search
// its menus.
QWidget* finestraPrincipal()
{
    return qobject_cast<QWidget*>(ConfiguracioContext().FormulariPrincipal);
}

// An action without the property gives 0. ObreMantenimentAssociat and PosaIconaGrup therefore
// refuse tag 0 before searching, as it would match untagged actions.
int tagAccio(const QAction* parAccio)
{
    return parAccio->property(tM72Idioma::PropietatTag).toInt();
}

}  // namespace

// Reads the stored document behind a row of a user grid. Column 3 holding "1" means the row stands
// for its group's master, which is found by group alone; other rows are found by group plus the
// title in column 1. Without a connection the answer is an empty array.
QByteArray TM72LLISTF::documentFilaUsuari(const tM72StringGrid* parReixa, int parFila) const
{
    const QString grup = GrupDocumentUsuari(programa::Programa2(), TipusFilaUsuari(parReixa == ReixaGProg, parReixa->Cells(0, parFila)),
                                            parReixa->Cells(2, parFila));
    if (parReixa->Cells(3, parFila) == QLatin1String("1"))
        return DonaLlistatMaster(grup);
    DbConnection* connexio = ThreadPrincipal() ? ThreadPrincipal()->ConnexioComuLlistats() : nullptr;
    return connexio ? LlegeixVariantDocument(*connexio, grup, parReixa->Cells(1, parFila)) : QByteArray();
}

// True means the click has been answered with the message and BotonsClick must stop. It concerns
// Accept and New on the lists grid; a row of the charts grid is not held back here.
bool TM72LLISTF::avisaFilaUsuariNoDisponible(QAbstractButton* parBoto)
{
    if ((parBoto != BotoINT && parBoto != BotoINS) || fReixaActiva != ReixaLProg)
        return false;
    const int fila = ReixaLProg->Row();
    if (fila < 0 || fila >= ReixaLProg->RowCount() || FilaUsuariDisponible(ReixaLProg->Cells(0, fila)))
        return false;
    MissatgeDlgNum(1740, mtInformation, mbOK, 0, 100, mbdOK);
    return true;
}

// ---- Delete

void TM72LLISTF::esborraFormats()
{
    // The grid's row is used directly as an index into this array, so both must keep the same
    // order; the bounds test covers an empty group and a grid without a current row.
    const tM72ArrayDefLlistesFixes fixes = Definicions->DefineixArrayLlistesFixes();
    const int fila = ReixaFixes->Row();
    if (fila < 0 || fila >= fixes.size())
        return;
    const QString codi = CodiGrupLlistaFixa(fixes[fila].NomClasse);
    // Only the payroll program's forms report names one: its options live in its own window,
    // so there is no form name here and nothing is deleted.
    QString nom;
    if (!NomFormatsAEsborrar(programa::Programa2(), codi, QString(), nom))
        return;
    if (!confirma(TextProgramaODefecte(1708).arg(TextProgramaODefecte(fixes[fila].NumTag))))
        return;
    DbConnection* connexio = ThreadPrincipal() ? ThreadPrincipal()->ConnexioComuLlistats() : nullptr;
    if (!connexio)
        return;
    // A refused deletion is shown but does not end the method: the reload below runs either way,
    // so the marks are read again after a failure too.
    if (!EsborraFormatsLlistaFixa(*connexio, GrupsFormatsLlistaFixa(codi, programa::Programa2B()), nom))
        mostraError(*connexio);
    // With true the reload moves the fixed grid to the group's predefined row, so the row the user
    // was on is set again afterwards, if it still exists.
    CarregaTitoliReixes(true);
    if (fila < ReixaFixes->RowCount())
        ReixaFixes->Dades().CanviaFila(fila);
    RefrescaBotonsSegonsPosicio();
}

void TM72LLISTF::esborraDocumentUsuari()
{
    tM72StringGrid* reixa = fReixaActiva;
    const int fila = reixa->Row();
    if (fila < 0 || fila >= reixa->RowCount())
        return;
    const QString codi = reixa->Cells(2, fila);
    const QString nom = reixa->Cells(1, fila);
    const QChar tipus = TipusFilaUsuari(reixa == ReixaGProg, reixa->Cells(0, fila));
    if (!confirma(TextProgramaODefecte(reixa == ReixaGProg ? 1710 : 1709).arg(nom)))
        return;
    DbConnection* connexio = ThreadPrincipal() ? ThreadPrincipal()->ConnexioComuLlistats() : nullptr;
    if (!connexio)
        return;
    // On a refusal the grid is left untouched, because the document is still stored and its row
    // must stay.
    if (!EsborraDocumentUsuari(*connexio, GrupDocumentUsuari(programa::Programa2(), tipus, codi), nom)) {
        mostraError(*connexio);
        return;
    }
    // The row goes; the one below takes its place.
    for (int r = fila; r + 1 < reixa->RowCount(); ++r)
        for (int c = 0; c < 5; ++c)
            reixa->PosaCells(c, r, reixa->Cells(c, r + 1));
    // After the shift the last row is there twice and the shorter count drops the copy: deleting B
    // from A, B, C gives A, C, C and then A, C.
    reixa->PosaRowCount(reixa->RowCount() - 1);
    // Deleting the last of three rows (fila 2) leaves two, and qMin(2, 1) puts the cursor on row
    // 1. An emptied grid has no row to choose.
    if (reixa->RowCount() > 0)
        reixa->Dades().CanviaFila(qMin(fila, reixa->RowCount() - 1));
    reixa->update();
    RefrescaBotonsSegonsPosicio();
}

// ---- New and properties

int TM72LLISTF::MostraPropietatsLlistaUsuari(bool parNou, QString& parNom)
{
    tM72StringGrid* reixa = fReixaActiva == ReixaGProg ? ReixaGProg : ReixaLProg;
    const int fila = reixa->Row();
    if (fila < 0 || fila >= reixa->RowCount())
        return 0;
    // A new list starts from the selected row too: its kind, group, title, access and document
    // query all go to the dialog, so the method answers 0 when no row is selected.
    const QString tipus = QString(TipusFilaUsuari(reixa == ReixaGProg, reixa->Cells(0, fila)));
    // The tables and filter the stored document's query reads: the condition's questions.
    QString taules;
    QString condicio;
    DadesConsultaDocumentUsuari(documentFilaUsuari(reixa, fila), taules, condicio);
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("color"), Definicions ? Definicions->DefineixPropietatsGrupLlistes().Color : 0u);
    opcions.fPosaValorOpcio(QStringLiteral("es_nuevo"), parNou ? QStringLiteral("S") : QStringLiteral("N"));
    opcions.fPosaValorOpcio(QStringLiteral("tipo"), tipus);
    opcions.fPosaValorOpcio(QStringLiteral("grupo"), reixa->Cells(2, fila));
    opcions.fPosaValorOpcio(QStringLiteral("nombre_listado_original"), reixa->Cells(1, fila));
    opcions.fPosaValorOpcio(QStringLiteral("es_master"), reixa->Cells(3, fila));
    opcions.fPosaValorOpcio(QStringLiteral("TaulesCondic"), taules);
    opcions.fPosaValorOpcio(QStringLiteral("ExpCondic"), condicio);
    opcions.fPosaValorOpcio(QStringLiteral("acceso_original"), reixa->Cells(4, fila));
    tM72Opcions respostes;
    const int resultat =
        ObreDialegTractament<tM72DefDialegProgramablesUsuariF>(1705, 0, respostes, opcions);
    // The name is written whatever the dialog answered; the callers use it when the result is 1.
    parNom = respostes.fBuscaValorOpcio(QStringLiteral("Nombre")).toString().trimmed();
    return resultat;
}

// The first row of that kind, name and group (a null kind or group: any) becomes current.
void TM72LLISTF::seleccionaFila(tM72StringGrid* parReixa, const QString& parIcona, const QString& parNom,
                                const QString& parGrup)
{
    // The test is isNull and not isEmpty: QString() accepts any value, while an empty but non-null
    // text must equal the cell. Without a match the current row stays and just the buttons are
    // refreshed.
    for (int i = 0; i < parReixa->RowCount(); ++i)
        if ((parIcona.isNull() || parReixa->Cells(0, i) == parIcona) && parReixa->Cells(1, i) == parNom
            && (parGrup.isNull() || parReixa->Cells(2, i) == parGrup)) {
            ActivaReixa(parReixa, i);
            break;
        }
    RefrescaBotonsSegonsPosicio();
}

// The new list is left selected and opened in the designer, as the design button does.
void TM72LLISTF::nouDocumentUsuari()
{
    tM72StringGrid* reixa = fReixaActiva;
    const int fila = reixa->Row();
    QString nom;
    if (MostraPropietatsLlistaUsuari(true, nom) != 1)
        return;
    CarregaTitoliReixes(true);
    const QString icona = reixa == ReixaLProg && fila >= 0 && fila < reixa->RowCount() ? reixa->Cells(0, fila) : QString();
    seleccionaFila(reixa, icona, nom, QString());
    // click() does nothing on a disabled button, so this relies on seleccionaFila having refreshed
    // the bar for the new row first.
    BotoConfig->click();
}

void TM72LLISTF::PropietatsClick()
{
    tM72StringGrid* reixa = fReixaActiva;
    if (reixa != ReixaLProg && reixa != ReixaGProg)
        return;
    const int fila = reixa->Row();
    if (fila < 0 || fila >= reixa->RowCount())
        return;
    const bool supervisor = GLOB() && GLOB()->EsSupervisor();
    // Column 4 holds the row's access; "r" closes the properties to everyone but a supervisor.
    if (!supervisor && reixa->Cells(4, fila) == QLatin1String("r"))
        return;
    // Icon and group are copied before the dialog and the reload, which rewrites the cells. The
    // row is then sought by these two and the name the dialog gave back, since the user may have
    // changed it.
    const QString icona = reixa->Cells(0, fila);
    const QString grup = reixa->Cells(2, fila);
    QString nom;
    if (MostraPropietatsLlistaUsuari(false, nom) != 1)
        return;
    CarregaTitoliReixes(true);
    seleccionaFila(reixa, icona, nom, grup);
}

void TM72LLISTF::PopupMenuProgramablesPopup()
{
    // The items copy the state of the bar's buttons, so the popup offers no command the bar
    // denies; Properties has no button of its own and follows the delete button.
    ItemNou->setEnabled(BotoINS->isEnabled());
    ItemSuprimeix->setEnabled(BotoSUP->isEnabled());
    ItemPropietats->setEnabled(BotoSUP->isEnabled());
}

// ---- The main menu

QAction* TM72LLISTF::DonaMenuGrupVei(bool parSeguent) const
{
    QWidget* principal = finestraPrincipal();
    if (!Definicions || !principal)
        return nullptr;
    const int tag = Definicions->DefineixPropietatsGrupLlistes().NumTagMenu;
    // The neighbour is sought among the actions of the first menu that contains this group's tag,
    // so the walk does not cross into another menu.
    for (QMenu* menu : principal->findChildren<QMenu*>()) {
        const QList<QAction*> accions = menu->actions();
        QList<tM72ItemMenuGrup> items;
        int index = -1;
        for (QAction* accio : accions) {
            // Hidden, disabled and separator actions are put in the list as well, which keeps
            // items and accions index for index; the neighbour's index found in one is then valid
            // in the other. The first action with the tag wins.
            if (tagAccio(accio) == tag && index < 0)
                index = int(items.size());
            items << tM72ItemMenuGrup{tagAccio(accio), accio->isVisible(), accio->isEnabled(),
                                      accio->isSeparator() || accio->text() == QLatin1String("-")};
        }
        if (index >= 0) {
            const int vei = IndexItemGrupVei(items, index, parSeguent);
            return vei < 0 ? nullptr : accions[vei];
        }
    }
    return nullptr;
}

// F4 away from the run button: the group's maintenance window, through its menu item.
bool ObreMantenimentAssociat(int parTag)
{
    QWidget* principal = finestraPrincipal();
    if (parTag == 0 || !principal)
        return false;
    // An action that opens a submenu is passed over, since triggering it would open no window; the
    // first enabled one with the tag is used and the search ends.
    for (QAction* accio : principal->findChildren<QAction*>())
        if (tagAccio(accio) == parTag && accio->isEnabled() && !accio->menu()) {
            accio->trigger();
            return true;
        }
    return false;
}

void PosaIconaGrup(QWidget* parFinestra, int parTag)
{
    QWidget* principal = finestraPrincipal();
    if (!principal || parTag == 0)
        return;
    // Several actions may carry the tag, so those without an icon are skipped. If none has one,
    // the window keeps the icon it had.
    for (QAction* accio : principal->findChildren<QAction*>())
        if (tagAccio(accio) == parTag && !accio->icon().isNull()) {
            parFinestra->setWindowIcon(accio->icon());
            return;
        }
}
