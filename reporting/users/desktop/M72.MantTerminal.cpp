#include "M72.MantTerminal.h"

#include "Buttons.h"
#include "ChoiceFields.h"
#include "M72.BD.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.Defs.Impressores.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "M72.MantTerminal.EscollirIcones.h"
#include "M72.MantTerminal_B.h"
#include "MainWindowPictures.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "StoredValueCombo.h"
#include "TypedEdit.h"
#include "UserPreferences.h"
#include "UserWindowColours.h"

#include <QApplication>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

QPointer<TM72MantTerminalMFF> M72MantTerminalMFF;

namespace {

// The colours of a row without its own: active text and background, inactive text and background.
const QColor cColorsDefecte[] = {QColor(0, 0, 0), QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0), QColor(0xFF, 0xFF, 0xE1)};

bool EsSupervisor()
{
    return GLOB() && GLOB()->EsSupervisor();
}

QString CadenaIconesDefecte()
{
    QString defecte;
    if (auto* principal = GLOB() ? qobject_cast<TM72MainF*>(GLOB()->FormulariPrincipal()) : nullptr)
        principal->OnObteDefinicionsIconesBotonsPrograma(defecte);
    return defecte;
}

QColor ColorDeTGlob(tM72Color parColor)
{
    return QColor::fromRgb(parColor);
}

tM72Edit* CreaEditAmagat(QWidget* parPare, const QString& parNom, const QString& parCamp, int parLongitud)
{
    auto* e = new tM72Edit(parPare);
    e->setObjectName(parNom);
    e->CampTaula = parCamp;
    e->Longitud = parLongitud;
    e->setMaxLength(parLongitud);
    e->hide();
    return e;
}

tM72RadioGroup* CreaRadio(QWidget* parPare, const QString& parNom, const QString& parCamp, const QStringList& parItems,
                          const QStringList& parValors)
{
    auto* r = new tM72RadioGroup(parPare);
    r->setObjectName(parNom);
    r->CampTaula = parCamp;
    r->PosaItems(parItems);
    r->ItemsFitxer = parValors;
    r->PosaColumns(int(parItems.size()));
    return r;
}

tM72CheckBox* CreaCheck(QWidget* parPare, const QString& parNom, const QString& parCamp, int parText)
{
    auto* c = new tM72CheckBox(parPare);
    c->setObjectName(parNom);
    c->CampTaula = parCamp;
    c->PosaCaption(TextPrograma(parText));
    return c;
}

QGroupBox* CreaMarc(QWidget* parPare, const QString& parNom, int parText)
{
    auto* g = new QGroupBox(TextPrograma(parText), parPare);
    g->setObjectName(parNom);
    QPalette paleta = g->palette();
    paleta.setColor(QPalette::WindowText, cColorMarcs);
    g->setPalette(paleta);
    return g;
}

}  // namespace

std::shared_ptr<tM72ServeiImpressores>& TM72MantTerminalMFF::ServeiImpressores()
{
    static std::shared_ptr<tM72ServeiImpressores> servei;
    if (!servei)
        servei = ServeiImpressoresSistema();
    return servei;
}

std::function<bool(int, int&)>& TM72MantTerminalMFF::EscollirIcona()
{
    static std::function<bool(int, int&)> escollir = [](int parTecla, int& parValor) {
        return TM72MantTerminal_EscollirIconesMFF::ParConfiguraTeclaAccesDirecte(parTecla, parValor);
    };
    return escollir;
}

