// The user configuration window: its identification sheet, the rights of who edits which
// record, the icons, colours, language and the restore of the initial values. The printing
// sheet is in M61CUSMF.Impressio.cpp.

#include "M61CUSMF.h"

#include "FormTranslation.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61CTTAU.h"
#include "M61DBGrid.h"
#include "M61DEDIT.h"
#include "M61DataSource.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61LISIC.h"
#include "M61MANTB.h"
#include "M61NUSMF.h"
#include "M61PagCt.h"
#include "M61SGRID.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "OldUtilities.h"
#include "TM61FDLG.h"
#include "UserInitialValues.h"
#include "UserSettings.h"
#include "UserToolButtons.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

TM61CUSMFF* FinestraConfiguracioUsuari = nullptr;

namespace {

constexpr int kTextFinestraCusmf = 11000;
constexpr int kTextRestaurarCusmf = 11813;
const QColor kBlauCusmf(0x00, 0x75, 0xEA);
const QColor kRelleuCusmf(0xD5, 0xEA, 0xFF);

// An old framework colour on screen: system colours (negative) from the palette, else $00BBGGRR.
QColor ColorPantallaCusmf(qint32 parColor)
{
    if (parColor < 0) {
        // The framework keeps system colours as -N; a stored "800000NN" may also arrive whole.
        const int sistema = parColor > -256 ? -parColor : (parColor & 0xFF);
        switch (sistema) {
        case 5:
            return QApplication::palette().color(QPalette::Base);
        case 8:
            return QApplication::palette().color(QPalette::Text);
        case 15:
            return QApplication::palette().color(QPalette::Button);
        default:
            return QApplication::palette().color(QPalette::WindowText);
        }
    }
    return ColorDeBGR(quint32(parColor));
}

void PintaMostraCusmf(QLabel* parMostra, const QColor& parText, const QColor& parFons)
{
    parMostra->setProperty("ColorText", parText);
    parMostra->setProperty("ColorFons", parFons);
    parMostra->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid #808080; }")
                                 .arg(parText.name(), parFons.name()));
}

TM61Marc* MarcCusmf(QWidget* parPare, const QString& parNom, int parText, const QRect& parLloc)
{
    auto* marc = new TM61Marc(parPare);
    marc->setObjectName(parNom);
    marc->PosaCaption(TexteSenseHintM61(parText));
    marc->setProperty("Tag", parText);
    marc->PosaColorMarc(kBlauCusmf);
    marc->PosaColorRelleu(kRelleuCusmf);
    marc->setGeometry(parLloc);
    marc->lower();
    return marc;
}

TM61RadioGroup* RadiosCusmf(QWidget* parPare, const QString& parNom, int parText, const QRect& parLloc)
{
    auto* grup = new TM61RadioGroup(parPare);
    grup->setObjectName(parNom);
    grup->setTitle(TexteSenseHintM61(parText));
    grup->PosaItems({TexteSenseHintM61(parText + 1), TexteSenseHintM61(parText + 2)});
    grup->setProperty("Tag", parText);
    grup->setGeometry(parLloc);
    return grup;
}

}  // namespace

