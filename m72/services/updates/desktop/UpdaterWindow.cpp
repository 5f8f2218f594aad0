/*
 * Runs the updater window: asks the server for a newer build, offers or starts the download,
 * verifies the installer's signature and launches it. ExecutaModeActualitzacio fills the window
 * through ObteParametres and calls Executa, which queues comprovaPrograma or comprovaModul; these
 * choose a panel or lead on to descarrega. With Parametres.Show the window is a modal dialog;
 * without it, it appears only when there is something to tell, and with Silencios as well it stays
 * hidden. FiAplicacio is the shared end flag: tanca and closeEvent set it, and the waiting loops
 * and the steps after a request test it.
 */
#include "UpdaterWindow.h"

#include "InstaladorSignat.h"
#include "WinPaths.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

namespace {

// The free space must be greater than this: one byte more is 300 x 1024 x 1024 = 314572800, so
// exactly 300 MiB is enough.
constexpr qint64 cEspaiMinim = 314572799;
const QColor cColorTitolActualitzador(0x00, 0x75, 0xEA);  // $EA7500 as BGR

// Cuts at the last dot only: "TAXORA7.EXE" gives "TAXORA7", "A.B.EXE" gives "A.B", and a name
// without a dot comes back unchanged.
QString senseExtensio(const QString& parNom)
{
    const qsizetype punt = parNom.lastIndexOf(u'.');
    return punt < 0 ? parNom : parNom.left(punt);
}

// {b} ... {n} bold, {s} ... {n} underlined, the program's title in place of {x}PROGRAMA{x}.
QString estilHtml(QString parLinia, const QString& parTitol, const QString& parNomProg)
{
    parLinia.remove(u'\n');
    parLinia.replace(QStringLiteral("{x}PROGRAMA{x}"), parTitol);
    // Add-ons and modules are recognised by the start of their name; for them the word "programa "
    // is left out of the sentence.
    const bool senseTitol = parNomProg.startsWith(QLatin1String("Complemento")) || parNomProg.startsWith(QString::fromUtf8("Módulo"));
    parLinia.replace(QStringLiteral("{x}TITULO{x}"), senseTitol ? QString() : QStringLiteral("programa "));
    // Escaping comes after the title is put in, so an "&" in a title is shown as text, and before
    // the tags are made, so the tags themselves are not escaped. Braces are not changed by it, and
    // the markers survive for the loop below.
    QString html = parLinia.toHtmlEscaped();
    QString resultat;
    QString obert;
    // Each marker is three characters long: i += 2 and the loop's own ++i step over it.
    // "{b}Taxora{n} 7" becomes "<b>Taxora</b> 7".
    for (qsizetype i = 0; i < html.size(); ++i) {
        if (html.mid(i, 3) == QLatin1String("{b}") || html.mid(i, 3) == QLatin1String("{s}")) {
            obert = html[i + 1] == u'b' ? QStringLiteral("b") : QStringLiteral("u");
            resultat += u'<' + obert + u'>';
            i += 2;
        } else if (html.mid(i, 3) == QLatin1String("{n}")) {
            // A "{n}" with nothing open is dropped without writing a closing tag.
            if (!obert.isEmpty())
                resultat += QStringLiteral("</") + obert + u'>';
            obert.clear();
            i += 2;
        } else {
            resultat += html[i];
        }
    }
    // A line that ends without "{n}" still gets its closing tag, so the style cannot run on into
    // the next paragraph of posaTexte.
    if (!obert.isEmpty())
        resultat += QStringLiteral("</") + obert + u'>';
    return resultat;
}

// The button belongs to its parent widget, which deletes it. It has no caption here: MostraPanel
// sets the captions, because they depend on the language.
QPushButton* boto(QWidget* parPare, const char* parNom, const QRect& parLloc)
{
    auto* b = new QPushButton(parPare);
    b->setObjectName(QLatin1String(parNom));
    b->setGeometry(parLloc);
    return b;
}

}  // namespace

