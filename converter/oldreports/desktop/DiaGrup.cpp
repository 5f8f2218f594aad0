// TDiaGrup: the record groups dialog of the old designer.

#include "DiaGrup.h"

#include "Avaluador.h"
#include "FLLCAMPS.h"
#include "Informe.h"
#include "LanguageTexts.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "ReportDesigner.h"
#include "ResourceLibrary.h"
#include "StdDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

namespace {

// The caption passed in is the Spanish default and stays unless SetFitxerIdioma later gets a
// language file. The width is fixed by the caller, so a translated caption has to fit in it: the
// two boxes sharing a row get 200 and those with a row of their own get 476.
TM61CheckBox* CheckGrup(QWidget* parPare, const char* parNom, const QString& parText, int parX, int parY,
                        int parAmplada, int parAjuda)
{
    auto* check = new TM61CheckBox(parPare);
    check->setObjectName(QString::fromLatin1(parNom));
    check->setText(parText);
    check->setGeometry(parX, parY, parAmplada, 19);
    check->setProperty("HelpContext", parAjuda);
    return check;
}

// Takes the y of the field it labels and sits 3 lower, so that the text lines up with the text
// inside the field: for a field at 56 the label goes to 59.
QLabel* EtiquetaGrup(QWidget* parPare, const char* parNom, const QString& parText, int parY)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QString::fromLatin1(parNom));
    etiqueta->move(16, parY + 3);
    etiqueta->adjustSize();
    return etiqueta;
}

// The designer showing the report laid out again (its pages came or went).
void RefrescaDissenyadorGrups(TInforme* parInforme)
{
    // Without an open designer for this report there is nothing to redraw and the call does
    // nothing.
    if (TFInforme* finestra = DonaDissenyadorInforme(parInforme))
        finestra->Refresca();
}

}  // namespace

