// The file-maintenance window's extra-field sheets, its observations memo and the opening and
// closing of the layout designer (messages 1801 and 1802).

#include "M61MANTR.h"

#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61DEDIT.h"
#include "M61DataSource.h"
#include "M61Descr.h"
#include "M61MANTB.h"
#include "M61MANTR.Regles.h"
#include "M61MANTX.h"
#include "M61PagCt.h"
#include "M61TAULA.h"
#include "OldMaintenanceGlobal.h"
#include "OldMessages.h"
#include "TableList.h"
#include "W22CExtra.Controls.h"
#include "W22CExtra.h"
#include "WindowPlacement.h"

#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QTabBar>

namespace {

constexpr int kTextObservacionsMANTR = 442;
constexpr int kTextCrearDisposicioMANTR = 390;
constexpr int kTipusMemoMANTR = 16;

bool TeElementsFulla(const QObject* parFulla)
{
    return parFulla && !parFulla->children().isEmpty();
}

// The sheets come in the order of the definition's children, and that position is the sheet number
// used for the window's arrays. The pointers still belong to the definition.
QList<tCExtra_ScrollBox*> FullesDefinicioMANTR(const tW22CExtra_Definicio& parDefinicio)
{
    QList<tCExtra_ScrollBox*> fulles;
    for (QObject* fill : parDefinicio.children())
        if (auto* fulla = dynamic_cast<tCExtra_ScrollBox*>(fill))
            fulles << fulla;
    return fulles;
}

// Tells whether the definition itself already places a memo for the field, in which case a second
// one on the main page would be redundant. An empty name is refused at once, or it would match a
// memo without a field.
bool MemoDefinicioMostraCamp(const tW22CExtra_Definicio& parDefinicio, const QString& parCamp)
{
    if (parCamp.isEmpty())
        return false;
    for (const tCExtra_ScrollBox* fulla : FullesDefinicioMANTR(parDefinicio))
        for (const QObject* element : fulla->children())
            if (const auto* memo = dynamic_cast<const tCExtra_Memo*>(element); memo && memo->FCampo == parCamp)
                return true;
    return false;
}

// Relies on the added fields being the last of the dictionary: with 25 fields and the first added
// one at index 22 the answer is 3. Without a dictionary, or with a start beyond the end, it is 0.
int CampsAfegitsMANTR(int parFitxer)
{
    const TCampoDefs* camps = DiccionariCamps(parFitxer);
    return camps ? std::max(0, camps->Nombre() - PrimerCampAfegit(parFitxer)) : 0;
}

}  // namespace

bool TTM61MANTR::EsCampObservacions(const QString& parCamp)
{
    return EsCampObservacionsCampsExtra(parCamp);
}

// Both the memo type and the name must fit, and the first such field wins. An empty answer means
// that there is none, which the callers use as their test.
QString TTM61MANTR::DonaCampObservacionsAfegit(int parFitxer) const
{
    const TCampoDefs* camps = DiccionariCamps(parFitxer);
    if (!camps)
        return {};
    for (int n = PrimerCampAfegit(parFitxer); n < camps->Nombre(); ++n) {
        const TCampoDef& camp = camps->DonaCampIndex(n);
        if (camp.EditTipus == kTipusMemoMANTR && EsCampObservacions(camp.Nom))
            return camp.Nom;
    }
    return {};
}

bool TTM61MANTR::TeObservacionsAfegides() const
{
    return !DonaCampObservacionsAfegit(Fitxer()).isEmpty();
}

int TTM61MANTR::IndexFullaCampsExtra(const QWidget* parFulla) const
{
    // The test for null matters because unused places of FullesCampsExtra are null too and would
    // otherwise match a null sheet.
    for (int n = 0; n < 3; ++n)
        if (parFulla && FullesCampsExtra[size_t(n)] == parFulla)
            return n;
    return -1;
}

bool TTM61MANTR::EsFullaCampsExtra() const
{
    return IndexFullaCampsExtra(PageControl->currentWidget()) >= 0;
}

