/*
 * Runs the file dialogs behind the designer's export and import buttons. Both entry points first
 * take the focus off the field being edited, then branch on the node selected in the tree: an RTF
 * or PDF node is handed to the callback of the context, anything else is the whole document. The
 * document path asks for a file name, leaves reading and writing to the functions of
 * DesignerFiles.h and shows their error text. PDF parts have their own pair of functions, which
 * the window reaches through the callbacks it puts in the context.
 */
#include "Llistats.Generador.Fitxers.h"

#include "DesignerFiles.h"
#include "Llistats.Motor.Dlg.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.PDF.h"
#include "M72.BD.h"
#include "M72.FinestresDef.Llista.h"
#include "MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace {

const QString kDocifr = QStringLiteral(".docifr");

// Buttons and fields give up the focus first, so that a value being typed is taken.
void treuFocus()
{
    // focusWidget() is null when no widget of the application has the keyboard focus; there is
    // then nothing to take.
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
}

// The caller's options win over the document's own. Document is dereferenced when Opcions is null,
// so the context needs at least one of the two; the button functions test Document before they
// come here.
const tM72Opcions& opcions(const tLLContextFitxers& parContext)
{
    return parContext.Opcions ? *parContext.Opcions : parContext.Document->Opcions;
}

QString nomDocument(const tLLContextFitxers& parContext)
{
    return opcions(parContext).fBuscaValorOpcio(QStringLiteral("NombreDocumento")).toString();
}

// Shared by the document dialogs so that both use Qt's own dialog and open with a proposed name
// already filled in.
void preparaDialeg(QFileDialog& parDialeg, const QString& parNom)
{
    parDialeg.setOption(QFileDialog::DontUseNativeDialog);
    parDialeg.selectFile(parNom);
}

void avisa(const QString& parText)
{
    MissatgeDlg(parText, mtError, mbOK, 0, QString(), mbdOK);
}

// Keeps asking until the document is written or the user cancels, so false only ever means
// cancelled. After a failed write the full path that failed becomes the proposed name, and the
// next dialog starts from the user's last choice instead of the document's name.
bool exportaDocument(const tLLContextFitxers& parContext)
{
    QString nom = NomFitxerProposat(nomDocument(parContext));
    for (;;) {
        QFileDialog dialeg(parContext.Pare, QString(), QString(), FiltreDocumentListado());
        dialeg.setObjectName(QStringLiteral("DialegExportarDocumento"));
        dialeg.setAcceptMode(QFileDialog::AcceptSave);
        dialeg.setFileMode(QFileDialog::AnyFile);
        // The file is replaced as the user chose it.
        dialeg.setOption(QFileDialog::DontConfirmOverwrite);
        preparaDialeg(dialeg, nom);
        if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
            return false;
        const QString fitxer = AmbExtensio(dialeg.selectedFiles().first(), kDocifr);
        QString error;
        if (ExportaDocumentAFitxer(*parContext.Document, fitxer, error))
            return true;
        // Never dropped in silence: the user is told why and chooses another place.
        avisa(QStringLiteral("No se ha podido crear el fichero %1.\n\n%2").arg(QDir::toNativeSeparators(fitxer), error));
        nom = fitxer;
    }
}

bool importaDocument(const tLLContextFitxers& parContext)
{
    QFileDialog dialeg(parContext.Pare, QString(), QString(),
                       FiltreDocumentListado() + QStringLiteral(";;") + FiltreDocumentAnterior());
    dialeg.setObjectName(QStringLiteral("DialegImportarDocumento"));
    dialeg.setAcceptMode(QFileDialog::AcceptOpen);
    dialeg.setFileMode(QFileDialog::ExistingFile);
    preparaDialeg(dialeg, NomFitxerProposat(nomDocument(parContext)));
    if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
        return false;
    // The filter the user picked is passed on together with the name, since DecideixFitxerImportat
    // settles from both which file is read.
    const bool segonFiltre = dialeg.selectedNameFilter() == FiltreDocumentAnterior();

    tLLImportacioDocument importacio;
    importacio.Fitxer = DecideixFitxerImportat(dialeg.selectedFiles().first(), segonFiltre);
    importacio.EditantMembrete = parContext.EditantMembrete;
    // The letterhead streams are gathered only for an ordinary document. While a letterhead itself
    // is being edited both stay as they were built, and no thread context is looked up.
    if (parContext.EditantMembrete == tLLem_No) {
        tM72DadesDeThread* context = parContext.Context ? parContext.Context : ThreadPrincipal();
        tM72LISRDef::DonaStreamsMembretes(context, opcions(parContext), importacio.MembretesLlistes,
                                          importacio.MembretesTextes);
    }
    // An old report file goes through the previous generation's converter, when installed.
    importacio.Convertidor = ConvertidorInformeAnterior();
    // Handed over instead of called here: until the import reaches the point of loading, the part
    // on screen stays. A file refused before that point leaves the window as it was.
    importacio.AbansDeCarregar = parContext.BuidaPartMostrada;
    QString error;
    switch (ImportaDocumentDeFitxer(*parContext.Document, importacio, error)) {
    // The tree is rebuilt only on this result; the other results return without touching it.
    case tLLResultatImportacio::Importat:
        if (parContext.ReconstrueixArbre)
            parContext.ReconstrueixArbre();
        return true;
    case tLLResultatImportacio::NoLlegible:
        MostraDialegLlistats(4217, mtError, lbOK, lbdOK, 0, 0);
        return false;
    case tLLResultatImportacio::SenseConvertidor:
    case tLLResultatImportacio::ErrorConversio:
        // Empty when the converter told the user itself.
        if (!error.isEmpty())
            avisa(error);
        return false;
    }
    return false;
}

}  // namespace

