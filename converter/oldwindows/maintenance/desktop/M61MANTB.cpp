// TM61MantBotons: the buttons, their roles, the modes and the enabling of the Owner's data
// controls (the searches, pictures and actions are in the other files of the unit).

#include "M61MANTB.h"

#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61DBGrid.h"
#include "M61DataSource.h"
#include "M61Edit.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OperationAccess.h"
#include "TM61FDLG.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QTabWidget>

namespace {

// The page control of the Owner that counts: the last one found.
QTabWidget* PageControlMantb(QWidget* parOwner)
{
    if (!parOwner)
        return nullptr;
    QTabWidget* trobat = nullptr;
    for (QTabWidget* pagines : parOwner->findChildren<QTabWidget*>())
        trobat = pagines;
    return trobat;
}

bool EsMemoMantb(const QWidget* parControl)
{
    return qobject_cast<const TM61Memo*>(parControl) != nullptr;
}

}  // namespace

// One hook shared by every bar of the program; while it is unset, LlistaGraellaEdicioGlobal just
// closes the cell being edited.
std::function<void(TM61DBGrid*, const QString&)> TM61MantBotons::OnLlistaGraellaEdicioGlobal;

TM61MantBotons::TM61MantBotons(QWidget* parOwner)
    : QFrame(parOwner), fOwner(parOwner), fTaulaAuxiliar(std::make_unique<TM61Taula>()),
      fDataSourceAuxiliar(std::make_unique<TM61DataSource>())
{
    setObjectName(QStringLiteral("TM61MantBotons"));
    setFrameShape(QFrame::NoFrame);
    fDataSourceAuxiliar->PosaDataSet(fTaulaAuxiliar.get());
    // The rights come from the operation being opened, as the window is created.
    const int nivell = M61GLOB ? DonaNivellAccesOperacio(M61GLOB->OperacioActual) : 3;
    AccesComplet = nivell == 3;
    AccesLimitat = nivell == 2;
    CreaBotons();
    // Must follow CreaBotons, because SetBounds returns at once while BtnAceptar does not exist.
    SetBounds(4, 0, 1002, 34);
}

TM61MantBotons::~TM61MantBotons()
{
    // The link is cut first, so that no change signalled from here on reaches a bar that is being
    // taken apart.
    if (fDataSource)
        disconnect(fConnexioDataSource);
    // The auxiliary source lets go of its table before the table is closed and destroyed.
    fDataSourceAuxiliar->PosaDataSet(nullptr);
    if (fTaulaAuxiliar->Active())
        fTaulaAuxiliar->Close();
}

void TM61MantBotons::ConnectaClic(QWidget* parBoto, void (TM61MantBotons::*parAccio)())
{
    // The action is kept in a map and looked up at each click, not bound into the connection. This
    // lets CanviaModeBotoINI and CanviaModeBotoFIN change what a button does by replacing its
    // entry, without connecting again. The widget given must be a QAbstractButton, as the cast
    // below is not checked.
    fClics.insert(parBoto, parAccio);
    auto* boto = static_cast<QAbstractButton*>(parBoto);
    connect(boto, &QAbstractButton::clicked, this, [this, parBoto] {
        auto accio = fClics.value(parBoto);
        if (!accio)
            return;
        // A refusal of the table (a locked record, a full disk) is told, never lost in the
        // event loop: the bar has already done its bookkeeping.
        try {
            (this->*accio)();
        } catch (const EM72Error& error) {
            // An action that fails halfway may leave Ocupat on, and ActualitzaBotons does nothing
            // while it is; lowering it here lets the bar follow the table again.
            Ocupat = false;
            MostraMissatgeM61(error.Missatge(), m61Error, m61b::Ok, 0, TexteSenseHintM61(170));
        }
    });
}