// Builds the controls with Spanish captions, wires them and ends with Grups.Omple(). Nothing here
// depends on a group existing; the choice between showing a group and adding the first one waits
// for FormShow.
TDiaGrup::TDiaGrup(TInforme& parInforme, QWidget* parPare) : TFPareDia(parPare), Informe(&parInforme), Grups(parInforme)
{
    setObjectName(QStringLiteral("TDiaGrup"));
    setProperty("HelpContext", 24313);
    Valors().HelpContext = 24313;
    Valors().Informe = &parInforme;
    Titol->setText(QStringLiteral("Grupos de Registros"));

    LGrupo = EtiquetaGrup(Panell, "LGrupo", QStringLiteral("Título"), 56);
    Grupo = new TM61ComboBox(Panell);
    Grupo->setObjectName(QStringLiteral("Grupo"));
    // Being editable, the list holds two texts: the item's own, by which the record is found, and
    // the one being typed, which becomes the title in GuardaCampsGrup. NoInsert keeps Enter from
    // adding an item that would have no record behind it.
    Grupo->setEditable(true);
    Grupo->setInsertPolicy(QComboBox::NoInsert);
    Grupo->setGeometry(100, 56, 316, 22);
    Grupo->setProperty("HelpContext", 39031);
    M61BotoINS = new TM61BotoINS(Panell);
    M61BotoINS->setObjectName(QStringLiteral("M61BotoINS"));
    M61BotoINS->move(426, 51);
    M61BotoDEL = new TM61BotoDEL(Panell);
    M61BotoDEL->setObjectName(QStringLiteral("M61BotoDEL"));
    M61BotoDEL->move(460, 51);
    LFormula = EtiquetaGrup(Panell, "LFormula", QStringLiteral("Expresión"), 90);
    EditExpGrup = new TM61Edit(Panell);
    EditExpGrup->setObjectName(QStringLiteral("EditExpGrup"));
    EditExpGrup->setGeometry(100, 90, 390, 21);
    EditExpGrup->setMaxLength(250);
    EditExpGrup->setProperty("HelpContext", 39032);
    EditExpGrup->ManualIntroRetro = true;
    EditExpGrup->OnPulsaBusca = [this](TM61Edit*) { EditExpGrupPulsaBusca(); };
    CabeceraGrupo = CheckGrup(Panell, "CabeceraGrupo", QStringLiteral(" Cabecera de Grupo"), 16, 124, 200, 39033);
    PieGrupo = CheckGrup(Panell, "PieGrupo", QStringLiteral(" Pie de Grupo"), 262, 124, 200, 39034);
    SaltPlana = CheckGrup(Panell, "SaltPlana", QStringLiteral(" Saltar de página antes de imprimir la cabecera de grupo"),
                          16, 156, 476, 39035);
    IniNumPlana = CheckGrup(Panell, "IniNumPlana",
                            QStringLiteral(" Inicializar el número de página antes de imprimir un nuevo grupo"), 16, 180,
                            476, 39036);
    CheckRepetir = CheckGrup(Panell, "CheckRepetir",
                             QStringLiteral(" Imprimir la cabecera de grupo cada vez que se inicia una página"), 16, 204,
                             476, 39037);
    Sustituir = CheckGrup(Panell, "Sustituir", QStringLiteral(" Substituir la cabecera de página por la cabecera del grupo"),
                          16, 228, 476, 39038);
    CheckPeu = CheckGrup(Panell, "CheckPeu", QStringLiteral(" Substituir el pie de página por el pie de grupo"), 16, 252,
                         476, 39039);
    // From here on come four controls that FormShow hides. They must still be created:
    // SetFitxerIdioma sets the texts of the last three and ActivaControls enables the two radio
    // buttons, without testing for null.
    NomGrup = new TM61Edit(Panell);
    NomGrup->setObjectName(QStringLiteral("NomGrup"));
    NomGrup->setGeometry(100, 56, 316, 21);
    LCambioSerie = new TM61Marc(Panell);
    LCambioSerie->setObjectName(QStringLiteral("LCambioSerie"));
    CheckCambioNormal = new QRadioButton(Panell);
    CheckCambioNormal->setObjectName(QStringLiteral("CheckCambioNormal"));
    CheckCambioBooleano = new QRadioButton(Panell);
    CheckCambioBooleano->setObjectName(QStringLiteral("CheckCambioBooleano"));

    // activated comes only from a choice made by the user. Code that moves the index itself, as
    // M61BotoDELClick does, has to call GrupoChange on its own.
    connect(Grupo, qOverload<int>(&QComboBox::activated), this, [this] { GrupoChange(); });
    connect(M61BotoINS, &QAbstractButton::clicked, this, [this] { M61BotoINSClick(); });
    connect(M61BotoDEL, &QAbstractButton::clicked, this, [this] { M61BotoDELClick(); });
    // Connections already made from these two buttons to the dialog are dropped first; otherwise
    // one click would run the earlier handler as well as the one connected here.
    disconnect(InfCompl, nullptr, this, nullptr);
    connect(InfCompl, &QAbstractButton::clicked, this, [this] { InfComplClick(); });
    disconnect(BCancelar, nullptr, this, nullptr);
    connect(BCancelar, &QAbstractButton::clicked, this, [this] { BCancelarClick(); });
    // Hence the negation below: when an empty header box is being ticked, Checked() still gives
    // false and InfCompl becomes enabled. Only the box that owns the current zone may touch the
    // button.
    for (TM61CheckBox* caixa : {CabeceraGrupo, PieGrupo})
        caixa->OnClick = [this, caixa](TM61CheckBox*) {
            // The box runs its click before it takes its new state.
            if ((ZonaFocus == 1 && caixa == CabeceraGrupo) || (ZonaFocus == 2 && caixa == PieGrupo))
                InfCompl->setEnabled(!caixa->Checked());
        };
    // The focus drives the dialog: the control left decides whether the fields are stored, the
    // control reached decides the zone. Storing comes first, so the record is up to date before
    // ActivaControls changes what is enabled.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* parAbans, QWidget* parAra) {
        // The signal belongs to the whole application, so it also arrives while the dialog is
        // hidden.
        if (!isVisible())
            return;
        const QList<QWidget*> opcions{SaltPlana, IniNumPlana, CheckRepetir, Sustituir, CheckPeu, CabeceraGrupo, PieGrupo};
        if (parAbans == EditExpGrup) {
            M61BotoF3->setEnabled(false);
            ActualitzaValors();
        } else if (opcions.contains(parAbans)) {
            ActualitzaValors();
        }
        // With the focus in another window, or nowhere, the zone stays as it was.
        if (!parAra || parAra->window() != this)
            return;
        // The header and footer boxes are also in opcions, so they must be tested before it, or
        // they would get zone 0. A control not named in this chain, such as InfCompl, leaves the
        // zone alone; that is how InfComplClick still knows whether it was reached from the header
        // or the footer.
        if (parAra == CabeceraGrupo)
            ActivaControls(1);
        else if (parAra == PieGrupo)
            ActivaControls(2);
        else if (parAra == Grupo || Grupo->isAncestorOf(parAra) || opcions.contains(parAra))
            ActivaControls(0);
        else if (parAra == EditExpGrup) {
            ActivaControls(0);
            M61BotoF3->setEnabled(true);
        } else if (parAra == BAceptar) {
            BAceptarEnter();
            ActivaControls(3);
        }
    });

    Grups.Omple();
}