// Builds the widgets at fixed positions: header 72, detail 214 and footer 47 pixels high add up to
// the window's 333. A change to one height has to be carried through to the others. No request is
// made here; the constructor only prepares the HTTP client and reads the service configuration.
TAPFMain::TAPFMain(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("APFMain"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(466, 333);
    PaintBox = new QWidget(this);
    PaintBox->setObjectName(QStringLiteral("PaintBox"));
    PaintBox->setGeometry(0, 0, 466, 72);
    // pintaCapcalera covers the whole area, so Qt need not erase the background first; this avoids
    // flicker while the header moves.
    PaintBox->setAttribute(Qt::WA_OpaquePaintEvent);
    PaintBox->installEventFilter(this);
    TitolPrograma = new QLabel(this);
    TitolPrograma->setObjectName(QStringLiteral("TitolPrograma"));
    TitolPrograma->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    // The title and description labels stay hidden. They only hold the text and font that
    // pintaCapcalera draws at the moving positions.
    TitolPrograma->hide();
    DescripcioPrograma = new QLabel(this);
    DescripcioPrograma->setObjectName(QStringLiteral("DescripcioPrograma"));
    DescripcioPrograma->setFont(QFont(QStringLiteral("Arial"), 9));
    DescripcioPrograma->hide();

    PanellDetall = new QWidget(this);
    PanellDetall->setObjectName(QStringLiteral("PanellDetall"));
    PanellDetall->setGeometry(0, 72, 466, 214);
    Titol = new QLabel(PanellDetall);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setGeometry(12, 6, 440, 20);
    Titol->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, cColorTitolActualitzador);
    Titol->setPalette(paleta);
    Texte1 = new QTextEdit(PanellDetall);
    Texte1->setObjectName(QStringLiteral("Texte1"));
    Texte1->setGeometry(12, 30, 440, 110);
    Texte1->setReadOnly(true);
    Texte1->setFrameShape(QFrame::NoFrame);
    Texte1->setFocusPolicy(Qt::NoFocus);
    Panel3 = new QWidget(PanellDetall);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(12, 142, 440, 34);
    Texte2 = new QTextEdit(Panel3);
    Texte2->setObjectName(QStringLiteral("Texte2"));
    Texte2->setGeometry(0, 0, 440, 34);
    Texte2->setReadOnly(true);
    ProgressBar = new QProgressBar(PanellDetall);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setGeometry(12, 60, 440, 18);
    LabelTiempo = new QLabel(PanellDetall);
    LabelTiempo->setObjectName(QStringLiteral("LabelTiempo"));
    LabelTiempo->setGeometry(12, 84, 440, 18);
    LabelTransferido = new QLabel(PanellDetall);
    LabelTransferido->setObjectName(QStringLiteral("LabelTransferido"));
    LabelTransferido->setGeometry(12, 104, 440, 18);
    LabelDurante = new QLabel(PanellDetall);
    LabelDurante->setObjectName(QStringLiteral("LabelDurante"));
    LabelDurante->setGeometry(12, 134, 440, 36);
    LabelDurante->setWordWrap(true);
    BotoCorrecciones = boto(PanellDetall, "BotoCorrecciones", QRect(250, 180, 96, 26));
    BotoMejoras = boto(PanellDetall, "BotoMejoras", QRect(356, 180, 96, 26));

    PanellPeu = new QWidget(this);
    PanellPeu->setObjectName(QStringLiteral("PanellPeu"));
    PanellPeu->setGeometry(0, 286, 466, 47);
    BotoInstalar = boto(PanellPeu, "BotoInstalar", QRect(250, 10, 96, 28));
    BotoCancelar = boto(PanellPeu, "BotoCancelar", QRect(356, 10, 96, 28));
    // BotoLeer takes the same place as BotoCancelar, so only one of the two may be visible at a
    // time; MostraPanel and the click handler below keep to that.
    BotoLeer = boto(PanellPeu, "BotoLeer", QRect(356, 10, 96, 28));
    BotoLeer->hide();
    Timer = new QTimer(this);
    Timer->setInterval(25);
    connect(Timer, &QTimer::timeout, this, &TAPFMain::tic);

    // The zero timer lets the click handler return before the long download starts from the event
    // loop.
    connect(BotoInstalar, &QPushButton::clicked, this, [this] { QTimer::singleShot(0, this, &TAPFMain::descarrega); });
    // The connection is dropped before closing, so a running transfer ends too; descarrega then
    // finds FiAplicacio set and shows no error.
    connect(BotoCancelar, &QPushButton::clicked, this, [this] {
        if (fHttp && fHttp->Connectat())
            fHttp->Desconnecta();
        tanca();
    });
    connect(BotoLeer, &QPushButton::clicked, this, [this] {
        obrePagina(QStringLiteral("/m72/prg/textos_al_actualizar/") + senseExtensio(GNomTexte).toUpper() + QStringLiteral(".htm"));
        BotoLeer->hide();
        BotoCorrecciones->hide();
        BotoMejoras->hide();
        BotoInstalar->show();
        BotoCancelar->show();
        // Set before the check is repeated: comprovaPrograma then closes the window when nothing
        // newer exists, and does not show a notice dated 2100 or later a second time.
        JaMostratTexte = true;
        QTimer::singleShot(0, this, &TAPFMain::comprovaPrograma);
    });
    connect(BotoCorrecciones, &QPushButton::clicked, this, [this] {
        obrePagina(QStringLiteral("/m72/prg/revisiones/") + senseExtensio(Parametres.NomProgEXE).toUpper()
                   + QStringLiteral("_correcciones.htm"));
    });
    connect(BotoMejoras, &QPushButton::clicked, this, [this] {
        obrePagina(QStringLiteral("/m72/prg/revisiones/") + senseExtensio(Parametres.NomProgEXE).toUpper()
                   + QStringLiteral("_mejoras.htm"));
    });

    fHttp = std::make_unique<tM72ClientHttp>();
    fHttp->LlegeixProxyINI();
    fHttp->OnIniciTransferencia = [this](qint64 parMaxim) { iniciTransferencia(parMaxim); };
    fHttp->OnProgres = [this](qint64 parFet) { progres(parFet); };
    fConfig = tM72ConfiguracioServeiActualitzacions::Llegeix();
    Servidor = fConfig.Servidor;
    if (QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

TAPFMain::~TAPFMain() = default;

// Language 1 is Catalan; any other value gives the Spanish text. The literals hold accented
// letters, hence fromUtf8.
QString TAPFMain::text(const char* parEs, const char* parCa) const
{
    return QString::fromUtf8(Parametres.Idioma == 1 ? parCa : parEs);
}

QString TAPFMain::titolPrograma(bool parAmbAny) const
{
    return DonaTitolPrograma(Parametres.NomProgEXE, Parametres.EsHistoric, parAmbAny, Parametres.Idioma);
}

// Parametres must be filled first, because the titles, the language and the first panel are all
// taken from it. The "::" calls the free function of the same name; without it the method would
// call itself. A false result tells the caller not to run Executa.
bool TAPFMain::ObteParametres(const QString& parTexte)
{
    Parametres = ::ObteParametres(parTexte);
    TitolPrograma->setText(titolPrograma(false));
    DescripcioPrograma->setText(Parametres.DescProg);
    setWindowTitle(Parametres.Operacio == topDownloadModul ? text("Actualización Módulos", "Actualització Mòduls")
                                                            : text("Actualización del Programa", "Actualització del Programa"));
    MostraPanel(Parametres.Operacio == topDownloadPrograma ? tPanelBuscaAct : tPanelConecta);
    return Parametres.Valids();
}

// Runs the check to its end and returns only then. With Show, the zero timer fires inside exec(),
// when showEvent has already started the header animation. Without Show there is no modal loop, so
// esperaFi supplies one until FiAplicacio is set.
void TAPFMain::Executa()
{
    const auto comprova = [this] {
        QTimer::singleShot(0, this, Parametres.Operacio == topDownloadPrograma ? &TAPFMain::comprovaPrograma : &TAPFMain::comprovaModul);
    };
    if (Parametres.Show) {
        comprova();
        exec();
        return;
    }
    const auto esperaFi = [this] {
        QEventLoop bucle;
        QTimer vigia;
        // The flag is polled every 10 ms because tanca only sets it and sends no signal that could
        // end this loop.
        connect(&vigia, &QTimer::timeout, &bucle, [this, &bucle] {
            if (FiAplicacio)
                bucle.quit();
        });
        vigia.start(10);
        if (!FiAplicacio)
            bucle.exec();
    };
    comprova();
    esperaFi();
    // A silent run has two stages. comprovaPrograma ends the first by calling tanca with
    // SeguirInstalacioSilenciosa set when a newer build exists; the flag must be cleared here, or
    // the second wait would return at once and the download would never start.
    if (Parametres.Silencios && SeguirInstalacioSilenciosa) {
        FiAplicacio = false;
        QTimer::singleShot(0, this, &TAPFMain::descarrega);
        esperaFi();
    }
}

// Ends the run by setting FiAplicacio, which also works when no window was ever shown. A silent
// run stops there. Otherwise a visible dialog is closed with Rejected, which makes exec() return
// in a modal run.
void TAPFMain::tanca()
{
    FiAplicacio = true;
    if (Parametres.Silencios)
        return;
    if (isVisible()) {
        fTancant = true;
        if (isModal() || result() == 0)
            done(QDialog::Rejected);
        hide();
    }
}

// Closing the window by the system must set the flag as well, otherwise esperaFi would go on
// waiting for a window that is gone.
void TAPFMain::closeEvent(QCloseEvent* parEvent)
{
    FiAplicacio = true;
    QDialog::closeEvent(parEvent);
}

// Escape goes through BotoCancelar instead of QDialog's own reject, so a transfer is disconnected
// and FiAplicacio set. While the installer is being started the button is disabled and Escape does
// nothing. On the notice panel the button is hidden but enabled, so Escape still closes.
void TAPFMain::keyPressEvent(QKeyEvent* parEvent)
{
    if (parEvent->key() == Qt::Key_Escape) {
        if (BotoCancelar->isEnabled())
            BotoCancelar->click();
        return;
    }
    QDialog::keyPressEvent(parEvent);
}

// Brings the window up for a result the user has to see. In a run without Show this is its first
// appearance; a silent run never gets past the first test.
void TAPFMain::mostraIPortaDavant()
{
    if (Parametres.Silencios)
        return;
    if (!isVisible()) {
        if (Parametres.Show)
            show();
        else
            show();
    }
    raise();
    activateWindow();
}

// Keeps events flowing until tic stops the timer, so the header finishes sliding before the
// request begins. Closing the window ends the wait early, and the caller must then test
// FiAplicacio.
void TAPFMain::esperaAnimacio()
{
    if (!Parametres.Show)
        return;
    QEventLoop bucle;
    while (Timer->isActive() && !FiAplicacio)
        bucle.processEvents(QEventLoop::WaitForMoreEvents, 25);
}

// Replaces the whole text, one paragraph per line. An empty line becomes a non-breaking space,
// since an empty paragraph could collapse and lose the gap.
void TAPFMain::posaTexte(const QStringList& parLinies)
{
    QString html;
    for (const QString& linia : parLinies)
        html += QStringLiteral("<p style=\"margin:0\">") + (linia.isEmpty() ? QStringLiteral("&nbsp;") : estilHtml(linia, titolPrograma(true), senseExtensio(Parametres.NomProgEXE)))
                + QStringLiteral("</p>");
    Texte1->setHtml(html);
}

// Callers pass only the path; the host is the one read from the configuration in the constructor.
void TAPFMain::obrePagina(const QString& parCami)
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + Servidor + parCami));
}