TM61CUSMFF::TM61CUSMFF(QWidget* parPare) : TTM61MANTR(parPare)
{
    setObjectName(QStringLiteral("TM61CUSMFF"));
    setWindowTitle(TexteSenseHintM61(kTextFinestraCusmf));
    setProperty("Tag", kTextFinestraCusmf);
    setProperty("HelpContext", 50);
    M61US.Name = QStringLiteral("M61US");
    M61US.Tag = 1;
    ControladorTaules->Taules << &M61US;
    DataSource->PosaDataSet(&M61US);
    CODI->PosaDataField(QStringLiteral("U_CODIGO"));
    CODI->PosaDataSource(DataSource);
    DESCRIP->PosaDataField(QStringLiteral("U_NOMBRE"));
    DESCRIP->PosaDataSource(DataSource);
    // The name is kept in the new-user window.
    DESCRIP->OnActiva() = [](const QString&, TM61Taula*) { return false; };
    CreaFullaIdentificacio();
    CreaFullaImpressio();
    TM61MantBotons& barra = *M61MantBotons;
    barra.OnActivaBotons = [this](TM61PosaBotons parMode) { return M61MantBotonsActivaBotons(parMode); };
    barra.OnPestanya = [this](QObject*) {
        PageControl->setTabEnabled(PageControl->indexOf(FullaImpressio), M61US.State() != TDataSetState::dsInsert);
        PageControl->setTabEnabled(PageControl->indexOf(EdGlo), EsUsuariSupervisor());
    };
    connect(barra.BtnAceptar, &QAbstractButton::clicked, this, [this] {
        // A user who is not a supervisor has only his record: OK closes the window.
        if (!EsUsuariSupervisor() && M61GLOB->NomPrograma != QLatin1String("SILVEX7") && M61GLOB->NomPrograma != QLatin1String("DURMA7"))
            QTimer::singleShot(0, this, [this] { TancaFinestra(); });
    });
    auto refresca = [this] {
        if (fMostrant)
            return;
        ActivaControlsUsuari(M61US.Active() && M61US.State() != TDataSetState::dsInsert && !M61US.Eof());
        MostraDadesPantalla();
    };
    connect(DataSource, &TM61DataSource::DadesCanviades, this, refresca);
    M61US.AfterScroll = [refresca](TM61Taula&) { refresca(); };
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        PosaCapcalera();
        if (PageControl->currentWidget() == FullaImpressio) {
            MostraMarges();
            AplicaModeImpressores();
        } else if (PageControl->currentWidget() != EdGlo) {
            MostraDadesPantalla();
        }
    });
    ControladorTaules->OnObraTaules = [this](QObject*) {
        M61CtrlTaulesObraTaules();
        BotoRestaurar->setEnabled(false);
        const bool escriptura = M61MantBotons->AccesComplet;
        for (int i = 0; i < 2; ++i) {
            MEsqImp[size_t(i)]->setEnabled(escriptura);
            MSupImp[size_t(i)]->setEnabled(escriptura);
        }
        for (QToolButton* boto : SpeedButtons)
            boto->setCheckable(escriptura);
        PageControl->setTabEnabled(PageControl->indexOf(EdGlo), EsUsuariSupervisor());
        PageControl->setTabVisible(PageControl->indexOf(HojaCamposAnadidos), false);
        CODI->setEnabled(EsUsuariSupervisor());
    };
    FormCreateMANTR();
    ConnectaRadios();
    PageControl->setTabVisible(PageControl->indexOf(HojaCamposAnadidos), false);
    CarregaLlistaImpressores();
    fPreparada = true;
}

TM61CUSMFF::~TM61CUSMFF()
{
    DataSource->PosaDataSet(nullptr);
    M61US.Close();
    if (FinestraConfiguracioUsuari == this)
        FinestraConfiguracioUsuari = nullptr;
}

void TM61CUSMFF::CreaFullaIdentificacio()
{
    PageControl->setTabText(PageControl->indexOf(Mant), TexteSenseHintM61(11001));
    Mant->setProperty("Tag", 11001);
    TitolFitxer->setText(TexteSenseHintM61(11034));
    TitolFitxer->setProperty("Tag", 11034);
    LUsuari = new QLabel(TexteSenseHintM61(11030), Mant);
    LUsuari->setObjectName(QStringLiteral("LUsuari"));
    LUsuari->setProperty("Tag", 11030);
    LUsuari->setFont(TitolFitxer->font());
    LabelCodi->setText(TexteSenseHintM61(11002));
    LabelCodi->setProperty("Tag", 11002);
    LabelDescrip->setText(QString());
    MarcGeneral->setGeometry(16, 12, 380, 108);
    MarcGeneral->PosaColorMarc(kBlauCusmf);
    MarcGeneral->PosaColorRelleu(kRelleuCusmf);
    LabelCodi->move(24, 36);
    CODI->setGeometry(150, 33, 30, 21);
    DESCRIP->setGeometry(190, 33, 196, 21);
    auto* lclau = new QLabel(TexteSenseHintM61(11004), Mant);
    lclau->setObjectName(QStringLiteral("LContrasenya"));
    lclau->setProperty("Tag", 11004);
    lclau->move(24, 64);
    Contrasenya = new TM61DEdit(Mant);
    Contrasenya->setObjectName(QStringLiteral("Contrasenya"));
    Contrasenya->setGeometry(150, 61, 110, 21);
    Contrasenya->PosaDataField(QStringLiteral("U_CLAVE"));
    Contrasenya->PosaDataSource(DataSource);
    lclau->setBuddy(Contrasenya);

    MarcOperacio = MarcCusmf(Mant, QStringLiteral("MarcOperacio"), 11005, QRect(16, 132, 380, 96));
    Idioma = RadiosCusmf(Mant, QStringLiteral("Idioma"), 11007, QRect(28, 152, 170, 66));
    CanviData = RadiosCusmf(Mant, QStringLiteral("CanviData"), 11011, QRect(212, 152, 170, 66));
    // The translation makes the groups' buttons again: they are connected after it.
    auto* traduccio = new TM61CTId(this);
    traduccio->OnCambiaIdioma = [this](QObject*) { ConnectaRadios(); };
    CreaTecles();
    CreaIcones();
    CreaMostresColor();
    M61MantBotons->TopMemo = 560;

    BotoRestaurar = new TM61Boto2Lin(M61MantBotons);
    BotoRestaurar->setObjectName(QStringLiteral("BotoRestaurar"));
    BotoRestaurar->PosaCaption2Lin(TexteSenseHintM61(11035));
    BotoRestaurar->PosaCaptionLlGran(QStringLiteral("I"));
    PosaHintIdioma(BotoRestaurar, 11035);
    BotoRestaurar->setGeometry(M61MantBotons->BotoConfig->x() + M61MantBotons->BotoConfig->width() + 16, 0, 102, 34);
    BotoRestaurar->setEnabled(false);
    connect(BotoRestaurar, &QAbstractButton::clicked, this, [this] { BotoRestaurarClick(); });
}