std::function<bool(QColor&, QStringList&)>& TM72MantTerminalMFF::DemanaColor()
{
    static std::function<bool(QColor&, QStringList&)> demana = [](QColor& parColor, QStringList& parPersonalitzats) {
        for (qsizetype i = 0; i < parPersonalitzats.size() && i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(int(i), QColor(parPersonalitzats.at(i)));
        const QColor triat = QColorDialog::getColor(parColor, QApplication::activeWindow());
        parPersonalitzats.clear();
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            parPersonalitzats << QColorDialog::customColor(i).name();
        if (!triat.isValid())
            return false;
        parColor = triat;
        return true;
    };
    return demana;
}

TM72MantTerminalMFF::TM72MantTerminalMFF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72MANTRF(aOwner, parNumFinestra, parOpcions, cColorMarcs)
{
    setObjectName(QStringLiteral("M72MantTerminalMFF"));
    setWindowTitle(TextPrograma(1411));
    TitolFitxer->setText(TextPrograma(1407));
    TitolEdGlo->setText(TextPrograma(1408));
    PermetreAltes = false;
    PermetreBaixes = false;
    NoMostrarPestanyesCampsExtra = true;
    if (GLOB() && !GLOB()->LlistaColorsPersonalitzats.isEmpty())
        LlistaColorsPersonalitzats = GLOB()->LlistaColorsPersonalitzats;

    LabelCodi->setText(TextPrograma(1401));
    Codi->CampTaula = QStringLiteral("U_CODIGO");
    Codi->Majuscules = true;
    Codi->Longitud = 10;
    Codi->setMaxLength(10);
    LabelDescrip->setText(TextPrograma(1402));
    Descrip->CampTaula = QStringLiteral("U_CLAVE");
    Descrip->Longitud = 10;
    Descrip->setMaxLength(10);
    Descrip->setEchoMode(QLineEdit::Password);
    CreaEtiquetaText(Mant, QStringLiteral("LabelNomUsu"), 1405, QRect(12, 92, 90, 18));
    DescrNomUsu = new tM72Descripcio(Mant);
    DescrNomUsu->setObjectName(QStringLiteral("DescrNomUsu"));
    DescrNomUsu->CampTaula = QStringLiteral("U_NOMBRE");
    DetallNomTerminal = new tM72Label(PanellPrincipal);
    DetallNomTerminal->setObjectName(QStringLiteral("DetallNomTerminal"));
    DetallNomTerminal->setFont(QFont(QStringLiteral("VeltronaFX8B"), 10));

    auto* pantalla = CreaMarc(Mant, QStringLiteral("MarcPantalla"), 1400);
    Idioma = CreaRadio(pantalla, QStringLiteral("Idioma"), QStringLiteral("U_IDIOMA"),
                       {QStringLiteral("Español"), QStringLiteral("Catalán")}, {QStringLiteral("1"), QStringLiteral("2")});
    Idioma->PosaCaption(TextPrograma(1406));
    CanviData = CreaRadio(pantalla, QStringLiteral("CanviData"), QStringLiteral("U_CAM_FECHA"),
                          {QStringLiteral("Automático"), QStringLiteral("Manual")}, {QStringLiteral("S"), QStringLiteral("N")});
    CanviData->PosaCaption(TextPrograma(1410));

    auto* tiles = CreaMarc(Mant, QStringLiteral("MarcTiles"), 1414);
    const int textsTiles[] = {1415, 1416, 1417, 1418, 1419, 1420, 1421, 1423};
    for (int i = 0; i < 8; ++i) {
        SpeedButtons[i] = new tM72SpeedButton(tiles);
        SpeedButtons[i]->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 5));
        SpeedButtons[i]->PosaTipusBoto(static_cast<tM72SpeedButtonTipusBoto>(tM72TSB_F5 + i));
        SpeedButtons[i]->setIconSize(QSize(24, 24));
        SpeedButtons[i]->setCheckable(false);
        SpeedButtons[i]->installEventFilter(this);
        SpeedButtons[i]->setGeometry(12 + i * 48, 44, 40, 40);
        CreaEtiquetaText(tiles, QStringLiteral("LabelTile%1").arg(i + 5), textsTiles[i], QRect(12 + i * 48, 24, 40, 18))
            ->setAlignment(Qt::AlignCenter);
    }
    EditIcones = CreaEditAmagat(tiles, QStringLiteral("EditIcones"), QStringLiteral("U_ICONOS"), 18);

    auto* tecles = CreaMarc(Mant, QStringLiteral("MarcTecles"), 1424);
    for (int i = 0; i < 7; ++i) {
        auto* etiqueta = new tM72Label(tecles);
        etiqueta->setObjectName(QStringLiteral("LabelTeclaF%1").arg(i + 2));
        etiqueta->setText(QString(TextPrograma(1409)).replace(QLatin1String("%d"), QString::number(i + 2)));
        etiqueta->setGeometry(10, 24 + i * 26, 80, 18);
        Tecles[i] = new tM72Edit(tecles);
        Tecles[i]->setObjectName(QStringLiteral("TeclaF%1").arg(i + 2));
        Tecles[i]->CampTaula = QStringLiteral("U_TECPRO%1").arg(i + 2);
        Tecles[i]->Longitud = 40;
        Tecles[i]->setMaxLength(40);
    }

    auto* colors = CreaMarc(Mant, QStringLiteral("MarcColors"), 1440);
    EditColorActTx = CreaEditAmagat(colors, QStringLiteral("EditColorActTx"), QStringLiteral("U_CACOL_TX"), 8);
    EditColorActFo = CreaEditAmagat(colors, QStringLiteral("EditColorActFo"), QStringLiteral("U_CACOL_FO"), 8);
    EditColorInactTx = CreaEditAmagat(colors, QStringLiteral("EditColorInactTx"), QStringLiteral("U_CICOL_TX"), 8);
    EditColorInactFo = CreaEditAmagat(colors, QStringLiteral("EditColorInactFo"), QStringLiteral("U_CICOL_FO"), 8);
    LabelActius = new QLabel(QStringLiteral("CAMPOS ACTIVOS"), colors);
    LabelActius->setObjectName(QStringLiteral("LabelActius"));
    LabelInactius = new QLabel(QStringLiteral("CAMPOS INACTIVOS"), colors);
    LabelInactius->setObjectName(QStringLiteral("LabelInactius"));
    for (QLabel* l : {LabelActius, LabelInactius}) {
        l->setAutoFillBackground(true);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
    }
    CreaEtiquetaText(colors, QStringLiteral("LabelFilaActius"), 1438, QRect(10, 26, 70, 18));
    CreaEtiquetaText(colors, QStringLiteral("LabelFilaInactius"), 1439, QRect(10, 56, 70, 18));
    const char* noms[] = {"BotoCTCA", "BotoCFCA", "BotoCTCI", "BotoCFCI"};
    QPushButton** botons[] = {&BotoCTCA, &BotoCFCA, &BotoCTCI, &BotoCFCI};
    for (int i = 0; i < 4; ++i) {
        *botons[i] = new QPushButton(TextPrograma(1434 + i), colors);
        (*botons[i])->setObjectName(QString::fromLatin1(noms[i]));
        connect(*botons[i], &QPushButton::clicked, this, [this, i] { ColorClick(i); });
    }

    TabImpresion = new QWidget;
    TabImpresion->setObjectName(QStringLiteral("TabImpresion"));
    PageControl->insertTab(1, TabImpresion, TextPrograma(1422));
    auto* impressora = CreaMarc(TabImpresion, QStringLiteral("MarcImpressora"), 1425);
    ComboImpressora = new tM72ComboBox(impressora);
    ComboImpressora->setObjectName(QStringLiteral("ComboImpressora"));
    ComboImpressora->CampTaula = QStringLiteral("U_I_NOMBRE");
    ComboImpressora->setMaxVisibleItems(15);
    ComboImpressora->addItem(TextPrograma(1431));
    ComboImpressora->ItemsFitxer << QString();
    if (ServeiImpressores())
        for (const QString& nom : ServeiImpressores()->Impressores()) {
            ComboImpressora->addItem(nom);
            ComboImpressora->ItemsFitxer << nom;
        }
    CreaEtiquetaText(impressora, QStringLiteral("LabelSafata"), 1426, QRect(12, 60, 120, 18));
    ComboSafata = new tM72ComboBox(impressora);
    ComboSafata->setObjectName(QStringLiteral("ComboSafata"));
    ComboSafata->setMaxVisibleItems(15);
    EditSafata = CreaEditAmagat(impressora, QStringLiteral("EditSafata"), QStringLiteral("U_I_BANDEJA"), 3);
    EditSafata->PosaTipus(tNumericPositiu);
    RadioGroupIdioma = CreaRadio(TabImpresion, QStringLiteral("RadioGroupIdioma"), QStringLiteral("U_I_IDIOMA"),
                                 {QStringLiteral("Español"), QStringLiteral("Catalán"), QStringLiteral("Inglés")},
                                 {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    RadioGroupIdioma->PosaCaption(TextPrograma(1427));
    CheckMembrete = CreaCheck(TabImpresion, QStringLiteral("CheckMembrete"), QStringLiteral("U_I_MEMBR"), 1428);
    CheckPautat = CreaCheck(TabImpresion, QStringLiteral("CheckPautat"), QStringLiteral("U_I_PAUTA"), 1429);
    CheckColor = CreaCheck(TabImpresion, QStringLiteral("CheckColor"), QStringLiteral("U_I_COLOR"), 1430);
    connect(ComboImpressora, QOverload<int>::of(&QComboBox::activated), this, [this] {
        if (PageControl->currentWidget() == TabImpresion)
            OmpleSafates();
    });
    connect(ComboSafata, QOverload<int>::of(&QComboBox::activated), this, [this](int parIndex) {
        EditSafata->setText(ComboSafata->ItemsFitxer.value(parIndex, QStringLiteral("0")));
        if (Estat() == etMostra && TeDretModificar())
            PosaEstat(etModificant);
    });
    connect(Boto2LinA, &QAbstractButton::clicked, this, [this] {
        if (PageControl->currentWidget() != EdGlo)
            ReiniciaClick();
    });

    SetUltimControl(Tecles[6]);
    PosaBackEnd(new tM72CUSMFF_B);
    // The bound controls again, now with the code's field and the printing tab.
    ConstrueixPestanyesCampsExtra();
    DistribueixMant();
    ObreTaulesAmbDret();
}

void TM72MantTerminalMFF::CarregaIdioma()
{
    TM72MANTRF::CarregaIdioma();
    setWindowTitle(TextPrograma(1411));
    TitolFitxer->setText(TextPrograma(1407));
    TitolEdGlo->setText(TextPrograma(1408));
    if (!TabImpresion)
        return;
    PageControl->setTabText(PageControl->indexOf(TabImpresion), TextPrograma(1422));
    const std::pair<const char*, int> marcs[] = {{"MarcPantalla", 1400}, {"MarcTiles", 1414}, {"MarcTecles", 1424},
                                                 {"MarcColors", 1440}, {"MarcImpressora", 1425}};
    for (const auto& [nom, text] : marcs)
        if (auto* marc = findChild<QGroupBox*>(QString::fromLatin1(nom)))
            marc->setTitle(TextPrograma(text));
    Idioma->PosaCaption(TextPrograma(1406));
    CanviData->PosaCaption(TextPrograma(1410));
    RadioGroupIdioma->PosaCaption(TextPrograma(1427));
    const QPushButton* botons[] = {BotoCTCA, BotoCFCA, BotoCTCI, BotoCFCI};
    for (int i = 0; i < 4; ++i)
        const_cast<QPushButton*>(botons[i])->setText(TextPrograma(1434 + i));
    RefrescaTitol();
}

tM72CUSMFF_B* TM72MantTerminalMFF::Logica() const
{
    return qobject_cast<tM72CUSMFF_B*>(BackEnd());
}

void TM72MantTerminalMFF::OmpleLlistaObjectes()
{
    TM72MANTRF::OmpleLlistaObjectes();
    if (TabImpresion)
        for (QWidget* w : TabImpresion->findChildren<QWidget*>())
            AfegeixALlistaObjectes(w);
}

bool TM72MantTerminalMFF::EsPestanyaManteniment() const
{
    return TM72MANTRF::EsPestanyaManteniment() || (TabImpresion && PageControl->currentWidget() == TabImpresion);
}

void TM72MantTerminalMFF::DistribueixMant()
{
    TM72MANTRF::DistribueixMant();
    if (!DescrNomUsu)
        return;
    DetallNomTerminal->setGeometry(Codi->geometry().right() + 24, Codi->y() + 2, 420, 18);
    Descrip->setGeometry(Descrip->x(), Descrip->y(), 110, 22);
    DescrNomUsu->setGeometry(110, 90, 260, 22);
    const int ample = Mant->width();
    auto* pantalla = Mant->findChild<QGroupBox*>(QStringLiteral("MarcPantalla"));
    pantalla->setGeometry(8, 120, 400, 140);
    Idioma->setGeometry(8, 20, 384, 54);
    CanviData->setGeometry(8, 78, 384, 54);
    auto* tiles = Mant->findChild<QGroupBox*>(QStringLiteral("MarcTiles"));
    tiles->setGeometry(8, 266, 400, 92);
    auto* colors = Mant->findChild<QGroupBox*>(QStringLiteral("MarcColors"));
    colors->setGeometry(8, 364, 400, 90);
    LabelActius->setGeometry(84, 22, 140, 26);
    LabelInactius->setGeometry(84, 54, 140, 26);
    BotoCTCA->setGeometry(230, 22, 78, 26);
    BotoCFCA->setGeometry(312, 22, 78, 26);
    BotoCTCI->setGeometry(230, 54, 78, 26);
    BotoCFCI->setGeometry(312, 54, 78, 26);
    auto* tecles = Mant->findChild<QGroupBox*>(QStringLiteral("MarcTecles"));
    tecles->setGeometry(416, 120, qMax(ample - 424, 300), 210);
    for (int i = 0; i < 7; ++i)
        Tecles[i]->setGeometry(92, 22 + i * 26, tecles->width() - 104, 22);
    // No observations in this window.
    PanelOBSERVACIO->hide();
    auto* impressora = TabImpresion->findChild<QGroupBox*>(QStringLiteral("MarcImpressora"));
    impressora->setGeometry(8, 12, 480, 100);
    ComboImpressora->setGeometry(12, 28, 456, 24);
    ComboSafata->setGeometry(136, 58, 332, 24);
    RadioGroupIdioma->setGeometry(8, 120, 480, 54);
    CheckMembrete->setGeometry(12, 184, 220, 22);
    CheckPautat->setGeometry(12, 210, 220, 22);
    CheckColor->setGeometry(12, 236, 220, 22);
}

void TM72MantTerminalMFF::ObraTaules()
{
    TM72MANTRF::ObraTaules();
    MostraFilaPropia();
}

void TM72MantTerminalMFF::FormCreate()
{
    TM72MANTRF::FormCreate();
    MostraFilaPropia();
}

// Anyone but a supervisor works on his own row only; without it the window closes.
void TM72MantTerminalMFF::MostraFilaPropia()
{
    TM72MANTRF_B* logica = BackEnd();
    if (EsSupervisor() || !GLOB() || !logica || !logica->Taula.Active())
        return;
    Codi->setText(GLOB()->LUsuari().trimmed());
    if (MouRegistre(t40MRM_BuscarCodi)) {
        NotificacioLecturaRegistre();
        PosaEstat(etMostra);
        PosaPosicio(poMRBotons);
        BotoINT->setFocus();
    } else {
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

bool TM72MantTerminalMFF::EsUsuariPropi() const
{
    return GLOB() && !Codi->TextSenseFormat().trimmed().isEmpty()
           && Codi->TextSenseFormat().trimmed().compare(GLOB()->LUsuari().trimmed(), Qt::CaseInsensitive) == 0;
}

void TM72MantTerminalMFF::PosaTotEnBlanc()
{
    TM72MANTRF::PosaTotEnBlanc();
    if (!DescrNomUsu)
        return;
    for (tM72SpeedButton* b : SpeedButtons) {
        b->setIcon(QIcon());
        b->setChecked(false);
    }
    ComboSafata->clear();
    ComboSafata->ItemsFitxer.clear();
    RefrescaMostres();
    RefrescaTitol();
}

void TM72MantTerminalMFF::NotificacioLecturaRegistre()
{
    TM72MANTRF::NotificacioLecturaRegistre();
    CarregaTiles();
    if (PageControl->currentWidget() == TabImpresion)
        OmpleSafates();
    RefrescaTitol();
    RefrescaMostres();
}

void TM72MantTerminalMFF::CarregaTiles()
{
    // The engine may drop the string's trailing blanks.
    const QString cadena = DonaCadenaIconesUsada(EditIcones->text(), CadenaIconesDefecte())
                               .leftJustified(cLlargadaCadenaIcones, QLatin1Char(' '));
    const int premut = DonaTileInici(cadena);
    const QColor cara = palette().color(QPalette::Button);
    for (int k = cPrimerTile; k <= cDarrerTile; ++k) {
        tM72SpeedButton* boto = SpeedButtons[k - cPrimerTile];
        const int numero = DonaNumeroBitmapTile(cadena, k);
        boto->setIcon(numero > 0 ? DonaImatgeMenu(numero, false, cara) : QIcon());
        boto->setDown(premut == k);
    }
}

void TM72MantTerminalMFF::RefrescaTitol()
{
    if (!DetallNomTerminal)
        return;
    DetallNomTerminal->setText(Estat() == etBuit ? QString()
                                                 : TitolTerminal(TextPrograma(1433), Codi->TextSenseFormat(),
                                                                 DescrNomUsu->Caption()));
}

void TM72MantTerminalMFF::RefrescaMostres()
{
    QColor colors[4];
    if (Estat() == etBuit && GLOB()) {
        colors[0] = ColorDeTGlob(GLOB()->EdicioFontColor);
        colors[1] = ColorDeTGlob(GLOB()->EdicioFonsColor);
        colors[2] = ColorDeTGlob(GLOB()->InactiuFontColor);
        colors[3] = ColorDeTGlob(GLOB()->InactiuFonsColor);
    } else {
        const tM72Edit* edits[] = {EditColorActTx, EditColorActFo, EditColorInactTx, EditColorInactFo};
        for (int i = 0; i < 4; ++i)
            colors[i] = LlegeixColorTerminal(edits[i]->text(), cColorsDefecte[i]);
    }
    auto pinta = [](QLabel* parEtiqueta, const QColor& parText, const QColor& parFons) {
        QPalette paleta = parEtiqueta->palette();
        paleta.setColor(QPalette::WindowText, parText);
        paleta.setColor(QPalette::Window, parFons);
        parEtiqueta->setPalette(paleta);
    };
    pinta(LabelActius, colors[0], colors[1]);
    pinta(LabelInactius, colors[2], colors[3]);
}

void TM72MantTerminalMFF::OmpleSafates()
{
    const QString impressora = ComboImpressora->ItemsFitxer.value(ComboImpressora->currentIndex());
    QStringList noms;
    const QStringList instal_lades = ServeiImpressores() ? ServeiImpressores()->Impressores() : QStringList();
    if (!impressora.isEmpty() && instal_lades.contains(impressora))
        for (const tM72SafataImpressora& safata : ServeiImpressores()->Safates(impressora))
            noms << safata.Nom;
    const QList<tM72ItemSafata> items = DonaItemsSafata(noms, TextPrograma(1432));
    ComboSafata->clear();
    ComboSafata->ItemsFitxer.clear();
    for (const tM72ItemSafata& item : items) {
        ComboSafata->addItem(item.Text);
        ComboSafata->ItemsFitxer << item.Valor;
    }
    ComboSafata->setCurrentIndex(DonaIndexSafata(items, EditSafata->text()));
}

void TM72MantTerminalMFF::PageControlChange()
{
    TM72MANTRF::PageControlChange();
    if (PageControl->currentWidget() == TabImpresion && Estat() != etBuit
        && ComboSafata->ItemsFitxer.value(ComboSafata->currentIndex()) != EditSafata->text().trimmed())
        OmpleSafates();
}

bool TM72MantTerminalMFF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < 8; ++i)
            if (parObjecte == SpeedButtons[i]) {
                const auto* ratoli = static_cast<QMouseEvent*>(event);
                if (SpeedButtons[i]->isEnabled())
                    TileClick(i + cPrimerTile, ratoli->button() == Qt::RightButton);
                return true;
            }
    return TM72MANTRF::eventFilter(parObjecte, event);
}

void TM72MantTerminalMFF::GravaAra()
{
    if (Estat() != etModificant)
        PosaEstat(etModificant);
    GravaSiCal(false, true);
}

void TM72MantTerminalMFF::TileClick(int parTecla, bool parBotoDret)
{
    if (Estat() == etBuit || !TeDretModificar())
        return;
    if (parBotoDret) {
        int icona = DonaNumeroBitmapTile(EditIcones->text(), parTecla);
        if (!EscollirIcona() || !EscollirIcona()(parTecla, icona))
            return;
        EditIcones->setText(CanviaIconaTerminal(EditIcones->text(), CadenaIconesDefecte(), parTecla, icona));
    } else {
        EditIcones->setText(PremTileTerminal(EditIcones->text(), CadenaIconesDefecte(), parTecla));
    }
    CarregaTiles();
    GravaAra();
}

void TM72MantTerminalMFF::ColorClick(int parQuin)
{
    if (Estat() == etBuit || !TeDretModificar())
        return;
    tM72Edit* edits[] = {EditColorActTx, EditColorActFo, EditColorInactTx, EditColorInactFo};
    if (Estat() != etModificant)
        PosaEstat(etModificant);
    QColor color = LlegeixColorTerminal(edits[parQuin]->text(), cColorsDefecte[parQuin]);
    const bool acceptat = DemanaColor() && DemanaColor()(color, LlistaColorsPersonalitzats);
    if (GLOB())
        GLOB()->LlistaColorsPersonalitzats = LlistaColorsPersonalitzats;
    if (acceptat) {
        edits[parQuin]->setText(FormataColorTerminal(color));
        RefrescaMostres();
    }
    GravaAra();
}

int TM72MantTerminalMFF::GravaSiCal(bool parPreguntar, bool parForzarGravacio)
{
    const int resultat = TM72MANTRF::GravaSiCal(parPreguntar, parForzarGravacio);
    if (resultat == 6 && Estat() != etBuit) {
        if (EsUsuariPropi())
            AplicaCanvisPropis();
        RefrescaTitol();
    }
    return resultat;
}

// The logged-in user's own row was saved: his row cache is fresh (the logic half reloaded it).
void TM72MantTerminalMFF::AplicaCanvisPropis()
{
    tM72GLOB* glob = GLOB();
    if (!glob)
        return;
    const int idioma = Idioma->ItemIndex() + 1;
    if (idioma >= 1 && glob->Idioma && idioma != glob->Idioma->NumIdioma) {
        glob->Idioma->ObraLlibreria(glob->Programa2B(), false, idioma, QString());
        glob->Idioma->PosaIdiomaAPrograma();
        // The open windows too, this one among them.
        for (QWidget* finestra : QApplication::topLevelWidgets()) {
            glob->Idioma->PosaIdioma(finestra);
            tM72Missatge recarrega(M72MSG_CarregaIdioma);
            QCoreApplication::sendEvent(finestra, &recarrega);
        }
    }
    if (glob->OnCarregaIconesiShortCuts)
        glob->OnCarregaIconesiShortCuts(EditIcones->text());
    if (glob->DretsAcces)
        glob->DretsAcces->AjustaConfiguracioCarregada();
    LlegeixColorsUsuari();
    AplicaColorsFinestres();
}

void TM72MantTerminalMFF::ReiniciaClick()
{
    if (Estat() == etBuit || !TeDretModificar())
        return;
    if (MissatgeDlgNum(1413, mtConfirmation, mbYes | mbNo, 0, 1411, mbdNo) != mr::Yes)
        return;
    tM72CUSMFF_B* logica = Logica();
    if (!logica)
        return;
    logica->PosaValorsInicialsaRegistreActual(PageControl->currentWidget() == TabImpresion ? etpImpressio : etpMant);
    if (MouRegistre(t40MRM_RegActual))
        NotificacioLecturaRegistre();
    PosaEstat(etMostra);
    if (EsUsuariPropi())
        AplicaCanvisPropis();
    RefrescaBotonsSegonsPosicio();
}

void TM72MantTerminalMFF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72MANTRF::fPreparaSetPosicio(parModificacions);
    const bool mostra = Estat() != etBuit;
    const bool pot = TeDretModificar();
    QWidget* pestanya = PageControl->currentWidget();
    const bool edGlo = pestanya == EdGlo;
    parModificacions[tModCodi].pEnabled = Estat() == etBuit;
    if (!EsSupervisor()) {
        parModificacions[tBotoANT].pEnabled = false;
        parModificacions[tBotoSIG].pEnabled = false;
    }
    if (!edGlo) {
        parModificacions[tBoto2LinA].pVisible = true;
        parModificacions[tBoto2LinA].pTag = 1412;
        parModificacions[tBoto2LinA].pEnabled = pot && mostra && Posicio() == poMRBotons;
        parModificacions[tBotoF4].pEnabled = false;
        parModificacions[tBotoF4].pTipusImatge = tBoto_F4;
        parModificacions[tBotoF4].pTag = 5008;
        parModificacions[tBotoConfig].pEnabled = false;
    }
    parModificacions[tBotoINT].pEnabled = mostra && (pestanya == Mant || pestanya == TabImpresion);
    if (!DescrNomUsu)
        return;
    Idioma->setEnabled(mostra && pot);
    CanviData->setEnabled(mostra && pot);
    for (tM72SpeedButton* b : SpeedButtons)
        b->setEnabled(mostra && pot);
    ComboSafata->setEnabled(pot);
    for (QPushButton* b : {BotoCTCA, BotoCFCA, BotoCTCI, BotoCFCI})
        b->setEnabled(mostra && pot);
    PageControl->setTabEnabled(PageControl->indexOf(TabImpresion), mostra && !edGlo);
}
