// TM61FEMPL: the deletion of a company of the listed folder (a split of unit M61FEMPL).

#include "M61FEMPL.h"

#include "CompanyDeletion.h"
#include "CompanyFiles.h"
#include "CompanyOpening.h"
#include "DataServer.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61EMPB.h"
#include "M61Edit.h"
#include "M61SGRID.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"
#include "OldMessages.h"
#include "OperationsLog.h"
#include "TM61FDLG.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

namespace {

// Deletes one company of the listed folder, after a confirmation. BorrarClick finds the number,
// checks that its file exists and asks; EsborraFitxersEmpresa then closes the company if it is the
// open one, deletes, reports the outcome, logs a full deletion and reloads the list. Both work on
// the window's Carpeta and on the current row of GridEmp, which the reload moves, so what is
// needed of that row is read beforehand.
constexpr int kTextInexistentEsborra = 413;
constexpr int kTextEsborraraEsborra = 407;
constexpr int kTextNoEsborratEsborra = 409;
constexpr int kTextFitxersRestantsEsborra = 11169;
constexpr int kRegistreEsborratEmpresa = 20;

bool PotRebreFocusEsborra(const QWidget* parControl)
{
    return parControl && parControl->isVisible() && parControl->isEnabled();
}

}  // namespace

void TM61FEMPL::BorrarClick()
{
    SoAvis(48);
    const QString tecleig = NumeroEmpresa->text().trimmed();
    // A typed number goes before the row of the list; the row counts only when the field is blank.
    const QString numero = DonaEmpresaCorrecta(tecleig.isEmpty() ? GridEmp->Cells(ColNumero, GridEmp->Row()).trimmed() : tecleig);
    const auto enfoca = [this] {
        if (PotRebreFocusEsborra(NumeroEmpresa))
            NumeroEmpresa->setFocus(Qt::OtherFocusReason);
        else if (PotRebreFocusEsborra(Aceptar))
            Aceptar->setFocus(Qt::OtherFocusReason);
    };
    if (numero.isEmpty() || !ExisteixFitxer(Carpeta + PrefixFitxerEmpresa + numero + QStringLiteral(".DBF"), true)) {
        SoAvis(48);
        MostraMissatgeIdiomaM61(kTextInexistentEsborra, m61Informacio, m61b::Ok, 0, property("Tag").toInt());
        enfoca();
        return;
    }
    const int fila = GridEmp->Row();
    const QString textEsborra = TexteSenseHintM61(kTextEsborraraEsborra) + numero;
    // With a duplicate, the question is a window of its own whose check box decides whether the
    // duplicate goes too; without one, a plain message is enough and the duplicate flag is false.
    if (ExisteixDuplicatEmpresa(Carpeta, numero, GridEmp->Cells(ColNom, fila), GridEmp->Cells(ColAny, fila))) {
        TM61EMPBF confirmacio(this);
        confirmacio.setWindowTitle(windowTitle());
        confirmacio.Texto->setText(textEsborra);
        if (confirmacio.exec() == m61r::Ok)
            EsborraFitxersEmpresa(numero, confirmacio.BorrarDup->Checked());
    } else if (MostraMissatge(textEsborra, m61Avis, m61b::Ok | m61b::Cancel, 0, windowTitle()) == m61r::Ok) {
        EsborraFitxersEmpresa(numero, false);
    }
    enfoca();
}

void TM61FEMPL::EsborraFitxersEmpresa(const QString& parNumero, bool parAmbDuplicat)
{
    QApplication::processEvents();
    TM61GLOB& glob = *M61GLOB;
    // Number and folder must both match for it to be the open company; an equal number in another
    // folder leaves the open one alone.
    if (parNumero == glob.CodiEmpresa.trimmed() && Carpeta.toUpper() == CarpetaAmbBarra(glob.CarpetaEmpresa).toUpper()
        && ObreTancaEmpresa(3)) {
        ObreTancaEmpresa(2);
        glob.CodiEmpresa = QStringLiteral("  ");
        TancaTotesFinestres();
        ActualitzaDadesSessio();
    }
    // INI is the table of the list's loader; closed here so that this window does not keep it open
    // while files are deleted.
    INI->Close();
    // Read before the deletion, because OnPas handles events while it runs and the grid may change
    // meanwhile; the log entry needs the number and name as they were.
    const int fila = GridEmp->Row();
    const QString numeroFila = GridEmp->Cells(ColNumero, fila);
    const QString nomFila = GridEmp->Cells(ColNom, fila);
    TM61EsborraEmpresa esborra;
    esborra.Carpeta = Carpeta;
    esborra.Empresa = parNumero;
    esborra.AmbDuplicat = parAmbDuplicat;
    esborra.OnPas = [] { QCoreApplication::processEvents(); };
    const TM61ResultatEsborra resultat = EsborraFitxersEmpresaCarpeta(esborra);
    if (resultat.EnUs) {
        MostraMissatgeIdiomaM61(kTextNoEsborratEsborra, m61Informacio, m61b::Ok, 0, property("Tag").toInt());
    } else if (!resultat.FitxersRestants.isEmpty()) {
        // Files that stayed are named; the company is not logged as deleted.
        MostraMissatge(TexteSenseHintM61(kTextFitxersRestantsEsborra) + QStringLiteral("\xd") + resultat.FitxersRestants.join(QStringLiteral("\xd")),
                       m61Informacio, m61b::Ok, 0, windowTitle());
    } else {
        Label2->clear();
        const QStringList linies = LiniesRegistreEsborrat(numeroFila, nomFila, ComboCarpeta->currentText());
        // A failed log entry is only shown: the files are gone by then, and the list must still be
        // reloaded.
        try {
            EscriuRegistreOperacions(kRegistreEsborratEmpresa, &linies);
        } catch (const EM72Error& error) {
            MostraMissatge(error.Missatge(), m61Error, m61b::Ok, 0, windowTitle());
        }
    }
    CarregaLLista();
    if (!resultat.Fet())
        return;
    // An empty list keeps one blank row, so RowCount alone would count one company; a blank number
    // in row 1 means none.
    const int filesDades = GridEmp->Cells(ColNumero, 1).trimmed().isEmpty() ? 0 : GridEmp->RowCount() - 1;
    if (filesDades > 1) {
        // The cursor stays at the same height, on the company that followed the deleted one. After
        // deleting the last of five, fila is 5 and filesDades 4, so it lands on row 4.
        GridEmp->VesACella(GridEmp->Col() < 0 ? 0 : GridEmp->Col(), qMin(fila, filesDades));
        GridEmp->setFocus(Qt::OtherFocusReason);
    }
}