void TM61MantBotons::CreaBotons()
{
    const bool supervisor = M61GLOB && EsUsuariSupervisor();
    // The object name lets the buttons be found by name; it hands back a plain QWidget, hence the
    // casts at each use.
    auto nom = [](QWidget* parBoto, const char* parNom) {
        parBoto->setObjectName(QLatin1String(parNom));
        return parBoto;
    };
    BotoConfig = new TM61SpeedBotoQ9(this);
    BotoConfig->PosaTipusImatge(tBoto_CampsExtra);
    PosaHintIdioma(BotoConfig, 111);
    BotoConfig->setEnabled(supervisor);
    ConnectaClic(BotoConfig, &TM61MantBotons::BotoConfigClick);

    BotoCanviGlobal = new TM61Boto2Lin(this);
    BotoCanviGlobal->resize(102, 34);
    BotoCanviGlobal->PosaCaption2Lin(TexteSenseHintM61(226));
    PosaHintIdioma(BotoCanviGlobal, 226);
    // Cleared after the hint has been set, so this button keeps no tooltip text.
    BotoCanviGlobal->setToolTip(QString());
    BotoCanviGlobal->setEnabled(supervisor);
    ConnectaClic(BotoCanviGlobal, &TM61MantBotons::BotoCanviGlobalClick);

    BotoImatgeAnnexos = new TM61Boto2Lin(this);
    BotoImatgeAnnexos->resize(102, 34);
    BotoImatgeAnnexos->PosaCaptionLlGran(QStringLiteral("I"));
    BotoImatgeAnnexos->PosaCaption2Lin(TexteSenseHintM61(1950));
    PosaHintIdioma(BotoImatgeAnnexos, 1950);
    BotoImatgeAnnexos->setEnabled(false);
    BotoImatgeAnnexos->hide();
    ConnectaClic(BotoImatgeAnnexos, &TM61MantBotons::BotoImatgeAnnexosClick);

    BotoF1 = static_cast<TM61BotoF1*>(nom(new TM61BotoF1(this), "BotoF1"));
    PosaHintIdioma(BotoF1, 157);
    // F1, F2 and F4 get no action from the bar. For F2 and F4, TeClic asks whether the button has
    // a click handler of its own, and EntradaCas passes that on. The hint of F2 is chosen later,
    // in ActivaBotons.
    BotoF2 = static_cast<TM61BotoF2*>(nom(new TM61BotoF2(this), "BotoF2"));
    BotoF2->setEnabled(false);
    BotoF3 = static_cast<TM61BotoF3*>(nom(new TM61BotoF3(this), "BotoF3"));
    PosaHintIdioma(BotoF3, 94);
    ConnectaClic(BotoF3, &TM61MantBotons::BuscaRegistre);
    BotoF4 = static_cast<TM61BotoF4*>(nom(new TM61BotoF4(this), "BotoF4"));
    PosaHintIdioma(BotoF4, 247);
    BotoF4->setEnabled(false);
    BtnAnterior = static_cast<TM61BotoAnteriorReg*>(nom(new TM61BotoAnteriorReg(this), "BtnAnterior"));
    PosaHintIdioma(BtnAnterior, 160);
    BtnAnterior->setEnabled(false);
    ConnectaClic(BtnAnterior, &TM61MantBotons::BotoAnteriorClick);
    BtnSiguiente = static_cast<TM61BotoSeguentReg*>(nom(new TM61BotoSeguentReg(this), "BtnSiguiente"));
    PosaHintIdioma(BtnSiguiente, 161);
    BtnSiguiente->setEnabled(false);
    ConnectaClic(BtnSiguiente, &TM61MantBotons::BotoSeguentClick);
    BotoINS = static_cast<TM61BotoINS*>(nom(new TM61BotoINS(this), "BotoINS"));
    BotoINS->PosaTipusImatge(tBoto_INS_Referencia);
    PosaHintIdioma(BotoINS, 155);
    BotoINS->setEnabled(false);
    ConnectaClic(BotoINS, &TM61MantBotons::BotoINSClick);
    BtnBorra = static_cast<TM61BotoDEL*>(nom(new TM61BotoDEL(this), "BtnBorra"));
    PosaHintIdioma(BtnBorra, 163);
    BtnBorra->setEnabled(false);
    ConnectaClic(BtnBorra, &TM61MantBotons::BotoDELClick);
    BtnCancelar = static_cast<TM61BotoINI*>(nom(new TM61BotoINI(this), "BtnCancelar"));
    BtnCancelar->setText(QString());
    PosaHintIdioma(BtnCancelar, 101);
    BtnCancelar->setEnabled(false);
    ConnectaClic(BtnCancelar, &TM61MantBotons::VesAlPrimerCamp);
    BtnUltimo = static_cast<TM61BotoFIN*>(nom(new TM61BotoFIN(this), "BtnUltimo"));
    BtnUltimo->PosaTipusImatge(tBoto_FIN_Final);
    BtnUltimo->setText(QString());
    PosaHintIdioma(BtnUltimo, 132);
    BtnUltimo->setEnabled(false);
    ConnectaClic(BtnUltimo, &TM61MantBotons::BotoFINClick);
    BtnAceptar = static_cast<TM61BotoAceptar*>(nom(new TM61BotoAceptar(this), "BtnAceptar"));
    BtnAceptar->setText(QString());
    PosaHintIdioma(BtnAceptar, 105);
    // The filter is how the bar learns that the focus has reached this button; see eventFilter.
    BtnAceptar->installEventFilter(this);
    ConnectaClic(BtnAceptar, &TM61MantBotons::AcceptaRegistre);
    BtnSalir = static_cast<TM61BotoSalir*>(nom(new TM61BotoSalir(this), "BtnSalir"));
    BtnSalir->setText(QString());
    BtnSalir->ModalResult = m61r::Cancel;
    PosaHintIdioma(BtnSalir, 166);
    ConnectaClic(BtnSalir, &TM61MantBotons::BotoSalirClick);
    // The sizes must be set before the first ColocaBotons, which measures from BotoConfig's width.
    for (QWidget* boto : {static_cast<QWidget*>(BotoConfig), static_cast<QWidget*>(BotoF1), static_cast<QWidget*>(BotoF2),
                          static_cast<QWidget*>(BotoF3), static_cast<QWidget*>(BotoF4), static_cast<QWidget*>(BtnAnterior),
                          static_cast<QWidget*>(BtnSiguiente), static_cast<QWidget*>(BotoINS), static_cast<QWidget*>(BtnBorra),
                          static_cast<QWidget*>(BtnCancelar), static_cast<QWidget*>(BtnUltimo), static_cast<QWidget*>(BtnAceptar),
                          static_cast<QWidget*>(BtnSalir)})
        boto->resize(34, 34);
}

