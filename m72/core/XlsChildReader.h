#pragma once

// Reading an ".xls" workbook in a child process. freexl trusts lengths and counts inside the
// file: a damaged or hostile workbook can make it read past its buffers or allocate without
// bound. The child runs freexl under memory and CPU limits and hands the first sheet's cells back
// through a pipe; when it dies, overruns its limits or stops answering, only the child is lost.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

struct tXlsCellaLlegida {
    std::uint32_t Fila = 0;
    std::uint32_t Columna = 0;
    QString Text;
};

// What the child read: the sheet's dimensions and its non-empty cells, or the step at which
// freexl refused the file (Pas != 0, with up to two numbers of that step).
struct tXlsResultatFill {
    enum tPas : std::uint32_t { Llegit = 0, Obre = 1, SenseFulles = 2, SeleccionaFulla = 3, Dimensions = 4,
                                MidaExcessiva = 5, CellaIllegible = 6, SenseMemoria = 7 };
    std::uint32_t Pas = Llegit;
    std::uint32_t Valor1 = 0;
    std::uint32_t Valor2 = 0;
    std::uint32_t Files = 0;
    std::uint32_t Columnes = 0;
    std::vector<tXlsCellaLlegida> Celles;
};

// The limits of one reading: the memory the child may add to what it inherits, its CPU time and
// the wall-clock time the caller waits for it.
struct tXlsLimitsFill {
    std::int64_t MemoriaAfegida = std::int64_t(64) << 20;
    int SegonsCpu = 10;
    int SegonsEspera = 20;
    std::int64_t MaximDadesRetornades = std::int64_t(64) << 20;
};

// Raises EM72Error, naming the file, when the child cannot be started, dies, overruns a limit
// or hands back a malformed answer. The caller has already checked the compound document.
tXlsResultatFill LlegeixXlsEnFill(const QString& parFitxer, unsigned int parMaximFiles, unsigned int parMaximColumnes,
                                  const tXlsLimitsFill& parLimits = {});
