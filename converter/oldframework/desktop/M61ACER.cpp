/*
 * Builds the program information box entirely in its constructor, from the global module's data
 * and the maker's details read from FABRICANTE.INI. The labels are created at fixed places, then
 * moved according to whether the data are on a server, and the frame is fitted last to the exit
 * button. Translation runs once every widget exists, because it walks the dialog's children.
 * Afterwards the box only reacts to a click on the web address, which reaches Empresa8Click
 * through the event filter. M61GLOB must be set before the box is created.
 */
#include "M61ACER.h"

#include "DataServer.h"
#include "FormTranslation.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M72.Defs.FuncionsEscriptori.h"
#include "M61VGLOB.h"
#include "WindowRoutines.h"
#include "WinPaths.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace {

const QColor kBlauInformacio(0x00, 0x75, 0xEA);

QLabel* EtiquetaInformacio(QWidget* parPare, const char* parNom, const QString& parText, const QRect& parLloc)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(QString::fromLatin1(parNom));
    etiqueta->setGeometry(parLloc);
    return etiqueta;
}

// Switches a label between link and plain text. The colour is set for every palette group, so a
// disabled label is given black and not the greyed text colour.
void PosaEnllacInformacio(QLabel* parEtiqueta, bool parActiu)
{
    QFont lletra = parEtiqueta->font();
    lletra.setUnderline(parActiu);
    parEtiqueta->setFont(lletra);
    parEtiqueta->setEnabled(parActiu);
    parEtiqueta->setCursor(parActiu ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QPalette paleta = parEtiqueta->palette();
    paleta.setColor(QPalette::WindowText, parActiu ? kBlauInformacio : QColor(Qt::black));
    parEtiqueta->setPalette(paleta);
}

}  // namespace

QString TextVersioInformacio(bool parHistoric, const QString& parVersio, const QString& parDataCompilacio)
{
    // The historic program shows just a year: a version starting with "09" becomes "2009".
    const QString versio = parHistoric ? QStringLiteral("20") + parVersio.left(2) : parVersio;
    return versio + QStringLiteral(" - ") + parDataCompilacio;
}

