/*
 * Turns an exception that nobody handled into a report, which is logged, shown and, on request,
 * printed. Instal_la hooks OnException to the application object; from there DadesDeLEntorn
 * collects the state, the lines are built from it, the log is written and only then does the modal
 * window open. The order matters, because the window itself would change what the report
 * describes. The collected data stays in Dades, and Imprimeix joins it with the text shown in
 * MemoDetallat. The result of the modal window decides whether the process goes on or ends.
 */
#include "M72.Finestres.Error.h"

#include "Buttons.h"
#include "FrameworkApplication.h"
#include "M72.Defs.Constants.h"
#include "M72.Defs.Zevu.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStyle>
#include <QTextEdit>

#include <cstdlib>

namespace {

// The hook lives in a function-local static, so it exists from the first call whatever the
// start-up order of other statics. The reference lets PosaOnDonaImpressora write it and
// BotoImprimirClick read it.
tM72DonaImpressora& onDonaImpressora()
{
    static tM72DonaImpressora hook;
    return hook;
}

std::unique_ptr<QPrinter> ImpressoraPerDefecte()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // No default printer gives a null pointer, which BotoImprimirClick turns into a warning
    // instead of printing.
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// The button face colour of the window's texts, without a border.
void ComFonsDeBoto(QWidget* parControl)
{
    QPalette paleta = parControl->palette();
    // Text edits fill their background from the Base role, so this one role is changed and the
    // text colours stay as they were.
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    parControl->setPalette(paleta);
}

tM72DadesInformeError DadesDeLEntorn(const std::exception& parError)
{
    tM72DadesInformeError dades;
    dades.Moment = QDateTime::currentDateTime();
    dades.Missatge = tM72Aplicacio::TextError(parError);
    dades.VersioSistema = DonaVersioWindows();
    tM72IdentitatPila identitat;
    // An error may come before the global object or its main context exists. The fields that
    // depend on them then keep their defaults, and the report is still made with the message, the
    // system and the stack.
    if (tM72GLOB* glob = GLOB()) {
        dades.Programa = glob->Programa();
        dades.ProgramaComple = tM72GLOB::DonaProgramaComple();
        dades.Revisio = glob->RevisioPrograma();
        dades.DataCompilacio = glob->DataCompilacioPrograma;
        dades.Usuari = glob->LUsuari();
        if (glob->ThreadPrincipal) {
            dades.NumEmpresa = glob->ThreadPrincipal->NumEmpresa();
            dades.Exercici = glob->ThreadPrincipal->Exercici();
        }
        identitat = {glob->Programa2(), glob->Programa2B()};
    }
    // The main window is reported by text 1 alone, since its caption also carries the program and
    // revision that the report already has. Other windows give their title, and with no active
    // window the field stays empty.
    QWidget* activa = QApplication::activeWindow();
    if (activa && GLOB() && activa == GLOB()->FormulariPrincipal())
        dades.FinestraActiva = TextPrograma(1);
    else if (activa)
        dades.FinestraActiva = activa->windowTitle();
    if (QWidget* focus = QApplication::focusWidget())
        dades.ControlActiu = focus->objectName();
    // The stack comes from the exception, not from this call, so it shows where the error was
    // thrown. The two program names in identitat go to the formatting and are empty without the
    // global object.
    dades.Pila = FormataPilaCrides(DonaPilaExcepcio(parError), identitat);
    return dades;
}

tM72InformeError InformeRegistre(const tM72DadesInformeError& parDades, const QStringList& parLinies)
{
    tM72InformeError informe;
    informe.LiniesFinestra = parLinies;
    informe.ControlActiu = parDades.ControlActiu;
    informe.FinestraActiva = parDades.FinestraActiva;
    // The active window is tested for null before the comparison: with neither an active nor a
    // main window, two null pointers would compare as equal.
    informe.FinestraActivaEsPrincipal =
        GLOB() && QApplication::activeWindow() && QApplication::activeWindow() == GLOB()->FormulariPrincipal();
    // Company "001" and year "2024" give "001/2024"; with no context both parts are empty and only
    // the slash remains.
    informe.EmpresaExercici = parDades.NumEmpresa + u'/' + parDades.Exercici;
    informe.Programa = parDades.Programa;
    informe.ProgramaComple = parDades.ProgramaComple;
    informe.Usuari = parDades.Usuari;
    informe.DataCompilacio = parDades.DataCompilacio;
    // A borrowed pointer: the global object keeps ownership of the texts, so the report must not
    // outlive them.
    informe.Idioma = GLOB() ? GLOB()->Idioma.get() : nullptr;
    return informe;
}

}  // namespace

