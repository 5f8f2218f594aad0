/*
 * Runs one modal dialog for five operations on the files attached to a table record: adding a
 * document, renaming it, switching it between one company and every company, naming the record
 * image as a document, and loading the record image. The request functions at the end set the
 * mode, fill in the path prefix and fields, and read the result once the dialog closes. That
 * prefix joins folder, table, optional company mark and key. Accepting adjusts the mark,
 * validates, and does any file work while the dialog is still open, so a refusal leaves the user's
 * entries there to correct.
 */
#include "M61ANEX1.h"

#include "DataServer.h"
#include "FormTranslation.h"
#include "M61ANEX.Fitxers.h"
#include "M61ANEX2.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "TM61FDLG.Regles.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Most of these are message numbers resolved at run time through TexteANEX1, so a change here
// changes the wording shown. The exceptions are kAjudaAfegirANEX1, which becomes a HelpContext
// property, and kAmpladaANEX1, the dialog width in pixels.
constexpr int kTextAfegirANEX1 = 1920;
constexpr int kTextNomBuitANEX1 = 1924;
constexpr int kTextJaExisteixANEX1 = 1925;
constexpr int kTextOrigenInexistentANEX1 = 1926;
constexpr int kTextNoCopiatANEX1 = 1927;
constexpr int kTextTitolFitxerANEX1 = 1944;
constexpr int kTextFiltreFitxerANEX1 = 1945;
constexpr int kTextTitolImatgeANEX1 = 1942;
constexpr int kTextFiltreImatgeANEX1 = 1943;
constexpr int kTextAvisANEX1 = 170;
constexpr int kTextRenomANEX1 = 1951, kTextImatgeALlistaANEX1 = 1952, kTextCarregaImatgeANEX1 = 1953;
constexpr int kTextOrigenImatgeANEX1 = 1954;
constexpr int kTextLocImatgeANEX1 = 1956, kTextLocDocumentANEX1 = 1957, kTextLocColorFixANEX1 = 1958;
constexpr int kTextJaHiHaImatgeANEX1 = 1972, kTextImatgeInexistentANEX1 = 1973, kTextNoImatgeANEX1 = 1974;
constexpr int kTextJaHiHaColorFixANEX1 = 1975, kTextNoColorFixANEX1 = 1976;
constexpr int kTextTitolCarregaImatgeANEX1 = 1940, kTextFiltreCarregaImatgeANEX1 = 1941;
constexpr int kAjudaAfegirANEX1 = 23167;
constexpr int kAmpladaANEX1 = 520;

// Shared by all the dialogs of the running program and held only in memory. It is empty until a
// first folder is recorded, and the getter then falls back to the home folder.
QString gUltimaCarpetaAnnexos;

QString TexteANEX1(int parNumero)
{
    return M61GLOB->Texte(parNumero);
}

QLabel* EtiquetaANEX1(QWidget* parPare, const QString& parText, int parY)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setGeometry(16, parY + 3, 184, 19);
    return etiqueta;
}

// The work date as the dialog's date edit shows it ("dd/mm/yy"), and back.
QString TextDataANEX1(const QDate& parData)
{
    return parData.toString(QStringLiteral("dd/MM/yy"));
}

// A two-digit year is read as 19yy, so years before 1950 move on a century: "15/03/24" parses as
// 1924 and becomes 2024, while "15/03/50" stays 1950. Text that is not a valid date gives today
// instead of an error.
QDate DataDeTextANEX1(const QString& parText)
{
    QDate data = QDate::fromString(parText.trimmed(), QStringLiteral("dd/MM/yy"));
    if (data.isValid() && data.year() < 1950)
        data = data.addYears(100);
    return data.isValid() ? data : QDate::currentDate();
}

// The old dialogs' filter ("description|patterns|...", patterns split by ";") as Qt takes it.
QString FiltreQtANEX1(const QString& parFiltre)
{
    const QStringList parts = parFiltre.split(QLatin1Char('|'));
    QStringList filtres;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filtres.append(parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')'));
    return filtres.join(QStringLiteral(";;"));
}

}  // namespace

