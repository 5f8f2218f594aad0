/*
 * Tells the user which modules the requested operation lacks and returns whether the program may
 * go on with it. ComprovaModulsNecessaris gets the lists of requested and missing modules, asks
 * whether the server has newer copies, builds the text with DonaMissatgeModuls and shows it in a
 * modal TM61ACTF. The text is an introduction chosen by module, the missing titles and a closing
 * sentence that names the accept button, so the button's caption and that sentence depend on the
 * same server flag and language. With nothing missing no window appears and the answer is true.
 */
#include "M61ACTF.h"

#include "DataServer.h"
#include "M61BOTO.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Operacions.ServeisiEines.Logica.h"
#include "TM61FDLG.h"
#include "WinPaths.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Client size for one missing module; PosaMissatge adds height for more.
constexpr int kAmpladaClientACTF = 507;
constexpr int kAlcadaClientACTF = 264;
constexpr int kAmpladaTexteACTF = 465;

// A test on the requested modules and the number missing, with the introduction to use when it
// holds.
struct TIntroduccioACTF {
    bool (*Condicio)(M61ModulsNecessaris, int);
    const char* Castella;
    const char* Catala;
};

bool ExisteixACTF(const char* parFitxer)
{
    return ExisteixFitxer(QString::fromLatin1(parFitxer), false);
}

// The first entry whose condition holds wins, so order matters: the variants that also look for an
// installed file come before the plain ones for the same module, and the last entry accepts
// everything. If bits 10 and 13 are both set, the text for 10 is used. An entry placed after the
// last would never be reached.
const TIntroduccioACTF kIntroduccionsACTF[] = {
    {[](M61ModulsNecessaris m, int) { return (m & BitModul(10)) && ExisteixACTF("C:\\VELTR\\BR_VER.TXT"); },
     "Para la instalación del programa en el PDA es necesario actualizar en su ordenador la versión del programa detallada a continuación : ",
     "Per la instal·lació del programa al PDA és necessari actualitzar a l'ordinador la versió del programa detallada a continuació : "},
    {[](M61ModulsNecessaris m, int) { return bool(m & BitModul(10)); },
     "Para la instalación del programa en el PDA es necesario disponer en su ordenador del programa detallado a continuación : ",
     "Per la instal·lació del programa al PDA és necessari disposar a l'ordinador del programa detallat a continuació : "},
    {[](M61ModulsNecessaris m, int) { return (m & BitModul(11)) && ExisteixACTF("C:\\VELTR\\KVFac_e.jar"); },
     "Para el Firmado de Facturae es necesario disponer en su ordenador la versión del programa detallada a continuación : ",
     "Per a la Signatura de Facturae cal disposar a l'ordinador de la versió del programa detallada a continuació : "},
    {[](M61ModulsNecessaris m, int) { return bool(m & BitModul(11)); },
     "Para el Firmado de Facturae es necesario disponer en su ordenador del programa detallado a continuación : ",
     "Per a la Signatura de Facturae cal disposar a l'ordinador del programa detallat a continuació : "},
    {[](M61ModulsNecessaris m, int) { return bool(m & BitModul(12)); },
     "Para poder acceder a la {b}Asistencia Personalizada{n} es necesario tener instalado en su ordenador el módulo detallado a continuación : ",
     "Per l'execució de l'{b}Assistència Personalitzada{n} és necessari tenir instal·lat a l'ordinador el mòdul detallat a continuació : "},
    {[](M61ModulsNecessaris m, int) { return bool(m & BitModul(0)); },
     "Para poder realizar el {b}Envío de E-mails con SSL{n} es necesario tener instalado en su ordenador el módulo detallado a continuación : ",
     "Per poder realitzar la {b}Tramesa de E-mails amb SSL{n} és necessari tenir instal·lat a l'ordinador el mòdul detallat a continuació : "},
    {[](M61ModulsNecessaris m, int) { return bool(m & BitModul(13)); },
     "Para poder realizar la {b}Verificación Ortográfica{n} es necesario tener instalado en su ordenador el módulo detallado a continuación : ",
     "Per l'execució de la {b}Verificació Ortogràfica{n} és necessari tenir instal·lat a l'ordinador el mòdul detallat a continuació : "},
    {[](M61ModulsNecessaris m, int) { return bool(m & BitModul(14)); },
     "Para poder realizar la {b}Actualización{n} es necesario tener instalado en su ordenador el módulo detallado a continuación : ",
     "Per l'execució de l'{b}Actualització{n} cal tenir instal·lat a l'ordinador el mòdul detallat a continuació : "},
    {[](M61ModulsNecessaris, int n) { return n == 1; },
     "Para la ejecución de los módulos de la {b}Agencia Tributaria{n} es necesario tener instalado en su ordenador el programa detallado a continuación : ",
     "Per l'execució dels mòduls de l'{b}Agència Tributària{n} és necessari tenir instal·lat a l'ordinador el programa detallat a continuació : "},
    {[](M61ModulsNecessaris, int) { return true; },
     "Para la ejecución de los módulos de la {b}Agencia Tributaria{n} es necesario tener instalados en su ordenador los programas detallados a continuación : ",
     "Per l'execució dels mòduls de l'{b}Agència Tributària{n} és necessari tenir instal·lats a l'ordinador els programes detallats a continuació : "},
};