bool TTM61MANTR::EsFullaMant(bool parAFullaCampsExtra) const
{
    QWidget* activa = PageControl->currentWidget();
    return activa && EsNomFullaMant(activa->objectName(), parAFullaCampsExtra);
}

bool TTM61MANTR::HiHaFullaCampsExtraVisible() const
{
    for (QWidget* fulla : FullesCampsExtra)
        if (fulla && PageControl->indexOf(fulla) >= 0 && PageControl->isTabVisible(PageControl->indexOf(fulla)))
            return true;
    return false;
}

bool TTM61MANTR::EsPantallaGran() const
{
    QScreen* monitor = DonaMonitorActiu();
    // Without a monitor the size is invalid and the rule receives -1 x -1.
    const QSize mida = monitor ? monitor->geometry().size() : QSize();
    return EsPantallaGranCampsExtra(mida.width(), mida.height());
}

// Decides only whether the extra-field tab is visible and whether the observations memo belongs on
// the main page; the memo and the sheets are created by CreaFullesCampsExtra. Without a definition
// object nothing changes.
void TTM61MANTR::PreparaCampsExtra(const QString& parNomTaula)
{
    if (!DefinicioCampsExtra)
        return;
    int fitxer = -1;
    try {
        fitxer = DonaIndexFitxer(parNomTaula);
    } catch (const EM72Error&) {
        // An unknown table is no error here: -1 leads to the last branch, with neither tab nor
        // memo.
        fitxer = -1;
    }
    const bool pantallaGran = EsPantallaGran();
    bool trobada = false;
    if (M61MantBotons->CampsExtraActius && fitxer >= 0)
        trobada = PreparaDefinicioCampsExtra(fitxer, DefinicioCampsExtra.get(), true, pantallaGran);
    const QString observacions = fitxer >= 0 ? DonaCampObservacionsAfegit(fitxer) : QString();
    const bool ambAfegits = fitxer >= 0 && CampsAfegitsMANTR(fitxer) > 0;
    bool pestanya = false;
    // A definition was found and the slot is not 0. If its sheets are all empty, the tab is still
    // shown when there is an observations field and the screen is not large, since the memo has no
    // other place then.
    if (trobada && fitxer != 0) {
        bool ambElements = false;
        for (const tCExtra_ScrollBox* fulla : FullesDefinicioMANTR(*DefinicioCampsExtra))
            ambElements = ambElements || TeElementsFulla(fulla);
        const bool memoEnFulla = pantallaGran && MemoDefinicioMostraCamp(*DefinicioCampsExtra, observacions);
        if (ambElements)
            pestanya = M61MantBotons->CampsExtraActius && ambAfegits;
        else
            pestanya = M61MantBotons->CampsExtraActius && !observacions.isEmpty() && !pantallaGran;
        MemoObservacions = !memoEnFulla && pantallaGran && !observacions.isEmpty();
    } else if (fitxer >= 0 && (fitxer != 0 || !GlobManteniment().CodiEmpresa.trimmed().isEmpty())) {
        // On a large screen a single added field that is the observations memo is already shown on
        // the main page, so the tab would be empty. On a smaller screen the same table gets the
        // tab and no memo.
        if (pantallaGran && CampsAfegitsMANTR(fitxer) == 1 && !observacions.isEmpty())
            pestanya = false;
        else
            pestanya = M61MantBotons->CampsExtraActius && ambAfegits;
        MemoObservacions = pantallaGran && !observacions.isEmpty();
    } else {
        MemoObservacions = false;
    }
    PageControl->setTabVisible(PageControl->indexOf(HojaCamposAnadidos), pestanya);
}

void TTM61MANTR::AlliberaCaixes()
{
    // The reference is what lets the loop clear the array entry itself, so that no pointer to a
    // deleted box remains.
    for (TM61CaixaCampsExtra*& caixa : CaixesCampsExtra) {
        delete caixa;
        caixa = nullptr;
    }
}

