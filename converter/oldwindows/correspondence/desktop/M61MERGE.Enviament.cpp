// M61MERGE's sendings (a split of M61MERGE.cpp): every merged record spooled for e-mail, fax or
// letter through the mail window's EnviaCorreuFaxCarta, the pages of a message written as the
// print queue's page files, the PDF of mode 7, the page interval asked before a sending, and
// what is opened in the correspondence window when the run ends.

#include "M61MERGE.Execucio.h"

#include "DataServer.h"
#include "InformeExportacio.h"
#include "Llistats.Motor.Canvas.h"
#include "M61EXPDL.h"
#include "M61MAILE.h"
#include "M61MAILT.h"
#include "M61MAILT.Regles.h"
#include "M61SMTP.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "OperationInProgress.h"
#include "PrintQueueFiles.h"
#include "RichTextControl.h"
#include "RtfPagePainter.h"
#include "SpoolEmail.h"
#include "TM61FDLG.h"

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextFragment>

namespace {

// The recipient table's row prefixes that carry their own CRM row.
bool TeFilaCRMMerge(const QString& parPrefix)
{
    static const QStringList kTaules = {QStringLiteral("KVCLI"), QStringLiteral("KVPCL"), QStringLiteral("KVPRO"),
                                        QStringLiteral("KVVEN"), QStringLiteral("NXUSP")};
    return kTaules.contains(parPrefix);
}

// A page of the merged document, recorded as the print queue's page files keep them.
void EscriuPaginaGravadaMerge(const rtf::PageLayout& parPagines, int parPagina, const QString& parFitxer)
{
    constexpr double kDpi = 96;
    tLLCanvasGravador gravador(kDpi);
    PintaPaginaRTFACanvas(parPagines, parPagina, gravador, QPoint());
    EscriuMetafitxer(CamiLocal(parFitxer), gravador.Registres(), kDpi);
}

bool TeImatgesMerge(const QTextDocument& parDocument)
{
    for (QTextBlock b = parDocument.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return true;
    return false;
}

}  // namespace

TM61MAILTF& tRTFMerge::FinestraEnviament()
{
    if (FinestraCorreu)
        return *FinestraCorreu;
    if (M61MAILEF && M61MAILEF->FinestraCorreu)
        return *M61MAILEF->FinestraCorreu;
    if (!fEstat->CorreuPropi) {
        fEstat->CorreuPropi = std::make_unique<TM61MAILTF>();
        fEstat->CorreuPropi->hide();
    }
    return *fEstat->CorreuPropi;
}

int tRTFMerge::ComptaDestinataris()
{
    const TPosicioTaula posicio = TaulaRegistres->DonaPosicio();
    const long registre = TaulaRegistres->Eof() ? 0 : DonaRecNo(*TaulaRegistres);
    int comptats = 0;
    while (HiHaMesRegistres()) {
        if (ValidaFiltre(false)) {
            LlegeixDestinatari();
            if (CanalAdmetMerge(Canal, Preferencia, EMailDestinatari, FaxDestinatari, DomiciliDestinatari))
                ++comptats;
        }
        TaulaRegistres->Next();
    }
    if (registre > 0)
        VesARegistre(*TaulaRegistres, registre);
    else
        TaulaRegistres->RestauraPosicio(posicio);
    if (OnRegistre)
        OnRegistre(*this);
    return comptats;
}

bool tRTFMerge::DemanaIntervalEnviament()
{
    const bool demana = DemanaInterval && NombrePagines > 1;
    DemanaInterval = false;
    if (!demana)
        return true;
    AmagaFinestraProces();
    TM61EXPDLF finestra(QApplication::activeWindow());
    finestra.PosicionaRelatiu = true;
    finestra.NombrePagines = NombrePagines;
    finestra.Intervalo->PosaItemIndex(0);
    const QString pagina = DesDePrevisualitzacio || PaginaProposada != -1 ? QString::number(PaginaProposada)
                                                                          : QStringLiteral("1");
    finestra.PaginaInicial->setText(pagina);
    finestra.PaginaFinal->setText(pagina);
    finestra.IntervaloClick();
    const int resultat = finestra.exec();
    bool acceptat = resultat == QDialog::Accepted;
    if (acceptat && finestra.Intervalo->ItemIndex() == 1) {
        // A first page of 0 or less starts at the first page (an index below 0 spooled a blank one).
        fEstat->PrimerIndex = std::max(0, m61::TexteAEnter(finestra.PaginaInicial->text()) - 1);
        fEstat->DarrerIndex = m61::TexteAEnter(finestra.PaginaFinal->text()) - 1;
    } else {
        fEstat->PrimerIndex = 0;
        fEstat->DarrerIndex = INT_MAX;
    }
    MostraFinestraProces();
    if (!acceptat)
        MarcaAturada();
    return acceptat;
}

void tRTFMerge::LlegeixDestinatari()
{
    if (!TaulaRegistres || !TaulaRegistres->Active() || TaulaRegistres->Eof())
        return;
    TM61CampsDestinatari camps = CampsDestinatariTaula(NomTaulaRegistres().left(5));
    if (!CampEMail.isEmpty())
        camps.EMail = CampEMail;
    const auto valor = [this](const QString& parCamp) {
        return !parCamp.isEmpty() && TaulaRegistres->DonaCampMotor(parCamp)
                   ? TaulaRegistres->FieldByName(parCamp).AsString().trimmed()
                   : QString();
    };
    if (!camps.Numero.isEmpty())
        CodiDestinatari = valor(camps.Numero);
    if (!camps.Nom.isEmpty())
        NomDestinatari = valor(camps.Nom);
    const auto pren = [this](QString& parDesti, const QString& parValor) {
        if (PerSeleccio || parDesti.trimmed().isEmpty())
            parDesti = parValor;
    };
    pren(PersonaDestinatari, valor(camps.Persona));
    pren(EMailDestinatari, valor(camps.EMail));
    pren(FaxDestinatari, valor(camps.Fax));
    pren(DomiciliDestinatari, valor(camps.Domicili));
    pren(LocalitatDestinatari, valor(camps.Localitat));
    pren(PaisDestinatari, valor(camps.Pais));
    IdiomaDestinatari = m61::TexteAEnter(valor(camps.Idioma));
}

bool tRTFMerge::EsDocumentBuit() const
{
    const QTextDocument& document = *Editor().document();
    const QString text = document.toPlainText().trimmed();
    return (text.isEmpty() || text == QString(QChar(0xA0))) && !TeImatgesMerge(document);
}

void tRTFMerge::EscriuPaginesCua()
{
    const rtf::PageLayout pagines(Editor().TextRic());
    const QString base = DonaNomTemporalCua();
    for (int index = fEstat->PrimerIndex; index < pagines.PageCount() && index <= fEstat->DarrerIndex; ++index) {
        EscriuPaginaGravadaMerge(pagines, index, base + u'.' + QStringLiteral("%1").arg(fEstat->ComptadorPagines + 1, 3, 10, QLatin1Char('0')));
        ++fEstat->ComptadorPagines;
    }
    // A message without letterhead and text of its own goes as HTML when it holds no picture.
    if (!fEstat->Membret && EnviaCorrespondencia && TexteMissatge.trimmed().isEmpty() && !EsDocumentBuit()
        && !TeImatgesMerge(*Editor().document())) {
        QTextDocumentWriter escriptor(CamiLocal(base + QStringLiteral(".HTM")), "HTML");
        escriptor.write(Editor().document());
    }
}

bool tRTFMerge::EscriuPDFMode7()
{
    TDocumentPDFExportacio pdf(CamiFitxerMerge(FitxerPDF), !MarcaDocument);
    const rtf::PageLayout pagines(Editor().TextRic());
    const rtf::PageSetup& pagina = Editor().Pagina;
    for (int index = 0; index < pagines.PageCount(); ++index) {
        tLLCanvas* canvas = pdf.ComencaPlana(QPoint(pagina.PaperWidth - 100, -(pagina.PaperHeight - 100)));
        if (canvas)
            PintaPaginaRTFACanvas(pagines, index, *canvas, QPoint());
        pdf.AcabaPlana();
    }
    pdf.Acaba();
    fEstat->Resultat = true;
    return true;
}

void tRTFMerge::ObreCorreuDestinatari()
{
    EnviaDocumentCorreuFax(CodiDestinatari, NomDestinatari, PersonaDestinatari, EMailDestinatari, FaxDestinatari,
                           DomiciliDestinatari, LocalitatDestinatari, PaisDestinatari, Plantilla, DonaNomTemporalCua(),
                           QString(), OpcioFinestraCorreu);
    fEstat->Resultat = true;
}

bool tRTFMerge::EnviaRegistre(int parComptats, QString& parFitxerMissatge)
{
    MostraFinestraEnviament = !PerSeleccio;
    fEstat->CopiaAdjunts = Adjunts;
    fEstat->AdjuntsCopiats = true;
    ConverteixAdjuntsRTFaPDF(Adjunts, fEstat->PDFTemporals, TaulaRegistres, CodiDestinatari);
    TM61EnviamentCorreuFaxCarta missatge;
    missatge.Medi = Canal;
    missatge.Tipus = 1;
    missatge.MarcaDocument = MarcaDocument ? 1 : 0;
    missatge.Empresa = NomDestinatari;
    missatge.Persona = PersonaDestinatari;
    missatge.Fax = FaxDestinatari;
    missatge.EMail = EMailDestinatari;
    missatge.Domicili = DomiciliDestinatari;
    missatge.Localitat = LocalitatDestinatari;
    missatge.Pais = PaisDestinatari;
    missatge.Assumpte = NomDocument;
    missatge.Cos = TexteMissatge;
    missatge.AnotaCRM = AmbAnotacioCRM;
    missatge.ConfirmacioLectura = ConfirmacioLectura;
    missatge.Transmissio = ModeTransmissio;
    missatge.Serie = PerSeleccio;
    missatge.DadesExtra = NomBaseMissatgeMerge(Plantilla, NomDocument, PerSeleccio);
    missatge.Adjunts = Adjunts;
    missatge.IdiomaDestinatari = IdiomaDestinatari;

    bool correcte = true;
    bool acaba = false;
    if (ModeFusio == 2) {
        missatge.Previsualitza = true;
        missatge.NombreCartes = parComptats;
        correcte = FinestraEnviament().EnviaCorreuFaxCarta(missatge, parFitxerMissatge);
        if (correcte && EnviaCorrespondencia && PerSeleccio && Canal == 2) {
            acaba = true;
        } else if (correcte) {
            MostraFinestraProces();
            fEstat->ComptadorPagines = 0;
            ModeFusio = 0;
        }
    } else if (EnviaCorrespondencia && NomesRegistreActual) {
        if (PerSeleccio && TaulaDocuments)
            ObreFinestraCorreuFaxSerie(TaulaDocuments->TableName(), TipusDocument, Plantilla, DemanaRespostes ? 1 : 0,
                                       {}, NomTaulaRegistres(), FormulaFiltre);
        else
            ObreCorreuDestinatari();
        acaba = true;
    } else if (EnviaCorrespondencia) {
        if (!fEstat->Constant)
            parFitxerMissatge.clear();
        if (AmbAnotacioCRM) {
            const QString prefix = NomTaulaRegistres().left(5);
            missatge.TaulaDestinatari = TeFilaCRMMerge(prefix) || !TaulesSecundaries[1]
                                            ? prefix
                                            : QFileInfo(TaulesSecundaries[1]->TableName()).fileName().left(5).toUpper();
            missatge.NumeroDestinatari = CodiDestinatari;
        }
        correcte = FinestraEnviament().EnviaCorreuFaxCarta(missatge, parFitxerMissatge);
        if (!fEstat->Constant && !PerSeleccio)
            EsborraTemporalsCua();
        fEstat->ComptadorPagines = 0;
    }
    RestauraAdjunts();
    MostraFinestraEnviament = true;
    if (!correcte) {
        MarcaAturada();
        return false;
    }
    fEstat->Resultat = true;
    return !acaba;
}

bool tRTFMerge::ExecutaEnviament()
{
    TancaFinestraPreguntes();
    if (fEstat->PlantillaCarregada) {
        if (ModeFusio != 7)
            EsborraTemporalsCua();
        fEstat->Plantilla = Editor().TextRic().Clone();
    }
    if ((ModeFusio == 2 || ModeFusio == 3) && PerSeleccio && TaulaRegistres)
        fEstat->Comptats = ComptaDestinataris();
    if (!DemanaIntervalEnviament())
        return false;

    QString fitxerMissatge;
    // The e-mails of a selection go one after another on one connection.
    std::optional<tM61LotEnviamentSMTP> lot;
    if (PerSeleccio)
        lot.emplace();
    bool acabat = false;
    for (int posicio = 1; !acabat;) {
        if (EstaAturat())
            break;
        // A selection ends with its records (none without a record table).
        if (PerSeleccio && !HiHaMesRegistres())
            break;
        if (PerSeleccio && !FormulaFiltre.trimmed().isEmpty() && !ValidaFiltre(true))
            continue;
        if (EnviaCorrespondencia && (PerSeleccio || !CodiDestinatari.trimmed().isEmpty()))
            LlegeixDestinatari();
        if (PerSeleccio && !NomesRegistreActual
            && !CanalAdmetMerge(Canal, Preferencia, EMailDestinatari, FaxDestinatari, DomiciliDestinatari)) {
            CanviaRegistre(!fEstat->Constant && fEstat->PlantillaCarregada);
            continue;
        }
        ++RegistresProcessats;
        MostraProgres(posicio);
        if (!fEstat->Constant) {
            if (fEstat->PlantillaCarregada && !FusionaRegistre()) {
                MarcaAturada();
                return fEstat->Resultat;
            }
            if (TexteMissatge.trimmed().isEmpty() && (fEstat->PlantillaCarregada || ForcaFusio) && NomesPreguntesFixes
                && !HiHaCampsRegistre)
                fEstat->Constant = true;
        }
        ReformataDocument();
        if (ModeFusio == 7)
            EscriuPDFMode7();
        else if (fEstat->PlantillaCarregada)
            EscriuPaginesCua();
        if (ModeFusio != 7 && (ModeFusio == 2 || EnviaCorrespondencia)) {
            if (!EnviaRegistre(fEstat->Comptats, fitxerMissatge))
                return fEstat->Resultat && !EstaAturat() ? fEstat->Resultat : false;
        }
        if (!OnCanviRegistre && !fEstat->Constant && fEstat->PlantillaCarregada)
            RestauraPlantilla();
        PrimerRegistre = false;
        if (!PerSeleccio && (EnviaCorrespondencia || !TaulaRegistres || !HiHaMesRegistres())) {
            acabat = true;
            break;
        }
        CanviaRegistre(false);
        if (!PerSeleccio && !HiHaMesRegistres())
            acabat = true;
        ++posicio;
    }
    FinalitzaEnviament();
    return fEstat->Resultat;
}

void tRTFMerge::FinalitzaEnviament()
{
    if (RegistresProcessats == 0) {
        MarcaAturada();
        MostraMissatgeIdioma(45019, m61Informacio, m61b::Ok, 0, 170);
        return;
    }
    if (ModeFusio != 6 || EnviaCorrespondencia)
        return;
    BuidaReferenciesFinestres();
    const bool interval = fEstat->PrimerIndex != 0 && fEstat->DarrerIndex != INT_MAX;
    if (interval)
        Plantilla = QFileInfo(Plantilla.section(u'\\', -1)).fileName() + QStringLiteral(" (")
                    + (M61GLOB ? M61GLOB->Texte(1857) : QString()) + QStringLiteral(": ")
                    + QString::number(fEstat->PrimerIndex + 1) + QStringLiteral(" - ")
                    + QString::number(fEstat->DarrerIndex + 1) + u')';
    else if (Plantilla.trimmed().isEmpty())
        Plantilla = NomDocument;
    ObreCorreuDestinatari();
}