// Appends today's date and the last server reply to the history. A file that cannot be opened is
// passed over, so logging never stops the updater.
void TAPFMain::afegeixHistorial()
{
    QFile historial(winpaths::installPath(QStringLiteral("HISTEAN.TXT")));
    if (historial.open(QIODevice::Append))
        historial.write(LiniaHistorial(QDate::currentDate(), ComandaRetornada));
}

// Puts the window into one state: first everything is reset to a common layout, then the switch
// changes what the panel needs. A new panel must therefore only state its differences, and a
// widget that a panel shows or hides must also be covered by the reset.
void TAPFMain::MostraPanel(tTipusPanel parPanel)
{
    const bool error = parPanel == tPanelError || parPanel == tPanelErrorTxt || parPanel == tPanelServeiNoOperatiu;
    // Logged before the early return below, so errors of runs without a window reach the history
    // too. An empty reply, as after a failed connection, leaves no line.
    if (error && !ComandaRetornada.trimmed().isEmpty())
        afegeixHistorial();
    // Without Show, errors and "nothing new" end the run instead of opening a window for them.
    if (!Parametres.Show && (error || parPanel == tPanelNoHayActualizaciones)) {
        tanca();
        return;
    }
    BotoCorrecciones->hide();
    BotoMejoras->hide();
    PanelActual = parPanel;
    Titol->setText(text("Conexión con el Servidor", "Connexió amb el Servidor"));
    BotoInstalar->setText(text("Actualizar", "Actualitzar"));
    BotoInstalar->setEnabled(false);
    BotoInstalar->show();
    BotoMejoras->setText(text("Mejoras", "Millores"));
    BotoCorrecciones->setText(text("Correcciones", "Correccions"));
    BotoCorrecciones->move(250, 180);
    for (QWidget* w : {static_cast<QWidget*>(ProgressBar), static_cast<QWidget*>(LabelTiempo),
                       static_cast<QWidget*>(LabelDurante), static_cast<QWidget*>(LabelTransferido),
                       static_cast<QWidget*>(Texte2)})
        w->hide();
    Texte1->show();
    Panel3->show();
    BotoCancelar->setText(text("Salir", "Sortir"));
    BotoCancelar->setEnabled(true);
    BotoCancelar->show();
    BotoLeer->hide();
    switch (parPanel) {
    case tPanelBuscaAct:
        BotoCancelar->setText(text("Cancelar", "Cancel·lar"));
        posaTexte({text("Buscando nuevas actualizaciones...", "Buscant noves actualitzacions...")});
        break;
    case tPanelConecta:
        BotoInstalar->hide();
        BotoCancelar->setText(text("Cancelar", "Cancel·lar"));
        posaTexte({text("Conectando con el Servidor...", "Connectant amb el Servidor...")});
        break;
    case tPanelNoHayActualizaciones:
        posaTexte({text("No hay ninguna actualización disponible para el programa {b}{x}PROGRAMA{x}{n}",
                        "No hi ha cap actualització disponible pel programa {b}{x}PROGRAMA{x}{n}")});
        BotoCancelar->setFocus();
        break;
    case tPanelError:
        posaTexte({text("Revise que el ordenador esté conectado a Internet.", "Revisi que l'ordinador estigui connectat a Internet."),
                   QString(),
                   text("Si su conexión a Internet es correcta, reinténtelo más tarde.",
                        "Si la seva connexió a Internet és correcte, reintenti-ho més tard.")});
        break;
    // This panel leaves the text as it is; the caller supplies the message with posaTexte after
    // the switch to it.
    case tPanelErrorTxt:
        BotoInstalar->hide();
        break;
    case tPanelSiActualitzacio:
        if (!Parametres.EsHistoric) {
            BotoMejoras->setVisible(MostrarMejoras);
            BotoCorrecciones->setVisible(MostrarCorrecciones);
            // With corrections but no improvements, the remaining button moves to the right-hand
            // place so no gap is left; the reset above puts it back at 250.
            if (MostrarCorrecciones && !MostrarMejoras)
                BotoCorrecciones->move(BotoMejoras->pos());
        }
        BotoInstalar->setEnabled(true);
        posaTexte({text("Se ha localizado una nueva versión del programa {b}{x}PROGRAMA{x}{n} :",
                        "S'ha localitzat una nova versió del programa {b}{x}PROGRAMA{x}{n} :"),
                   QString(),
                   text("Fecha nueva versión a descargar : ", "Data nova versió a descarregar : ")
                       + NovaData.toString(QStringLiteral("dd/MM/yyyy"))});
        BotoInstalar->setFocus();
        break;
    case tPanelTrans:
        Titol->setText(text("Descarga de la Actualización", "Descàrrega de l'Actualització"));
        ProgressBar->setValue(ProgressBar->minimum());
        ProgressBar->show();
        LabelTiempo->clear();
        LabelTransferido->clear();
        LabelTiempo->show();
        LabelTransferido->show();
        if (!(Parametres.Operacio == topDownloadModul && Parametres.EsHistoric)) {
            LabelDurante->setText(text("Durante el proceso de descarga se puede seguir trabajando con el programa.",
                                       "Durant el procés de descàrrega es pot seguir treballant amb el programa."));
            LabelDurante->show();
        }
        Texte1->hide();
        Panel3->hide();
        BotoCancelar->setText(text("Cancelar", "Cancel·lar"));
        posaTexte({text("Descargando actualización para el programa {b}{x}PROGRAMA{x}{n}.",
                        "Decarregant actualització pel programa {b}{x}PROGRAMA{x}{n}.")});
        break;
    case tPanelServeiNoOperatiu:
        posaTexte({text("El Servicio no está operativo. Se están realizando tareas de mantenimiento.",
                        "El servei no està operatiu. S'estan realitzant tasques de manteniment.")});
        break;
    case tPanelMostraInformacioTexte:
        BotoInstalar->hide();
        BotoCancelar->hide();
        BotoLeer->setText(text("Leer", "Llegir"));
        BotoLeer->show();
        BotoLeer->setFocus();
        posaTexte({text("Se ha localizado nueva información acerca del programa {b}{x}PROGRAMA{x}{n}",
                        "S'ha localitzat nova informació del programa {b}{x}PROGRAMA{x}{n}."),
                   QString(),
                   text("Para leer dicha información pulsar el botón {b}[Leer]{n}.", "Per llegir-la cal polsar el botó {b}[Llegir]{n}.")});
        break;
    }
}