void TM61MantBotons::ColocaBotons()
{
    const int amplada = width();
    BotoConfig->move(0, 0);
    // Placed while it is still at x 0, at 0 + 34 + 17 = 51; after that the test fails and a resize
    // no longer moves it.
    if (BotoCanviGlobal->x() == 0)
        BotoCanviGlobal->move(BotoConfig->x() + BotoConfig->width() + 17, 0);
    BotoImatgeAnnexos->move(EsquerraBotoImatge, 0);
    // Distances from the right edge to each button's left side. With a width of 1002, BotoF1
    // stands at 562 and BtnSalir at 968, its 34 pixels ending at the edge. Neighbours are 34
    // apart, and the steps of 50, such as 338 to 288, leave a gap of 16 between groups.
    const std::pair<QWidget*, int> dreta[] = {
        {BotoF1, 440}, {BotoF2, 406}, {BotoF3, 372}, {BotoF4, 338}, {BtnAnterior, 288}, {BtnSiguiente, 254},
        {BotoINS, 204}, {BtnBorra, 170}, {BtnCancelar, 136}, {BtnUltimo, 102}, {BtnAceptar, 68}, {BtnSalir, 34},
    };
    for (const auto& [boto, desplacament] : dreta)
        boto->move(amplada - desplacament, 0);
}

void TM61MantBotons::SetBounds(int parEsquerra, int parDalt, int parAmplada, int parAlcada)
{
    if (!BtnAceptar)
        return;
    // Until the bar is shown just the top coordinate of the request counts; left, width and height
    // are replaced by 4, 1002 and 34.
    if (!testAttribute(Qt::WA_WState_Created) || !isVisible()) {
        // Before the bar has a window of its own it keeps the old form's fixed size.
        resize(1002, 34);
        ColocaBotons();
        setGeometry(4, parDalt, 1002, 34);
    } else {
        // No explicit placing is needed here, since a change of size brings resizeEvent, which
        // calls ColocaBotons.
        setGeometry(parEsquerra, parDalt, parAmplada, parAlcada);
    }
}

void TM61MantBotons::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    ColocaBotons();
}

bool TM61MantBotons::eventFilter(QObject* parObjecte, QEvent* event)
{
    // BotoAceptarEnter runs however the focus arrives, by keyboard, mouse or FocusAceptar. The
    // event then goes on to the base class, so the button still handles its focus.
    if (parObjecte == BtnAceptar && event->type() == QEvent::FocusIn)
        BotoAceptarEnter();
    return QFrame::eventFilter(parObjecte, event);
}

TM61MantBotons* TM61MantBotons::BuscaMantBotons(QWidget* parForm)
{
    return parForm ? parForm->findChild<TM61MantBotons*>() : nullptr;
}

TM61DBGrid* TM61MantBotons::BuscaGraellaEdicioGlobal(QWidget* parForm)
{
    TM61MantBotons* botons = BuscaMantBotons(parForm);
    if (!botons || !botons->DataSource())
        return nullptr;
    // A window may hold other grids, so the one wanted is the first that shares the bar's data
    // source; null when none does.
    for (TM61DBGrid* graella : parForm->findChildren<TM61DBGrid*>())
        if (graella->DataSource() == botons->DataSource())
            return graella;
    return nullptr;
}

int TM61MantBotons::HintBoto(const QWidget* parBoto)
{
    // The hint number kept in the Tag property also serves as the record of the button's present
    // role: AplicaRol and the CanviaMode methods compare it to see whether anything has to change.
    // A missing button or property gives 0.
    return parBoto ? parBoto->property("Tag").toInt() : 0;
}

// ---- Data source

TM61Taula* TM61MantBotons::DataSet() const
{
    // Null both without a data source and with one that has no table, so callers test this single
    // result.
    return fDataSource ? fDataSource->DataSet() : nullptr;
}

