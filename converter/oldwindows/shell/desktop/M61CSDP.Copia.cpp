// TM61CSDPF's backup and duplicate run (a split of unit M61CSDP): the destination, the names of
// the run, the preparation of every entry, the archives, volumes, e-mail, the CD writer and the
// operations log of every backup archive.

#include "M61CSDP.h"

#include "BackupArchive.h"
#include "BackupDestinations.h"
#include "BackupState.h"
#include "CompanyFiles.h"
#include "DataServer.h"
#include "M61BOTO.h"
#include "M61CDRW.h"
#include "M61CMDSK.h"
#include "M61Controls.h"
#include "M61MAILT.h"
#include "M61TESTE.h"
#include "M61VGLOB.h"
#include "M72.Defs.CDRW.h"
#include "M72.Defs.Errors.h"
#include "MailSending.Regles.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "OperationInProgress.h"
#include "OperationsLog.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

// These are numbers of texts, not messages. TexteCSDP, TexteFormatatCSDP and the message functions
// turn them into words when they are shown.
constexpr int kTextTitolAvisCopia = 170;
constexpr int kTextResNoMarcatCopia = 574;
constexpr int kTextFormatAnticCopia = 713;
constexpr int kTextPreparantCopia = 547;
constexpr int kTextVerificantCopia = 548;
constexpr int kTextUnitatNoPreparadaCopia = 614;
constexpr int kTextDescripcioNoEscritaCopia = 556;
constexpr int kTextDescripcioNoCreadaCopia = 594;
constexpr int kTextCopiaJaExisteix = 595;
constexpr int kTextAdjuntCopia = 529;
constexpr int kTextDissenysCopia = 559;
constexpr int kTextTerminalsCopia = 575;
constexpr int kTextImatgesCopia = 572;
constexpr int kTextIncidenciesCopia = 592;
// The restore list looks for cloud copies in a subfolder with this same name, held there in
// kCarpetaNuvolLlista. Changing one without the other would hide the copies made here.
const QString kSubcarpetaNuvolCopia = QStringLiteral("Copia Seguridad Datos VELTR");

// Adds the closing backslash unless the folder already ends in either kind of slash: "C:\X"
// becomes "C:\X\" and "C:/X/" is left alone. An empty text would become "\", so callers test for
// an empty folder first.
QString AmbBarraCopia(const QString& parCarpeta)
{
    return parCarpeta.endsWith(u'\\') || parCarpeta.endsWith(u'/') ? parCarpeta : parCarpeta + u'\\';
}

// The kind of an archive: characters 6-7 of its name, upper case.
QString TipusArxiuCopia(const QString& parNomArxiu)
{
    // In a company's data archive these two places hold digits of the company number, so the
    // result matches none of the letter codes: "ABCDEIE012" gives "IE", while "ABCDE012" gives
    // "01" and falls to the callers' last branch.
    return parNomArxiu.mid(5, 2).toUpper();
}

// The operation-in-progress window of the caller (if any) asks to stop.
bool OperacioEnCursCancelada()
{
    TM61OENPRF* proces = FinestraProcesM61();
    return proces && proces->PolsatCancelar;
}

// A text that follows the program name starts with a blank.
QString AmbBlancCopia(const QString& parText)
{
    return parText.startsWith(u' ') ? parText : u' ' + parText;
}

// "7" becomes "007"; a number that already has three or more digits is kept whole.
QString EmpresaTresDigitsCopia(const QString& parNumero)
{
    return parNumero.trimmed().rightJustified(3, u'0');
}

}  // namespace