void TTM61MANTR::AlliberaFullaCampsExtra(int parNumero)
{
    // Sheet 0 is never released, and callers may pass 0: CreaFullesCampsExtra does so when the
    // definition has no sheets.
    if (parNumero == 0)
        return;
    // The box is deleted before the sheet it was built on. The description and the frame are
    // children of the sheet and go with it, so their entries are only cleared.
    delete CaixesCampsExtra[size_t(parNumero)];
    CaixesCampsExtra[size_t(parNumero)] = nullptr;
    delete FullesCampsExtra[size_t(parNumero)];
    FullesCampsExtra[size_t(parNumero)] = nullptr;
    DescripcionsCampsExtra[size_t(parNumero)] = nullptr;
    MarcsCampsExtra[size_t(parNumero)] = nullptr;
}

// Adds a further sheet modelled on the first one, with the same font, caption, geometry and help
// context. A sheet that already exists is kept; the tab has no title until the caller sets it.
void TTM61MANTR::CreaFullaCampsExtraNumero(int parNumero)
{
    if (FullesCampsExtra[size_t(parNumero)])
        return;
    auto* fulla = new QWidget;
    fulla->setObjectName(NomFullaCampsExtra(parNumero));
    fulla->setProperty("HelpContext", HojaCamposAnadidos->property("HelpContext"));
    PageControl->insertTab(PageControl->indexOf(HojaCamposAnadidos) + parNumero, fulla, QString());
    auto* descripcio = new TM61Descripcio(fulla);
    descripcio->setObjectName(NomDescripcioCampsExtra(parNumero));
    descripcio->setFont(CodiDescripcio->font());
    descripcio->setGeometry(CodiDescripcio->geometry());
    descripcio->PosaCaption(CodiDescripcio->Caption());
    auto* marc = new TM61Marc(fulla);
    marc->setObjectName(NomMarcCampsExtra(parNumero));
    marc->setGeometry(MarcCampsAfegits->geometry());
    FullesCampsExtra[size_t(parNumero)] = fulla;
    DescripcionsCampsExtra[size_t(parNumero)] = descripcio;
    MarcsCampsExtra[size_t(parNumero)] = marc;
}

// Rebuilds sheets, boxes and observations memo from the definition, which must exist. The old
// widgets are removed first and the main page made current, so that no page being deleted is the
// one on view.
void TTM61MANTR::CreaFullesCampsExtra()
{
    AlliberaCaixes();
    for (int n = 1; n < 3; ++n)
        AlliberaFullaCampsExtra(n);
    EliminaMemoObservacions();
    PageControl->setCurrentWidget(Mant);

    const int fitxer = Fitxer();
    const bool pantallaGran = EsPantallaGran();
    const QString observacions = pantallaGran ? DonaCampObservacionsAfegit(fitxer) : QString();
    const bool trobada = PreparaDefinicioCampsExtra(fitxer, DefinicioCampsExtra.get(), true, pantallaGran);
    // The flag has to be settled before CreaMemoObservacions, which reads it. On a smaller screen
    // observacions is empty and no memo results.
    MemoObservacions = (!trobada || !MemoDefinicioMostraCamp(*DefinicioCampsExtra, observacions)) && pantallaGran
                       && !observacions.isEmpty();
    CreaMemoObservacions();

    const QList<tCExtra_ScrollBox*> fulles = FullesDefinicioMANTR(*DefinicioCampsExtra);
    ColocaDescripcionsIMarcs();
    // There is room for three sheets, so further ones in the definition are ignored. With two
    // sheets, 0 and 1 are built here and the loop below releases 2.
    for (int n = 0; n < std::min<int>(3, int(fulles.size())); ++n) {
        tCExtra_ScrollBox* element = fulles.at(n);
        // An empty further sheet is dropped, whereas sheet 0 is kept and only has its tab hidden
        // when no control comes out of it.
        if (n > 0 && !TeElementsFulla(element)) {
            AlliberaFullaCampsExtra(n);
            continue;
        }
        CreaFullaCampsExtraNumero(n);
        QWidget* fulla = FullesCampsExtra[size_t(n)];
        TM61Marc* marc = MarcsCampsExtra[size_t(n)];
        if (n > 0)
            marc->PosaCaption(QString());
        ColoraFinestra();
        PageControl->setTabText(PageControl->indexOf(fulla), element->FNombre);
        auto* caixa = new TM61CaixaCampsExtra(this, fulla);
        caixa->setObjectName(QStringLiteral("CaixaCampsExtra%1").arg(n));
        const QRect client = marc->contentsRect();
        // The box lies inside the frame, clear of its border and caption: a frame interior of 500
        // x 300 gives a box of 495 x 287.
        caixa->setGeometry(marc->x() + 2, marc->y() + 10, client.width() - 5, client.height() - 13);
        caixa->show();
        element->FPtrWinControl = caixa;
        CaixesCampsExtra[size_t(n)] = caixa;
        ConstrueixControlsFullaCampsExtra(caixa, element, TM61ModeCampsExtra::Dades);
        PosaAcceleradorsEtiquetes(caixa);
        // Only now is it known whether the definition yielded any control, so the visibility
        // cannot be decided earlier.
        PageControl->setTabVisible(PageControl->indexOf(fulla), !caixa->Controls().isEmpty());
        fulla->setEnabled(MarcCampsAfegits->isEnabled());
        PosaTeclesPrimeriUltim(n);
    }
    for (int n = int(fulles.size()); n < 3; ++n)
        AlliberaFullaCampsExtra(n);
    if (fulles.isEmpty())
        PageControl->setTabVisible(PageControl->indexOf(HojaCamposAnadidos), false);
    ActualitzaDescripcions();
}

