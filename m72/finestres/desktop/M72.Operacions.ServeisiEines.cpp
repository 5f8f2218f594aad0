#include "M72.Operacions.ServeisiEines.h"

#include "FrameworkWindowCommands.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.GLOB.h"
#include "M72.Operacions.InformacionPrograma.h"
#include "M72.Operacions.ServeisiEines.Logica.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "Buttons.h"
#include "WindowOpening.h"
#include "WindowPlacement.h"

#include <QLabel>
#include <QSpinBox>

tM72ActualitzadorServeis OnActualitzadorServeis;

namespace {

constexpr int cAssistenciaRemota = 1232, cAssistencia = 1234, cAssistencia48 = 1236, cSuggeriments = 1238,
              cSeminaris = 1240, cAudiovisualsSeminaris = 1242, cTutorials = 1244, cFAQs = 1246,
              cAudiovisuals = 1248, cProgrames = 1250, cPaginaWeb = 1256, cNoticies = 1258, cXarxaSocial = 1260,
              cIntraWeb = 1262, cInfoPrograma = 1264, cDesinstalar = 1266;

QString nomPrograma()
{
    return GLOB() ? GLOB()->Programa().toLower() : QString();
}

QPointer<TM72ServeisiEinesF>& variableServeis()
{
    static QPointer<TM72ServeisiEinesF> finestra;
    return finestra;
}

void pinta(QWidget* parControl)
{
    QPalette paleta = parControl->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(0xEA7500));
    parControl->setPalette(paleta);
}

}  // namespace