void TAPFMain::showEvent(QShowEvent* parEvent)
{
    QDialog::showEvent(parEvent);
    // The header slides into place on the first showing; a shown check waits for it.
    if (fPrimeraVegada) {
        fPrimeraVegada = false;
        fIconoLeft = 25 - 72;
        fTitolTop = 18 - 36;
        fDescripcioTop = 34 + 36;
        Timer->start();
    }
}

namespace {

// The program file the updater compares: its Windows name in the installation, or on this
// system the program itself, built without the ".EXE" ("TAXORA7.EXE" is "Taxora7").
QString FitxerPrograma(const QString& parNom)
{
    // The name as given wins when such a file exists. Next come the running program, compared
    // without regard to case, and a search of the installation folder. If all fail, the first path
    // is returned, so that opening it fails and DonaDataPrograma deals with the missing file.
    const QString windows = winpaths::installPath(parNom);
    if (QFileInfo::exists(windows))
        return windows;
    QString base = parNom.trimmed();
    if (base.endsWith(QLatin1String(".EXE"), Qt::CaseInsensitive))
        base.chop(4);
    if (base.isEmpty())
        return windows;
    const QString propi = QCoreApplication::applicationFilePath();
    if (QFileInfo(propi).completeBaseName().compare(base, Qt::CaseInsensitive) == 0)
        return propi;
    // The installed program, whatever the letters it was installed with ("Taxora7").
    const QDir instal(winpaths::installRoot());
    for (const QString& fitxer : instal.entryList(QDir::Files))
        if (fitxer.compare(base, Qt::CaseInsensitive) == 0)
            return instal.filePath(fitxer);
    return windows;
}

}  // namespace

