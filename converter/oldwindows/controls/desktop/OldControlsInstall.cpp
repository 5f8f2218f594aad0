#include "OldControlsInstall.h"

#include "ColumnLayoutsGrid.h"
#include "ColumnSearchWindow.h"
#include "CompanyOpening.h"
#include "LanguageTexts.h"
#include "M61DBGrid.h"
#include "M61EGC.Regles.h"
#include "M61VGLOB.h"
#include "M72.Controls.Hint.h"

namespace {

// The old windows' hints: their own marker file, the old language's help footer and memo class.
tM72ProgramaHints HintsAntics()
{
    tM72ProgramaHints hints;
    hints.FitxerMarca = QStringLiteral("C:\\VELTR\\M61_NO_HINT.TXT");
    hints.TextAjuda = [] { return M61GLOB && M61GLOB->Idioma ? M61GLOB->Idioma->LlegeixText(137) : QString(); };
    hints.ClasseMemo = QStringLiteral("TM61Memo");
    return hints;
}

}  // namespace

void InstallaControlsAntics()
{
    M61FinestresEmpresa.InicialitzaTaulaModul = InicialitzaTaulaModul;
    TM72Hint::Programa() = HintsAntics();
    TM72Hint::Instal_la();
    // The data grids' column search window and the layouts' titles on a change of language.
    InstallaCercaColumnesGrid();
    TM61DBGrid::OnAplicaTitolsColumnes = PosaTitolsColumnes;
}

void TreuControlsAntics()
{
    M61FinestresEmpresa.InicialitzaTaulaModul = nullptr;
    TM72Hint::Programa() = tM72ProgramaHints();
    TM61DBGrid::OnObreCercaColumna = nullptr;
    TM61DBGrid::OnAplicaTitolsColumnes = nullptr;
}