// Shift+F2 to Shift+F8: the texts the keys type.
void TM61CUSMFF::CreaTecles()
{
    MarcTecles = MarcCusmf(Mant, QStringLiteral("MarcTecles"), 11101, QRect(412, 12, 470, 216));
    for (int i = 0; i < 7; ++i) {
        const int top = 34 + i * 26;
        auto* etiqueta = new QLabel(QStringLiteral("[MAY+F%1]").arg(i + 2), Mant);
        etiqueta->setObjectName(QStringLiteral("LTeclaF%1").arg(i + 2));
        etiqueta->move(412 + 16, top + 3);
        TM61DEdit* edit = i < 6 ? new TM61DEdit(Mant) : UltimEdit;
        edit->setObjectName(i < 6 ? QStringLiteral("TeclaF%1").arg(i + 2) : QStringLiteral("UltimEdit"));
        edit->setGeometry(412 + 113, top, 340, 21);
        edit->PosaDataField(QStringLiteral("U_TECPRO%1").arg(i + 2));
        edit->PosaDataSource(DataSource);
        etiqueta->setBuddy(edit);
        Tecles[size_t(i)] = edit;
        if (i > 0)
            setTabOrder(Tecles[size_t(i - 1)], edit);
    }
    connect(UltimEdit, &TM61Edit::editingFinished, this, [this] {
        BuidaReferenciesFinestres();
        // The correspondence window takes the new keys when it opens again.
        if (EsUsuariActual())
            for (QWidget* finestra : QApplication::allWidgets())
                if (finestra->metaObject()->className() == QByteArrayLiteral("TM61MAILEF"))
                    finestra->close();
    });
}

// The eight shortcut icons of F5 to F12.
void TM61CUSMFF::CreaIcones()
{
    auto* titolIcones = new QLabel(TexteSenseHintM61(11006), Mant);
    titolIcones->setObjectName(QStringLiteral("TitolIcones"));
    titolIcones->setProperty("Tag", 11006);
    titolIcones->setGeometry(16, 240, 420, 20);
    QPalette blau = titolIcones->palette();
    blau.setColor(QPalette::WindowText, kBlauCusmf);
    titolIcones->setPalette(blau);
    for (int i = 0; i < 8; ++i) {
        auto* etiqueta = new QLabel(QStringLiteral("F%1").arg(i + 5), Mant);
        etiqueta->setObjectName(QStringLiteral("LF%1").arg(i + 5));
        etiqueta->setAlignment(Qt::AlignCenter);
        etiqueta->setGeometry(16 + i * 52, 262, 48, 16);
        auto* boto = new QToolButton(Mant);
        boto->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 5));
        boto->setGeometry(16 + i * 52, 280, 48, 48);
        boto->setIconSize(QSize(32, 32));
        boto->setAutoExclusive(false);
        boto->installEventFilter(this);
        connect(boto, &QToolButton::clicked, this, [this, boto] {
            // One button at most stays pressed.
            if (boto->isChecked())
                for (QToolButton* altre : SpeedButtons)
                    if (altre != boto)
                        altre->setChecked(false);
            SpeedButtonClick();
        });
        SpeedButtons[size_t(i)] = boto;
    }
}