TM72FinestraError::TM72FinestraError(QWidget* aOwner) : TM72FinestraF(aOwner, 0, tM72Opcions())
{
    setObjectName(QStringLiteral("M72FinestraError"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // The positions below count on this fixed size: 8 + 447 + 8 = 463 across, and the buttons end
    // at 436 + 34 = 470, 8 above the bottom edge.
    setFixedSize(463, 478);
    setWindowTitle(QStringLiteral("Programa ???"));

    PanellNoDetallat = new QWidget(this);
    PanellNoDetallat->setObjectName(QStringLiteral("PanellNoDetallat"));
    PanellNoDetallat->setGeometry(8, 8, 447, 226);
    // Not for the user to touch; drawn as it is, not greyed.
    PanellNoDetallat->setAttribute(Qt::WA_TransparentForMouseEvents);

    Transparent = new tM72Label(PanellNoDetallat);
    Transparent->setObjectName(QStringLiteral("Transparent"));
    Transparent->setGeometry(0, 0, 447, 70);

    ImageIcona = new QLabel(PanellNoDetallat);
    ImageIcona->setObjectName(QStringLiteral("ImageIcona"));
    ImageIcona->setGeometry((447 - 32) / 2, 6, 32, 32);
    ImageIcona->setAlignment(Qt::AlignCenter);

    Titol = new tM72Label(PanellNoDetallat);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setGeometry(0, 42, 447, 24);
    Titol->setAlignment(Qt::AlignCenter);
    Titol->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    Titol->setText(QStringLiteral("Error de Ejecución"));
    PosaTagTexte(Titol, 3450);

    Introduccio = new QTextEdit(PanellNoDetallat);
    Introduccio->setObjectName(QStringLiteral("Introduccio"));
    Introduccio->setGeometry(8, 72, 431, 150);
    Introduccio->setReadOnly(true);
    Introduccio->setFrameShape(QFrame::NoFrame);
    Introduccio->setFont(QFont(QStringLiteral("Tahoma"), 8));
    Introduccio->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Introduccio->setFocusPolicy(Qt::NoFocus);
    ComFonsDeBoto(Introduccio);
    Introduccio->setPlainText(QStringLiteral("Se ha producido un error durante la ejecución del programa."));

    LInformacion = new tM72Label(this);
    LInformacion->setObjectName(QStringLiteral("LInformacion"));
    LInformacion->setGeometry(10, 238, 200, 16);
    LInformacion->setText(QStringLiteral("Información:"));
    PosaTagTexte(LInformacion, 3457);

    MemoDetallat = new QPlainTextEdit(this);
    MemoDetallat->setObjectName(QStringLiteral("MemoDetallat"));
    MemoDetallat->setGeometry(8, 256, 447, 170);
    MemoDetallat->setReadOnly(true);
    MemoDetallat->setFrameShape(QFrame::NoFrame);
    MemoDetallat->setLineWrapMode(QPlainTextEdit::NoWrap);
    ComFonsDeBoto(MemoDetallat);

    BotoImprimir = new tM72BotoLlarg(this);
    BotoImprimir->setObjectName(QStringLiteral("BotoImprimir"));
    BotoImprimir->PosaTipusBoto(tM72TSBLL_Imprimir);
    // Printing leaves the window open.
    BotoImprimir->ModalResult = mr::Cap;
    BotoImprimir->setGeometry(8, 436, 102, 34);
    connect(BotoImprimir, &QPushButton::clicked, this, &TM72FinestraError::BotoImprimirClick);

    BotoReintentar = new tM72BotoLlarg(this);
    BotoReintentar->setObjectName(QStringLiteral("BotoReintentar"));
    BotoReintentar->PosaTipusBoto(tM72TSBLL_Reintentar);
    // The result tells OnException what to do, not what the caption says: Retry returns Cancel and
    // the program goes on, while the Cancel button returns Yes, the one result that ends the
    // process.
    BotoReintentar->ModalResult = mr::Cancel;
    BotoReintentar->setGeometry(245, 436, 102, 34);

    BotoCancelar = new tM72BotoLlarg(this);
    BotoCancelar->setObjectName(QStringLiteral("BotoCancelar"));
    BotoCancelar->PosaTipusBoto(tM72TSBLL_Cancelar);
    BotoCancelar->ModalResult = mr::Yes;
    BotoCancelar->setGeometry(353, 436, 102, 34);

    setTabOrder(BotoImprimir, BotoReintentar);
    setTabOrder(BotoReintentar, BotoCancelar);
    BotoImprimir->setFocus();
}

void TM72FinestraError::FormCreate()
{
    TM72FinestraF::FormCreate();
    QApplication::beep();
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, QColor(234, 0, 0));
    Titol->setPalette(paleta);
    ImageIcona->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    const QString programa = GLOB() ? GLOB()->Programa() : QString();
    const QString titol = TextPrograma(3458).isEmpty() ? windowTitle() : TextPrograma(3458);
    setWindowTitle(u' ' + titol + u' ' + programa);
    for (tM72BotoLlarg* boto : {BotoImprimir, BotoReintentar, BotoCancelar})
        boto->WantArrows = false;
    // Written first as if the log had been saved; OnException calls it again with the reason when
    // the writing fails.
    OmpleIntroduccio(QString());
}

// Each call replaces the whole text, so a later call with a reason also removes the "saved" line
// (3455) put there by an earlier one.
void TM72FinestraError::OmpleIntroduccio(const QString& parMotiuNoEscrit)
{
    // "Saved in the log" only when it was: otherwise the reason it was not, in red.
    QStringList linies{TextPrograma(3451), QString(), TextPrograma(3452), TextPrograma(3453), TextPrograma(3454), QString()};
    if (parMotiuNoEscrit.isEmpty())
        linies << TextPrograma(3455);
    linies << TextPrograma(3456);
    Introduccio->setPlainText(linies.join(u'\n'));
    // 447 - 16 = 431, the width the constructor gives to the text control.
    FormataTextDlg(Introduccio, PanellNoDetallat->width() - 16);
    if (parMotiuNoEscrit.isEmpty())
        return;
    QString avis = TextPrograma(3478);
    // Without text 3478 the bare reason is shown; otherwise the reason fills the text's
    // placeholder.
    avis = avis.isEmpty() ? parMotiuNoEscrit : avis.arg(parMotiuNoEscrit);
    QTextCursor cursor(Introduccio->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(QColor(234, 0, 0));
    format.setFontWeight(QFont::Bold);
    // Added after the general formatting and with its own character format, so that just this last
    // block is red and bold.
    cursor.insertBlock();
    cursor.insertText(avis, format);
}

void TM72FinestraError::OnException(QObject* Sender, const std::exception& E)
{
    Q_UNUSED(Sender);
    // Taken before the error window changes the active window and the focus.
    const tM72DadesInformeError dades = DadesDeLEntorn(E);
    auto finestra = std::make_unique<TM72FinestraError>();
    finestra->ensurePolished();
    finestra->MemoDetallat->clear();
    // Kept in the window because BotoImprimirClick may need it later, while the window is open.
    finestra->Dades = dades;
    const QStringList linies = DonaLiniesInformeError(dades, TextPrograma);
    finestra->MemoDetallat->setPlainText(linies.join(u'\n'));
    // A log that cannot be written must not hide the first error: its own exception becomes a
    // notice in the window, and the report is still shown.
    try {
        EscriuInformeErrorZevu(InformeRegistre(dades, linies), dades.Moment);
    } catch (const EM72Zevu& error) {
        finestra->OmpleIntroduccio(error.Missatge());
    }
    // Tested after the writing, so the marker file suppresses the window but not the log entry.
    if (ExisteixMarcaSenseFinestraError())
        return;
    if (finestra->exec() == mr::Yes)
        std::_Exit(1);  // at once: no window or database is closed
}

void TM72FinestraError::Instal_la()
{
    tM72Aplicacio::PosaOnExcepcio([](const std::exception& parError) { OnException(qApp, parError); });
}

void TM72FinestraError::PosaOnDonaImpressora(tM72DonaImpressora parHook)
{
    onDonaImpressora() = std::move(parHook);
}

void TM72FinestraError::BotoImprimirClick()
{
    // A replaced hook may also return null; both ways are treated as having no printer. The
    // pointer owns the printer until the page is finished.
    std::unique_ptr<QPrinter> impressora = onDonaImpressora() ? onDonaImpressora()() : ImpressoraPerDefecte();
    if (!impressora) {
        const QString text = TextPrograma(3479);
        MissatgeDlg(text.isEmpty() ? QStringLiteral("No hay ninguna impresora instalada.") : text, mtWarning, mbOK,
                    0, windowTitle(), mbdOK);
        return;
    }
    Imprimeix(*impressora);
}

void TM72FinestraError::Imprimeix(QPrinter& parImpressora)
{
    QStringList detall;
    // Splitting an empty text would give one empty line, so the list is left empty instead.
    if (!MemoDetallat->toPlainText().isEmpty())
        detall = MemoDetallat->toPlainText().split(u'\n');
    QPainter canvas;
    if (!canvas.begin(&parImpressora))
        throw EM72Error(QStringLiteral("No se puede imprimir en la impresora %1.").arg(parImpressora.printerName()));
    canvas.setFont(QFont(QStringLiteral("Arial"), 11));
    // Measured for the printer and not for the screen: at the printer's high resolution, screen
    // heights would pile the lines on top of each other.
    const QFontMetrics metriques(canvas.font(), &parImpressora);
    const double pas = metriques.height() * 1.5;
    // Pas counts line steps from the top, and drawText takes the baseline, hence the ascent. With
    // a height of 100 and an ascent of 80 the step is 150, so Pas 2 is drawn at 2 * 150 + 80 =
    // 380.
    for (const tM72LiniaImpresa& linia : DonaLiniesImpressioError(Dades, detall, TextPrograma))
        canvas.drawText(QPointF(100, linia.Pas * pas + metriques.ascent()), linia.Text);
    canvas.end();
}