QString IntroduccioACTF(M61ModulsNecessaris parModuls, int parMancants, bool parCatala)
{
    // A module set that stands for a year has its own sentence and never reaches the table.
    if (const int any = DonaAnyModuls(parModuls)) {
        // Years up to 2009 also stand for the earlier ones: 2009 gets the suffix, 2010 does not.
        const QString sufix = any <= 2009 ? (parCatala ? QStringLiteral(" (i anteriors)") : QStringLiteral(" (y anteriores)")) : QString();
        return parCatala ? QStringLiteral("Per poder accedir a l'{b}Exercici ") + QString::number(any) + sufix
                               + QStringLiteral("{n} és necessari disposar a l'ordinador del programa detallat a continuació : ")
                         : QStringLiteral("Para poder acceder al {b}Ejercicio ") + QString::number(any) + sufix
                               + QStringLiteral("{n} es necesario disponer en su ordenador del programa detallado a continuación : ");
    }
    for (const TIntroduccioACTF& introduccio : kIntroduccionsACTF)
        if (introduccio.Condicio(parModuls, parMancants))
            return QString::fromUtf8(parCatala ? introduccio.Catala : introduccio.Castella);
    return QString();
}

QString TancamentACTF(int parMancants, bool parCatala, bool parServidor, const QString& parFabricant)
{
    // A server copy takes precedence over the count: the sentence then speaks of updating with the
    // accept button and names no web site.
    if (parServidor)
        return parCatala ? QStringLiteral("Polsi el botó {b}[Acceptar]{n} per realitzar l'actualizació.")
                         : QStringLiteral("Pulse el botón {b}[Aceptar]{n} para realizar la actualización.");
    if (parMancants == 1)
        return parCatala ? QStringLiteral("El mòdul pot obtenir-se de la web d'{b}") + parFabricant
                               + QStringLiteral("{n} a la qual es podrà accedir automàticament polsant el botó {b}[Connectar]{n}.")
                         : QStringLiteral("Dicho módulo puede obtenerse de la web de {b}") + parFabricant
                               + QStringLiteral("{n} a la cual se podrá acceder automáticamente pulsando el botón {b}[Conectar]{n}.");
    return parCatala ? QStringLiteral("Els mòduls poden obtenir-se de la web d'{b}") + parFabricant
                           + QStringLiteral("{n} a la qual es podrà accedir automàticament polsant el botó {b}[Connectar]{n}.")
                     : QStringLiteral("Dichos módulos pueden obtenerse de la web de {b}") + parFabricant
                           + QStringLiteral("{n} a la cual se podrá acceder automáticamente pulsando el botón {b}[Conectar]{n}. ");
}

// A release date "yyyymmdd"; 0 when it is none.
m61::TDateTime DataLlancamentACTF(const QString& parText)
{
    // An empty text or an impossible date such as "20090230" gives an invalid QDate, hence 0.
    const QDate data = QDate::fromString(parText, QStringLiteral("yyyyMMdd"));
    return data.isValid() ? m61::DataADies(data) : 0;
}

}  // namespace

// Builds the window with its Spanish texts; ComprovaModulsNecessaris changes the title, heading
// and button afterwards when the language or the server calls for it.
TM61ACTF::TM61ACTF(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61ACTF"));
    setWindowTitle(QStringLiteral(" Procesos"));
    Titol = new QLabel(QStringLiteral("Actualización Módulos"), this);
    QFont font = Titol->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    Titol->setFont(font);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(0xEA7500));
    Titol->setPalette(paleta);
    Titol->setAlignment(Qt::AlignCenter);

    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::StyledPanel);
    // Disabling the panel disables the text box inside it as well, so the message takes neither
    // focus nor selection.
    Panel1->setEnabled(false);
    RichEd = new QTextEdit(Panel1);
    RichEd->setReadOnly(true);
    RichEd->setFrameShape(QFrame::NoFrame);
    QPalette paletaText = RichEd->palette();
    paletaText.setColor(QPalette::Base, palette().color(QPalette::Button));
    // The disabled text would otherwise be drawn greyed; it is given the active text colour over
    // the button background.
    paletaText.setColor(QPalette::Disabled, QPalette::Text, palette().color(QPalette::Active, QPalette::Text));
    paletaText.setColor(QPalette::Disabled, QPalette::Base, palette().color(QPalette::Button));
    RichEd->setPalette(paletaText);
    auto* dinsPanel = new QVBoxLayout(Panel1);
    dinsPanel->addWidget(RichEd);

    BotoESC = new TM61BotoSalir(this);
    BotoProgramas = new TM61BotoOkLlarg(this);
    BotoProgramas->setText(QStringLiteral("Conectar"));
    // Must stay equal to the exec() result that ComprovaModulsNecessaris takes as acceptance.
    BotoProgramas->ModalResult = 1;

    auto* disposicio = new QVBoxLayout(this);
    disposicio->addWidget(Titol);
    disposicio->addWidget(Panel1, 1);
    // The buttons are not in the layout: this strip keeps the panel clear of them, and resizeEvent
    // puts them there.
    disposicio->addSpacing(BotoESC->height() + 7);
    resize(kAmpladaClientACTF, kAlcadaClientACTF);
}