// The result speaks of the whole document only. With an RTF or PDF node it is false whatever the
// callback did, and a callback that was not set makes the button do nothing. A null Document gives
// false before any dialog opens.
bool BotoExportar(const tLLContextFitxers& parContext)
{
    treuFocus();
    switch (parContext.Node) {
    case tLLNodeFitxers::RTF:
        if (parContext.ExportaRTF)
            parContext.ExportaRTF();
        return false;
    case tLLNodeFitxers::PDF:
        if (parContext.ExportaPDF)
            parContext.ExportaPDF();
        return false;
    case tLLNodeFitxers::Altre:
        break;
    }
    return parContext.Document && exportaDocument(parContext);
}

bool BotoImportar(const tLLContextFitxers& parContext)
{
    treuFocus();
    switch (parContext.Node) {
    case tLLNodeFitxers::RTF:
        if (parContext.ImportaRTF)
            parContext.ImportaRTF();
        return false;
    case tLLNodeFitxers::PDF:
        if (parContext.ImportaPDF)
            parContext.ImportaPDF();
        return false;
    case tLLNodeFitxers::Altre:
        break;
    }
    return parContext.Document && importaDocument(parContext);
}

namespace {

const QString kFiltrePDF = QStringLiteral("Documento PDF (*.pdf)");

}  // namespace

bool ExportaPartPDF(QWidget* parPare, const tLLPDF& parPDF)
{
    treuFocus();
    // A false result from ExportarPDF opens the dialog again without a message from here. Qt's
    // overwrite question stays on in this dialog, unlike in the document's export.
    for (;;) {
        QFileDialog dialeg(parPare, QStringLiteral("Exportar PDF"), QString(), kFiltrePDF);
        dialeg.setObjectName(QStringLiteral("DialegExportarPDF"));
        dialeg.setAcceptMode(QFileDialog::AcceptSave);
        dialeg.setFileMode(QFileDialog::AnyFile);
        dialeg.setOption(QFileDialog::DontUseNativeDialog);
        if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
            return false;
        if (parPDF.ExportarPDF(AmbExtensio(dialeg.selectedFiles().first(), QStringLiteral(".pdf"))))
            return true;
    }
}

// The file is read twice: into a scratch part, then into the real one. If the scratch part refuses
// it or throws, provat stays false, the second call is never made because of the short circuit,
// and the pages of parPDF are untouched.
bool ImportaPartPDF(QWidget* parPare, tLLPDF& parPDF)
{
    treuFocus();
    QFileDialog dialeg(parPare, QStringLiteral("Importar PDF"), QString(), kFiltrePDF);
    dialeg.setObjectName(QStringLiteral("DialegImportarPDF"));
    dialeg.setAcceptMode(QFileDialog::AcceptOpen);
    dialeg.setFileMode(QFileDialog::ExistingFile);
    dialeg.setOption(QFileDialog::DontUseNativeDialog);
    if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
        return false;
    const QString fitxer = dialeg.selectedFiles().first();
    QString error;
    bool provat = false;
    try {
        // A scratch part first: the part keeps its pages unless the file is taken whole.
        tLLPDF prova(nullptr);
        provat = prova.ImportarPDF(fitxer, &error);
    } catch (const EM72Error& excepcio) {
        // An exception ends up in the same text as an ordinary refusal, so the message below
        // serves both.
        error = excepcio.Missatge();
    }
    if (!provat || !parPDF.ImportarPDF(fitxer, &error)) {
        if (!error.isEmpty())
            avisa(error);
        return false;
    }
    return true;
}
