#pragma once

// The designer's export and import buttons: their file dialogs and messages over the document
// files of DesignerFiles.h. What is exchanged follows the structure tree's selection: an RTF
// text goes through the RTF toolbar, a PDF part through its own file, anything else is the
// whole document as a ".docifr" file.

#include "DesignerModes.h"
#include "M72.Defs.Tipus.h"

#include <functional>

class QWidget;
class tLLDocument;
class tLLPDF;
class tM72DadesDeThread;

// The kind of node selected in the structure tree.
enum class tLLNodeFitxers { Altre, RTF, PDF };

struct tLLContextFitxers {
    QWidget* Pare = nullptr;
    tLLDocument* Document = nullptr;
    // The options that name the document ("NombreDocumento") and hold
    // "{NoSubstituirCabeceraRTF}"; the document's own when none.
    const tM72Opcions* Opcions = nullptr;
    tLLEditantMembrete EditantMembrete = tLLem_No;
    tLLNodeFitxers Node = tLLNodeFitxers::Altre;
    // The company whose letterheads an import applies; the main thread's when none.
    tM72DadesDeThread* Context = nullptr;
    // Before the document is reloaded: the window forgets the part it shows.
    std::function<void()> BuidaPartMostrada;
    // After the document was reloaded: the tree is built again, its second node selected and
    // the structure dialog reacts to it.
    std::function<void()> ReconstrueixArbre;
    // The RTF toolbar's and the PDF part's own exchange, when they exist.
    std::function<void()> ExportaRTF;
    std::function<void()> ImportaRTF;
    std::function<void()> ExportaPDF;
    std::function<void()> ImportaPDF;
};

// The export button. True when a file was written.
bool BotoExportar(const tLLContextFitxers& parContext);
// The import button. True when the document was reloaded from a file.
bool BotoImportar(const tLLContextFitxers& parContext);


// A PDF part's own exchange. Export: the save dialog "Exportar PDF" again until the part's PDF is
// written or the user cancels; true when written. Import: the open dialog "Importar PDF"; a file
// that a scratch part takes replaces the part's pages, one it refuses (too large, not a PDF)
// leaves the part as it was and says why; true when replaced.
bool ExportaPartPDF(QWidget* parPare, const tLLPDF& parPDF);
bool ImportaPartPDF(QWidget* parPare, tLLPDF& parPDF);