void TM61MantBotons::PosaDataSource(TM61DataSource* parDataSource)
{
    // Both links to the former source are dropped first, otherwise its changes would go on driving
    // the bar.
    if (fDataSource) {
        disconnect(fConnexioDataSource);
        disconnect(fConnexioDestruccio);
    }
    fDataSource = parDataSource;
    if (fDataSource) {
        // The data link: a table that opens or closes resets the bar, any other change updates it.
        fConnexioDataSource = connect(fDataSource, &TM61DataSource::DadesCanviades, this, [this](bool parMoviment) {
            TM61Taula* taula = DataSet();
            const bool actiu = taula && taula->Active();
            // fActiuVist holds the open or closed state last seen. A signal that is not a move and
            // finds a different state means the table has just been opened or closed.
            if (!parMoviment && actiu != fActiuVist) {
                fActiuVist = actiu;
                if (!actiu) {
                    ReiniciaBotons();
                    return;
                }
                // The opening routine still moves to the first record after telling the table is
                // open (a move in insert state would store the blank record): the blank start
                // follows that move, or the end of the opening when none comes.
                fReiniciPendent = true;
                // Queued, so it runs once control is back in the event loop, after the opening
                // routine has ended.
                QMetaObject::invokeMethod(this, &TM61MantBotons::ReiniciaPendent, Qt::QueuedConnection);
                return;
            }
            // The first move after the opening does the pending reset itself; the queued call then
            // finds the flag down and does nothing.
            if (parMoviment && fReiniciPendent) {
                ReiniciaPendent();
                return;
            }
            ActualitzaBotons();
        });
        // A source destroyed before the bar leaves a null pointer, which DataSet turns into no
        // table.
        fConnexioDestruccio = connect(fDataSource, &QObject::destroyed, this, [this] { fDataSource = nullptr; });
        // Taken from the table as it is now, so that the first signal of a table already open is
        // not mistaken for an opening.
        fActiuVist = DataSet() && DataSet()->Active();
    }
    ReiniciaBotons();
}

void TM61MantBotons::ReiniciaPendent()
{
    if (!fReiniciPendent)
        return;
    // Lowered before the reset, because the Insert in ReiniciaBotons can signal a change that
    // comes back through the link and must not start a second reset.
    fReiniciPendent = false;
    ReiniciaBotons();
}

void TM61MantBotons::ReiniciaBotons()
{
    TM61Taula* taula = DataSet();
    if (taula && taula->Active()) {
        // -1 means that no record number is fixed, so DretsRegistre and ActualitzaBotons do not
        // compare E_NUMERO.
        NumeroFix = -1;
        EsborratsSeguits = 0;
        // A maintenance window always starts blank, waiting for a code.
        if (taula->State() != TDataSetState::dsInsert && !taula->ReadOnly())
            taula->Insert();
        RestauraControls(false);
    }
    ActualitzaBotons();
}

// ---- Components of the Owner

QWidget* TM61MantBotons::Component(const QString& parNom) const
{
    return fOwner ? fOwner->findChild<QWidget*>(parNom) : nullptr;
}

QString TM61MantBotons::FullaActiva() const
{
    // This needs a page control named "PageControl", while EsFullaMant takes the last one found
    // under the Owner whatever its name; in a window with several the two can look at different
    // pages.
    auto* pagines = qobject_cast<QTabWidget*>(Component(QStringLiteral("PageControl")));
    if (!pagines || !pagines->currentWidget())
        return QString();
    return pagines->currentWidget()->objectName();
}

bool TM61MantBotons::EsFullaMant(bool parSobreExtra) const
{
    QTabWidget* pagines = PageControlMantb(fOwner);
    const QString nom = pagines && pagines->currentWidget() ? pagines->currentWidget()->objectName() : QString();
    // Without a page control the name passed is empty, and EsNomFullaMantM61 decides what that
    // means.
    return EsNomFullaMantM61(nom, parSobreExtra);
}

void TM61MantBotons::VesAPestanyaMant()
{
    auto* pagines = qobject_cast<QTabWidget*>(Component(QStringLiteral("PageControl")));
    QWidget* mant = Component(QStringLiteral("Mant"));
    // The page is selected just when it belongs to this control; indexOf gives -1 for a widget
    // that is elsewhere.
    if (pagines && mant && pagines->indexOf(mant) >= 0)
        pagines->setCurrentWidget(mant);
    QWidget* codi = Component(QStringLiteral("CODI"));
    if (codi && codi->isVisibleTo(fOwner) && codi->isEnabled())
        codi->setFocus();
}

bool TM61MantBotons::DretsRegistre() const
{
    // With no fixed number full access is enough. Otherwise the current record must also carry
    // that number: with NumeroFix 12, a record whose E_NUMERO is 15 gives false, and so does a
    // table without the field.
    if (NumeroFix == -1)
        return AccesComplet;
    TM61Taula* taula = DataSet();
    return AccesComplet && taula && taula->Active() && taula->DonaCampMotor(QStringLiteral("E_NUMERO"))
           && taula->FieldByName(QStringLiteral("E_NUMERO")).AsInteger() == NumeroFix;
}

bool TM61MantBotons::TeClic(const QWidget* parBoto) const
{
    auto* boto = qobject_cast<const TM61SpeedBotoQ9*>(parBoto);
    // The handler is itself a test that may be unset, so it is checked before it is called. The
    // casts are there because the button arrives as const and its repetition object is reached
    // through the non-const one.
    return boto && const_cast<TM61SpeedBotoQ9*>(boto)->Repeticio().TeGestorClic
           && const_cast<TM61SpeedBotoQ9*>(boto)->Repeticio().TeGestorClic();
}

void TM61MantBotons::FocusAceptar()
{
    if (BtnAceptar->isEnabled() && BtnAceptar->isVisibleTo(window()))
        BtnAceptar->setFocus();
}

