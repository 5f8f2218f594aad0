#pragma once

// TFInformeCap: the headers editor, the report designer laid out on a single external page (a
// company letterhead kept in a field of a table, "INW.I_CINFORME" and its siblings). The page is
// read from its field when the editor opens and written back on save; closing a changed page
// asks whether to save it. ImprimeixCapcalera (the old main window's letterhead commands) builds
// and shows it, modeless.

#include "ReportDesigner.h"

#include <QString>

class TInforme3;
class TPlanaDisseny;

class TFInformeCap : public TFInforme {
public:
    explicit TFInformeCap(QWidget* parPare = nullptr);
    ~TFInformeCap() override;

    // While true, closing asks whether to save a changed page; the save button clears it.
    bool DemanaGuardar = true;

    // The designer's texts (import and export hints of headers), then the palette's.
    void AplicaIdioma(TFitxerDLL* parFitxer) override;
    // The tool bar's save, default, import and export act on the header page.
    void BGuardarClick(QObject* parSender = nullptr) override;
    void BDefectoIFRClick() override;
    void BImportarClick() override;
    void BExportarClick() override;
    // The page written to its field and the window closed, without a question.
    void GuardaCapcalera();
    // The default header of the module's "INCNN.DBF" table read into the page (not saved).
    void CarregaCapcaleraDefecte();
    // An .ifc file read into the page / the page written to an .ifc file (file dialogs).
    void ImportaCapcalera();
    void ExportaCapcalera();
    // The close check: true when the window may close (asks on a changed page).
    bool PotTancar();

    // The header page (the report's first page).
    TPlanaDisseny* PlanaCapcalera() const;

protected:
    bool FormCloseQuery() override;

private:
    friend TFInformeCap* ImprimeixCapcalera(TInforme3*, const QString&, const QString&, quint16);
};

// Builds the headers editor for parCamp ("ALIAS.FIELD") with the runner's language file and
// alias list (none allowed), the caption parTitol without its "&" marks and help context
// parAjuda; shows it and returns it. Raises any error of the building after freeing what it made.
TFInformeCap* ImprimeixCapcalera(TInforme3* parRunner, const QString& parCamp, const QString& parTitol,
                                 quint16 parAjuda);
// The open headers editor on that field, none when there is none.
TFInformeCap* DonaEditorCapcalera(const QString& parCamp);