TM72ServeisiEinesF::TM72ServeisiEinesF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions)
    : tM72FillaMDIF(aOwner, parOperacio, parOpcions)
{
    setObjectName(QStringLiteral("M72ServeisiEinesF"));
    fAdreces = AdrecesFabricant();
    setWindowTitle(TextProgramaODefecte(1230, QStringLiteral("Servicios y Herramientas")));
    resize(760, 530);
    Servicios = new tM72Label(this);
    Servicios->setObjectName(QStringLiteral("Servicios"));
    Servicios->setText(TextProgramaODefecte(1230, QStringLiteral("Servicios y Herramientas")));
    Servicios->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Servicios->setGeometry(300, 6, 440, 26);
    Servicios->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    pinta(Servicios);

    MarcServeis = new tM72Marc(this);
    MarcServeis->setObjectName(QStringLiteral("MarcServeis"));
    MarcServeis->PosaCaption(TextProgramaODefecte(1231, QStringLiteral("Servicios al Cliente")));
    MarcServeis->setGeometry(8, 34, 744, 248);
    MarcServeis->PosaColorMarc(ColorDeBGR(0xEA7500));
    MarcEinesiUtilitats = new tM72Marc(this);
    MarcEinesiUtilitats->setObjectName(QStringLiteral("MarcEinesiUtilitats"));
    MarcEinesiUtilitats->PosaCaption(TextProgramaODefecte(1255, QStringLiteral("Herramientas")));
    MarcEinesiUtilitats->setGeometry(8, 288, 744, 160);
    MarcEinesiUtilitats->PosaColorMarc(ColorDeBGR(0xEA7500));

    AfegeixEnllac(MarcServeis, 0, QStringLiteral("LProgramas"), cProgrames, QStringLiteral("Actualizar Programa"), 1251);
    AfegeixEnllac(MarcServeis, 1, QStringLiteral("LAudiovisuals"), cAudiovisuals, QStringLiteral("Audiovisuales"), 1249);
    AfegeixEnllac(MarcServeis, 2, QStringLiteral("LFAQs"), cFAQs, QStringLiteral("Preguntas frecuentes-FAQs"), 1247);
    AfegeixEnllac(MarcServeis, 3, QStringLiteral("LTutorialsAssistents"), cTutorials,
                  QStringLiteral("Tutoriales/Asistentes"), 1245);
    AfegeixEnllac(MarcServeis, 4, QStringLiteral("LAudiovisualsSeminaris"), cAudiovisualsSeminaris,
                  QStringLiteral("Audiovisuales Seminarios"), 1243);
    AfegeixEnllac(MarcServeis, 5, QStringLiteral("LSeminaris"), cSeminaris, QStringLiteral("Seminarios On-Line"), 1241);
    AfegeixEnllac(MarcServeis, 6, QStringLiteral("LSuggeriments"), cSuggeriments, QStringLiteral("Sugerencias"), 1239);
    AfegeixEnllac(MarcServeis, 7, QStringLiteral("LAssistencia48H"), cAssistencia48,
                  QStringLiteral("Asistencia 48 Horas"), 1237);
    AfegeixEnllac(MarcServeis, 8, QStringLiteral("LAssistencia"), cAssistencia, QStringLiteral("Asistencia"), 1235);
    AfegeixEnllac(MarcServeis, 9, QStringLiteral("LAsistenciaPersonalizada"), cAssistenciaRemota,
                  QStringLiteral("Asistencia Personalizada"), 1233);
    AfegeixEnllac(MarcEinesiUtilitats, 0, QStringLiteral("LPaginaVeltr"), cPaginaWeb, QStringLiteral("Página Veltrona"), 1257);
    AfegeixEnllac(MarcEinesiUtilitats, 1, QStringLiteral("LNoticies"), cNoticies, QStringLiteral("Noticias"), 1259);
    AfegeixEnllac(MarcEinesiUtilitats, 2, QStringLiteral("LFacebook"), cXarxaSocial, QStringLiteral("Facebook"), 1261);
    AfegeixEnllac(MarcEinesiUtilitats, 3, QStringLiteral("LIntraWeb"), cIntraWeb, QStringLiteral("IntraWeb"), 1263);
    AfegeixEnllac(MarcEinesiUtilitats, 4, QStringLiteral("LInfoPrograma"), cInfoPrograma,
                  QStringLiteral("Información del Programa"), 1265);
    AfegeixEnllac(MarcEinesiUtilitats, 5, QStringLiteral("LDesinstalar"), cDesinstalar,
                  QStringLiteral("Desinstalación Programa"), 1267);

    auto* lCerca = new tM72Label(this);
    lCerca->setObjectName(QStringLiteral("LCheckBuscarActualizacion"));
    lCerca->setText(TextProgramaODefecte(1252, QStringLiteral("Buscar actualizaciones cada")));
    lCerca->setGeometry(16, 456, 200, 20);
    EditDias = new QSpinBox(this);
    EditDias->setObjectName(QStringLiteral("EditDias"));
    EditDias->setRange(1, 365);
    EditDias->setGeometry(220, 454, 60, 22);
    auto* lDies = new tM72Label(this);
    lDies->setObjectName(QStringLiteral("LDias"));
    lDies->setText(TextProgramaODefecte(1253, QStringLiteral("Días")));
    lDies->setGeometry(286, 456, 60, 20);
    auto* lUltima = new tM72Label(this);
    lUltima->setObjectName(QStringLiteral("LUltimaAct"));
    lUltima->setText(TextProgramaODefecte(1254, QStringLiteral("Fecha última búsqueda")));
    lUltima->setGeometry(360, 456, 160, 20);
    DUltimaAct = new tM72Label(this);
    DUltimaAct->setObjectName(QStringLiteral("DUltimaAct"));
    DUltimaAct->setGeometry(524, 456, 100, 20);
    const bool actualitzador = bool(OnActualitzadorServeis.Interval) && GLOB() && !GLOB()->NomInstalador.isEmpty();
    for (QWidget* control : {static_cast<QWidget*>(lCerca), static_cast<QWidget*>(EditDias),
                             static_cast<QWidget*>(lDies), static_cast<QWidget*>(lUltima),
                             static_cast<QWidget*>(DUltimaAct)})
        control->setEnabled(actualitzador);
    if (actualitzador) {
        EditDias->setValue(OnActualitzadorServeis.Interval());
        const QDate ultima = OnActualitzadorServeis.UltimaCerca ? OnActualitzadorServeis.UltimaCerca() : QDate();
        if (ultima.isValid() && ultima.year() > 1900)
            DUltimaAct->setText(ultima.toString(QStringLiteral("dd/MM/yy")));
    } else {
        EditDias->clear();
        EditDias->setSpecialValueText(QStringLiteral(" "));
        EditDias->setValue(1);
    }
    for (auto it = Enllacos.cbegin(); it != Enllacos.cend(); ++it) {
        const bool disponible = EnllacDisponible(it.key());
        it.value()->setEnabled(disponible);
        fDescripcions.value(it.key())->setEnabled(disponible);
    }
    connect(BotoINT, &QAbstractButton::clicked, this, &TM72ServeisiEinesF::BotoINTClick);
    // Only accepting the interval and leaving have a meaning here.
    for (QWidget* boto : std::initializer_list<QWidget*>{BotoConfig, Boto2LinA, Boto2LinB, Boto2LinC, Boto2LinD, BotoF1,
                                                         BotoF2, BotoF3, BotoF4, BotoANTERIOR, BotoSEGUENT, BotoINS,
                                                         BotoSUP, BotoINI, BotoFIN})
        if (boto)
            boto->hide();
    ObreTaulesAmbDret();
}

