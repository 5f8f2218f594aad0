// TM61FTREM: the transformation of all companies of the data folder.

#include "M61TREM.h"

#include "CompanyFiles.h"
#include "CompanyListReader.h"
#include "CompanyOpening.h"
#include "DataServer.h"
#include "FormTranslation.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "M61TREM.Regles.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Errors.h"
#include "OldMessages.h"
#include "TM61FDLG.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QTextEdit>

namespace {

// Converts the files of a list of companies one after another and reports which of them failed.
// The list and the current year are read when the window is built; AceptarClick asks for
// confirmation, hands the list to TransformaEmpreses and then, if the box is ticked, does the same
// for the folders of earlier years. Failures gather in fErrors: with none the dialog closes,
// otherwise it swaps its controls for the error text and stays open. The run works through the
// company code and folder in M61GLOB, so both are put back before the closing message or the
// errors appear.
constexpr int kTextExplicacioTREM = 460;
constexpr int kTextErrorsTREM = 461;
constexpr int kTextIPosteriorsTREM = 462;
constexpr int kTextExercicisAntTREM = 464;
constexpr int kTextAcabatTREM = 451;
constexpr int kTextConfirmaTREM = 452;
constexpr int kAmpladaFinestraTREM = 554;
constexpr int kAlcadaMinimaTREM = 367;

// An empty result from the message texts gives way to the default, so a label with a real default
// never ends up blank. Callers that pass "" accept an empty text.
QString TexteTREM(int parNumero, const char* parDefecte)
{
    const QString text = TexteSenseHintM61(parNumero);
    return text.isEmpty() ? QString::fromUtf8(parDefecte) : text;
}

// {b}/{n} markup of a label as rich text.
QString MarcatgeTREM(QString parText)
{
    // Escaping comes before the tags are put in; the other way round would turn the new tags into
    // visible text. For example "{b}A & B{n}" followed by a carriage return and "C" becomes "<b>A
    // &amp; B</b><br>C".
    parText = parText.toHtmlEscaped();
    parText.replace(QStringLiteral("{b}"), QStringLiteral("<b>")).replace(QStringLiteral("{n}"), QStringLiteral("</b>"));
    parText.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    return parText;
}

}  // namespace