TM61ACERF::TM61ACERF(QWidget* parPare) : QDialog(parPare), fAdreces(tM72AdrecesFabricant::Llegeix(winpaths::installPath(QStringLiteral("FABRICANTE.INI"))))
{
    setObjectName(QStringLiteral("TM61ACERF"));
    setWindowTitle(QStringLiteral(" Información del Programa"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(509, 230);
    const bool temes = TemesActiusPrograma();
    Requadre = new TM61Bevel(this);
    Requadre->setObjectName(QStringLiteral("Requadre"));
    // 499 pixels wide with themes and 497 without; the height of 170 is provisional until the exit
    // button has its place.
    Requadre->setGeometry(5, 5, width() - 10 - (temes ? 0 : 2), 170);
    ImagenPrograma = new QLabel(this);
    ImagenPrograma->setObjectName(QStringLiteral("ImagenPrograma"));
    ImagenPrograma->setGeometry(20, 20, 32, 32);
    ImagenPrograma->setPixmap(QApplication::windowIcon().pixmap(32, 32));

    // Used without a null test, unlike the language texts further down, which may be missing.
    const TM61GLOB& glob = *M61GLOB;
    Programa = EtiquetaInformacio(this, "Programa", glob.CodiModul == QLatin1String("RJ") ? QStringLiteral("KESTRO7") : glob.NomPrograma,
                                  QRect(68, 16, 420, 24));
    QFont gran = Programa->font();
    gran.setPointSize(13);
    gran.setBold(true);
    Programa->setFont(gran);
    QPalette paleta = Programa->palette();
    paleta.setColor(QPalette::WindowText, kBlauInformacio);
    Programa->setPalette(paleta);
    Version = EtiquetaInformacio(this, "Version", TextVersioInformacio(glob.EsProgramaHistoric(), glob.VersionsPrograma[1], glob.VersionsPrograma[3]),
                                 QRect(140, 46, 340, 18));
    LVersion = EtiquetaInformacio(this, "LVersion", QStringLiteral("Versión"), QRect(68, 46, 64, 18));
    LVersionSrv = EtiquetaInformacio(this, "LVersionSrv", QStringLiteral("V.Servidor"), QRect(68, 48, 64, 18));
    VersionSrv = EtiquetaInformacio(this, "VersionSrv", QString(), QRect(140, 48, 340, 18));
    if (DadesClientServidor) {
        // Two lines must fit where one was: the program version goes up from 46 to 32 and the
        // server's goes 16 below it, at 48. Version has to move first, as the server labels are
        // placed from its new position.
        LVersion->move(LVersion->x(), LVersion->y() - 14);
        Version->move(Version->x(), Version->y() - 14);
        LVersionSrv->move(LVersionSrv->x(), Version->y() + 16);
        VersionSrv->move(VersionSrv->x(), Version->y() + 16);
        VersionSrv->setText(DonaVersioServidor(true));
    } else {
        // Without a server the single caption is right-aligned, ending 8 pixels before the version
        // text.
        LVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LVersion->setGeometry(Version->x() - 8 - 64, LVersion->y(), 64, LVersion->height());
        LVersionSrv->hide();
        VersionSrv->hide();
    }
    // Language 2 prefers the Catalan e-mail and web address and falls back to the general ones
    // when those are empty.
    const bool catala = glob.CodiIdioma == 2;
    Empresa1 = EtiquetaInformacio(this, "Empresa1", QString(), QRect(20, 80, 30, 18));
    Empresa2 = EtiquetaInformacio(this, "Empresa2", fAdreces.NomFabricant, QRect(68, 80, 420, 18));
    Empresa3 = EtiquetaInformacio(this, "Empresa3", fAdreces.Direccio, QRect(68, 98, 420, 18));
    Empresa5 = EtiquetaInformacio(this, "Empresa5", fAdreces.TelefonFax, QRect(68, 116, 420, 18));
    Empresa6 = EtiquetaInformacio(this, "Empresa6", QStringLiteral("E-mail:"), QRect(68, 134, 60, 18));
    Empresa4 = EtiquetaInformacio(this, "Empresa4", catala && !fAdreces.EMailCatala.isEmpty() ? fAdreces.EMailCatala : fAdreces.EMail,
                                  QRect(130, 134, 358, 18));
    Empresa7 = EtiquetaInformacio(this, "Empresa7", QStringLiteral("Web:"), QRect(68, 152, 60, 18));
    Empresa8 = EtiquetaInformacio(this, "Empresa8", catala && !fAdreces.WebCatala.isEmpty() ? fAdreces.WebCatala : fAdreces.Web,
                                  QRect(130, 152, 358, 18));
    // The old mail window the e-mail address would open is not in this program yet: the address
    // is shown as plain text, as the distributor-data programs always showed it.
    PosaEnllacInformacio(Empresa4, false);
    // Without an address the label is disabled, and eventFilter then ignores clicks on it.
    PosaEnllacInformacio(Empresa8, !Empresa8->text().isEmpty());
    // QLabel has no clicked signal, so its mouse release is caught here.
    Empresa8->installEventFilter(this);

    BotoESC = new TM61BotoSalir(this);
    BotoESC->setObjectName(QStringLiteral("BotoESC"));
    connect(BotoESC, &QAbstractButton::clicked, this, &QDialog::reject);
    ColocaBotons({BotoESC});
    // The lowest top that still leaves 6 pixels under the button in the fixed height of 230.
    const int baix = height() - BotoESC->height() - 6;
    if (BotoESC->y() > baix)
        BotoESC->move(BotoESC->x(), baix);
    // The frame starts at 5, so this height ends it 5 pixels above the button.
    Requadre->resize(Requadre->width(), BotoESC->y() - 10);
    if (M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    // Translation may have left the title blank; the Spanish one is then put back.
    if (windowTitle().trimmed().isEmpty())
        setWindowTitle(QStringLiteral(" Información del Programa"));
    BotoESC->setFocus(Qt::OtherFocusReason);
}

void TM61ACERF::Empresa8Click()
{
    ObreAdrecaWeb(Empresa8->text());
}

bool TM61ACERF::eventFilter(QObject* parObjecte, QEvent* event)
{
    // The click is handled but not consumed: the event still goes on to the label.
    if (parObjecte == Empresa8 && event->type() == QEvent::MouseButtonRelease && Empresa8->isEnabled())
        Empresa8Click();
    return QDialog::eventFilter(parObjecte, event);
}