// Marks the controls at the ends of the tab order with properties and filters their events through
// the window. It must run after the controls are built, and again after each rebuild, as the marks
// live on the controls.
void TTM61MANTR::PosaTeclesPrimeriUltim(int parNumero)
{
    TM61CaixaCampsExtra* caixa = CaixesCampsExtra[size_t(parNumero)];
    if (!caixa)
        return;
    QWidget* primer = nullptr;
    QWidget* ultim = nullptr;
    CalculaOrdreTabulacio(caixa, primer, ultim);
    // The last control of the tab order passes to the next sheet, even after a memo.
    QWidget* ultimControl = nullptr;
    // Labels and frames are passed over even if they accept focus; the last control left in list
    // order is taken.
    for (QWidget* control : caixa->Controls())
        if (control->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(control) && !qobject_cast<TM61Marc*>(control))
            ultimControl = control;
    for (QWidget* control : caixa->Controls()) {
        // The properties are written on every control, false included, so no old mark survives. In
        // a sheet with one field the same control may carry all three marks.
        control->setProperty("PrimerCampsExtra", control == primer);
        control->setProperty("UltimCampsExtra", control == ultim);
        control->setProperty("UltimControlCampsExtra", control == ultimControl);
        if (control == primer || control == ultim || control == ultimControl)
            control->installEventFilter(this);
    }
}

void TTM61MANTR::CreaMemoObservacions()
{
    // The memo takes the place of this filler panel. The line stands before the returns so that
    // the panel comes back when there is no memo.
    PanellRellenoPeu->setVisible(!(MemoObservacions && M61MantBotons->CampsExtraActius));
    if (!MemoObservacions)
        return;
    const QString camp = DonaCampObservacionsAfegit(Fitxer());
    if (camp.isEmpty())
        return;
    auto* memo = new TM61DMemo(Mant);
    memo->setObjectName(QStringLiteral("MemoObservacions"));
    memo->PosaDataField(camp);
    memo->PosaDataSource(DataSource);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (M61GLOB && !M61GLOB->FontEdicio.isEmpty()) {
        QFont font = memo->font();
        font.setFamily(M61GLOB->FontEdicio);
        font.setPointSize(M61GLOB->MidaFontEdicio);
        memo->setFont(font);
    }
    auto* etiqueta = new QLabel(Mant);
    etiqueta->setObjectName(QStringLiteral("EtiquetaObservacions"));
    etiqueta->setProperty("Tag", kTextObservacionsMANTR);
    QFont font(QStringLiteral("VeltronaPR9"));
    font.setPointSize(9);
    etiqueta->setFont(font);
    etiqueta->setText(GlobManteniment().Texte(kTextObservacionsMANTR));
    // The buddy is more than a shortcut: EliminaMemoObservacions finds the label to delete through
    // it.
    etiqueta->setBuddy(memo);
    etiqueta->adjustSize();
    etiqueta->move(M61MantBotons->EsquerraEtiquetaMemo, M61MantBotons->TopMemo);
    const int esquerra = M61MantBotons->EsquerraMemo;
    // The right margin equals the label's left one, so the label is placed first. With a page 1000
    // wide, the memo at 121 and the label at 32, the width is 847.
    memo->setGeometry(esquerra, M61MantBotons->TopMemo, Mant->width() - esquerra - etiqueta->x(), PanellRellenoPeu->height());
    memo->show();
    etiqueta->show();
    setTabOrder(UltimEdit, memo);
}

