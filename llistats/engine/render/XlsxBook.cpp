// The xlsx workbook, written with libxlsxwriter from the program's module of Excel workbooks.

#include "ReportRender.h"
#include "SpreadsheetBook.h"

#include "Llistats.Motor.Definicions.h"
#include "ModulXlsx.h"

#include <QFile>
#include <QTemporaryDir>


namespace {


// Holds the sheets in memory through its base class, which gets Excel's limits of 1,048,576 rows
// and 16,384 columns. Nothing of the workbook exists until Desa runs: it replays each sheet's
// widths and cells into libxlsxwriter, closes the book to produce a temporary file, and copies
// that file to the caller's device. A failed step that is checked throws ELLError.
class LlibreXLSX final : public tLLLlibreEnMemoria {
public:
    explicit LlibreXLSX(const QString& parPrimeraFulla) : tLLLlibreEnMemoria(parPrimeraFulla, 1048576, 16384) {}

    void Desa(QIODevice& parDesti) override
    {
        // The library writes to a path and not to a QIODevice, hence the detour through a folder,
        // which is removed with its contents however the method ends.
        QTemporaryDir folder;
        if (!folder.isValid())
            throw ELLError(QStringLiteral("No se puede crear la carpeta temporal del libro de cálculo"));
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("libro.xlsx")));
        const tModulXlsx& xlsx = ModulXlsx();
        lxw_workbook* book = xlsx.book_new(path.constData());
        if (!book)
            throw ELLError(QStringLiteral("No se puede crear el libro de cálculo"));
        // One format serves all the date cells; it belongs to the workbook and is freed with it.
        lxw_format* dateFormat = xlsx.book_add_format(book);
        xlsx.format_num_format(dateFormat, "dd/mm/yyyy");
        for (const Fulla& sheet : Fulles()) {
            const QByteArray name = sheet.Nom.toUtf8();
            lxw_worksheet* worksheet = xlsx.book_add_worksheet(book, name.constData());
            for (const auto& [column, width] : sheet.Amplades)
                xlsx.sheet_set_column(worksheet, lxw_col_t(column), lxw_col_t(column), width,
                                     sheet.ColumnesData.count(column) ? dateFormat : nullptr);
            for (const auto& [position, value] : sheet.Celles) {
                const auto row = lxw_row_t(position.first);
                const auto col = lxw_col_t(position.second);
                if (const auto* text = std::get_if<QString>(&value)) {
                    // A cell takes at most 32,767 characters. The cut comes before the conversion
                    // because the limit is not in bytes: 40,000 "ñ" become 32,767 characters in
                    // 65,534 bytes.
                    const QByteArray utf8 = text->left(32767).toUtf8();
                    xlsx.sheet_write_string(worksheet, row, col, utf8.constData(), nullptr);
                } else if (const auto* number = std::get_if<double>(&value)) {
                    xlsx.sheet_write_number(worksheet, row, col, *number, nullptr);
                } else {
                    const QDate date = std::get<QDate>(value);
                    lxw_datetime moment = {date.year(), date.month(), date.day(), 0, 0, 0};
                    xlsx.sheet_write_datetime(worksheet, row, col, &moment, dateFormat);
                }
            }
        }
        // Closing is what writes the file, and it also frees the book, so the sheets and the
        // format can't be used from here on.
        const lxw_error result = xlsx.book_close(book);
        if (result != LXW_NO_ERROR)
            throw ELLError(QStringLiteral("No se puede escribir el libro de cálculo: ") + QString::fromUtf8(xlsx.strerror(result)));
        QFile file(QString::fromLocal8Bit(path));
        if (!file.open(QIODevice::ReadOnly))
            throw ELLError(QStringLiteral("No se puede leer el libro de cálculo escrito"));
        if (parDesti.write(file.readAll()) != file.size())
            throw ELLError(QStringLiteral("No se puede escribir el libro de cálculo: ") + parDesti.errorString());
    }
};

}  // namespace

std::unique_ptr<tLLLlibreCalcul> CreaLlibreXLSX(const QString& parPrimeraFulla)
{
    return std::make_unique<LlibreXLSX>(parPrimeraFulla);
}