// The day the program file was last modified stands for its version. When the file cannot be
// opened, silent and historic runs and one named program get 1 January 1980, so practically every
// build on the server counts as newer. Other runs get an error panel and an invalid date, on which
// callers must stop.
QDate TAPFMain::DonaDataPrograma()
{
    const QString nom = Parametres.NomProgEXE;
    QFile fitxer(FitxerPrograma(nom));
    if (fitxer.open(QIODevice::ReadOnly))
        return QFileInfo(fitxer).lastModified().date();
    if (Parametres.Silencios || nom.trimmed().toUpper() == QLatin1String("PLEXORA7.EXE") || Parametres.EsHistoric)
        return QDate(1980, 1, 1);
    Texte1->clear();
    posaTexte({text("Error al abrir C:\\ZLINE72\\", "Error a l'obrir C:\\ZLINE72\\") + nom});
    MostraPanel(tPanelErrorTxt);
    posaTexte({text("Error al abrir C:\\ZLINE72\\", "Error a l'obrir C:\\ZLINE72\\") + nom});
    mostraIPortaDavant();
    return {};
}

// Asks the server about the program and ends in one of four ways: an error panel, a notice to
// read, an offer to update, or nothing new. It runs again after the notice has been read, so it
// resets its result flags each time.
void TAPFMain::comprovaPrograma()
{
    QCoreApplication::processEvents();
    SeguirInstalacioSilenciosa = false;
    esperaAnimacio();
    if (FiAplicacio) {
        tanca();
        return;
    }
    MostrarCorrecciones = MostrarMejoras = false;
    const QDate dataExe = DonaDataPrograma();
    if (!dataExe.isValid())
        return;
    QString consulta = QStringLiteral("rev=") + Parametres.DataProg + QStringLiteral("&prog=") + senseExtensio(Parametres.NomProgEXE).toUpper()
                       + QStringLiteral("&prgins=") + senseExtensio(Parametres.NomInst) + QStringLiteral("&dataexe=")
                       + dataExe.toString(QStringLiteral("yyyyMMdd"));
    if (!Parametres.LProg2.trimmed().isEmpty())
        consulta += QStringLiteral("&prgll=") + Parametres.LProg2;
    QString resposta;
    try {
        resposta = TexteResposta(fHttp->Get(QStringLiteral("http://") + Servidor + QStringLiteral("/m72/prg/php/m72testnuevarev.php?")
                                            + CodificaConsulta(consulta)));
    } catch (const EM72Error&) {
        // A failed request is turned into an empty reply and goes through LlegeixRespostaPrograma
        // like any other, so there is only one path for errors.
        resposta.clear();
    }
    // The user may have closed the window during the request; the run is then over and no panel
    // may be shown.
    if (FiAplicacio)
        return;
    CodiActualitzacio = resposta.left(7);
    ComandaRetornada = resposta;
    const tM72RespostaPrograma r = LlegeixRespostaPrograma(resposta);
    switch (r.Resultat) {
    case trcNoOperatiu: MostraPanel(tPanelServeiNoOperatiu); mostraIPortaDavant(); return;
    case trcError: MostraPanel(tPanelError); mostraIPortaDavant(); return;
    case trcTanca: tanca(); return;
    case trcOferta: break;
    }
    const QDate dataPrograma = DonaDataPrograma();
    if (!dataPrograma.isValid())
        return;
    GNomInstReal = r.NomInstReal;
    GNomTexte = r.NomTexte;
    NovaData = r.NovaData;
    MostrarCorrecciones = r.Correccions;
    MostrarMejoras = r.Millores;
    const QDate dataTexte = DataTexteInformacio(GNomTexte);
    if (dataTexte.isValid()) {
        tM72ConfiguracioActualitzacions config;
        LlegeixConfiguracioActualitzacions(config);
        const bool posterior = !config.UltimText.isValid() || dataTexte > config.UltimText;
        // A notice is shown if it is not older than the program and is newer than the last one
        // recorded. With a program of 1 March, a notice of 5 March and 10 February recorded, it
        // appears; once 5 March is stored, it does not appear again.
        if (dataPrograma <= dataTexte && posterior && (dataTexte.year() < 2100 || !JaMostratTexte)) {
            // Dates from 2100 on are never stored, so such a notice comes back in later runs;
            // within one window JaMostratTexte limits it to once.
            if (dataTexte.year() < 2100) {
                config.UltimText = dataTexte;
                try {
                    // A failed save is ignored: the notice matters more than remembering it.
                    GravaConfiguracioActualitzacions(config);
                } catch (const EM72Error&) {
                }
            }
            MostraPanel(tPanelMostraInformacioTexte);
            if (Parametres.Silencios)
                tanca();
            else
                mostraIPortaDavant();
            return;
        }
    }
    // Only a strictly later day counts: a build of 10 May is not offered over a file dated 10 May.
    if (NovaData.isValid() && NovaData > dataPrograma) {
        MostraPanel(tPanelSiActualitzacio);
        if (Parametres.Silencios) {
            // Tells Executa that the end set by tanca is only the end of the check and that the
            // download is to follow.
            SeguirInstalacioSilenciosa = true;
            tanca();
        } else if (!JaMostratTexte) {
            mostraIPortaDavant();
        }
        return;
    }
    if (!Parametres.Show || JaMostratTexte)
        tanca();
    else
        MostraPanel(tPanelNoHayActualizaciones);
}