TM61FTREM::TM61FTREM(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61FTREM"));
    setWindowTitle(QStringLiteral("Utilidades"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Requadre = new TM61Bevel(this);
    Titol = new QLabel(QStringLiteral("Transformar Ficheros Empresas"), this);
    Titol->setObjectName(QStringLiteral("Titol"));
    Titol->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);
    Titol->setFont(font);
    LSubtitol = new QLabel(QStringLiteral("Lista de empresas en la carpeta"), this);
    LCarpeta = new QLabel(QStringLiteral("&Carpeta"), this);
    ComboCarpeta = new TM61ComboBox(this);
    ComboCarpeta->setObjectName(QStringLiteral("ComboCarpeta"));
    ComboCarpeta->setEditable(false);
    LCarpeta->setBuddy(ComboCarpeta);
    GridEmp = new TM61SGrid(this);
    GridEmp->setObjectName(QStringLiteral("GridEmp"));
    GridEmp->PosaColumnes(3, 0);
    GridEmp->PosaRowCount(2);
    GridEmp->Escritura = false;
    GridEmp->FixarRowSelect = true;
    GridEmp->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridEmp->verticalHeader()->setDefaultSectionSize(19);
    GridEmp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridEmp->installEventFilter(this);
    CBExercicisAnt = new TM61CheckBox(this);
    CBExercicisAnt->setObjectName(QStringLiteral("CBExercicisAnt"));
    CBExercicisAnt->setText(TexteTREM(kTextExercicisAntTREM, "Transformar también ejercicios &anteriores"));
    Marc = new TM61Marc(this);
    Marc->setObjectName(QStringLiteral("Marc"));
    Texte = new QLabel(this);
    Texte->setObjectName(QStringLiteral("Texte"));
    Texte->setWordWrap(true);
    Texte->setTextFormat(Qt::RichText);
    TexteErrors = new QTextEdit(this);
    TexteErrors->setObjectName(QStringLiteral("TexteErrors"));
    TexteErrors->setReadOnly(true);
    TexteErrors->hide();
    Ajuda = new TM61BotoF1(this);
    Aceptar = new TM61BotoAceptar(this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Cancelar = new TM61BotoSalir(this);
    Cancelar->setObjectName(QStringLiteral("Cancelar"));
    Cancelar->ModalResult = m61r::Cancel;
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { AceptarClick(); });
    connect(Cancelar, &QAbstractButton::clicked, this, [this] { done(m61r::Cancel); });
    // Runs last because FormCreate fills, colours and places the widgets created above.
    FormCreate();
}

// Tries four sources in order: the field I_EJERCIC of the open company, the year of its
// I_INI_EJER, the year of the working date and the year of today. The last two serve when no
// company is open, when its table cannot be read or when neither field gives a year above 0.
int TM61FTREM::DonaExerciciActual()
{
    const TM61GLOB& glob = *M61GLOB;
    const int anyTreball = glob.DataTreball.isValid() ? glob.DataTreball.date().year() : QDate::currentDate().year();
    if (glob.CodiEmpresa.trimmed().isEmpty())
        return anyTreball;
    try {
        TM61Taula ini;
        ini.SenseReintents = true;
        ini.SetReadOnly(true);
        ini.SetSubdir(glob.CarpetaEmpresa);
        ini.SetTableName(glob.Fitxers[PrimerFitxerEmpresa()].Nom + glob.CodiEmpresa.trimmed() + QStringLiteral(".DBF"));
        ini.Obre();
        ini.First();
        int any = ini.DonaCampMotor(QStringLiteral("I_EJERCIC")) ? int(ini.FieldByName(QStringLiteral("I_EJERCIC")).AsInteger()) : 0;
        // The start date of the year counts only when I_EJERCIC is absent or not positive. Each
        // field is looked up first, as a table may lack either of them.
        if (any <= 0 && ini.DonaCampMotor(QStringLiteral("I_INI_EJER")))
            any = ini.FieldByName(QStringLiteral("I_INI_EJER")).AsDate().year();
        ini.Close();
        return any > 0 ? any : anyTreball;
    } catch (const EM72Error&) {
        // A table that fails to open or read is no error here: the year is then taken from the
        // date.
        return anyTreball;
    }
}

void TM61FTREM::FormCreate()
{
    TM61GLOB& glob = *M61GLOB;
    if (glob.Idioma)
        PosaIdioma(*glob.Idioma, this);
    ComboCarpeta->addItem(glob.CarpetaEmpresa);
    ComboCarpeta->setCurrentIndex(0);
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, ColorDeBGR(0xEA7500));
    Titol->setPalette(paleta);
    GridEmp->PosaColorVora(0xEA7500);
    GridEmp->PosaColorVoraInterior(0xFFE9D5);
    Marc->PosaColorMarc(ColorDeBGR(0xEA7500));
    Marc->PosaColorRelleu(ColorDeBGR(0xFFE9D5));
    QString sufix;
    // The years suffix is worked out for the historic programs and for TAXORA7; for other programs
    // it stays empty and the %s in the explanation simply disappears.
    if (glob.EsProgramaHistoric() || glob.NomPrograma == QLatin1String("TAXORA7"))
        sufix = SufixExercicisTransformacio(glob.NomPrograma, glob.EsProgramaHistoric() ? glob.ExerciciHistoricCorrecte() : 0,
                                            glob.VersionsPrograma[2], TexteTREM(kTextIPosteriorsTREM, "y posteriores"));
    QString explicacio = TexteTREM(kTextExplicacioTREM, "");
    explicacio.replace(QStringLiteral("%s"), sufix);
    Texte->setText(MarcatgeTREM(explicacio));
    // The heading and a blank line come first in the list, so the companies that fail are appended
    // below them. Success therefore cannot be judged by fErrors being empty; TransformaEmpreses
    // looks at the errors of its own call.
    fErrors = {TexteTREM(kTextErrorsTREM, ""), QString()};
    CBExercicisAnt->hide();
    ExerciciActual = DonaExerciciActual();
    int alcada = 420;
    // Earlier years are offered only when the folder belongs to the current year, since the walk
    // in AceptarClick starts from the year before ExerciciActual. The window grows by the 25
    // pixels that FormResize takes from the grid for the box.
    if (AnyCarpetaExercici(glob.CarpetaEmpresa) == ExerciciActual && ExerciciActual > 0) {
        CBExercicisAnt->show();
        alcada += 25;
    }
    setMinimumSize(TemesActiusPrograma() ? kAmpladaFinestraTREM + 8 : kAmpladaFinestraTREM, kAlcadaMinimaTREM);
    // Minimum and maximum width are equal, so the user can change the height but not the width.
    setMaximumWidth(minimumWidth());
    resize(minimumWidth(), alcada);
    const QStringList titols = {TexteTREM(403, "Número"), TexteTREM(404, "Nombre"), TexteTREM(405, "Año")};
    for (int columna = 0; columna < 3; ++columna)
        GridEmp->PosaCells(columna, 0, titols.at(columna));
    LlistaEmpreses = LlegeixLlistaEmpreses(glob.CarpetaEmpresa, glob.Fitxers[PrimerFitxerEmpresa()].Nom, false);
    // Row 0 holds the titles, and at least one row is kept below it even when the folder has no
    // companies.
    GridEmp->PosaRowCount(qMax(2, int(LlistaEmpreses.size()) + 1));
    for (int i = 0; i < LlistaEmpreses.size(); ++i) {
        const QString& linia = LlistaEmpreses.at(i);
        // Each line has fixed positions: 3 characters of code, 30 of name from position 3 and 4 of
        // year from position 41. The code is padded on the left to 8 characters.
        GridEmp->PosaCells(0, i + 1, linia.left(3).rightJustified(8, QLatin1Char(' ')));
        GridEmp->PosaCells(1, i + 1, linia.mid(3, 30));
        GridEmp->PosaCells(2, i + 1, linia.mid(41, 4));
    }
    GridEmp->setColumnWidth(0, 70);
    GridEmp->setColumnWidth(1, 344);
    GridEmp->horizontalHeader()->setStretchLastSection(true);
    PosicionaFinestra(this);
    // A resize of a window not yet shown sends its event only at the first show, so the layout is
    // done here directly.
    FormResize();
}