// Makes two passes over the same entries. PreparaCopia first verifies them, holds their first
// files and writes their descriptions; CopiaEntrada then makes the archives one by one. Anything
// that sets Avortat ends the run at the next test.
void TM61CSDPF::BotoIniciaCopia()
{
    TM61DUPDades& d = Dades();
    const bool copia = d.Mode == kModeCopia;
    // A password made of blanks counts as no password, and a duplicate is made without one.
    AmbClau = copia && !Contrasenya->text().trimmed().isEmpty();
    d.AmbClau = AmbClau;
    // The incidents box counts only while it is visible, so a tick left on a hidden box does not
    // let an otherwise empty backup start.
    if (copia && !CheckDatos->Checked() && !CheckImagenesEMPRESASELECCIONADA->Checked() && !CheckImagenesTODASLASEMPRESAS->Checked()
        && !CheckDissDoc->Checked() && !CheckTerminales->Checked() && !(CheckIncidenciasBorka7->isVisible() && CheckIncidenciasBorka7->Checked())) {
        MostraMissatgeIdiomaM61(kTextResNoMarcatCopia, m61Informacio, m61b::Ok, 0, kTextTitolAvisCopia);
        return;
    }
    if (copia && CalculantDiscs) {
        // The estimate stops at its next block and presses the button again.
        PeticioCalcul = 3;
        return;
    }
    ConstrueixEntrades();
    // The run's data outlive a run, so counters, held source files, company names and report lines
    // are cleared before anything new is added. PerCorreu must be cleared before DestiCopia, which
    // sets it again when the e-mail entry is chosen.
    d.NumeroDisc = 1;
    d.NumeroFitxers = 0;
    d.Avortat = 0;
    d.PerCorreu = 0;
    d.Origens.clear();
    NomsEmpreses.clear();
    LiniesInforme.clear();
    int comptador = 0;
    const QString desti = DestiCopia();
    if (desti.isEmpty())
        return;
    d.CarpetaDesti = desti;
    d.BuidaDesti = copia && CheckBoxBorrarDiskette->Checked() && CheckBoxBorrarDiskette->isEnabled();
    d.HoraInici = QDateTime::currentDateTime();
    d.BytesCopiats = 0;
    // Only minutes and seconds enter the name, as three hexadecimal digits: 10:25:30 gives 25 * 60
    // + 30 = 1530, that is "5FA". The highest value, 59:59, gives 3599 or "E0F", so three digits
    // are enough. A duplicate has the fixed series "DUP".
    const QTime hora = d.HoraInici.time();
    // The series: minutes and seconds of the start, so a backup an hour later gets the same one.
    d.NomArxiu = M61GLOB->CodiModul + (copia ? QString::asprintf("%3.3X", hora.minute() * 60 + hora.second()) : QStringLiteral("DUP"));
    LabelNumArch->clear();
    LKbCopiats->clear();
    MostraProgres(false);
    MostraPanell(6);
    PreparaCopia();
    QCoreApplication::processEvents();
    if (d.Avortat) {
        MostraPanell(7);
        return;
    }
    MostraPanell(6);
    // The maximum is set after the preparation because the run's total of bytes is complete only
    // once the descriptions have been built.
    PosaMaximProgres();
    // Lives for the whole run, so the address of a message that was sent is offered again for the
    // next archive.
    QString adrecaCorreu;
    for (int i = 0; i < d.Entrades.size() && !d.Avortat; ++i)
        CopiaEntrada(i, comptador, adrecaCorreu);
    // The disc is burnt once, after the archives are made, and only when their destination is the
    // writer's own folder, the one DestiCopia returns for the writer's drive letter. A blank
    // letter means that there is no writer.
    const QChar lletraCD = DonaLletraGravadora();
    if (copia && !d.Avortat && !d.PerCorreu && lletraCD != u' ' && !DonaTextGlobalCachejat().isEmpty()
        && d.CarpetaDesti == AmbBarraCopia(DonaTextGlobalCachejat()))
        GravaCD();
    MostraPanell(7);
}