QString UltimaCarpetaAnnexos()
{
    return gUltimaCarpetaAnnexos.isEmpty() ? QDir::homePath() + QLatin1Char('/') : gUltimaCarpetaAnnexos;
}

// Callers pass the folder with its trailing slash, the same form as the home folder fallback.
void PosaUltimaCarpetaAnnexos(const QString& parCarpeta)
{
    gUltimaCarpetaAnnexos = parCarpeta;
}

// Builds the controls of all the modes at once, at the positions mode 0 uses. The mode is not
// known yet, so AmagaSegonsMode must run before the dialog is shown to hide the unused rows and
// close the gaps. Qt parentage owns every control, so nothing is deleted by hand.
TM61ANEX1F::TM61ANEX1F(QWidget* parPare)
    : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61ANEX1F"));
    Requadre = new TM61Bevel(this);
    Requadre->setGeometry(8, 5, kAmpladaANEX1 - 16, 190);
    Titol = TitolDialegANEX(Requadre, QStringLiteral("Identificación del Documento Anexo"));
    fEtiquetaNomDoc = EtiquetaANEX1(Requadre, QStringLiteral("Documento a Incorporar"), 42);
    NomDoc = new QLineEdit(Requadre);
    NomDoc->setObjectName(QStringLiteral("NomDoc"));
    NomDoc->setGeometry(204, 42, Requadre->width() - 220, 23);
    fEtiquetaNomConst = EtiquetaANEX1(Requadre, QStringLiteral("Nombre con el que constará"), 67);
    NomConst = new QLineEdit(Requadre);
    NomConst->setObjectName(QStringLiteral("NomConst"));
    NomConst->setGeometry(204, 67, Requadre->width() - 220, 23);
    fEtiquetaData = EtiquetaANEX1(Requadre, QStringLiteral("Fecha"), 92);
    DataF = new TM61Edit(Requadre);
    DataF->setObjectName(QStringLiteral("DataF"));
    DataF->PosaEditTipus(TM61TipusEdit::tData);
    DataF->setGeometry(204, 92, 80, 23);
    Localizacion = new TM61RadioGroup(Requadre);
    Localizacion->setObjectName(QStringLiteral("Localizacion"));
    Localizacion->setTitle(QStringLiteral("Localización"));
    Localizacion->Columns = 2;
    Localizacion->PosaItems({QStringLiteral("Todas las Empresas"), QStringLiteral("Sólo esta Empresa")});
    Localizacion->setGeometry(16, 120, Requadre->width() - 32, 60);
    Aceptar = new TM61BotoAceptar(this);
    Sortir = new TM61BotoSalir(this);
    BotoF3 = new TM61BotoF3(this);
    BotoF1 = new TM61BotoF1(this);
    BotoF3->setEnabled(false);  // until the source edit takes the focus
    connect(Aceptar, &QAbstractButton::clicked, this, [this] { M61BotoAceptarClick(); });
    connect(Sortir, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(BotoF3, &QAbstractButton::clicked, this, [this] { M61BotoF3Click(); });
    NomDoc->installEventFilter(this);
    if (M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    AjustaFinestra();
}

// Needs Mode already set. Visible rows are stacked from y = 42 in steps of 25 and hidden ones take
// no space: mode 0 shows three rows and puts the location group at 42 + 75 + 3 = 120, mode 1 shows
// two and puts it at 95, mode 2 shows none and puts it at 45.
void TM61ANEX1F::AmagaSegonsMode()
{
    const bool origen = Mode == 0 || Mode == 4;
    const bool nom = Mode == 0 || Mode == 1 || Mode == 3;
    struct FilaANEX1 {
        QLabel* Etiqueta;
        QWidget* Control;
        bool Visible;
    };
    const FilaANEX1 files[] = {{fEtiquetaNomDoc, NomDoc, origen}, {fEtiquetaNomConst, NomConst, nom}, {fEtiquetaData, DataF, nom}};
    int y = 42;
    for (const FilaANEX1& fila : files) {
        fila.Etiqueta->setVisible(fila.Visible);
        fila.Control->setVisible(fila.Visible);
        if (!fila.Visible)
            continue;
        fila.Etiqueta->move(fila.Etiqueta->x(), y + 3);
        fila.Control->move(fila.Control->x(), y);
        y += 25;
    }
    if (Mode == 4)
        fEtiquetaNomDoc->setText(TexteANEX1(kTextOrigenImatgeANEX1));
    Localizacion->move(Localizacion->x(), y + 3);
    // The frame ends just under the location group: with the group at y = 120 and 60 high, its
    // bottom() is 179, and 179 + 11 gives the 190 the constructor starts with.
    Requadre->resize(Requadre->width(), Localizacion->geometry().bottom() + 11);
    AjustaFinestra();
}

void TM61ANEX1F::AjustaFinestra()
{
    // The 50 pixels below the frame hold the button row, so this must run again whenever the frame
    // changes height.
    resize(kAmpladaANEX1, Requadre->geometry().bottom() + 50);
    ColocaBotons({Sortir, Aceptar, nullptr, BotoF3, BotoF1});
}

bool TM61ANEX1F::eventFilter(QObject* parObjecte, QEvent* event)
{
    // F3 browses only while the source has the focus.
    if (parObjecte == NomDoc && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        BotoF3->setEnabled(event->type() == QEvent::FocusIn);
    // The event goes on to the base class, so the edit still handles its own focus change.
    return QDialog::eventFilter(parObjecte, event);
}

// Enter moves to the next control instead of accepting as a plain QDialog would, so a form half
// filled in is not submitted by accident. F3 follows the button's enabled state, which keeps key
// and button in step.
void TM61ANEX1F::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    case Qt::Key_F3:
        if (BotoF3->isEnabled())
            M61BotoF3Click();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

int TM61ANEX1F::AvisaANEX1(int parText, int parTipus, int parBotons)
{
    return MostraMissatgeM61(TexteANEX1(parText), parTipus, parBotons, 0, TexteANEX1(kTextAvisANEX1));
}

// Gives the last part of the file name, to be appended to Base. Modes 1 and 3 keep the extension
// of the existing file, and Extensio must already carry its dot. Mode 0 takes it from the source:
// "plan.v2.pdf" adds ".pdf", and a source without a suffix adds nothing. The typed name is encoded
// first, so it can differ from what the user sees.
QString TM61ANEX1F::DonaNomFitxer() const
{
    const QString sufix = QFileInfo(NomDoc->text().trimmed()).suffix();
    const QString extensio = Mode == 1 || Mode == 3 ? Extensio : sufix.isEmpty() ? QString() : QLatin1Char('.') + sufix;
    return m61::CodificaNomFitxer(NomConst->text().trimmed()) + extensio;
}

// Choosing a file only fills in the source edit; nothing is copied until the dialog is accepted.
// Cancelling the picker leaves the edit and the remembered folder unchanged.
void TM61ANEX1F::M61BotoF3Click()
{
    if (Mode == 4) {
        const QString triat = QFileDialog::getOpenFileName(this, TexteANEX1(kTextTitolCarregaImatgeANEX1), UltimaCarpetaAnnexos(),
                                                           FiltreQtANEX1(TexteANEX1(kTextFiltreCarregaImatgeANEX1)));
        if (triat.isEmpty())
            return;
        PosaUltimaCarpetaAnnexos(QFileInfo(triat).absolutePath() + QLatin1Char('/'));
        NomDoc->setText(QDir::toNativeSeparators(triat));
        // The name row is hidden in mode 4, so the focus skips to the location group.
        Localizacion->setFocus();
        return;
    }
    const bool imatges = !NomesDocuments;
    // A path already typed is where the picker opens; the remembered folder serves only when the
    // edit is blank.
    const QString inici = NomDoc->text().trimmed().isEmpty() ? UltimaCarpetaAnnexos() : NomDoc->text().trimmed();
    const QString triat = QFileDialog::getOpenFileName(this, TexteANEX1(imatges ? kTextTitolImatgeANEX1 : kTextTitolFitxerANEX1),
                                                       inici, FiltreQtANEX1(TexteANEX1(imatges ? kTextFiltreImatgeANEX1 : kTextFiltreFitxerANEX1)));
    if (triat.isEmpty())
        return;
    PosaUltimaCarpetaAnnexos(QFileInfo(triat).absolutePath() + QLatin1Char('/'));
    NomDoc->setText(QDir::toNativeSeparators(triat));
    NomConst->setFocus();
}

namespace {

// The new file put in place, replacing one there, before the old one goes (a move), or beside
// it (a copy).
bool PosaEnLlocANEX1(const QString& parVell, const QString& parNou, bool parMou)
{
    // Where letter case is ignored both names are the same file, so the copy and delete below
    // would end up removing the document itself.
    if (parVell.compare(parNou, Qt::CaseInsensitive) == 0) {
        // Only the letter case changes: one file, renamed in two steps.
        const QString pas = parVell + QStringLiteral(".m61ren");
        return MouFitxer(parVell, pas, true) && MouFitxer(pas, parNou, true);
    }
    if (!CopiaFitxer(parVell, true, parNou, true))
        return false;
    // With parMou false the old file stays and the copy alone counts as success. With it true, the
    // result is also false when the old file cannot be deleted.
    return !parMou || EsborraFitxer(parVell, true);
}

}  // namespace

// Base must already hold the newly chosen location, while parBaseAnterior holds the one the
// document came from. NomAnterior is the name as stored on disk and is joined on without encoding.
// On false the user has declined or has been told of the failure, and the caller restores Base.
bool TM61ANEX1F::AcceptaRenom(const QString& parBaseAnterior)
{
    const QString vell = parBaseAnterior + NomAnterior + Extensio;
    const QString nou = Base + DonaNomFitxer();
    // Same name and same location: there is no file to touch, but true lets the caller go on to
    // set a changed date.
    if (vell == nou)
        return true;
    // A change of letter case alone finds the document itself where case is ignored, so it must
    // not ask about overwriting.
    if (ExisteixFitxer(nou, true) && vell.compare(nou, Qt::CaseInsensitive) != 0
        && AvisaANEX1(kTextJaExisteixANEX1, m61Confirmacio, m61b::Si | m61b::No) != m61r::Si)
        return false;
    const QString marca = DonaMarcaEmpresa();
    // Every company's document renamed into this company's is copied: the others keep theirs.
    const bool mou = vell.contains(marca) || !nou.contains(marca);
    if (!PosaEnLlocANEX1(vell, nou, mou)) {
        AvisaANEX1(kTextNoCopiatANEX1, m61Avis, m61b::Ok);
        return false;
    }
    return true;
}

// Base already includes the key and, for a document, its stored name, so only the extension is
// missing. The two bases differ just by the company mark; equal ones mean the location was not
// changed and nothing is done.
bool TM61ANEX1F::AcceptaLocalitzacio(const QString& parBaseAnterior)
{
    if (Base == parBaseAnterior)
        return true;
    const QString vell = parBaseAnterior + Extensio;
    const QString nou = Base + Extensio;
    if (ExisteixFitxer(nou, true) && AvisaANEX1(TextPregunta, m61Confirmacio, m61b::Si | m61b::No) != m61r::Si)
        return false;
    // This company's file moves; every company's is copied and stays for the others.
    if (!PosaEnLlocANEX1(vell, nou, parBaseAnterior.contains(DonaMarcaEmpresa()))) {
        AvisaANEX1(TextError, m61Avis, m61b::Ok);
        return false;
    }
    return true;
}

// Base is changed first and the checks and file work follow, because they all build their target
// from it. Every exit that keeps the dialog open must put the earlier Base back, or the next
// attempt would take the wrong path as its starting point.
void TM61ANEX1F::M61BotoAceptarClick()
{
    NomDoc->setText(NomDoc->text().trimmed());
    NomConst->setText(NomConst->text().trimmed());
    const QString anterior = Base;
    const QString carpeta = DonaCarpetaAnnexos();
    const QString marca = DonaMarcaEmpresa();
    // The mark goes between table and key: for table ART and key 001, a prefix ending in
    // "ART001$$" gets it right after "ART". The contains test keeps a second one from being added
    // to a prefix that already has it.
    if (Localizacion->ItemIndex() == 1) {
        if (!Base.contains(marca))
            Base.insert(carpeta.size() + Taula.size(), marca);
    } else {
        Base.remove(marca);
    }
    auto refusa = [&](int parText, QWidget* parControl) {
        AvisaANEX1(parText, m61Avis, m61b::Ok);
        parControl->setFocus();
        Base = anterior;
    };
    const QString origen = NomDoc->text();
    // isFile() also rejects folders, which matters because the add dialog opens with the last
    // folder already in this edit.
    const bool origenTrobat = !origen.isEmpty() && QFileInfo(origen).isFile();
    if ((Mode == 0 || Mode == 4) && !origenTrobat)
        return refusa(Mode == 0 ? kTextOrigenInexistentANEX1 : kTextImatgeInexistentANEX1, NomDoc);
    if ((Mode == 0 || Mode == 1 || Mode == 3) && NomConst->text().isEmpty())
        return refusa(kTextNomBuitANEX1, NomConst);
    // Anything but Si counts as no: Base goes back and the dialog stays open.
    auto pregunta = [&](int parText) {
        if (AvisaANEX1(parText, m61Confirmacio, m61b::Si | m61b::No) == m61r::Si)
            return true;
        Base = anterior;
        return false;
    };
    switch (Mode) {
    case 0:
        // Only the chosen location is checked, since Base already reflects it. A document of the
        // same name in the other location raises no question.
        if (ExisteixFitxer(Base + DonaNomFitxer(), true) && !pregunta(kTextJaExisteixANEX1))
            return;
        // Recorded here as well as in the picker, because the path may have been typed by hand.
        PosaUltimaCarpetaAnnexos(QFileInfo(origen).absolutePath() + QLatin1Char('/'));
        // The copy comes first: a failure leaves every file as it was.
        if (!AfegeixAnnex(origen, Base, NomConst->text(), DataDeTextANEX1(DataF->text())))
            return refusa(kTextNoCopiatANEX1, NomDoc);
        break;
    case 1:
        // Gets the earlier prefix because Base no longer tells where the document is now. Any
        // message has been shown by the time it returns false.
        if (!AcceptaRenom(anterior)) {
            Base = anterior;
            return;
        }
        // Also reached when the name did not change, which is how a change of date alone is saved.
        // The typed day is stored at 12:00.
        PosaDataFitxer(Base + DonaNomFitxer(), 0, true, QDateTime(DataDeTextANEX1(DataF->text()), QTime(12, 0)));
        break;
    case 2:
        if (!AcceptaLocalitzacio(anterior)) {
            Base = anterior;
            Localizacion->setFocus();
            return;
        }
        break;
    case 3:
        // This mode writes no file. It only settles a name and asks before one that is already
        // taken.
        if (ExisteixFitxer(Base + DonaNomFitxer(), true) && !pregunta(kTextJaExisteixANEX1))
            return;
        break;
    case 4: {
        PosaUltimaCarpetaAnnexos(QFileInfo(origen).absolutePath() + QLatin1Char('/'));
        // Either format counts as an existing image, whatever the format of the new one, because a
        // record keeps a single picture.
        const bool hiHaImatge = ExisteixFitxer(Base + QStringLiteral(".JPG"), true) || ExisteixFitxer(Base + QStringLiteral(".BMP"), true);
        if (hiHaImatge && !pregunta(kTextJaHiHaImatgeANEX1))
            return;
        // Upper case with its dot, so "foto.jpg" gives ".JPG". DemanaImatgeRegistre appends it to
        // Base for the path it returns.
        Extensio = QLatin1Char('.') + QFileInfo(origen).suffix().toUpper();
        // Copied into place first; then the other picture of the key goes.
        if (!CarregaImatgeRegistre(origen, Base))
            return refusa(kTextNoImatgeANEX1, NomDoc);
        break;
    }
    default:
        break;
    }
    // Reached only when the checks and file work of the mode have succeeded, so callers can take
    // Accepted as done.
    accept();
}

namespace {

// The dialog of one operation over the record of T and K: title, help, what it shows.
void PreparaANEX1(TM61ANEX1F& parDialeg, int parMode, int parTitol, int parAjuda, const QString& parTaula)
{
    // Mode must be set before AmagaSegonsMode lays out the rows, and Taula before accepting, which
    // uses its length to place the company mark.
    parDialeg.Mode = parMode;
    parDialeg.Taula = parTaula;
    parDialeg.Titol->setText(TexteANEX1(parTitol));
    parDialeg.Titol->setProperty("Tag", parTitol);
    parDialeg.setProperty("HelpContext", parAjuda);
    QWidget* finestra = QApplication::activeWindow();
    parDialeg.setWindowTitle(finestra ? finestra->windowTitle() : QString());
    // This table has its location fixed at every company: the group is set to the first option and
    // disabled, so accepting strips any company mark from Base.
    const bool comu = parTaula.compare(QLatin1String("VQICP"), Qt::CaseInsensitive) == 0;
    parDialeg.Localizacion->PosaItemIndex(0);
    parDialeg.Localizacion->PosaEnabled(!comu);
    parDialeg.DataF->setText(TextDataANEX1(M61GLOB->DataTreball.isValid() ? M61GLOB->DataTreball.date() : QDate::currentDate()));
    parDialeg.AmagaSegonsMode();
    PosicionaFinestra(&parDialeg);
}

// Must follow PreparaANEX1, which resets the group and decides whether it is enabled. A disabled
// group keeps its first option whatever location is passed; otherwise "1" selects this company and
// any other value every company.
void PosaLocalitzacioANEX1(TM61ANEX1F& parDialeg, const QString& parLocalitzacio)
{
    if (parDialeg.Localizacion->isEnabled())
        parDialeg.Localizacion->PosaItemIndex(parLocalitzacio == QLatin1String("1") ? 1 : 0);
}

}  // namespace

// Gives the name as typed, not the encoded file name. An empty result can only mean cancelled,
// because accepting refuses an empty name.
QString DemanaNouAnnex(const QString& parTaula, const QString& parClau, bool parNomesDocuments)
{
    TM61ANEX1F dialeg(QApplication::activeWindow());
    dialeg.NomesDocuments = parNomesDocuments;
    PreparaANEX1(dialeg, 0, kTextAfegirANEX1, kAjudaAfegirANEX1, parTaula);
    // "$$" separates the key from the document name. The prefix starts without a company mark, and
    // accepting adds one if this company is chosen.
    dialeg.Base = DonaCarpetaAnnexos() + parTaula + parClau + QStringLiteral("$$");
    dialeg.NomDoc->setText(QDir::toNativeSeparators(UltimaCarpetaAnnexos()));
    dialeg.NomDoc->setFocus();
    if (dialeg.exec() != QDialog::Accepted)
        return QString();
    return dialeg.NomConst->text().trimmed();
}

// Cancelling gives back parNom rather than an empty string, so the caller still has a valid name.
// The same value also comes back when only the date or location was changed.
QString DemanaNouNomAnnex(const QString& parTaula, const QString& parClau, const QString& parNom, const QString& parLocalitzacio,
                          const QString& parExtensio, const QString& parGuardat)
{
    TM61ANEX1F dialeg(QApplication::activeWindow());
    PreparaANEX1(dialeg, 1, kTextRenomANEX1, 23168, parTaula);
    dialeg.Base = DonaCarpetaAnnexos() + parTaula + MarcaEmpresaSegonsLocalitzacio(parLocalitzacio) + parClau + QStringLiteral("$$");
    dialeg.NomAnterior = parGuardat;
    dialeg.Extensio = parExtensio;
    dialeg.NomConst->setText(parNom);
    PosaLocalitzacioANEX1(dialeg, parLocalitzacio);
    TSearchRec registre;
    QDate data = QDate::currentDate();
    // The date edit starts with the file's own date, or today if the file is not found. The search
    // is closed in both cases.
    if (BuscaPrimerFitxer(dialeg.Base + parGuardat + parExtensio, faAnyFile & ~faDirectory, registre, true) == 0)
        data = registre.Time.date();
    TancaBuscaFitxers(registre, true);
    dialeg.DataF->setText(TextDataANEX1(data));
    dialeg.NomConst->setFocus();
    if (dialeg.exec() != QDialog::Accepted)
        return parNom;
    return dialeg.NomConst->text().trimmed();
}

// An empty parGuardat means the record image or its fixed colours, whose files have no "$$" part.
// The result is the full path after the change, or the existing path when the same location is
// accepted; empty means cancelled.
QString DemanaLocalitzacioAnnex(const QString& parTaula, const QString& parClau, const QString& parGuardat, bool parColorFix,
                                const QString& parLocalitzacio, const QString& parExtensio)
{
    TM61ANEX1F dialeg(QApplication::activeWindow());
    const bool document = !parGuardat.isEmpty();
    const int titol = parColorFix ? kTextLocColorFixANEX1 : document ? kTextLocDocumentANEX1 : kTextLocImatgeANEX1;
    PreparaANEX1(dialeg, 2, titol, parColorFix ? 23172 : document ? 23171 : 23170, parTaula);
    // AcceptaLocalitzacio shows these two texts without knowing what kind of file it handles, so
    // they must be set before exec().
    dialeg.TextPregunta = parColorFix ? kTextJaHiHaColorFixANEX1 : document ? kTextJaExisteixANEX1 : kTextJaHiHaImatgeANEX1;
    dialeg.TextError = parColorFix ? kTextNoColorFixANEX1 : document ? kTextNoCopiatANEX1 : kTextNoImatgeANEX1;
    dialeg.Base = DonaCarpetaAnnexos() + parTaula + MarcaEmpresaSegonsLocalitzacio(parLocalitzacio) + parClau
                  + (document ? QStringLiteral("$$") + parGuardat : QString());
    dialeg.Extensio = parExtensio;
    PosaLocalitzacioANEX1(dialeg, parLocalitzacio);
    dialeg.Localizacion->setFocus();
    if (dialeg.exec() != QDialog::Accepted)
        return QString();
    return dialeg.Base + dialeg.Extensio;
}

// Prepares the name under which the record image will appear as a document, keeping the image's
// extension. Empty means cancelled, as accepting requires a name.
QString DemanaImatgeALlista(const QString& parTaula, const QString& parClau, const QString& parExtensio,
                            const QString& parLocalitzacio)
{
    TM61ANEX1F dialeg(QApplication::activeWindow());
    PreparaANEX1(dialeg, 3, kTextImatgeALlistaANEX1, 23169, parTaula);
    dialeg.Base = DonaCarpetaAnnexos() + parTaula + MarcaEmpresaSegonsLocalitzacio(parLocalitzacio) + parClau + QStringLiteral("$$");
    dialeg.Extensio = parExtensio;
    PosaLocalitzacioANEX1(dialeg, parLocalitzacio);
    dialeg.NomConst->setFocus();
    if (dialeg.exec() != QDialog::Accepted)
        return QString();
    return dialeg.NomConst->text().trimmed();
}

// By the time this returns a path the picture is already in place. Base has no "$$", which is what
// tells the record image from the documents of the same key.
QString DemanaImatgeRegistre(const QString& parTaula, const QString& parClau)
{
    TM61ANEX1F dialeg(QApplication::activeWindow());
    PreparaANEX1(dialeg, 4, kTextCarregaImatgeANEX1, 23166, parTaula);
    dialeg.Base = DonaCarpetaAnnexos() + parTaula + parClau;
    // The source starts blank here, yet F3 still opens in the last folder used.
    dialeg.NomDoc->clear();
    dialeg.NomDoc->setFocus();
    if (dialeg.exec() != QDialog::Accepted)
        return QString();
    return dialeg.Base + dialeg.Extensio;
}