void TM61MantBotons::MostraImatgeOperacio(tImatgeaPosar parGlif, int parHint)
{
    auto* operacio = qobject_cast<QLabel*>(Component(QStringLiteral("ImatgeOperacio")));
    if (!operacio)
        return;
    operacio->setPixmap(ImatgeM61(parGlif));
    PosaHintIdioma(operacio, parHint);
    operacio->show();
    // The added-fields image makes room to the right: with the operation image at x 100 and 24
    // wide, it moves to 136. AmagaImatgeOperacio brings it back to 100.
    if (QWidget* afegits = Component(QStringLiteral("ImatgeCampsAfegits")))
        afegits->move(operacio->x() + operacio->width() + 12, afegits->y());
}

void TM61MantBotons::AmagaImatgeOperacio()
{
    QWidget* operacio = Component(QStringLiteral("ImatgeOperacio"));
    if (!operacio)
        return;
    operacio->hide();
    if (QWidget* afegits = Component(QStringLiteral("ImatgeCampsAfegits")))
        afegits->move(operacio->x(), afegits->y());
}

// ---- Modes

TM61EntradaCasBotons TM61MantBotons::EntradaCas(TM61PosaBotons parMode, bool parDretsRegistre, bool parPotInserir) const
{
    // Collects what the choice of buttons depends on, from the table, the rights, the focus and
    // the open page, into one plain value for CasBotonsM61. It changes nothing itself, so a new
    // condition is added here as a field and not as a test in AplicaCas.
    TM61Taula* taula = DataSet();
    const QString fulla = FullaActiva();
    QWidget* actiu = QApplication::focusWidget();
    // Operation 0 stands for none assigned and is ruled out before its access level is asked.
    auto nivellNoZero = [](int parOperacio) { return parOperacio != 0 && DonaNivellAccesOperacio(parOperacio) != 0; };
    TM61EntradaCasBotons e;
    e.Mode = parMode;
    e.Estat = taula ? taula->State() : TDataSetState::dsInactive;
    e.EnEdicio = EnEdicio;
    e.AltaPendent = AltaPendent;
    e.ModeCerca = ModeCerca;
    e.AccesComplet = AccesComplet;
    e.DretsRegistre = parDretsRegistre;
    e.PotInserir = parPotInserir;
    e.Supervisor = M61GLOB && EsUsuariSupervisor();
    e.CampsExtraActius = CampsExtraActius;
    e.EmpresaOberta = M61GLOB && !M61GLOB->CodiEmpresa.trimmed().isEmpty();
    e.PermetBaixa = PermetBaixa;
    e.PermetBaixaDesDeCodi = PermetBaixaDesDeCodi;
    e.TeFitxa = TeFitxa;
    e.FullaMantActiva = fulla == QLatin1String("Mant");
    e.ImatgeMant = TeImatgesActivades(this) && e.FullaMantActiva;
    e.EsFullaMant = EsFullaMant(true);
    // F2Def is the permission for the default operation 10232, the one whose glyph ActivaBotons
    // gives to F2 when OperacioF2 is 0; F2Op is the permission for the window's own operation.
    e.F2Def = TeClic(BotoF2) && DonaNivellAccesOperacio(10232) != 0;
    e.F2Op = TeClic(BotoF2) && nivellNoZero(OperacioF2);
    e.F2Graella = e.F2Op && actiu && actiu->objectName() == QLatin1String("GridMovim");
    e.F4Op = TeClic(BotoF4) && nivellNoZero(OperacioF4);
    e.FitxaOp = nivellNoZero(OperacioFitxa);
    e.HiHaRegistres = true;
    // Bof and Eof together are read as a table with nothing to move through. Module QD then trusts
    // the record count instead, so records that exist still count.
    if (taula && taula->Active() && taula->Bof() && taula->Eof())
        e.HiHaRegistres = M61GLOB && M61GLOB->CodiModul == QLatin1String("QD") && taula->RecordCount() > 0;
    e.ControlActiuMemo = EsMemoMantb(actiu);
    e.ValorsPredefinits = bool(OnValorsPredefinits);
    if (M61GLOB && M61GLOB->CodiModul == QLatin1String("QD")) {
        // The source asked here is the Owner's component named "DataSource", which need not be the
        // one the bar is linked to.
        auto* font = fOwner ? fOwner->findChild<TM61DataSource*>(QStringLiteral("DataSource")) : nullptr;
        e.InsercioQD = font && font->DataSet() && !font->DataSet()->IndexDefs().isEmpty();
    }
    e.AnarAlPrimerCamp = AnarAlPrimerCamp != 0;
    return e;
}

