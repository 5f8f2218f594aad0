/*
 * Collects the cells, date columns and widths of a workbook in memory, so that a derived writer
 * can go over them when it saves. Cells, date columns and widths go to the last sheet added; once
 * another sheet is begun, the earlier ones stay as they are. Automatic widths are worked out from
 * what is already there, so they have to be asked for after the cells are written and the date
 * columns marked.
 */
#include "SpreadsheetBook.h"

#include "Llistats.Motor.Definicions.h"

#include <cmath>

namespace {

// A name a spreadsheet accepts: no : / \ ? * [ ], at most 31 characters, not empty, unique.
QString nomValid(const QString& parNom, const std::vector<tLLLlibreEnMemoria::Fulla>& parFulles)
{
    QString name = parNom;
    for (QChar& c : name)
        if (QStringLiteral(":/\\?*[]").contains(c))
            c = u' ';
    // Trimmed again after the cut, which can leave a space at the end.
    name = name.trimmed().left(31).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Hoja") + QString::number(parFulles.size() + 1);
    const QString base = name;
    // Names that differ only in case count as equal. A second "Ventas" becomes "Ventas (2)"; a
    // name of 31 characters is cut to 27 to make room for that suffix.
    for (int n = 2;; ++n) {
        bool taken = false;
        for (const auto& sheet : parFulles)
            taken = taken || sheet.Nom.compare(name, Qt::CaseInsensitive) == 0;
        if (!taken)
            return name;
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        name = base.left(31 - suffix.size()) + suffix;
    }
}

double ampladaDe(const tLLLlibreEnMemoria::Valor& parValor)
{
    // Width as shown, in characters: 1234 counts 4, 3.5 counts 4 as "3.50", and a date counts 10
    // as dd/mm/yyyy.
    if (const auto* text = std::get_if<QString>(&parValor))
        return text->size();
    if (const auto* number = std::get_if<double>(&parValor))
        return QString::number(*number, 'f', std::fabs(*number - std::round(*number)) > 1e-9 ? 2 : 0).size();
    return 10;
}

}  // namespace

tLLLlibreEnMemoria::tLLLlibreEnMemoria(const QString& parPrimeraFulla, int parMaxFiles, int parMaxColumnes)
    : fMaxFiles(parMaxFiles), fMaxColumnes(parMaxColumnes)
{
    AfegeixFulla(parPrimeraFulla);
}

void tLLLlibreEnMemoria::AfegeixFulla(const QString& parNom)
{
    Fulla sheet;
    sheet.Nom = nomValid(parNom, fFulles);
    fFulles.push_back(std::move(sheet));
}

void tLLLlibreEnMemoria::escriu(int parFila, int parColumna, Valor parValor)
{
    // Rows and columns count from 0 here but from 1 in the message. Writing to the same cell again
    // replaces its value.
    if (parFila < 0 || parFila >= fMaxFiles || parColumna < 0 || parColumna >= fMaxColumnes)
        throw ELLError(QStringLiteral("Celda fuera de la hoja de cálculo: fila %1, columna %2").arg(parFila + 1).arg(parColumna + 1));
    fFulles.back().Celles[{parFila, parColumna}] = std::move(parValor);
}

void tLLLlibreEnMemoria::EscriuTexte(int parFila, int parColumna, const QString& parTexte)
{
    escriu(parFila, parColumna, parTexte);
}

void tLLLlibreEnMemoria::EscriuNumero(int parFila, int parColumna, double parValor)
{
    escriu(parFila, parColumna, parValor);
}

void tLLLlibreEnMemoria::EscriuData(int parFila, int parColumna, const QDate& parData)
{
    // A spreadsheet has no date before 1900: such a date is written as its text.
    if (parData.isValid() && parData < QDate(1900, 1, 1))
        escriu(parFila, parColumna, parData.toString(QStringLiteral("dd/MM/yyyy")));
    else
        escriu(parFila, parColumna, parData);
}

void tLLLlibreEnMemoria::FormatDataColumna(int parColumna)
{
    fFulles.back().ColumnesData.insert(parColumna);
}

void tLLLlibreEnMemoria::AmpladaAutomatica(int parColumnes, bool parAmpliaDates)
{
    Fulla& sheet = fFulles.back();
    std::map<int, double> widths;
    for (const auto& [position, value] : sheet.Celles)
        if (position.second < parColumnes)
            widths[position.second] = std::max(widths[position.second], ampladaDe(value));
    for (int column = 0; column < parColumnes; ++column) {
        // One character to spare, and at least 4. A column of dates gets 10 + 1 = 11; widened, 11
        // / 8 * 10 = 13.75, rounded to 14.
        double width = std::max(widths[column] + 1, 4.0);
        if (parAmpliaDates && sheet.ColumnesData.count(column))
            width = std::round(width / 8 * 10);
        sheet.Amplades[column] = width;
    }
}