// Asks the server for the module's real installer name. An ordinary module is downloaded at once
// without a date check; for a historic one the dates decide, as in comprovaPrograma.
void TAPFMain::comprovaModul()
{
    QCoreApplication::processEvents();
    esperaAnimacio();
    if (FiAplicacio) {
        tanca();
        return;
    }
    MostrarCorrecciones = MostrarMejoras = false;
    QString resposta;
    try {
        resposta = TexteResposta(fHttp->Get(QStringLiteral("http://") + Servidor + QStringLiteral("/m72/prg/php/m72nommod.php?")
                                            + CodificaConsulta(QStringLiteral("mod=") + senseExtensio(Parametres.NomInst).toUpper())));
    } catch (const EM72Error&) {
        resposta.clear();
    }
    if (FiAplicacio)
        return;
    CodiActualitzacio = resposta.left(7);
    ComandaRetornada = resposta;
    const tM72RespostaModul r = LlegeixRespostaModul(resposta);
    if (r.Resultat == trcNoOperatiu) {
        MostraPanel(tPanelServeiNoOperatiu);
        mostraIPortaDavant();
        return;
    }
    if (r.Resultat != trcOferta) {
        MostraPanel(tPanelError);
        mostraIPortaDavant();
        return;
    }
    GNomInstReal = r.NomInstReal;
    if (!Parametres.EsHistoric) {
        // The download is only queued here, so the window comes to the front before it starts.
        QTimer::singleShot(0, this, &TAPFMain::descarrega);
        mostraIPortaDavant();
        return;
    }
    // A historic installer carries its date in the last eight characters of its name: an ending of
    // "20240315" gives 15 March 2024. Any other ending gives an invalid date, and nothing is
    // offered.
    NovaData = QDate::fromString(GNomInstReal.right(8), QStringLiteral("yyyyMMdd"));
    const QDate dataPrograma = DonaDataPrograma();
    if (!dataPrograma.isValid())
        return;
    if (NovaData.isValid() && NovaData > dataPrograma) {
        // 1 January 1980 is DonaDataPrograma's value for a file that could not be opened: with
        // nothing installed to replace, the download starts without asking.
        if (dataPrograma == QDate(1980, 1, 1)) {
            QTimer::singleShot(0, this, &TAPFMain::descarrega);
            mostraIPortaDavant();
        } else {
            MostraPanel(tPanelSiActualitzacio);
            mostraIPortaDavant();
        }
        return;
    }
    if (Parametres.Show)
        MostraPanel(tPanelNoHayActualizaciones);
    else
        tanca();
}

