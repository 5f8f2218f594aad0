#pragma once

// The SII dialogs as the records window and the menu open them: set at the
// program's start-up by the desktop part, empty where there are no windows (a
// test, a converter). Each answers the dialog's modal result (mr::Ok,
// mr::Cancel).

#include <QString>

#include <functional>

struct tSIIDialegs {
    // Import from accounting: the company and the letter of the records page ("0"
    // all books).
    std::function<int(int parEmpresa, const QString& parPagina)> Importacio;
    // Sending or consulting: the company and the page ("A" to "I", "1" the
    // maintenance page).
    std::function<int(int parEmpresa, const QString& parPagina, bool parConsulta)> Envio;
    // Export of the issued (parEmeses) or received invoice book of one period.
    std::function<int(int parEmpresa, bool parEmeses)> Exportacio;
};

tSIIDialegs& DialegsSII();