void TM61MantBotons::ActivaBotons(TM61PosaBotons parMode)
{
    // Set before the handler is asked, so it reflects the requested mode even when the handler
    // returns false and stops the rest.
    AlPeu = parMode == bPeu;
    if (OnActivaBotons && !OnActivaBotons(parMode))
        return;
    // Relies on the order of the TM61PosaBotons values: every mode after bEsCodi, except the
    // search by one field, forgets the last searched value. A new mode must be put on the right
    // side of bEsCodi.
    if (parMode > bEsCodi && parMode != bBusquedaperunCamp)
        UltimValorCerca.clear();
    const bool drets = DretsRegistre();
    const bool potInserir = AccesComplet && NumeroFix == -1 && PermetAlta;
    bool cercaOberta = ModeCerca;
    QWidget* actiu = QApplication::focusWidget();
    // A focused grid with an active column in its search window also counts as an open search when
    // the role of F3 is chosen.
    if (auto* graella = qobject_cast<TM61DBGrid*>(actiu))
        cercaOberta = cercaOberta || (graella->FinestraCerca && graella->FinestraCerca->ColumnaActiva() >= 0);
    // While a memo has the focus F2 keeps its present glyph.
    if (!EsMemoMantb(actiu)) {
        if (OperacioF2 == 0 && HintBoto(BotoF2) != 159)
            PosaGlifBotoOperacio(BotoF2, 10232);
        else if (OperacioF2 != 0)
            PosaGlifBotoOperacio(BotoF2, OperacioF2);
    }
    CanviaModeBoto(RolF3M61(parMode, cercaOberta));
    CanviaModeBotoF4(RolF4M61(parMode, TeFitxa, FullaActiva()));
    PosaHintIdioma(BtnAceptar, HintAceptarM61(parMode));
    // At the foot of a maintenance page, with rights on the record and neither an edit nor a new
    // record pending, the configuration button takes hint 279; in every other situation it goes
    // back to 111.
    const bool configPeu = parMode == bPeu && !EnEdicio && !AltaPendent && drets && EsFullaMant(true);
    if (configPeu) {
        if (HintBoto(BotoConfig) != 279)
            PosaHintIdioma(BotoConfig, 279);
    } else {
        PosaHintIdioma(BotoConfig, 111);
    }
    // Comes last, so that a case that sets the order glyph on F2 or changes a role overrides what
    // was chosen above.
    AplicaCas(CasBotonsM61(EntradaCas(parMode, drets, potInserir)));
}

namespace {

void AplicaCanviMantb(QWidget* parBoto, TM61Canvi parCanvi)
{
    // Three-valued: Igual leaves the button as the previous mode left it, so a case names just the
    // buttons it cares about.
    if (parCanvi != TM61Canvi::Igual)
        parBoto->setEnabled(parCanvi == TM61Canvi::On);
}

void AplicaVisibleMantb(QWidget* parBoto, TM61Canvi parCanvi)
{
    if (parCanvi != TM61Canvi::Igual)
        parBoto->setVisible(parCanvi == TM61Canvi::On);
}

}  // namespace

void TM61MantBotons::AplicaCas(const TM61SortidaCasBotons& parCas)
{
    // Case 0 means that none applies, and the whole bar stays as it was.
    if (parCas.Cas == 0)
        return;
    AplicaCanviMantb(BotoConfig, parCas.Config);
    AplicaVisibleMantb(BotoCanviGlobal, parCas.CanviGlobalVisible);
    AplicaCanviMantb(BotoCanviGlobal, parCas.CanviGlobal);
    AplicaVisibleMantb(BotoImatgeAnnexos, parCas.ImatgesVisible);
    AplicaCanviMantb(BotoImatgeAnnexos, parCas.Imatges);
    AplicaCanviMantb(BotoF1, parCas.F1);
    AplicaCanviMantb(BotoF2, parCas.F2);
    // Follows the glyph ActivaBotons has just set and replaces it.
    if (parCas.F2Ordre) {
        BotoF2->PosaTipusImatge(tboto_F2_Ordre);
        PosaHintIdioma(BotoF2, 133);
    }
    AplicaCanviMantb(BotoF3, parCas.F3);
    AplicaCanviMantb(BotoF4, parCas.F4);
    AplicaCanviMantb(BtnAnterior, parCas.Anterior);
    AplicaCanviMantb(BtnSiguiente, parCas.Seguent);
    AplicaCanviMantb(BotoINS, parCas.INS);
    AplicaCanviMantb(BtnBorra, parCas.DEL);
    AplicaCanviMantb(BtnCancelar, parCas.INI);
    AplicaCanviMantb(BtnUltimo, parCas.FIN);
    AplicaCanviMantb(BtnAceptar, parCas.OK);
    AplicaCanviMantb(BtnSalir, parCas.Salir);
    // A negative role means no change; 0 is a real role.
    if (parCas.RolINS >= 0)
        CanviaModeBotoINS(parCas.RolINS);
    if (parCas.RolINI >= 0)
        CanviaModeBotoINI(parCas.RolINI);
    if (parCas.RolFIN >= 0)
        CanviaModeBotoFIN(parCas.RolFIN);
    if (parCas.Graella)
        AplicaGraellaCasC();
    if (parCas.FletxesCasH) {
        TM61Taula* taula = DataSet();
        const bool actiu = taula && taula->Active();
        // The arrows are passed in as they stand after the case has been applied above, so this
        // block must stay below those lines. Without an open table the three table conditions are
        // false.
        const TM61FletxesCasH fletxes =
            FletxesCasHM61(actiu && taula->Bof(), actiu && taula->Eof(), actiu && taula->State() == TDataSetState::dsBrowse,
                           EnEdicio, BtnAnterior->isEnabled(), BtnSiguiente->isEnabled());
        if (fletxes.So)
            SoAvis(48);
        BtnAnterior->setEnabled(fletxes.Anterior);
        BtnSiguiente->setEnabled(fletxes.Seguent);
    }
    const bool pareVisible = parentWidget() && parentWidget()->isVisible();
    // Case 'E' asks for the focus even when the parent is not visible yet; the other cases wait
    // for it. This stays at the end because FocusAceptar refuses a button that is still disabled.
    if (parCas.FocusOK && (parCas.Cas == 'E' || pareVisible))
        FocusAceptar();
}