// The destination of the run, ending in "\"; empty (after a beep for a duplicate without a
// folder) when there is none.
QString TM61CSDPF::DestiCopia()
{
    // An entry of the destination list starts with a four-digit code and a semicolon, and holds
    // the root of its drive at places 7 to 9. The codes 9994 to 9996 are cloud folders and 9999 is
    // e-mail; an entry with another code is taken as a drive.
    TM61DUPDades& d = Dades();
    if (d.Mode == kModeDuplicat) {
        // A virtual node of the tree has no folder behind it, so it is treated as no choice at
        // all.
        const QString carpeta = TreeViewDuplicat->EsSeleccioVirtual() ? QString() : TreeViewDuplicat->SelectedSubdir();
        if (carpeta.trimmed().isEmpty()) {
            ::SoAvis(48);
            return {};
        }
        const QString desti = AmbBarraCopia(carpeta);
        // The folder is remembered for the session in any case, but the user's setting is written
        // only when it differs from the initial one by more than upper or lower case.
        M61GLOB->CarpetaDuplicats = desti;
        if (desti.compare(CarpetaDuplicatsInicial, Qt::CaseInsensitive) != 0)
            GravaCarpetaDuplicatsUsuari();
        return desti;
    }
    const int index = DiscDesti->currentIndex();
    const QString item = index >= 0 ? DiscDesti->TextItem(index) : QString();
    QString nuvol;
    if (item.startsWith(QStringLiteral("9994;")) && HiHaDropBox)
        nuvol = CarpetaDropBox;
    else if (item.startsWith(QStringLiteral("9995;")) && HiHaGoogleDrive)
        nuvol = CarpetaGoogleDrive;
    else if (item.startsWith(QStringLiteral("9996;")) && HiHaSkyDrive)
        nuvol = CarpetaSkyDrive;
    // A cloud code whose service was not found leaves this text empty, and the entry goes on to
    // the tests below as if it were a drive.
    if (!nuvol.isEmpty()) {
        const QString subcarpeta = AmbBarraCopia(nuvol) + kSubcarpetaNuvolCopia;
        if (!ExisteixCarpeta(subcarpeta, false))
            CreaCarpetes(subcarpeta, false);
        return subcarpeta + u'\\';
    }
    // The e-mail entry is accepted only as the last one of a list that shows it. Its archives are
    // built in the Windows temporary folder, or in the program's folder when there is none, and
    // are attached from there.
    if (DiscDesti->MostraCorreuElectronic && index == DiscDesti->count() - 1 && item.startsWith(QStringLiteral("9999;"))) {
        d.PerCorreu = 1;
        const QString temporal = m61::DonaCarpetaTemporalWindows();
        return AmbBarraCopia(temporal.isEmpty() ? M61GLOB->CarpetaPrograma : temporal);
    }
    // Places 7 to 9 must exist before they are read; a shorter entry means that there is no
    // destination.
    if (item.size() < 10)
        return {};
    // Files for the writer's drive are first gathered in a folder on disk, which GravaCD burns at
    // the end of the run.
    const QChar lletra = item.at(7).toUpper();
    if (lletra == DonaLletraGravadora() && !DonaTextGlobalCachejat().isEmpty())
        return AmbBarraCopia(DonaTextGlobalCachejat());
    return item.mid(7, 3);
}