// The samples of the input fields' colours and their buttons.
void TM61CUSMFF::CreaMostresColor()
{
    MarcPantalla = MarcCusmf(Mant, QStringLiteral("MarcPantalla"), 11039, QRect(16, 344, 500, 100));
    auto creaMostra = [this](const QString& parNom, int parText, int parTop) {
        auto* mostra = new QLabel(TexteSenseHintM61(parText), Mant);
        mostra->setObjectName(parNom);
        mostra->setProperty("Tag", parText);
        mostra->setAlignment(Qt::AlignCenter);
        mostra->setGeometry(28, parTop, 220, 30);
        return mostra;
    };
    MostraActius = creaMostra(QStringLiteral("MostraActius"), 11040, 364);
    MostraInactius = creaMostra(QStringLiteral("MostraInactius"), 11041, 402);
    const char* noms[4] = {"BotoCTCA", "BotoCFCA", "BotoCTCI", "BotoCFCI"};
    for (int i = 0; i < 4; ++i) {
        auto* boto = new TM61Boto2Lin(Mant);
        boto->setObjectName(QString::fromLatin1(noms[i]));
        boto->PosaCaption2Lin(TexteSenseHintM61(i % 2 == 0 ? 11042 : 11043));
        PosaHintIdioma(boto, i % 2 == 0 ? 11042 : 11043);
        boto->setGeometry(264 + (i % 2) * 118, i < 2 ? 362 : 400, 110, 34);
        BotonsColor[size_t(i)] = boto;
        connect(boto, &QAbstractButton::clicked, this, [this, i] {
            static const char* camps[4] = {"U_CACOL_TX", "U_CACOL_FO", "U_CICOL_TX", "U_CICOL_FO"};
            TriaColor(i < 2 ? MostraActius : MostraInactius, i % 2 == 0 ? u'T' : u'F', QString::fromLatin1(camps[i]));
        });
    }
}

void TM61CUSMFF::ConnectaRadios()
{
    for (TM61RadioGroup* grup : {Idioma, CanviData})
        for (QRadioButton* boto : grup->findChildren<QRadioButton*>())
            disconnect(boto, &QRadioButton::clicked, this, nullptr);
    for (int i = 0; i < 2; ++i) {
        connect(Idioma->Boto(i), &QRadioButton::clicked, this, [this] { IdiomaClick(Idioma); });
        connect(CanviData->Boto(i), &QRadioButton::clicked, this, [this] {
            GravaCamps({{QStringLiteral("U_CAM_FE"), CanviData->ItemIndex() == 1 ? QStringLiteral("N") : QStringLiteral("S")}});
        });
    }
}

bool TM61CUSMFF::EsUsuariActual()
{
    if (!M61US.Active() || (M61US.Eof() && M61US.Bof()))
        return false;
    return M61US.FieldByName(QStringLiteral("U_CODIGO")).AsString().trimmed() == QString(M61GLOB->LletraUsuari);
}

QString TM61CUSMFF::Camp(const QString& parCamp)
{
    try {
        return M61US.Active() ? M61US.FieldByName(parCamp).AsString() : QString();
    } catch (const EM72Error&) {
        return QString();
    }
}

bool TM61CUSMFF::GravaCamps(const QMap<QString, QString>& parCamps)
{
    if (!M61US.Active())
        return false;
    // Also when the post fails, so that the window goes on showing the records.
    const QScopedValueRollback<bool> mostrant(fMostrant, true);
    const bool editat = M61US.State() == TDataSetState::dsEdit || PosaEnEdicio(M61US, 0);
    if (editat) {
        for (auto it = parCamps.begin(); it != parCamps.end(); ++it) {
            try {
                M61US.FieldByName(it.key()).SetAsString(it.value());
            } catch (const EM72Error&) {
                // A field the program's users file lacks: the others are stored.
            }
        }
        M61USBeforePost();
        M61US.Post();
    }
    if (!editat)
        MostraDadesPantalla();
    return editat;
}