TM72ServeisiEinesF::~TM72ServeisiEinesF() = default;

void TM72ServeisiEinesF::resizeEvent(QResizeEvent* parEvent)
{
    tM72FillaMDIF::resizeEvent(parEvent);
    // The groups take the window's width (it may open maximised in the work area), so the
    // descriptions have room and no blank band is left at the right.
    const int ampladaMarc = std::max(744, width() - 16);
    Servicios->move(8 + ampladaMarc - Servicios->width(), Servicios->y());
    for (tM72Marc* marc : {MarcServeis, MarcEinesiUtilitats})
        marc->resize(ampladaMarc, marc->height());
    for (QLabel* descripcio : std::as_const(fDescripcions))
        descripcio->resize(ampladaMarc - 232, descripcio->height());
}

void TM72ServeisiEinesF::AfegeixEnllac(tM72Marc* parMarc, int parFila, const QString& parNom, int parTag,
                                       const QString& parCaption, int parTagDescripcio)
{
    auto* enllac = new tM72Label(parMarc);
    enllac->setObjectName(parNom);
    enllac->setText(TextProgramaODefecte(parTag, parCaption));
    enllac->setGeometry(12, 20 + parFila * 22, 200, 20);
    QFont f(QStringLiteral("Arial"), 9, QFont::Bold);
    f.setUnderline(true);
    enllac->setFont(f);
    enllac->setCursor(Qt::PointingHandCursor);
    enllac->installEventFilter(this);
    auto* descripcio = new QLabel(parMarc);
    descripcio->setObjectName(parNom.mid(1).prepend(u'T'));
    descripcio->setProperty("TagDescripcio", parTagDescripcio);
    descripcio->setText(TextProgramaODefecte(parTagDescripcio, QString()));
    descripcio->setWordWrap(true);
    descripcio->setGeometry(220, 20 + parFila * 22, 512, 20);
    descripcio->setFocusPolicy(Qt::NoFocus);
    Enllacos[parTag] = enllac;
    fDescripcions[parTag] = descripcio;
}

bool TM72ServeisiEinesF::EnllacDisponible(int parTag) const
{
    const tM72AdrecesFabricant& a = fAdreces;
    const bool correu = bool(OnEnviaEMailFabricant);
    switch (parTag) {
    case cAssistenciaRemota:
    case cDesinstalar:
        return false;  // programs of another system
    case cProgrames:
        return bool(OnActualitzadorServeis.Actualitza) && GLOB() && !GLOB()->NomInstalador.isEmpty()
               && (!GLOB()->DretsAcces || GLOB()->DretsAcces->QuinAccesHiHa(cProgrames, false) == AcTotal);
    case cAssistencia: return correu && !a.EMailSuport.isEmpty();
    case cAssistencia48: return correu && !a.EMailSuport48.isEmpty();
    case cSuggeriments: return correu && !a.EMailSuggeriments.isEmpty();
    case cInfoPrograma: return true;
    default: return !AdrecaEnllac(parTag).isEmpty();
    }
}