void TM61FTREM::FormResize()
{
    const int ample = width();
    const int alt = height();
    Requadre->setGeometry(7, 7, 540, alt - 41 - 7);
    Titol->setGeometry(25, 12, ample - 50, 28);
    LCarpeta->setGeometry(22, 50, 200, 16);
    ComboCarpeta->setGeometry(22, 66, 500, 22);
    LSubtitol->setGeometry(22, 98, 400, 16);
    const int marcTop = Requadre->geometry().bottom() - 76;
    Marc->setGeometry(22, marcTop, 500, 66);
    Texte->setGeometry(32, marcTop + 8, 480, 56);
    const int gridTop = 114;
    const int espai = marcTop - gridTop - 17 - (CBExercicisAnt->isVisible() ? 25 : 0);
    // The height is rounded down to a multiple of 20, plus 3, so rows are not cut. At window
    // height 420 without the box, marcTop is 302, the space is 302 - 114 - 17 = 171 and the grid
    // gets 163; at 445 with the box the space is again 171, so the grid keeps its size.
    GridEmp->setGeometry(22, gridTop, 500, qMax(20, espai / 20 * 20) + 3);
    CBExercicisAnt->setGeometry(GridEmp->x() - 1, GridEmp->geometry().bottom() + 5, 400, 20);
    TexteErrors->setGeometry(22, 50, 500, marcTop - 19 - 50);
    ColocaBotons({Cancelar, Aceptar, nullptr, Ajuda});
}

void TM61FTREM::resizeEvent(QResizeEvent* parEvent)
{
    QDialog::resizeEvent(parEvent);
    FormResize();
}

void TM61FTREM::showEvent(QShowEvent* parEvent)
{
    QDialog::showEvent(parEvent);
    // With nothing to transform, the accept button is disabled and the focus goes to the exit
    // button.
    if (LlistaEmpreses.isEmpty()) {
        Aceptar->setEnabled(false);
        Cancelar->setFocus(Qt::OtherFocusReason);
    } else {
        Aceptar->setEnabled(true);
        Aceptar->setFocus(Qt::OtherFocusReason);
    }
}