// Downloads the installer into its own folder, verifies it and starts it. GNomInstReal must
// already be set by one of the two checks. The order matters: the folder is emptied and the space
// tested before the transfer, and the signature is verified before the start.
void TAPFMain::descarrega()
{
    MostraPanel(tPanelTrans);
    QCoreApplication::processEvents();
    const QString carpeta = winpaths::installPath(QStringLiteral("Q9DOWNLOAD.TMP"));
    QDir().mkpath(carpeta);
    // Only this user may write there: nobody else can put another file in place of the one checked.
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir dir(carpeta);
    // Leftovers of earlier downloads go first, which also frees their space before the disk is
    // measured.
    for (const QString& fitxer : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(fitxer);
    const QString desti = dir.filePath(GNomInstReal + QStringLiteral(".EXE"));
    QFile::remove(desti);
    const QStorageInfo disc(carpeta);
    // If the volume's data cannot be read, the space test is skipped and the download is tried
    // anyway.
    if (disc.isValid() && disc.bytesAvailable() <= cEspaiMinim) {
        if (Parametres.Silencios) {
            tanca();
            return;
        }
        posaTexte({text("No hay suficiente espacio disponible en el disco  ", "No hi ha prou espai al disc ") + QStringLiteral("C:")});
        MostraPanel(tPanelErrorTxt);
        posaTexte({text("No hay suficiente espacio disponible en el disco  ", "No hi ha prou espai al disc ") + QStringLiteral("C:")});
        return;
    }
    // The block limits the life of fitxer: its end flushes and closes the file before
    // tInstaladorObert opens it again.
    bool bo = true;
    {
        QFile fitxer(desti);
        // NewOnly fails if the name already exists, so the download is never written into a file
        // that was there before; this is why desti is removed above.
        if (!fitxer.open(QIODevice::NewOnly | QIODevice::WriteOnly)) {
            tanca();
            return;
        }
        fitxer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        try {
            const QString cami = Parametres.Operacio == topDownloadModul ? QStringLiteral("/m72/prg/modulos/") : QStringLiteral("/m72/prg/revisiones/");
            fHttp->Get(QStringLiteral("http://") + Servidor + cami + GNomInstReal + QStringLiteral(".EXE"), fitxer);
        } catch (const EM72Error&) {
            bo = false;
        }
        ProgressBar->setValue(ProgressBar->maximum());
        // An empty file counts as a failed download even when Get raised nothing.
        bo = bo && fitxer.size() > 0;
    }
    const QString nomExe = GNomInstReal + QStringLiteral(".EXE");
    // Shared end for failures: a silent run just closes, and after a cancel nothing is shown,
    // because the broken transfer is then the user's own doing. The panel comes before the text,
    // which belongs to the caller.
    const auto error = [this](const QString& parText) {
        if (Parametres.Silencios) {
            tanca();
            return;
        }
        if (FiAplicacio)
            return;
        MostraPanel(tPanelErrorTxt);
        posaTexte({parText});
    };
    if (!bo) {
        error(text("Error al descargar archivo ", "Error al descarregar arxiu ") + nomExe);
        return;
    }
    // The file checked is the file started: one descriptor from the check to the start.
    QString motiu;
    std::unique_ptr<tInstaladorObert> instalador = tInstaladorObert::Obre(desti, &motiu);
    // If opening fails, the short circuit keeps Verifica from being called on a null pointer. Both
    // steps receive motiu, which becomes the reason in brackets in the message.
    if (!instalador || !instalador->Verifica(fConfig.Confianca(), &motiu)) {
        error(text("El instalador %1 no está firmado por %2 (%3); no se ejecuta.",
                   "L'instal·lador %1 no està signat per %2 (%3); no s'executa.")
                  .arg(nomExe, fConfig.Editor, motiu));
        return;
    }
    // From here on cancelling is off, for Escape as well. If the start fails, MostraPanel enables
    // the button again.
    BotoCancelar->setEnabled(false);
    LabelTiempo->setText(text("Arrancando instalador", "Arrancant instal·lador"));
    LabelTransferido->clear();
    QCoreApplication::processEvents();
    const int resultat =
        instalador->Executa(Parametres.Silencios ? QStringList{QStringLiteral("/SILENT")} : QStringList(), carpeta);
    // Values above 32 mean started, the convention of the Windows ShellExecute call; a lower one,
    // such as 5, is shown in the error text.
    if (resultat > 32) {
        tanca();
        return;
    }
    const QString textError = text("Error %1 al ejecutar instalador  %2", "Error %1 executant instal·lador  %2")
                                  .arg(resultat)
                                  .arg(QDir::toNativeSeparators(desti));
    MostraPanel(tPanelErrorTxt);
    posaTexte({textError});
}

// QProgressBar works with int, so sizes above 2147483647 are cut to that limit. The time taken
// here is the base for the estimate in progres.
void TAPFMain::iniciTransferencia(qint64 parMaxim)
{
    ProgressBar->setMaximum(int(std::min<qint64>(parMaxim, std::numeric_limits<int>::max())));
    fHoraInicial = QDateTime::currentDateTime();
}

void TAPFMain::progres(qint64 parFet)
{
    // Without a known size there is nothing to estimate, and zero bytes would divide by zero
    // below.
    if (ProgressBar->maximum() == 0 || parFet <= 0)
        return;
    ProgressBar->setValue(int(std::min<qint64>(parFet, ProgressBar->maximum())));
    const double transcorregut = double(fHoraInicial.msecsTo(QDateTime::currentDateTime())) / 1000.0;
    // Remaining bytes times the seconds per byte so far, plus one so that it does not show zero
    // too early. With 1048576 of 4194304 bytes after 4 seconds: 3145728 x 4 / 1048576 = 12, plus 1
    // is 13 seconds.
    const qint64 resten = qint64((ProgressBar->maximum() - parFet) * (transcorregut / double(parFet))) + 1;
    LabelTiempo->setText(text("Tiempo restante : ", "Temps restant : ") + TexteTempsRestant(resten, Parametres.Idioma));
    LabelTransferido->setText(text("Transferido : ", "Tramès : ") + QString::number(parFet / 1000) + QStringLiteral(" de ")
                              + QString::number(ProgressBar->maximum() / 1000) + QStringLiteral(" Kbytes "));
}

// One animation step. The picture goes from -47 to 25 by 2, the title from -18 to 18 and the
// description from 70 down to 34 by 1, so all three arrive after 36 steps, about 0.9 seconds at 25
// ms. The next tick moves nothing and stops the timer, which releases esperaAnimacio.
void TAPFMain::tic()
{
    bool mogut = false;
    if (fIconoLeft < 25) {
        fIconoLeft += 2;
        mogut = true;
    }
    if (fTitolTop < 18) {
        ++fTitolTop;
        mogut = true;
    }
    if (fDescripcioTop > 34) {
        --fDescripcioTop;
        mogut = true;
    }
    if (!mogut)
        Timer->stop();
    PaintBox->update();
}

// PaintBox is a plain widget, so its painting is done here, inside its own paint event, where Qt
// allows drawing on it. Returning true keeps the widget from handling the event as well.
bool TAPFMain::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == PaintBox && parEvent->type() == QEvent::Paint) {
        pintaCapcalera();
        return true;
    }
    return QDialog::eventFilter(parObjecte, parEvent);
}