TDiaGrup::~TDiaGrup() = default;

void TDiaGrup::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    // The base class gets the file even when it is null; after that a null file leaves the
    // captions set by the constructor.
    TFPareDia::SetFitxerIdioma(parFitxer);
    if (!parFitxer)
        return;
    const auto text = [parFitxer](int parNumero) { return DonaTitolORecurs(parFitxer, parNumero); };
    Titol->setText(text(40430));
    LGrupo->setText(text(40431));
    LFormula->setText(text(40432));
    CabeceraGrupo->setText(text(40433));
    PieGrupo->setText(text(40434));
    SaltPlana->setText(text(40435));
    IniNumPlana->setText(text(40062));
    CheckRepetir->setText(text(40436));
    Sustituir->setText(text(40437));
    CheckPeu->setText(text(40438));
    LCambioSerie->PosaCaption(text(40439));
    CheckCambioNormal->setText(text(40440));
    CheckCambioBooleano->setText(text(40441));
    M61BotoINS->setToolTip(DonaHintORecurs(parFitxer, 50097));
    M61BotoDEL->setToolTip(DonaHintORecurs(parFitxer, 50098));
    // The labels were sized for their Spanish text, and a longer translation would be cut off.
    for (QLabel* etiqueta : {LGrupo, LFormula})
        etiqueta->adjustSize();
}

// ---- Showing and enabling

void TDiaGrup::showEvent(QShowEvent* parEvent)
{
    TFPareDia::showEvent(parEvent);
    // A window gets a show event each time it is shown. FormShow must run only once, since on a
    // report without groups it adds one.
    if (fMostrat)
        return;
    fMostrat = true;
    FormShow();
}

// Opens in one of two states: with groups in the report, the focus is on OK and the zone is 3;
// with none, a first group is added at once and the user starts in its expression.
void TDiaGrup::FormShow()
{
    LCambioSerie->PosaColorMarc(QColor(0, 117, 234));
    LCambioSerie->PosaColorRelleu(QColor(213, 234, 255));
    for (QWidget* amagat : std::initializer_list<QWidget*>{NomGrup, LCambioSerie, CheckCambioNormal, CheckCambioBooleano})
        amagat->hide();
    Grupo->show();
    // The panel ends 19 below the last box: with CheckPeu at 252 and 19 high, its height becomes
    // 290.
    Panell->resize(Panell->width(), CheckPeu->y() + CheckPeu->height() + 19);
    InfCompl->show();
    AjustaFinestra({BCancelar, BAceptar, BOTOFIN, BotoINI, nullptr, M61BotoF3, M61BotoF1, nullptr, InfCompl, AplicaCanvis});
    if (Informe->NumeroGrups > 0) {
        ActivaControls(3);
        BAceptar->setFocus(Qt::OtherFocusReason);
    } else {
        M61BotoINSClick();
    }
}

// Zones: 0 is the list, the expression or a print option, 1 the header box, 2 the footer box, 3
// the OK button. Adding and removing are enabled only in zone 3. The fields are disabled only in
// zone 3 with no group left, a state BAceptarClick recognises by the disabled expression. Example:
// after the last group is removed, zone 3 leaves M61BotoINS enabled while M61BotoDEL, BotoINI and
// the fields are disabled.
void TDiaGrup::ActivaControls(quint8 parZona)
{
    const bool alguns = Grups.HiHaGrupsVius();
    InfCompl->setEnabled((parZona == 1 && CabeceraGrupo->Checked()) || (parZona == 2 && PieGrupo->Checked()));
    BotoINI->setEnabled(parZona == 3 && alguns);
    BOTOFIN->setEnabled(parZona != 3);
    M61BotoINS->setEnabled(parZona == 3);
    M61BotoDEL->setEnabled(parZona == 3 && alguns);
    const bool camps = parZona != 3 || alguns;
    for (QWidget* control : std::initializer_list<QWidget*>{LGrupo, LFormula, Grupo, EditExpGrup, CabeceraGrupo,
                                                            PieGrupo, SaltPlana, IniNumPlana, CheckRepetir, Sustituir,
                                                            CheckPeu, CheckCambioNormal, CheckCambioBooleano})
        control->setEnabled(camps);
    // Kept for the handlers that need to know where the user was: InfComplClick, eventFilter and
    // the click of the header and footer boxes.
    ZonaFocus = parZona;
}