// Adds one element to Origens for an entry, even an empty one when no file is held, because
// CopiaEntrada finds the held file by the entry's index. A branch that added none would give the
// following entries the wrong first file.
void TM61CSDPF::PreparaCopia()
{
    TM61DUPDades& d = Dades();
    d.TotalBytes = 0;
    LabelNumArch->setText(TexteCSDP(kTextPreparantCopia));
    QCoreApplication::processEvents();
    // Walks through the names that the data entries left in NomsEmpreses. With data of two
    // companies prepared, the first image entry takes the first name and the second takes the
    // second; once the names run out, the name is read from the company's settings. Data entries
    // must therefore come before the image entries they belong to.
    int imatge = 0;
    for (int i = 0; i < d.Entrades.size(); ++i) {
        const QString entrada = d.Entrades.at(i);
        d.NomArxiu = DonaNomArxiu(entrada);
        PreparaFitxersEntrada(i);
        const QString tipus = TipusEntrada(entrada);
        try {
            if (tipus == QLatin1String("TER") || tipus == QLatin1String("IMG") || tipus == QLatin1String("IME")
                || tipus == QLatin1String("ICP")) {
                d.Origens.emplace_back();
                if (tipus == QLatin1String("IME"))
                    NomEmpresaArxiu = imatge < NomsEmpreses.size() ? NomsEmpreses.at(imatge++) : LlegeixDadaEmpresaArxiu(0);
            } else if (tipus == QLatin1String("DOC")) {
                if (d.Fitxers.isEmpty()) {
                    d.Origens.emplace_back();
                } else {
                    ObreFitxerOrigen(true, d.CarpetaOrigen + d.Fitxers.first());
                    GuardaOrigenObert();
                }
            } else if (!PreparaEntradaDades(i)) {
                // An entry left empty has its place in Origens but gets no description.
                continue;
            }
        } catch (const EM72Error&) {
            // A first file that cannot be read: the run stops before any archive.
            d.Avortat = 1;
        }
        QCoreApplication::processEvents();
        if (OperacioEnCursCancelada())
            d.Avortat = 1;
        if (d.Avortat) {
            MostraPanell(7);
            return;
        }
        // A backup and a duplicate have their own compression box; level 0 is used when the box is
        // not ticked.
        const bool comprimeix = d.Mode == kModeCopia ? Compresion->Checked() : CompresionD->Checked();
        d.NivellCompressio = comprimeix ? 2 : 0;
        MostraProgres(false);
        // The description counts its files and their bytes into the run's totals.
        const QByteArray descripcio = CompletaEmpresaDescripcio(ConstrueixDescripcio(d.HoraInici));
        if (!GravaDescripcioEntrada(i, descripcio)) {
            MostraPanell(7);
            return;
        }
    }
}

// Writes the entry's description at the destination, once the first disk is in; false when the
// run stops.
bool TM61CSDPF::GravaDescripcioEntrada(int parIndex, const QByteArray& parDescripcio)
{
    TM61DUPDades& d = Dades();
    // Only the first entry of a backup to a drive or folder asks for disk 1. Later entries,
    // duplicates and e-mail go straight on to the writing.
    const bool nova = d.Mode == kModeDuplicat || d.PerCorreu || parIndex > 0;
    if (!nova && !DemanaDisc(1, d.NomArxiu))
        return true;
    if (d.Mode == kModeCopia && !d.PerCorreu && ArxiuJaExisteix()) {
        // The series repeats every hour: an earlier backup in this folder is never replaced.
        MostraMissatgeM61(TexteFormatatCSDP(kTextCopiaJaExisteix, {d.CarpetaDesti, d.NomArxiu}), m61Informacio, m61b::Ok, 0,
                          TexteCSDP(TextTitol()));
        d.Avortat = 1;
        return false;
    }
    // The first three characters are the root of the drive: "D:\" for "D:\Copies\".
    if (d.Mode == kModeDuplicat && !UnitatPreparada(d.CarpetaDesti.left(3))) {
        MostraMissatgeIdiomaM61(kTextUnitatNoPreparadaCopia, m61Informacio, m61b::Ok, 0, TextTitol());
        d.Avortat = 1;
    } else {
        // Tells the two failures apart: creat still false means that the file could not be
        // created, true that it was created but not written.
        bool creat = false;
        if (!GravaDescripcio(d.CarpetaDesti + d.NomArxiu + u'.' + d.ExtensioDescripcio, parDescripcio, creat)) {
            MostraMissatgeIdiomaM61(creat ? kTextDescripcioNoEscritaCopia : kTextDescripcioNoCreadaCopia, m61Informacio, m61b::Ok, 0,
                                    TextTitol());
            d.Avortat = 1;
        }
    }
    return !d.Avortat;
}