void TM61CUSMFF::PosaCapcalera()
{
    QString text;
    if (M61US.Active() && !M61US.Eof())
        text = TitolFitxer->text() + u' ' + LUsuari->text() + QStringLiteral("   ") + Camp(QStringLiteral("U_CODIGO")).trimmed()
               + QStringLiteral("     ") + Camp(QStringLiteral("U_NOMBRE")).trimmed();
    if (DescripcioImpressio)
        DescripcioImpressio->PosaCaption(text);
}

void TM61CUSMFF::MostraDadesPantalla()
{
    if (!M61US.Active())
        return;
    const QScopedValueRollback<bool> mostrant(fMostrant, true);
    Idioma->PosaItemIndex(Camp(QStringLiteral("U_IDPROG")).trimmed() == QLatin1String("02") ? 1 : 0);
    CanviData->PosaItemIndex(Camp(QStringLiteral("U_CAM_FE")).trimmed() == QLatin1String("N") ? 1 : 0);
    auto color = [this](const char* parCamp, qint32 parDefecte) {
        return ColorPantallaCusmf(DescodificaColorUsuari(Camp(QLatin1String(parCamp))).value_or(parDefecte));
    };
    PintaMostraCusmf(MostraActius, color("U_CACOL_TX", kColorTextFinestra), color("U_CACOL_FO", kColorFinestra));
    PintaMostraCusmf(MostraInactius, color("U_CICOL_TX", kColorTextFinestra), color("U_CICOL_FO", 0xE1FFFF));
    if (SpeedButtons[0]->isEnabled() && !M61US.Eof()) {
        CarregaIconesUsuari(this, M61US);
        // The loader shows the pressed button held down; here it stays pressed.
        for (QToolButton* boto : SpeedButtons) {
            const bool premut = boto->isDown();
            boto->setDown(false);
            boto->setChecked(premut && boto->isCheckable());
        }
    }
    PosaCapcalera();
    MostraDadesImpressio();
}

void TM61CUSMFF::ActivaControlsUsuari(bool parActiva)
{
    const bool escriptura = parActiva && M61MantBotons->AccesComplet;
    if (!parActiva) {
        for (QToolButton* boto : SpeedButtons)
            boto->setIcon(QIcon());
        PintaMostraCusmf(MostraActius, ColorPantallaCusmf(kColorTextFinestra), QApplication::palette().color(QPalette::Button));
        PintaMostraCusmf(MostraInactius, ColorPantallaCusmf(kColorTextFinestra), QApplication::palette().color(QPalette::Button));
        for (QComboBox* nom : NomImp)
            nom->setCurrentIndex(-1);
        for (int i = 0; i < 3; ++i) {
            DescripcioFont[size_t(i)]->clear();
            MidaFont[size_t(i)]->clear();
        }
    }
    for (QToolButton* boto : SpeedButtons)
        boto->setEnabled(parActiva);
    Idioma->PosaEnabled(escriptura);
    CanviData->PosaEnabled(escriptura);
    for (TM61Boto2Lin* boto : BotonsColor)
        boto->setEnabled(escriptura);
    for (int i = 0; i < 2; ++i) {
        for (QWidget* control : std::initializer_list<QWidget*> {NomImp[size_t(i)], ModoImp[size_t(i)], IdiomaLlistesImp[size_t(i)],
                                                                  CheckColorImp[size_t(i)], CheckMembret[size_t(i)],
                                                                  CheckPautado[size_t(i)], BtnCentraImpre[size_t(i)]})
            control->setEnabled(escriptura);
    }
    for (TM61Boto2Lin* boto : BotoFontsImp)
        boto->setEnabled(escriptura);
    CODI->setEnabled(EsUsuariSupervisor());
}