void TM61MantBotons::AplicaGraellaCasC()
{
    TM61DBGrid* graella = BuscaGraellaEdicioGlobal(fOwner);
    if (!graella)
        return;
    const int columna = graella->SelectedIndex();
    // Inserting from the grid needs full access, a global edition already started and a selected
    // column that PreValida accepts.
    BotoINS->setEnabled(AccesComplet && graella->EdiGloIniciat && graella->PreValida(columna));
    // The global change button is only turned on here; hiding it is left to the case. It can be
    // visible yet disabled for a user who is not a supervisor.
    if (graella->EdiGloIniciat && graella->PreValidaColumna(columna)) {
        BotoCanviGlobal->setVisible(true);
        BotoCanviGlobal->setEnabled(M61GLOB && EsUsuariSupervisor());
    }
}

// ---- Roles

void TM61MantBotons::AplicaRol(TM61BotoRol parBoto, QWidget* parControl, int parRol)
{
    const TM61RolBoto rol = RolBotoM61(parBoto, parRol);
    // Hint 0 means the table of roles has nothing for this number. An equal hint means the button
    // already has the role, so its image is not set again.
    if (rol.Hint == 0 || HintBoto(parControl) == rol.Hint)
        return;
    if (auto* boto = qobject_cast<TM61SpeedBotoQ9*>(parControl))
        boto->PosaTipusImatge(rol.Glif);
    PosaHintIdioma(parControl, rol.Hint);
}

void TM61MantBotons::CanviaModeBoto(int parRol)
{
    AplicaRol(TM61BotoRol::F3, BotoF3, parRol);
}

void TM61MantBotons::CanviaModeBotoF4(int parRol)
{
    AplicaRol(TM61BotoRol::F4, BotoF4, parRol);
}

void TM61MantBotons::CanviaModeBotoINS(int parRol)
{
    // Only image and hint change: BotoINSClick stays as the action for every role, unlike for the
    // two buttons below, whose action changes with the role.
    AplicaRol(TM61BotoRol::INS, BotoINS, parRol);
}

void TM61MantBotons::CanviaModeBotoINI(int parRol)
{
    // When the hint already matches, image and action are both left as they are.
    if (HintBoto(BtnCancelar) == RolBotoM61(TM61BotoRol::INI, parRol).Hint)
        return;
    AplicaRol(TM61BotoRol::INI, BtnCancelar, parRol);
    // Indexed by role: 0 and 3 go to the first field, 1 deletes or cancels and 2 undoes the field.
    // The order must follow the role numbers of RolBotoM61.
    static const std::array<void (TM61MantBotons::*)(), 4> kClics = {
        &TM61MantBotons::VesAlPrimerCamp, &TM61MantBotons::EsborraOCancela, &TM61MantBotons::DesfesCamp,
        &TM61MantBotons::VesAlPrimerCamp};
    // A role outside the list keeps the previous action.
    if (parRol >= 0 && parRol < int(kClics.size()))
        fClics.insert(BtnCancelar, kClics[size_t(parRol)]);
}

void TM61MantBotons::CanviaModeBotoFIN(int parRol)
{
    if (HintBoto(BtnUltimo) == RolBotoM61(TM61BotoRol::FIN, parRol).Hint)
        return;
    AplicaRol(TM61BotoRol::FIN, BtnUltimo, parRol);
    // Indexed by role as above: 0 is the plain FIN action, 1 goes to the last record and 2 prints
    // the record's sheet.
    static const std::array<void (TM61MantBotons::*)(), 3> kClics = {
        &TM61MantBotons::BotoFINClick, &TM61MantBotons::BotoUltimClick, &TM61MantBotons::BotoImprimirFitxaClick};
    if (parRol >= 0 && parRol < int(kClics.size()))
        fClics.insert(BtnUltimo, kClics[size_t(parRol)]);
}

// ---- Enabling of the Owner's controls

void TM61MantBotons::MarcaModificat(bool parValor)
{
    // While EnEdicio is on the flag does not move, so typing in a record being edited does not
    // refresh the bar from here.
    if (EnEdicio)
        return;
    // Acting on a real change alone avoids a full pass over the controls at each keystroke.
    if (Modificat != parValor) {
        Modificat = parValor;
        ActualitzaBotons();
    }
}