// The preparation of a company's data: its tables verified, its name and year read and its
// first table held. False when the entry is left empty (an old-style memo table).
bool TM61CSDPF::PreparaEntradaDades(int parIndex)
{
    // A table's name is five characters of module and table followed by three digits of company:
    // "ABCDE012" is table "ABCDE" of company "012". The code below cuts names by these places.
    TM61DUPDades& d = Dades();
    const QString entrada = d.Entrades.at(parIndex);
    if (d.Taules.isEmpty()) {
        d.Origens.emplace_back();
        return false;
    }
    const QString primera = d.Taules.first();
    if (M61GLOB->NomPrograma != QLatin1String("QUELDA7")) {
        // The tables are put in consecutive places from the module's first one, and the loop stops
        // at the end of either list, so a long list of tables cannot write past the array.
        M61Fitxers taules;
        for (int slot = M61GLOB->PrimerFitxerModul, t = 0; slot < int(taules.size()) && t < d.Taules.size(); ++slot, ++t)
            taules[slot].Nom = d.Taules.at(t).left(5);
        LabelNumArch->setText(TexteFormatatCSDP(kTextVerificantCopia, {primera.mid(5, 3), DonaProgramaDeFitxer(primera)}));
        // Nothing is shown to the user here. CopiaEntrada makes the same test in the second pass,
        // gives the message and skips the entry.
        if (EsTaulaFormatAntic(d.CarpetaOrigen, primera)) {
            d.Origens.emplace_back();
            return false;
        }
        if (!d.Avortat) {
            const QString empresa = primera.mid(5, 3);
            // The open company's code is put back after the verification, whether it succeeds or
            // not, so the rest of the program keeps its own company.
            const QString guardada = M61GLOB->CodiEmpresa;
            if (!VerificaFitxersEmpresa(taules, empresa, LiniesInforme, ProgresBuit, QStringLiteral("DBF")))
                d.Avortat = 1;
            M61GLOB->CodiEmpresa = guardada;
        }
        NomEmpresaArxiu = LlegeixDadaEmpresaArxiu(0);
        ExerciciArxiu = LlegeixDadaEmpresaArxiu(1);
        NomsEmpreses << NomEmpresaArxiu;
    }
    ObreFitxerOrigen(true, d.CarpetaOrigen + primera + QStringLiteral(".DBF"));
    GuardaOrigenObert();
    return true;
}

// The company's settings table is held by the run once its entry is prepared, so the description
// cannot read the company's name and year from it: they are the ones read before it was held.
QByteArray TM61CSDPF::CompletaEmpresaDescripcio(const QByteArray& parDescripcio) const
{
    QByteArray text = parDescripcio;
    // Fills a line that holds the bare key and nothing else. "Empresa    " followed by a line end
    // becomes "Empresa    Demo"; a line that already has a value does not match and stays as it
    // is. The line break in front makes sure that the key is found at the start of a line.
    auto completa = [&text](const char* parClau, const QString& parValor) {
        const QByteArray buida = QByteArray(parClau) + "\r\n";
        if (parValor.trimmed().isEmpty() || !(text.startsWith(buida) || text.contains("\r\n" + buida)))
            return;
        QByteArray plena;
        AfegeixTexteStream(plena, QString::fromLatin1(parClau) + parValor.trimmed() + QStringLiteral("\r\n"));
        // The 2 steps over the line break that belongs to the line before, so only the key's own
        // line is replaced.
        const qsizetype lloc = text.startsWith(buida) ? 0 : text.indexOf("\r\n" + buida) + 2;
        text.replace(lloc, buida.size(), plena);
    };
    completa("Empresa    ", NomEmpresaArxiu);
    completa("Ejercicio  ", ExerciciArxiu);
    return text;
}

