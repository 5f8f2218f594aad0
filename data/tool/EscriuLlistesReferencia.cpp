// Writes the installation's reference spreadsheets from their plain text sources.
//
//   EscriuLlistesReferencia <sources folder> <output folder>...
//
// Every "<name>.txt" of the sources folder becomes "<name>" in each output folder: ".xls"
// names an Excel 97-2003 workbook, ".xlsx" (any case) an Office Open XML one. A source holds
// one sheet row a line, cells separated by tabs; lines starting with "#" are comments (each
// source names there where its facts come from). A source without rows gives an empty sheet.

#include "ReportRender.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

QStringList filesFont(const QString& parFont)
{
    QFile fitxer(parFont);
    if (!fitxer.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + parFont.toStdString());
    QStringList files;
    for (const QString& linia : QString::fromUtf8(fitxer.readAll()).split(QLatin1Char('\n'))) {
        const QString fila = linia.endsWith(QLatin1Char('\r')) ? linia.chopped(1) : linia;
        if (!fila.isEmpty() && !fila.startsWith(QLatin1Char('#')))
            files << fila;
    }
    return files;
}

void escriuLlibre(const QStringList& parFiles, const QString& parDesti)
{
    const bool xlsx = parDesti.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
    std::unique_ptr<tLLLlibreCalcul> llibre = xlsx ? CreaLlibreXLSX(QStringLiteral("Hoja1")) : CreaLlibreXLS97(QStringLiteral("Hoja1"));
    for (int fila = 0; fila < parFiles.size(); ++fila) {
        const QStringList celles = parFiles.at(fila).split(QLatin1Char('\t'));
        for (int columna = 0; columna < celles.size(); ++columna)
            if (!celles.at(columna).isEmpty())
                llibre->EscriuTexte(fila, columna, celles.at(columna));
    }
    QSaveFile fitxer(parDesti);
    if (!fitxer.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + parDesti.toStdString());
    llibre->Desa(fitxer);
    if (!fitxer.commit())
        throw std::runtime_error("cannot write " + parDesti.toStdString());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: EscriuLlistesReferencia <sources folder> <output folder>...\n");
        return 2;
    }
    try {
        const QDir fonts(arguments.at(1));
        const QStringList noms = fonts.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
        if (noms.isEmpty())
            throw std::runtime_error("no sources in " + arguments.at(1).toStdString());
        for (const QString& nom : noms) {
            const QStringList files = filesFont(fonts.filePath(nom));
            for (int i = 2; i < arguments.size(); ++i) {
                if (!QDir().mkpath(arguments.at(i)))
                    throw std::runtime_error("cannot create " + arguments.at(i).toStdString());
                escriuLlibre(files, QDir(arguments.at(i)).filePath(nom.chopped(4)));
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "EscriuLlistesReferencia: %s\n", e.what());
        return 1;
    }
    return 0;
}