// Draws the header into a pixmap first and copies it in one go, so the moving parts do not
// flicker.
void TAPFMain::pintaCapcalera()
{
    QPixmap bitmap(PaintBox->size());
    QPainter p(&bitmap);
    QLinearGradient fons(0, 0, PaintBox->width(), 0);
    fons.setColorAt(0, QColor(0x1F, 0x3F, 0x7A));
    fons.setColorAt(1, QColor(0x5A, 0x8F, 0xD8));
    p.fillRect(bitmap.rect(), fons);
    // The product's picture: its initial on a disc.
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xEA, 0x75, 0x00));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(fIconoLeft, 12, 48, 48));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Arial"), 20, QFont::Bold));
    // The picture's letter is the first one of the title; with an empty title the disc stays
    // blank.
    p.drawText(QRect(fIconoLeft, 12, 48, 48), Qt::AlignCenter, TitolPrograma->text().left(1));
    p.setFont(TitolPrograma->font());
    // drawText with a point takes the baseline, hence the added 18: at rest the title's baseline
    // is at 36 and the description's at 52.
    p.drawText(QPoint(88, fTitolTop + 18), TitolPrograma->text());
    p.setFont(DescripcioPrograma->font());
    p.drawText(QPoint(88, fDescripcioTop + 18), DescripcioPrograma->text());
    p.setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    p.drawText(QRect(PaintBox->width() - 60, 0, 50, PaintBox->height()), Qt::AlignCenter, QStringLiteral("Q9"));
    // Painting on the pixmap must be finished before it is used as the source of the copy.
    p.end();
    QPainter destinacio(PaintBox);
    destinacio.drawPixmap(0, 0, bitmap);
}

// Takes the parameters from parTexte, or from the command line when that is empty. False means
// that no update was asked for and the caller can go on with its normal start. True means the
// request was handled here, even if the parameters were not valid and nothing ran.
bool ExecutaModeActualitzacio(const QStringList& parArguments, const QString& parTexte)
{
    QString text = parTexte;
    if (text.isEmpty()) {
        const std::optional<QString> trobat = DonaParametreActualitza(parArguments);
        if (!trobat || trobat->isEmpty())
            return false;
        text = *trobat;
    }
    TAPFMain finestra;
    if (finestra.ObteParametres(text))
        finestra.Executa();
    return true;
}