// An archive of this name is already at the destination.
bool TM61CSDPF::ArxiuJaExisteix()
{
    // The mask takes in the description and all volumes, so any one of them is enough to refuse
    // the name.
    const TM61DUPDades& d = Dades();
    return !FitxersMascara(d.CarpetaDesti, d.NomArxiu + QStringLiteral(".*")).isEmpty();
}

// Makes the archive of one entry. A backup to a drive is first written whole in the source folder,
// then cut into volumes at the destination; a duplicate or an e-mail copy is written directly in
// the destination folder. False means that the entry was skipped or the run aborted, and only
// Avortat tells which.
bool TM61CSDPF::CopiaEntrada(int parIndex, int& parComptador, QString& parAdrecaCorreu)
{
    TM61DUPDades& d = Dades();
    const QString entrada = d.Entrades.at(parIndex);
    const bool copia = d.Mode == kModeCopia;
    // The preparation pass left the name and the file lists of the last entry in the shared data,
    // so they are worked out again for this one.
    d.NomArxiu = DonaNomArxiu(entrada);
    d.NumeroVolum = 1;
    PreparaFitxersEntrada(parIndex);
    if (TipusEntrada(entrada).isEmpty() && !d.Taules.isEmpty() && EsTaulaFormatAntic(d.CarpetaOrigen, d.Taules.first())) {
        const QString primera = d.Taules.first();
        MostraMissatgeM61(TexteFormatatCSDP(kTextFormatAnticCopia, {primera.mid(5, 3), DonaProgramaDeFitxer(primera)}), m61Personalitzat,
                          m61b::Ok, 0, TexteCSDP(kTextTitolAvisCopia));
        return false;
    }
    d.CarpetaDesti = AmbBarraCopia(d.CarpetaDesti);
    MostraProgres(true);
    MostraNumeroFitxer(parComptador);
    const bool directe = !copia || d.PerCorreu;
    const QString arxiu = (directe ? d.CarpetaDesti : d.CarpetaOrigen) + d.NomArxiu + QStringLiteral(".001");
    if (!directe)
        CreaCarpetes(d.CarpetaOrigen, false);
    const QString local = CamiLocal(arxiu);
    try {
        TM61Stream stream(local, QIODevice::ReadWrite | QIODevice::Truncate);
        // The key header is written before Xifra is set, so that switch governs only what comes
        // after the header.
        GravaCapcaleraClau(stream);
        stream.Xifra = AmbClau;
        PeticioCalcul = 0;
        {
            // The inner block ends the compressor's life before the stream is cut into volumes and
            // closed. Its Tanca is called only for a complete copy.
            tM61CompressorArxiu compressor(stream, d.NivellCompressio);
            try {
                // This is the file opened in the preparation, if one was held; it is passed on so
                // that it is not opened a second time. A null pointer means that none was held.
                QFile* primer = parIndex < int(d.Origens.size()) ? d.Origens[parIndex].Fitxer.get() : nullptr;
                CopiaFitxersAStream(compressor, primer, parComptador);
            } catch (const EM72Error&) {
                d.Avortat = 1;
                d.BytesCopiats = 0;
            }
            // Lets go of the held file once its entry is done, also after a failure.
            if (parIndex < int(d.Origens.size()))
                d.Origens[parIndex] = tM61OrigenCopia();
            if (!d.Avortat)
                compressor.Tanca();
        }
        MostraProgres(true);
        if (copia && !directe && !d.Avortat)
            stream.BolcaAVolums(true);
        stream.Tanca();
    } catch (const EM72Error&) {
        d.Avortat = 1;
        d.BytesCopiats = 0;
    }
    // The archive in the source folder is a working file and goes in any case; the volumes are the
    // copy.
    if (!directe)
        QFile::remove(local);
    // An archive that was not completed must not leave its description behind, or the restore list
    // would offer it.
    if (d.Avortat) {
        EsborraFitxer(d.CarpetaDesti + d.NomArxiu + u'.' + d.ExtensioDescripcio, false);
        if (directe)
            EsborraFitxer(d.CarpetaDesti + d.NomArxiu + QStringLiteral(".001"), false);
        return false;
    }
    if (d.PerCorreu)
        EnviaCopiaPerCorreu(parAdrecaCorreu);
    if (copia)
        EscriuRegistreArxiu();
    return true;
}