bool TM61FTREM::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == GridEmp && parEvent->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(parEvent)->key();
        if (tecla == Qt::Key_Escape || tecla == Qt::Key_Home) {
            done(m61r::Cancel);
            return true;
        }
        // Enter or Space in the grid only moves the focus to the accept button; a second key press
        // is needed to start the run.
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) && Aceptar->isEnabled()) {
            Aceptar->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(parObjecte, parEvent);
}

bool TM61FTREM::TransformaEmpreses(const QStringList& parLlista, bool parNomesExistents)
{
    TM61TransformaEmpreses treball;
    treball.Carpeta = M61GLOB->CarpetaEmpresa;
    treball.Linies = parLlista;
    treball.NomesExistents = parNomesExistents;
    // The box must be visible as well as ticked, the same test AceptarClick uses before it walks
    // the earlier years.
    treball.AmbAny = CBExercicisAnt->isVisible() && CBExercicisAnt->Checked();
    treball.Transforma = [](const QString& parEmpresa) {
        // The company is made current before its files are checked. Nothing here puts the old code
        // back; the guard in AceptarClick does.
        M61GLOB->CodiEmpresa = parEmpresa;
        QCoreApplication::processEvents();
        return ComprovaFormatFitxersEmpresa(false);
    };
    // The hosting tax program's upgrade check is not part of this program.
    const QStringList errors = TransformaEmpresesLlista(treball);
    fErrors << errors;
    // Judges this list alone, so an earlier failure does not make a later year count as failed.
    return errors.isEmpty();
}

void TM61FTREM::AceptarClick()
{
    if (MostraMissatgeIdiomaM61(kTextConfirmaTREM, m61Avis, m61b::Ok | m61b::Cancel, 0, 0) != m61r::Ok)
        return;
    TM61GLOB& glob = *M61GLOB;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString empresa = glob.CodiEmpresa;
    const QString carpeta = glob.CarpetaEmpresa;
    bool correcte = true;
    {
        // Restores the company, the folder and the cursor however the block is left, by exception
        // too. The block ends before the messages below, so they appear with the normal cursor and
        // the original company.
        const auto restaura = qScopeGuard([&] {
            glob.CodiEmpresa = empresa;
            glob.CarpetaEmpresa = carpeta;
            QApplication::restoreOverrideCursor();
        });
        correcte = TransformaEmpreses(LlistaEmpreses, false);
        if (CBExercicisAnt->isVisible() && CBExercicisAnt->Checked()) {
            // Goes back one year at a time and stops at the first missing folder: from 2024, with
            // folders for 2023 and 2021 but not 2022, only 2023 is done. Each name is built from
            // the saved folder, not from the one the previous turn left in the global.
            for (int any = ExerciciActual - 1; any > 0; --any) {
                glob.CarpetaEmpresa = CarpetaAltreExercici(carpeta, any);
                if (!ExisteixCarpeta(glob.CarpetaEmpresa, true))
                    break;
                const QStringList llista = LlegeixLlistaEmpreses(glob.CarpetaEmpresa, glob.Fitxers[PrimerFitxerEmpresa()].Nom, false);
                // The call stands before "&& correcte" so that it runs even after a failure;
                // reversed, one failed company would skip the remaining years.
                correcte = TransformaEmpreses(llista, true) && correcte;
            }
        }
    }
    if (!correcte) {
        for (QWidget* control : QList<QWidget*> {LSubtitol, ComboCarpeta, GridEmp, Marc, Texte, CBExercicisAnt})
            control->hide();
        TexteErrors->setPlainText(fErrors.join(QLatin1Char('\n')));
        TexteErrors->show();
        Cancelar->setFocus(Qt::OtherFocusReason);
        // The dialog stays open for reading the errors, but the run cannot be started again from
        // it.
        Aceptar->setEnabled(false);
        return;
    }
    MostraMissatgeIdiomaM61(kTextAcabatTREM, m61Informacio, m61b::Ok, 0, 0);
    done(m61r::Ok);
}