QString TM72ServeisiEinesF::AdrecaEnllac(int parTag) const
{
    const tM72AdrecesFabricant& a = fAdreces;
    const int llengua = NumIdiomaPrograma();
    switch (parTag) {
    case cSeminaris: return AdrecaPagina(a.Web, llengua, QStringLiteral("seminarios_gratuitos_veltrona_online.php"));
    case cAudiovisualsSeminaris: return AdrecaPagina(a.Web, llengua, QStringLiteral("audiovisuales_seminarios_web.html"));
    case cTutorials:
        return AdrecaPagina(a.Web, llengua, QStringLiteral("tutoriales_asistentes_") + nomPrograma() + QStringLiteral(".php"));
    case cFAQs:
        return AdrecaPagina(a.Web, llengua, QStringLiteral("preguntas_frecuentes_faqs_") + nomPrograma() + QStringLiteral(".php"));
    case cAudiovisuals:
        return AdrecaPagina(a.Web, llengua,
                            QStringLiteral("audiovisuales_primeros_pasos_") + nomPrograma() + QStringLiteral(".php"));
    case cPaginaWeb: return llengua == 2 && !a.WebCatala.isEmpty() ? a.WebCatala : a.Web;
    case cNoticies: return AdrecaPagina(a.Web, llengua, QStringLiteral("noticias_boletines_veltrona_flash.html"));
    case cXarxaSocial: return a.XarxaSocial;
    case cIntraWeb: return AdrecaIntraWeb(a.Web, llengua);
    default: return QString();
    }
}

void TM72ServeisiEinesF::ClicaEnllac(int parTag)
{
    tM72Label* enllac = Enllacos.value(parTag);
    if (!enllac || !enllac->isEnabled())
        return;
    const tM72AdrecesFabricant& a = fAdreces;
    const QString caption = TextProgramaODefecte(1230, QStringLiteral("Servicios y Herramientas"));
    switch (parTag) {
    case cAssistencia:
        OnEnviaEMailFabricant(a.EMailSuport, TextProgramaODefecte(1271, QStringLiteral("Consulta")));
        return;
    case cAssistencia48:
        MissatgeDlg(TextProgramaODefecte(1269, QString()), mtInformation, mbOK, 0, caption, mbdOK);
        OnEnviaEMailFabricant(a.EMailSuport48, TextProgramaODefecte(1271, QStringLiteral("Consulta")));
        return;
    case cSuggeriments:
        if (!SuggerimentsPermesos(GLOB() ? GLOB()->DataCompilacioPrograma : QString(), Avui())) {
            MissatgeDlg(TextProgramaODefecte(1268, QString()), mtInformation, mbOK, 0, caption, mbdOK);
            return;
        }
        OnEnviaEMailFabricant(a.EMailSuggeriments, TextProgramaODefecte(1270, QStringLiteral("Sugerencia")));
        return;
    case cProgrames:
        OnActualitzadorServeis.Actualitza();
        return;
    case cInfoPrograma:
        ObreInformacioPrograma();
        return;
    default:
        ObreAdrecaWeb(AdrecaEnllac(parTag));
    }
}

void TM72ServeisiEinesF::BotoINTClick()
{
    BotoINT->setEnabled(false);
    if (EditDias->isEnabled() && OnActualitzadorServeis.GravaInterval)
        OnActualitzadorServeis.GravaInterval(LimitaIntervalDies(EditDias->text()));
    close();
}

void TM72ServeisiEinesF::CarregaIdioma()
{
    tM72FillaMDIF::CarregaIdioma();
    for (QLabel* descripcio : std::as_const(fDescripcions)) {
        const int tag = descripcio->property("TagDescripcio").toInt();
        if (tag != 0)
            descripcio->setText(TextProgramaODefecte(tag, descripcio->text()));
    }
}

bool TM72ServeisiEinesF::FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors)
{
    if (parTecla == 32 && parModificadors == Qt::NoModifier) {
        BotoESC->click();
        return true;
    }
    return tM72FillaMDIF::FormKeyDown(parTecla, parModificadors);
}

bool TM72ServeisiEinesF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        for (auto it = Enllacos.cbegin(); it != Enllacos.cend(); ++it)
            if (it.value() == parObjecte) {
                ClicaEnllac(it.key());
                return true;
            }
    return tM72FillaMDIF::eventFilter(parObjecte, event);
}

void ObreServeisiEines()
{
    ObreFinestraMDISimple(variableServeis(), cComandaServeis);
}

void ObreInformacioPrograma()
{
    std::unique_ptr<TM72InformacionProgramaF> finestra(CreaFinestra<TM72InformacionProgramaF>(0, tM72Opcions()));
    CentraSobreFinestraPrincipal(finestra.get());
    finestra->exec();
}