// Removes the observations memo and its label from the main page; memos bound to other fields
// stay. At most one is removed per call, and finding none is harmless.
void TTM61MANTR::EliminaMemoObservacions()
{
    PanellRellenoPeu->setVisible(!(MemoObservacions && M61MantBotons->CampsExtraActius));
    const QList<TM61DMemo*> memos = Mant->findChildren<TM61DMemo*>(QString(), Qt::FindDirectChildrenOnly);
    for (qsizetype i = memos.size() - 1; i >= 0; --i) {
        TM61DMemo* memo = memos.at(i);
        if (!EsCampObservacions(memo->DataField()))
            continue;
        // The label goes first, because once the memo is deleted the buddy no longer identifies
        // it.
        for (QLabel* etiqueta : Mant->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (etiqueta->buddy() == memo)
                delete etiqueta;
        delete memo;
        return;
    }
}

void TTM61MANTR::ObreDissenyCampsExtra()
{
    // One designer at a time: Disseny stays set until TancaDissenyCampsExtra clears it.
    if (Disseny || !DefinicioCampsExtra)
        return;
    TM61Taula* taula = Taula();
    if (!taula)
        return;
    // One program looks the table up by its file name without the extension, so "ABC.DBF" is
    // sought as "ABC"; the others use the table's Name.
    const QString nom = GlobManteniment().NomPrograma == QLatin1String("QUELDA7") ? QFileInfo(taula->TableName()).completeBaseName()
                                                                                 : taula->Name;
    int fitxer = -1;
    try {
        fitxer = DonaIndexFitxer(nom);
    } catch (const EM72Error&) {
        return;
    }
    const bool trobada = PreparaDefinicioCampsExtra(fitxer, DefinicioCampsExtra.get(), true, EsPantallaGran());
    if (fitxer == 0 || !ComprovaXMLDisponible(true))
        return;
    // The question is asked only when no layout was found; answering No leaves without opening the
    // designer.
    if (!trobada && MostraMissatgeIdiomaM61(kTextCrearDisposicioMANTR, 2, m61b::Si | m61b::No, 0, property("Tag").toInt()) == m61r::No)
        return;
    // The designer works directly on the window's definition through a plain pointer, so the
    // definition must outlive it.
    auto* disseny = new TM61MANTXF(this, DefinicioCampsExtra.get());
    Disseny = disseny;
    disseny->show();
}

// Any parameter closes the designer and returns to the main page; 1 also rebuilds the sheets and 2
// also closes the tables.
void TTM61MANTR::TancaDissenyCampsExtra(int parParametre)
{
    if (Disseny) {
        // Deleted before the rebuild below, which prepares again the definition that the designer
        // points to.
        delete Disseny;
        Disseny = nullptr;
    }
    if (!TeObservacionsAfegides()) {
        EliminaMemoObservacions();
        MemoObservacions = false;
    }
    if (parParametre == 1)
        CreaFullesCampsExtra();
    // The page is changed before CODI is tested, as isVisible answers false for a control on a
    // page that is not shown.
    PageControl->setCurrentWidget(Mant);
    if (CODI->isEnabled() && CODI->isVisible())
        CODI->setFocus();
    if (parParametre == 2)
        M61CtrlTaulesTancaTaules();
    Distribueix();
}
