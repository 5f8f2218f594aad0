/*
 * Installs two hooks in the report-run table: one opens the report designer, the other the
 * expression builder. A call through the first copies the caller's request field by field into the
 * designer's own entry structure, adds the program's language and a parent window, and returns the
 * designer's answer. Both hooks read the global object when they run, not when they are installed.
 */
#include "DesignerInstall.h"

#include "Llistats.Generador.Principal.h"
#include "M72.Finestres.ConstructorExpressions.h"
#include "M72.GLOB.h"
#include "ReportRunHooks.h"
#include "WindowOpening.h"

#include <QApplication>

namespace {

// An open modal window takes precedence as parent, since it blocks input to the main window and
// the designer has to appear above it. The result is null when there is no global object or its
// main form is not a widget.
QWidget* pareGenerador()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return GLOB() ? qobject_cast<QWidget*>(GLOB()->FormulariPrincipal()) : nullptr;
}

bool obreGenerador(const tM72EntradaGenerador& parEntrada)
{
    tLLGeneradorEntrada entrada;
    entrada.Document = parEntrada.Document;
    entrada.Opcions = parEntrada.Opcions;
    // The cast carries the number across unchanged, so the values of both sides must stay in step.
    entrada.EditantMembrete = static_cast<tLLEditantMembrete>(parEntrada.EditantMembrete);
    entrada.NomDocumentEditant = parEntrada.NomDocumentEditant;
    entrada.MembreteLlistes = parEntrada.MembretesLlistes;
    entrada.MembreteTextes = parEntrada.MembretesTextes;
    entrada.DesactivaPreview = parEntrada.DesactivaPreview;
    entrada.OnMostraConstructorExpressions = parEntrada.ObreConstructorExpressions;
    // Without a loaded language both fields keep the defaults of the entry structure. The pointer
    // is borrowed: the global object goes on owning the language.
    if (GLOB() && GLOB()->Idioma) {
        entrada.Idioma = GLOB()->Idioma.get();
        entrada.IdiomaMostraIDEnllocLang = GLOB()->Idioma->MostraIDEnllocLang();
    }
    entrada.Pare = pareGenerador();
    return ObreGeneradorLlistats(entrada);
}

}  // namespace

void InstallaGeneradorLlistats()
{
    // Works on a copy of the whole table and puts it back, so hooks that others have set, such as
    // the correspondence's Envia, survive. Starting from an empty table would clear them.
    tM72HooksLlista hooks = HooksLlista();
    hooks.ObreGenerador = obreGenerador;
    hooks.ObreConstructorExpressions = [](tM72Opcions& parOpcions) {
        return ObreFinestraModal<TM72ConstructorExpressionsF>(0, parOpcions);
    };
    PosaHooksLlista(hooks);
}