void TM61CUSMFF::TriaColor(QLabel* parMostra, QChar parTextOFons, const QString& parCamp)
{
    const QColor inicial = parMostra->property(parTextOFons == u'T' ? "ColorText" : "ColorFons").value<QColor>();
    QColorDialog dialeg(inicial, this);
    dialeg.setObjectName(QStringLiteral("DialegColor"));
    dialeg.setOption(QColorDialog::DontUseNativeDialog);
    for (int i = 0; i < M61GLOB->ColorsPersonals.size() && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QColor(M61GLOB->ColorsPersonals.at(i)));
    if (dialeg.exec() != QDialog::Accepted)
        return;
    const QColor color = dialeg.selectedColor();
    if (parTextOFons == u'T')
        PintaMostraCusmf(parMostra, color, parMostra->property("ColorFons").value<QColor>());
    else
        PintaMostraCusmf(parMostra, parMostra->property("ColorText").value<QColor>(), color);
    M61GLOB->ColorsPersonals.clear();
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        M61GLOB->ColorsPersonals << QColorDialog::customColor(i).name();
    if (!GravaCamps({{parCamp, CodificaColorUsuari(qint32(BGRDeColor(color)))}}))
        return;
    AplicaFontsIColorsUsuari();
    AplicaColorsFinestresObertes();
    ActualitzaBotonsUsuari();
}

void TM61CUSMFF::AplicaFontsIColorsUsuari()
{
    if (EsUsuariActual())
        ::AplicaFontsIColorsUsuari(M61US);
}

void TM61CUSMFF::AplicaColorsFinestresObertes()
{
    if (!EsUsuariActual())
        return;
    if (QWidget* principal = FinestraPrincipalM61()) {
        AplicaColorsFinestra(principal);
        if (auto* mdi = principal->findChild<QMdiArea*>())
            for (QMdiSubWindow* filla : mdi->subWindowList())
                AplicaColorsFinestra(filla);
    }
}

void TM61CUSMFF::ActualitzaBotonsUsuari()
{
    TM61MantBotons& barra = *M61MantBotons;
    barra.ActualitzaBotons();
    if (!EsUsuariSupervisor()) {
        for (QWidget* boto : std::initializer_list<QWidget*> {barra.BtnAnterior, barra.BtnSiguiente, barra.BotoINS, barra.BtnBorra})
            boto->setEnabled(false);
    }
}

void TM61CUSMFF::TancaFinestra()
{
    if (auto* marc = qobject_cast<QMdiSubWindow*>(parentWidget()))
        marc->close();
    else
        close();
}

void TM61CUSMFF::SpeedButtonClick()
{
    if (M61MantBotons->BtnAceptar->isEnabled())
        M61MantBotons->BtnAceptar->setFocus(Qt::OtherFocusReason);
    TM61GLOB& glob = *M61GLOB;
    std::array<int, 8> icones {};
    int premut = 0;
    for (int i = 0; i < 8; ++i) {
        QToolButton* boto = SpeedButtons[size_t(i)];
        const int tag = boto->property("Tag").toInt();
        int index = 0;
        for (int n = 1; n <= kNombreBotonsOperacio; ++n)
            if (glob.BotonsOperacio[size_t(n - 1)].TextHint == tag && tag != 0) {
                index = n;
                break;
            }
        icones[size_t(i)] = index;
        const bool noCompta = glob.NomPrograma == QLatin1String("NORDIX7") && index > 0
                              && glob.BotonsOperacio[size_t(index - 1)].Operacio == 10128;
        if (boto->isChecked() && !noCompta)
            premut = i + 1;
    }
    if (!GravaCamps({{CampIconesPrograma(glob.NomPrograma), CodificaOrdreIcones(premut, icones)}}))
        return;
    ActualitzaBotonsUsuari();
}

void TM61CUSMFF::SpeedButtonMouseDown(int parBoto, Qt::MouseButton parBotoRatoli)
{
    if (parBotoRatoli != Qt::RightButton || !M61MantBotons->AccesComplet || parBoto < 0 || parBoto > 7)
        return;
    const int icona = EscullOperacioBotoUsuari(this);
    if (icona < 1 || icona > kNombreBotonsOperacio)
        return;
    QToolButton* boto = SpeedButtons[size_t(parBoto)];
    const TM61BotoOperacio& registre = M61GLOB->BotonsOperacio[size_t(icona - 1)];
    boto->setProperty("Tag", registre.TextHint);
    boto->setToolTip(HintM61(registre.TextHint));
    CarregaBitmapDeRecurs(boto, DonaNomGlifBoto(icona));
    SpeedButtonClick();
    if (EsUsuariActual())
        if (QWidget* principal = FinestraPrincipalM61())
            CarregaIconesUsuari(principal, M61US);
}