// ---- Records and fields

int TDiaGrup::RegistreMostrat() const
{
    // The search uses the item's stored text, not the text being typed, so a half-edited title
    // still leads to its record. When no record has that title the last one is taken, which is 0
    // in a report without groups; callers have to allow for that.
    const QString item = Grupo->currentIndex() >= 0 ? Grupo->itemText(Grupo->currentIndex()) : QString();
    const int r = Grups.RegistreDeTitol(item);
    return r > 0 ? r : Informe->NumeroGrups;
}

// Stores the fields in the shown group's record. It has to run before the fields are filled with
// another group, or what was typed is lost.
void TDiaGrup::ActualitzaValors()
{
    // The second test matters when groups have been removed only by marking them: the list may be
    // empty while RegistreMostrat still falls back on the last record, and emptied fields would be
    // written over it.
    if (Informe->NumeroGrups <= 0 || Grupo->count() == 0)
        return;
    GuardaCampsGrup(RegistreMostrat());
}

// Counterpart of MostraRegistre: a field added to one has to be added to the other. Records are
// numbered from 1 to MaxGrups, and a number outside that range, such as the 0 of a report without
// groups, is ignored.
void TDiaGrup::GuardaCampsGrup(int parRegistre)
{
    if (parRegistre < 1 || parRegistre > TInforme::MaxGrups)
        return;
    TCampsGrup& camps = Grups.CampsGrup[parRegistre];
    // Title and list item change together, after the caller has found the record by the old title.
    // If "A" is retyped as "B", the record is found under "A", then both become "B" and the next
    // search succeeds.
    camps.Titol = Grupo->currentText();
    // The list's item follows the title typed, so that the group is found by it again.
    if (Grupo->currentIndex() >= 0)
        Grupo->setItemText(Grupo->currentIndex(), camps.Titol);
    camps.Expressio = EditExpGrup->text();
    camps.Capcalera = CabeceraGrupo->Checked();
    camps.Peu = PieGrupo->Checked();
    camps.SaltPlana = SaltPlana->Checked();
    camps.IniNumPlana = IniNumPlana->Checked();
    camps.Repetir = CheckRepetir->Checked();
    camps.SubstCap = Sustituir->Checked();
    camps.SubstPeu = CheckPeu->Checked();
}

// Only fills the fields: setEditText changes the typed text but neither the list item nor the
// record, so an empty title can be shown without renaming the current group.
void TDiaGrup::MostraRegistre(const TCampsGrup& parRegistre, const QString& parTitol)
{
    Grupo->setEditText(parTitol);
    EditExpGrup->setText(parRegistre.Expressio);
    CabeceraGrupo->SetChecked(parRegistre.Capcalera);
    PieGrupo->SetChecked(parRegistre.Peu);
    SaltPlana->SetChecked(parRegistre.SaltPlana);
    IniNumPlana->SetChecked(parRegistre.IniNumPlana);
    CheckRepetir->SetChecked(parRegistre.Repetir);
    Sustituir->SetChecked(parRegistre.SubstCap);
    CheckPeu->SetChecked(parRegistre.SubstPeu);
}

void TDiaGrup::GrupoChange()
{
    if (Grupo->currentIndex() < 0)
        return;
    const QString item = Grupo->itemText(Grupo->currentIndex());
    const int r = Grups.RegistreDeTitol(item);
    // An item without a record shows the default values under its own title.
    MostraRegistre(r > 0 ? Grups.CampsGrup[r] : TCampsGrup(), item);
}

// ---- Adding and removing

