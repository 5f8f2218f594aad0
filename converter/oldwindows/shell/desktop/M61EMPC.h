#pragma once

// TM61FEMPC: the old framework's company-creation form, the company list TM61FEMPL in creation
// mode: a new number typed in the listed folder creates that company year; the delete button
// removes a company (TM61FEMPL::BorrarClick); dragging a company's row onto another folder of
// the folder tree copies the company there (with its pictures when the company keeps them).

#include "M61FEMPL.h"

class TM61FEMPC : public TM61FEMPL {
    Q_OBJECT
public:
    explicit TM61FEMPC(QWidget* parPare = nullptr);

    // The copy's folders and company.
    QString CarpetaOrigen;
    QString CarpetaDesti;
    QString EmpresaCopia;
    // The company open before a creation, and the creation's result.
    QString EmpresaAnterior;
    bool ResultatCreacio = false;
    // The year the new company is made for (the main window's year to create; the work date's
    // year when none is set).
    int AnyCreacio = 0;

    void AceptarClick() override;
    bool NumeroEmpresaKeyPress(QKeyEvent* parTecla) override;
    void GridEmpDblClick() override;
    void BuscarClick() override;
    void ExecutaCreacio();
    // The drop of company parEmpresa from the listed folder onto folder parDesti (asks 444 and,
    // when the company is there, 445); false when it is refused or not asked for.
    bool DeixaEmpresaACarpeta(const QString& parDesti);
    // The copy of EmpresaCopia from CarpetaOrigen to CarpetaDesti; true when whole.
    bool CopiaEmpresa();

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void FormCreate();
    bool AcceptaDeixarA(const QString& parCarpeta) const;
};

// "Crear / Borrar Empresa" of the old main window: the form over the program's data folder;
// true when a company was created (it is then the active company, still closed).
bool CreaEmpresaNova(QWidget* parPare, int parAnyACrear);