void TM61CUSMFF::IdiomaClick(QObject* parSender)
{
    if (fMostrant)
        return;
    const int idioma = Idioma->ItemIndex() + 1;
    if (parSender == Idioma && !GravaCamps({{QStringLiteral("U_IDPROG"), idioma == 2 ? QStringLiteral("02") : QStringLiteral("01")}}))
        return;
    if (!EsUsuariActual() || idioma < 1 || idioma == M61GLOB->CodiIdioma)
        return;
    // Pressing OK while the group has the focus does not switch (the restore does).
    if (parSender != BotoRestaurar && M61MantBotons->BtnAceptar->hasFocus())
        return;
    CanviaIdiomaPrograma(idioma);
}

void TM61CUSMFF::BotoRestaurarClick()
{
    if (MostraMissatgeIdioma(kTextRestaurarCusmf, m61Informacio, m61b::Si | m61b::No, 0, kTextFinestraCusmf) != m61r::Si)
        return;
    {
        const QScopedValueRollback<bool> mostrant(fMostrant, true);
        if (!PosaEnEdicio(M61US, 0))
            return;
        PreparaGravacio();
        M61USBeforePost();
        M61US.Post();
    }
    MostraDadesPantalla();
    AplicaFontsIColorsUsuari();
    IdiomaClick(BotoRestaurar);
    if (PageControl->currentWidget() == FullaImpressio) {
        for (QComboBox* font : FonTxtImp)
            font->setCurrentIndex(-1);
        ImpressoresCanviades = true;
        CarregaFontsImpressora(1);
        AplicaModeImpressores();
    }
    AplicaColorsFinestresObertes();
    ActualitzaBotonsUsuari();
    if (EsUsuariActual())
        if (QWidget* principal = FinestraPrincipalM61())
            CarregaIconesUsuari(principal, M61US);
}

void TM61CUSMFF::PreparaGravacio()
{
    if (PageControl->currentWidget() == FullaImpressio) {
        PreparaGravacioImpressio();
        return;
    }
    if (PageControl->currentWidget() != Mant)
        return;
    auto escriu = [this](const QString& parCamp, const QString& parValor) {
        try {
            M61US.FieldByName(parCamp).SetAsString(parValor);
        } catch (const EM72Error&) {
        }
    };
    bool icones = true;
    for (QToolButton* boto : SpeedButtons)
        icones = icones && boto->isVisible() && boto->isEnabled();
    if (icones) {
        const TIconesRestaurar ordre = IconesRestaurar(M61GLOB->NomPrograma, M61GLOB->LletraEdicio);
        if (!ordre.Camp.isEmpty())
            escriu(ordre.Camp, ordre.Valor);
    }
    if (Idioma->isVisible() && Idioma->isEnabled())
        escriu(QStringLiteral("U_IDPROG"), QStringLiteral("01"));
    if (CanviData->isVisible() && CanviData->isEnabled())
        escriu(QStringLiteral("U_CAM_FE"), QStringLiteral("S"));
    static const char* camps[4] = {"U_CACOL_TX", "U_CACOL_FO", "U_CICOL_TX", "U_CICOL_FO"};
    static const char* valors[4] = {"80000008", "80000005", "80000008", "00E1FFFF"};
    for (int i = 0; i < 4; ++i)
        if (BotonsColor[size_t(i)]->isVisible() && BotonsColor[size_t(i)]->isEnabled())
            escriu(QString::fromLatin1(camps[i]), QString::fromLatin1(valors[i]));
    for (int i = 0; i < 7; ++i)
        if (Tecles[size_t(i)]->isVisible() && Tecles[size_t(i)]->isEnabled())
            escriu(QStringLiteral("U_TECPRO%1").arg(i + 2), QString());
    // The entry password is never touched by a restore.
}