void TDiaGrup::M61BotoINSClick()
{
    // Order matters here. Zone 0 enables the fields, which may be disabled when there were no
    // groups, so that the expression can take the focus at the end. Then the shown group is
    // stored, and only then are the fields set to the defaults for the new one.
    ActivaControls(0);
    ActualitzaValors();
    MostraRegistre(TCampsGrup(), QString());
    const TFitxerDLL* fitxer = FitxerIdioma();
    const QString prefix = fitxer ? DonaTitolORecurs(fitxer, 40148) : TextInforme(nullptr, 40148);
    QString nom;
    try {
        nom = Grups.AfegeixGrup(prefix);
    } catch (const EM72Error& e) {
        // When the group can't be added, the fields already hold the defaults, so GrupoChange
        // reads back the group stored above, and the zone returns to 3. With an empty list there
        // is nothing to read back and the defaults stay.
        MostraMissatgeStd(DonaTitolORecurs(fitxer, 40002), e.Missatge(), fitxer);
        GrupoChange();
        ActivaControls(3);
        return;
    }
    RefrescaDissenyadorGrups(Informe);
    Grupo->addItem(nom);
    // Moving the index from code doesn't fire activated, so GrupoChange doesn't run and the fields
    // keep the defaults shown above.
    Grupo->setCurrentIndex(Grupo->count() - 1);
    Grupo->setEditText(nom);
    EditExpGrup->setFocus(Qt::OtherFocusReason);
}

// A group already applied is only marked, and AplicaCanvisClick erases it later; one not yet
// applied goes at once, with the designer redrawn. The list item disappears in both cases. Edits
// still in the fields are not stored first, as they belong to the group being removed.
void TDiaGrup::M61BotoDELClick()
{
    const int idx = Grupo->currentIndex();
    if (Grupo->count() > 0 && idx >= 0) {
        const int r = RegistreMostrat();
        if (Grups.CampsGrup[r].Aplicat) {
            Grups.CampsGrup[r].PerEsborrar = true;
        } else {
            // EsborraGrup takes the group's level, not its record number, so Nivell converts one
            // into the other.
            Grups.EsborraGrup(Grups.Nivell(r));
            RefrescaDissenyadorGrups(Informe);
        }
        Grupo->removeItem(idx);
    }
    if (Grupo->count() > 0) {
        // The group that moves into the freed place is shown, or the last one if the end was
        // removed: removing index 2 of 3 leaves 2 items, and qMin(2, 1) picks index 1.
        Grupo->setCurrentIndex(qMin(idx, Grupo->count() - 1));
        GrupoChange();
    } else {
        // With no group left the seven boxes are cleared explicitly instead of taking the defaults
        // of TCampsGrup.
        MostraRegistre(TCampsGrup{QString(), QString(), false, false, false, false, false, false, false}, QString());
    }
    ActivaControls(3);
}

// Opens the properties of the header or footer page of the shown group, depending on the zone kept
// from the box last focused. Outside zones 1 and 2, or without a record, it only moves the focus
// to OK.
void TDiaGrup::InfComplClick()
{
    const int r = RegistreMostrat();
    if (r >= 1 && (ZonaFocus == 1 || ZonaFocus == 2)) {
        TCampsGrup& camps = Grups.CampsGrup[r];
        const int k = Grups.Nivell(r);
        TPlanaDisseny* plana = ZonaFocus == 1 ? Grups.PlanaCapcalera(k) : Grups.PlanaPeu(k);
        // A reference into the record: setting it below is what makes the next click take the
        // other branch. Until EditaPropietatsSeccio has returned true once, the flag stays false
        // and that same call is used again.
        bool& aplicada = ZonaFocus == 1 ? camps.CapcaleraAplicada : camps.PeuAplicat;
        if (plana) {
            if (aplicada)
                plana->EditaPropietats(this);
            else if (plana->EditaPropietatsSeccio(this))
                aplicada = true;
        }
        RefrescaDissenyadorGrups(Informe);
    }
    BAceptar->setFocus(Qt::OtherFocusReason);
}

// ---- Closing