void TM61CSDPF::GravaCD()
{
    TM61DUPDades& d = Dades();
    try {
        TCDBurner gravadora(this);
        // The burn reports its end through OnBurnDone, which must be set before StartBurn.
        // IsBurning is tested before waiting because a burn that has already ended would have
        // called quit too early, and the loop would then wait for ever.
        QEventLoop espera;
        gravadora.OnBurnDone = [&espera](int) { espera.quit(); };
        gravadora.StartBurn();
        if (gravadora.IsBurning() && !d.Avortat)
            espera.exec();
        // A failed burn is shown by zero bytes copied; Avortat is left alone.
        if (!gravadora.OkResultat())
            d.BytesCopiats = 0;
    } catch (const EM72Error&) {
        d.Avortat = 1;
        d.BytesCopiats = 0;
    }
}

// Opens the mail window with the two files of the archive attached and waits for it. The text of
// the subject and the window's mode depend on the kind of archive; company data keep mode 2. The
// result is true when the message was sent.
bool TM61CSDPF::EnviaCopiaPerCorreu(QString& parAdreca)
{
    TM61DUPDades& d = Dades();
    auto finestra = std::make_unique<TM61MAILTF>();
    // The unique_ptr owns the window, so Qt must not delete it too when it closes. It also has to
    // live on after closing, as its address and result are read below.
    finestra->setAttribute(Qt::WA_DeleteOnClose, false);
    finestra->Aceptar->SetDibuixEnfocat(tCap);
    finestra->Aceptar->SetDibuixDesEnfocat(tCap);
    const QString tipus = TipusArxiuCopia(d.NomArxiu);
    const QString programa = M61GLOB->NomPrograma;
    QString assumpte;
    quint8 mode = 2;
    if (tipus == QLatin1String("LL")) {
        assumpte = programa + AmbBlancCopia(TexteCSDP(kTextDissenysCopia));
        mode = 3;
    } else if (tipus == QLatin1String("TT")) {
        assumpte = programa + AmbBlancCopia(TexteCSDP(kTextTerminalsCopia));
        mode = 4;
    } else if (tipus == QLatin1String("II")) {
        assumpte = TexteCSDP(kTextImatgesCopia);
        mode = 6;
    } else if (tipus == QLatin1String("IE")) {
        assumpte = programa + u' ' + d.NomArxiu.mid(7, 3) + u' ' + LlegeixDadaEmpresaArxiu(0) + u' ' + TexteCSDP(kTextImatgesCopia);
        mode = 5;
    } else if (tipus == QLatin1String("FF")) {
        assumpte = TexteCSDP(kTextIncidenciesCopia);
        mode = 6;
    } else {
        assumpte = programa + u' ' + d.NomArxiu.mid(5, 3).rightJustified(3, u'0') + u' ' + LlegeixDadaEmpresaArxiu(0);
    }
    finestra->Asunto->setText(assumpte);
    finestra->CanviaMode(mode);
    const QString descripcio = d.NomArxiu + u'.' + d.ExtensioDescripcio;
    const QString dades = d.NomArxiu + QStringLiteral(".001");
    finestra->BuidaAdjunts();
    // Each attachment is the local path and the plain file name, joined by the character with code
    // 2.
    finestra->AfegeixAdjunt(TexteCSDP(kTextAdjuntCopia), {CamiLocal(d.CarpetaDesti + descripcio) + QChar(2) + descripcio,
                                                           CamiLocal(d.CarpetaDesti + dades) + QChar(2) + dades});
    if (!parAdreca.isEmpty())
        finestra->AddrEMail->setText(parAdreca);
    // Shown modally: the run waits until the window has gone.
    finestra->setWindowFlag(Qt::Dialog, true);
    finestra->setWindowModality(Qt::ApplicationModal);
    QEventLoop espera;
    // Becomes null if the window is destroyed during the wait, so nothing is read from a window
    // that has gone.
    QPointer<TM61MAILTF> vigilada(finestra.get());
    finestra->installEventFilter(this);
    // These two fields give the window's event filter access to the open mail window and to the
    // loop that waits for it. The loop lives on the stack, so both are cleared as soon as the wait
    // is over.
    fCorreuObert = finestra.get();
    fEsperaCorreu = &espera;
    finestra->show();
    if (finestra->isVisible())
        espera.exec();
    fCorreuObert = nullptr;
    fEsperaCorreu = nullptr;
    const QString adreca = vigilada ? vigilada->AddrEMail->text().trimmed() : QString();
    // The window's result: the message went.
    const bool enviat = vigilada && vigilada->ModalResult != 0;
    // An address is carried to the next archive only when its message went, not when the window
    // was cancelled.
    if (enviat)
        parAdreca = adreca;
    return enviat;
}