void TM61MantBotons::ActualitzaBotons()
{
    TM61Taula* taula = DataSet();
    // Ocupat keeps out the calls that come back through the data link while the bar itself is
    // working on the table.
    if (Ocupat || !taula || !taula->Active() || !fOwner)
        return;
    // Limited access allows changes to a record in edition, but not entering a new one. A fixed
    // number then narrows this to the record that carries it.
    bool editable = AccesComplet || (EnEdicio && AccesLimitat);
    if (NumeroFix != -1)
        editable = editable && taula->DonaCampMotor(QStringLiteral("E_NUMERO"))
                   && taula->FieldByName(QStringLiteral("E_NUMERO")).AsInteger() == NumeroFix;
    const bool noBrowse = taula->State() != TDataSetState::dsBrowse;
    // Tells whether enabling or disabling the controls has cost the focus, which is dealt with at
    // the end.
    const bool focusPerdut = HabilitaControlsDades(editable, noBrowse);
    if (QWidget* edGlo = Component(QStringLiteral("EdGlo"))) {
        const bool activa = FullaActiva() == QLatin1String("EdGlo");
        // The page's tab is enabled while it is the open one. Module QD allows it at all times,
        // and in insert state it is also allowed when the table already has records.
        bool permesa = activa;
        if (M61GLOB && M61GLOB->CodiModul == QLatin1String("QD"))
            permesa = true;
        else if (taula->State() == TDataSetState::dsInsert)
            permesa = !taula->IsEmpty() || activa;
        edGlo->setEnabled(permesa);
    }
    if (OnPestanya)
        OnPestanya(this);
    if (focusPerdut) {
        // Refresh signals changes that would lead back into this method, so the flag is raised
        // around it and lowered before ActivaBotons.
        Ocupat = true;
        taula->Refresh();
        Ocupat = false;
        ActivaBotons(bPeu);
        // Comes after ActivaBotons, which may have just enabled the button; a disabled one would
        // not take the focus.
        FocusAceptar();
    }
}

void TM61MantBotons::RestauraControls(bool parValor)
{
    // The marks and the operation image are removed just when a search was really on; the flag
    // changes last, so TreuMarquesCerca still sees the search mode.
    if (!parValor && ModeCerca) {
        TreuMarquesCerca();
        AmagaImatgeOperacio();
    }
    ModeCerca = parValor;
}

void TM61MantBotons::SurtEstatEspecial()
{
    RestauraControls(false);
    // After a special state the record goes on in edition, unless the window asks for none after a
    // new record.
    EnEdicio = !SenseEdicioDespresAlta;
    Modificat = false;
    AltaPendent = false;
    TreuMarquesValidat();
    // Last, because it reads EnEdicio to decide which controls can be changed.
    ActualitzaBotons();
}

void TM61MantBotons::LlistaGraellaEdicioGlobal()
{
    if (EsFullaMant(true))
        return;
    TM61DBGrid* graella = BuscaGraellaEdicioGlobal(fOwner);
    if (!graella)
        return;
    // An open cell editor is finished first, so the listing does not start with a cell half
    // edited.
    if (graella->EditorCellaActual)
        graella->AcabaEdicio();
    // The grid listing itself waits for the old listing runs.
    if (OnLlistaGraellaEdicioGlobal)
        OnLlistaGraellaEdicioGlobal(graella, CondicionsGraella);
}

// ---- Moves

void TM61MantBotons::VesAExtrem(int parDireccio)
{
    TM61Taula* taula = DataSet();
    if (!taula || !taula->Active())
        return;
    // Cleared before the move, since EntradaCas reports it to the choice of buttons that follows.
    AnarAlPrimerCamp = 0;
    MouRegistre(parDireccio);
    ActivaBotons(bPeu);
}

void TM61MantBotons::PasARegistre(int parDireccio, QWidget* parBoto)
{
    // The record is validated just for users with full access; a refusal leaves the bar and the
    // record where they are.
    if (AccesComplet && OnValidaRegistre && !OnValidaRegistre())
        return;
    AnarAlPrimerCamp = 0;
    const bool mogut = MouRegistre(parDireccio);
    // Must come before the button is turned off, because applying the mode can enable the arrows
    // again.
    ActivaBotons(bPeu);
    // A move that found nothing leaves its button off.
    if (!mogut)
        parBoto->setEnabled(false);
}

void TM61MantBotons::BotoPrimerClick()
{
    // Direction codes for MouRegistre: 0 first, 1 next, 2 previous, 3 last.
    VesAExtrem(0);
}

void TM61MantBotons::BotoUltimClick()
{
    VesAExtrem(3);
}

void TM61MantBotons::BotoAnteriorClick()
{
    // The button passed is the one that goes off when there is no record that way.
    PasARegistre(2, BtnAnterior);
}

void TM61MantBotons::BotoSeguentClick()
{
    PasARegistre(1, BtnSiguiente);
}