void TDiaGrup::BAceptarClick()
{
    // The typed values are stored before anything is checked, so they stay in the record even if
    // the expression is refused below.
    ActualitzaValors();
    TFPareDia::BAceptarClick();
    BAceptar->ModalResult = mrOk;
    // A disabled expression means zone 3 with no groups, so there is no expression to check.
    // Applying erases the groups marked for removal.
    if (!EditExpGrup->isEnabled()) {
        AplicaCanvisClick();
        return;
    }
    // The trimmed copy only decides whether there is an expression at all; the evaluator gets the
    // text as typed.
    const QString expressio = EditExpGrup->text().trimmed();
    if (!expressio.isEmpty()) {
        try {
            // The expression is tested by evaluating it with the report's own evaluator. An
            // EM72Error replaces the mrOk set above, shows the message and returns the focus to
            // the expression.
            TAvaluadorBasic& avaluador = Informe->AvaluadorPropi();
            avaluador.SetFormula(EditExpGrup->text());
            avaluador.Avalua();
        } catch (const EM72Error&) {
            BAceptar->ModalResult = 3;
            MostraMissatgeStd(DonaTitolORecurs(FitxerIdioma(), 40002), DonaTitolORecurs(FitxerIdioma(), 40445),
                              FitxerIdioma());
            EditExpGrup->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    // A group without a break expression is refused: OK on it used to cancel and drop every
    // change made in the dialog.
    BAceptar->ModalResult = 3;
    MostraMissatgeStd(DonaTitolORecurs(FitxerIdioma(), 40002), DonaTitolORecurs(FitxerIdioma(), 40445), FitxerIdioma());
    EditExpGrup->setFocus(Qt::OtherFocusReason);
}

// The fields are stored first, then the marked groups are erased, and the base class comes last so
// that it works on the finished records.
void TDiaGrup::AplicaCanvisClick()
{
    ActualitzaValors();
    Grups.EsborraMarcats();
    TFPareDia::AplicaCanvisClick();
}

// Added groups got their pages at once, so cancelling has to undo them in the report and redraw
// the designer before closing. Groups marked since the last apply need no undoing here:
// EsborraMarcats has not run for them.
void TDiaGrup::BCancelarClick()
{
    Grups.CancelaAfegits();
    RefrescaDissenyadorGrups(Informe);
    done(mrCancel);
}

void TDiaGrup::EditExpGrupPulsaBusca()
{
    QString resultat;
    MostraLlistaCamps(&Informe->AvaluadorPropi(), M61GLOB && M61GLOB->Idioma ? &M61GLOB->Idioma->Fitxer : nullptr,
                      x() + width() - 100, y() + 68, true, EditExpGrup->text(), {39032, 39364, 39365, 0, 39377},
                      resultat);
    // A blank result means nothing to insert, and the expression stays as it was. The focus
    // returns to it in both cases.
    if (!resultat.trimmed().isEmpty())
        EditExpGrup->insert(resultat);
    EditExpGrup->setFocus(Qt::OtherFocusReason);
}

void TDiaGrup::BotoINIClick()
{
    TFPareDia::BotoINIClick();
    Grupo->setFocus(Qt::OtherFocusReason);
}

bool TDiaGrup::BotonsKeyDown(int parTecla)
{
    // Backspace steps back from the buttons to the last option box and is consumed; other keys go
    // to the base class.
    if (parTecla == Qt::Key_Backspace) {
        CheckPeu->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return TFPareDia::BotonsKeyDown(parTecla);
}

bool TDiaGrup::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // A key that a widget ignores is passed on to its parents and could be seen here again;
    // comparing with the focus widget handles it once, at its first receiver.
    if (parEvent->type() == QEvent::KeyPress && isActiveWindow() && parObjecte == QApplication::focusWidget()) {
        const auto* tecla = static_cast<QKeyEvent*>(parEvent);
        const QString lletra = tecla->text().toUpper();
        // Each shortcut is tied to a zone, so that Insert, Delete and letters keep their normal
        // use while a title or an expression is typed in zone 0. A key whose button is disabled is
        // not consumed and goes on to the base class.
        if (ZonaFocus == 3 && tecla->key() == Qt::Key_Insert && M61BotoINS->isEnabled()) {
            M61BotoINS->click();
            return true;
        }
        if (ZonaFocus == 3 && tecla->key() == Qt::Key_Delete && M61BotoDEL->isEnabled()) {
            M61BotoDEL->click();
            return true;
        }
        if ((ZonaFocus == 1 || ZonaFocus == 2) && lletra == QLatin1String("D") && InfCompl->isEnabled()) {
            InfCompl->click();
            return true;
        }
        // Zone 3 alone is not enough for this letter: the OK button itself must have the focus.
        // The upper-cased text makes "a" and "A" equal.
        if (ZonaFocus == 3 && lletra == QLatin1String("A") && AplicaCanvis->isEnabled() &&
            QApplication::focusWidget() == BAceptar) {
            AplicaCanvis->click();
            return true;
        }
    }
    return TFPareDia::eventFilter(parObjecte, parEvent);
}