// The class of the operation follows the kind of archive. Company data, the last branch, keep
// class 3; an archive whose description has the extension DIC is class 8. Only company data and
// company images name the company, the folder and the program.
void TM61CSDPF::EscriuRegistreArxiu()
{
    const TM61DUPDades& d = Dades();
    const QString tipus = TipusArxiuCopia(d.NomArxiu);
    const QString programa = DonaProgramaDeFitxer(d.NomArxiu);
    QStringList linies;
    int clase = 3;
    if (tipus == QLatin1String("II")) {
        clase = 4;
    } else if (tipus == QLatin1String("IE")) {
        clase = 5;
        linies << QStringLiteral("Empresa: ") + EmpresaTresDigitsCopia(d.NomArxiu.right(3)) + QStringLiteral(" - ") + NomEmpresaArxiu.trimmed()
               << QStringLiteral("Carpeta: ") + d.CarpetaOrigen << QStringLiteral("Programa: ") + programa;
    } else if (tipus == QLatin1String("LL")) {
        clase = 6;
    } else if (tipus == QLatin1String("TT")) {
        clase = 7;
    } else if (tipus == QLatin1String("FF")) {
        clase = 9;
    } else if (d.ExtensioDescripcio == QLatin1String("DIC")) {
        clase = 8;
    } else {
        linies << QStringLiteral("Empresa: ") + EmpresaTresDigitsCopia(d.NomArxiu.mid(5, 3)) + QStringLiteral(" - ") + NomEmpresaArxiu.trimmed();
        if (M61GLOB->NomPrograma == QLatin1String("QUELDA7"))
            linies << QStringLiteral("Fichero: ") + NomEmpresaArxiu.trimmed();
        linies << QStringLiteral("Carpeta: ") + d.CarpetaOrigen << QStringLiteral("Programa: ") + programa;
    }
    if (d.PerCorreu) {
        linies << QStringLiteral("Unidad Destino: E-MAIL");
    } else {
        linies << QStringLiteral("Unidad Destino: ") + d.CarpetaDesti
               << QStringLiteral("Ficheros Copia Seguridad: ") + d.NomArxiu.toUpper() + QStringLiteral(".*");
    }
    // The lines gathered while the tables were verified close the entry. They are not cleared
    // between archives, so a later archive of the same run carries them too.
    linies << LiniesInforme;
    try {
        EscriuRegistreOperacions(clase, &linies);
    } catch (const EM72Error&) {
        // The copy is made; a log that cannot be written does not undo it.
    }
}