bool TM61CUSMFF::M61MantBotonsActivaBotons(TM61PosaBotons parMode)
{
    if (fDinsActivaBotons)
        return true;
    BotoRestaurar->setVisible(PageControl->currentWidget() != EdGlo);
    TM61MantBotons& barra = *M61MantBotons;
    fDinsActivaBotons = true;
    barra.ActivaBotons(parMode);
    fDinsActivaBotons = false;
    const bool escriptura = barra.AccesComplet;
    BotoRestaurar->setEnabled(parMode == bPeu && escriptura && PageControl->currentWidget() != EdGlo);
    if (parMode == bPeu) {
        const bool identificacio = PageControl->currentWidget() == Mant;
        const bool navega = EsUsuariSupervisor() && identificacio && M61US.State() == TDataSetState::dsBrowse;
        barra.BtnAnterior->setEnabled(navega && !M61US.Bof());
        barra.BtnSiguiente->setEnabled(navega && !M61US.Eof());
        const bool altraFulla = PageControl->currentWidget() != Mant && PageControl->currentWidget() != FullaImpressio;
        barra.BotoINS->setEnabled(escriptura && altraFulla);
        barra.BtnBorra->setEnabled(escriptura && EsUsuariSupervisor() && altraFulla
                                   && CODI->text().trimmed() != QString(M61GLOB->LletraUsuari));
        if (!EsUsuariSupervisor())
            for (QWidget* boto : std::initializer_list<QWidget*> {barra.BtnAnterior, barra.BtnSiguiente, barra.BotoINS, barra.BtnBorra})
                boto->setEnabled(false);
    }
    return false;
}

void TM61CUSMFF::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_I && event->modifiers() == Qt::NoModifier && BotoRestaurar->isEnabled()
        && !qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        BotoRestaurar->click();
        return;
    }
    TTM61MANTR::keyPressEvent(event);
}

bool TM61CUSMFF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < 8; ++i)
            if (parObjecte == SpeedButtons[size_t(i)] && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                SpeedButtonMouseDown(i, Qt::RightButton);
                return true;
            }
    return TTM61MANTR::eventFilter(parObjecte, event);
}

void TM61CUSMFF::resizeEvent(QResizeEvent* event)
{
    TTM61MANTR::resizeEvent(event);
    // "Terminal" over "Usuario", both right-aligned.
    LUsuari->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LUsuari->setGeometry(TitolFitxer->x(), TitolFitxer->y() + TitolFitxer->height(), TitolFitxer->width(), TitolFitxer->height());
}

void TM61CUSMFF::changeEvent(QEvent* event)
{
    TTM61MANTR::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        AplicaImpressoresUsuari();
        // Leaving the window with the focus on the language: OK takes the choice.
        QWidget* focus = focusWidget();
        if (focus && Idioma->isAncestorOf(focus) && M61MantBotons->BtnAceptar->isEnabled())
            M61MantBotons->BtnAceptar->click();
    }
}

void TM61CUSMFF::closeEvent(QCloseEvent* event)
{
    AplicaImpressoresUsuari();
    TTM61MANTR::closeEvent(event);
    if (event->isAccepted())
        RegistraReferenciaFinestra(FinestraConfiguracioUsuari);
}

void AplicaColorsFinestra(QWidget* parForm)
{
    if (!parForm)
        return;
    for (QWidget* control : parForm->findChildren<QWidget*>())
        if (qobject_cast<TM61Edit*>(control) || qobject_cast<TM61SGrid*>(control) || qobject_cast<TM61DBGrid*>(control)
            || qobject_cast<TM61Descripcio*>(control) || qobject_cast<TM61ComboBox*>(control))
            control->update();
}

void PosicionaUsuariActual(TM61CUSMFF* parFinestra)
{
    if (!parFinestra || !parFinestra->M61US.Active())
        return;
    parFinestra->PageControl->setCurrentWidget(parFinestra->Mant);
    const QString codi(M61GLOB->LletraUsuari);
    if (BuscaRegistre(parFinestra->M61US, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {codi}))
        parFinestra->M61US.DisparaAfterScroll();
    parFinestra->DataSource->NotificaCanvi();
    parFinestra->M61MantBotons->ActualitzaBotons();
    parFinestra->ActualitzaBotonsUsuari();
    parFinestra->PageControl->setTabEnabled(parFinestra->PageControl->indexOf(parFinestra->EdGlo), false);
}

void TancaFinestresUsuaris()
{
    for (QWidget* finestra : QApplication::allWidgets()) {
        if (!qobject_cast<TM61CUSMFF*>(finestra) && !qobject_cast<TM61NUSMFF*>(finestra))
            continue;
        if (auto* marc = qobject_cast<QMdiSubWindow*>(finestra->parentWidget()))
            marc->close();
        else
            finestra->close();
    }
}