// The text goes in before the format is applied, because AplicaFormatMissatge works on what the
// box already holds, {b} and {n} marks included.
void TM61ACTF::PosaMissatge(const QString& parText, int parMancants)
{
    RichEd->setPlainText(parText);
    AplicaFormatMissatge(RichEd, kAmpladaTexteACTF);
    RichEd->setMinimumWidth(kAmpladaTexteACTF);
    // The panel grows by 16 pixels for every missing module beyond the first.
    resize(kAmpladaClientACTF, kAlcadaClientACTF + 16 * std::max(0, parMancants - 1));
    // After the resize, so that the window is placed with its final size.
    PosicionaFinestra(this);
}

void TM61ACTF::resizeEvent(QResizeEvent* parEvent)
{
    QDialog::resizeEvent(parEvent);
    // The exit button in its place; the accept button just left of it, at the same top.
    ColocaBotons({BotoESC});
    BotoProgramas->move(BotoESC->x() - BotoProgramas->width() - 4, BotoESC->y());
}

QString DonaMissatgeModuls(M61ModulsNecessaris parModuls, const TM61LlistesModuls& parLlistes, int parIdioma, bool parServidor,
                           const QString& parFabricant)
{
    const bool catala = parIdioma == 2;
    // The count that selects singular or plural is that of the titles listed, so the wording
    // agrees with the list.
    const int mancants = int(parLlistes.TitolsMancants.size());
    QString text = IntroduccioACTF(parModuls, mancants, catala) + QStringLiteral("\r\r");
    for (const QString& titol : parLlistes.TitolsMancants)
        text += QStringLiteral("    - {b}") + titol + QStringLiteral("{n}\r");
    text += QStringLiteral("\r\r");
    return text + TancamentACTF(mancants, catala, parServidor, parFabricant);
}

// False means the operation must not go on. For missing modules that stand for a year, accepting
// the window gives true; for the others the answer stays false even when accepted.
bool ComprovaModulsNecessaris(M61ModulsNecessaris parModuls)
{
    const int idioma = M61GLOB->CodiIdioma;
    TM61LlistesModuls llistes = LlistaModulsNecessaris(parModuls, idioma);
    // Codes starting with "TXO20" are renamed before the server is asked. From "TXO2009" the four
    // characters at position 3, "2009", are kept after the new prefix; anything beyond them is
    // dropped.
    for (QString& codi : llistes.CodisMancants)
        if (codi.startsWith(QLatin1String("TXO20")))
            codi = QStringLiteral("TAXORA7H") + codi.mid(3, 4);
    bool resposta = true;
    if (!llistes.CodisMancants.isEmpty()) {
        resposta = false;
        bool servidor = false;
        // The call stands to the left of || so that it runs for each missing code, even after one
        // has returned true; the other way round, the rest would be skipped. Codes and dates are
        // paired by index, so both lists need the same length.
        for (int i = 0; i < llistes.CodisMancants.size(); ++i)
            servidor = CopiaServidorMesNova(llistes.CodisMancants.at(i), DataLlancamentACTF(llistes.DatesMancants.at(i))) || servidor;
        const bool catala = idioma == 2;
        TM61ACTF finestra;
        if (catala) {
            finestra.setWindowTitle(QStringLiteral(" Processos"));
            finestra.Titol->setText(QStringLiteral("Actualització Mòduls"));
        }
        // The caption has to match the button named in the closing sentence, which TancamentACTF
        // chooses by the same flag.
        if (servidor)
            finestra.BotoProgramas->setText(catala ? QStringLiteral("Acceptar") : QStringLiteral("Aceptar"));
        else if (catala)
            finestra.BotoProgramas->setText(QStringLiteral("Connectar"));
        // The maker's name completes the sentence about the web site; it does not appear when the
        // server has a copy.
        const QString fabricant = tM72AdrecesFabricant::Llegeix(winpaths::installPath(QStringLiteral("FABRICANTE.INI"))).NomFabricant;
        finestra.PosaMissatge(DonaMissatgeModuls(parModuls, llistes, idioma, servidor, fabricant), int(llistes.CodisMancants.size()));
        // Closing the window or leaving by the exit button counts as a refusal.
        const bool acceptat = finestra.exec() == 1;
        if (!acceptat)
            PosaMarcaModuls(false);
        // Only a year's modules let the user's answer through; otherwise the false set above
        // stands.
        if (DonaAnyModuls(parModuls))
            resposta = acceptat;
        // Handles pending events, among them the repainting of what the closed window covered,
        // before the caller goes on.
        QCoreApplication::processEvents();
        // The installers and the maker's download service are Windows programs: accepting starts
        // nothing here and the program goes on.
    }
    // Runs for every requested module, missing or not, and whatever the user answered.
    for (const QString& nom : llistes.Demanats)
        PublicaCopiaInstalacio(nom);
    return resposta;
}
