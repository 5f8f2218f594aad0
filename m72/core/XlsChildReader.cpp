/*
 * Reads the first sheet of an .xls workbook in a forked child, so that a crash or runaway
 * allocation inside freexl ends the child and reaches the caller as an EM72Error. The child
 * streams tagged records down a pipe: one for each cell with a value, then a closing 'F' record
 * with the outcome. The parent gathers the bytes under a deadline, reaps the child, checks its
 * exit status and only then decodes. The writer and the decoder must change together, since the
 * record layout is written down nowhere else.
 */
#include "XlsChildReader.h"

#include "M72.Defs.Errors.h"

#include <QFile>

#include <freexl.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child's exit status when an allocation of its own failed (its memory limit was reached).
constexpr int cSortidaSenseMemoria = 3;

EM72Error errorLecturaFill(const QString& parFitxer, const QString& parMotiu)
{
    // Both texts go into one arg call, which fills the places in a single pass, so a "%2" inside a
    // file name stays as it is.
    return EM72Error(QStringLiteral("No se puede leer la hoja de cálculo %1: %2").arg(parFitxer, parMotiu));
}

// The first field of statm is the address space in pages, hence the product with the page size. It
// is 0 when the file cannot be opened, and the child's limit is then the added allowance alone.
std::int64_t memoriaVirtualActual()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readLine().split(' ').value(0).toLongLong() * sysconf(_SC_PAGESIZE);
}

// ---- the child: plain system calls and freexl only. It is a copy of a process that may run
// other threads, so it takes no lock those threads might have held (Qt, the database engines).

class tEscriptorFill {
public:
    // Twice the block, so that a record of up to 64 KB added to an almost full block needs no new
    // allocation; a longer text makes the buffer grow.
    explicit tEscriptorFill(int parFd) : fFd(parFd) { fMemoria.reserve(cBloc * 2); }

    void Byte(char parByte) { fMemoria.push_back(parByte); }
    // Least significant byte first: 0x01020304 leaves as 04 03 02 01, the order in which
    // tLectorResposta::Enter puts it together again.
    void Enter(std::uint32_t parValor)
    {
        for (int i = 0; i < 4; ++i)
            fMemoria.push_back(char((parValor >> (8 * i)) & 0xFF));
    }
    void Bytes(const void* parDades, std::size_t parMida) { fMemoria.append(static_cast<const char*>(parDades), parMida); }
    // The nine-byte head of a cell record. The payload that belongs to the tag must follow at
    // once, since the decoder finds records only by their lengths.
    void Cella(char parTipus, unsigned int parFila, unsigned short parColumna)
    {
        Byte(parTipus);
        Enter(parFila);
        Enter(parColumna);
    }
    // Called after each cell, so that small cells share one system call instead of costing one
    // each.
    void BuidaSiCal()
    {
        if (fMemoria.size() >= cBloc)
            Buida();
    }
    // A pipe may take only part of the bytes, so it writes on from where the last call stopped. A
    // failure other than an interruption ends the child with status 2, as the pipe was its only
    // way to report.
    void Buida()
    {
        std::size_t escrit = 0;
        while (escrit < fMemoria.size()) {
            const ssize_t n = write(fFd, fMemoria.data() + escrit, fMemoria.size() - escrit);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                _exit(2);
            escrit += std::size_t(n);
        }
        fMemoria.clear();
    }

private:
    static constexpr std::size_t cBloc = 64 * 1024;
    int fFd;
    std::string fMemoria;
};

// Closes the workbook on every way out of llegeixAlFill, the early returns included.
struct tTancaXlsFill {
    const void* Handle = nullptr;
    ~tTancaXlsFill() { freexl_close(Handle); }
};

// Sends the closing record, 'F' and five integers (21 bytes), and empties the buffer, so it must
// be the last call. What the two values mean depends on the step: freexl's code for Obre, rows and
// columns for MidaExcessiva, the row counted from 0 for CellaIllegible.
void acaba(tEscriptorFill& parSortida, std::uint32_t parPas, std::uint32_t parValor1, std::uint32_t parValor2,
           std::uint32_t parFiles, std::uint32_t parColumnes)
{
    parSortida.Byte('F');
    for (const std::uint32_t v : {parPas, parValor1, parValor2, parFiles, parColumnes})
        parSortida.Enter(v);
    parSortida.Buida();
}

// Cells leave while the sheet is still being read, so a failure halfway comes after cells already
// sent; the step in the closing record tells whether they are the whole sheet.
void llegeixAlFill(const char* parRuta, tEscriptorFill& parSortida, unsigned int parMaximFiles,
                   unsigned int parMaximColumnes)
{
    tTancaXlsFill llibre;
    const int obert = freexl_open(parRuta, &llibre.Handle);
    if (obert == FREEXL_INSUFFICIENT_MEMORY)
        return acaba(parSortida, tXlsResultatFill::SenseMemoria, 0, 0, 0, 0);
    if (obert != FREEXL_OK)
        return acaba(parSortida, tXlsResultatFill::Obre, std::uint32_t(obert), 0, 0, 0);
    unsigned int fulles = 0;
    if (freexl_get_info(llibre.Handle, FREEXL_BIFF_SHEET_COUNT, &fulles) != FREEXL_OK || fulles == 0)
        return acaba(parSortida, tXlsResultatFill::SenseFulles, 0, 0, 0, 0);
    if (freexl_select_active_worksheet(llibre.Handle, 0) != FREEXL_OK)
        return acaba(parSortida, tXlsResultatFill::SeleccionaFulla, 0, 0, 0, 0);
    unsigned int files = 0;
    unsigned short columnes = 0;
    if (freexl_worksheet_dimensions(llibre.Handle, &files, &columnes) != FREEXL_OK)
        return acaba(parSortida, tXlsResultatFill::Dimensions, 0, 0, 0, 0);
    // Checked before the walk, so the loops below stay within the caller's limits. With a maximum
    // of 65536 rows, a sheet of 70000 goes back as MidaExcessiva with 70000 in the first value.
    if (files > parMaximFiles || columnes > parMaximColumnes)
        return acaba(parSortida, tXlsResultatFill::MidaExcessiva, files, columnes, 0, 0);
    for (unsigned int fila = 0; fila < files; ++fila)
        for (unsigned short columna = 0; columna < columnes; ++columna) {
            FreeXL_CellValue cella;
            if (freexl_get_cell_value(llibre.Handle, fila, columna, &cella) != FREEXL_OK)
                return acaba(parSortida, tXlsResultatFill::CellaIllegible, fila, 0, 0, 0);
            switch (cella.type) {
            case FREEXL_CELL_INT:
                parSortida.Cella('I', fila, columna);
                // The sign survives the unsigned trip: -1 travels as 0xFFFFFFFF and the decoder
                // turns it back through qint32.
                parSortida.Enter(std::uint32_t(cella.value.int_value));
                break;
            case FREEXL_CELL_DOUBLE:
                parSortida.Cella('D', fila, columna);
                // The raw bytes will do, since both ends are the same program on the same machine.
                parSortida.Bytes(&cella.value.double_value, sizeof(double));
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: {
                // A null text counts as length 0, so strlen never sees it; the cell is still sent,
                // with empty text.
                const std::size_t mida = cella.value.text_value ? std::strlen(cella.value.text_value) : 0;
                parSortida.Cella('T', fila, columna);
                parSortida.Enter(std::uint32_t(mida));
                parSortida.Bytes(cella.value.text_value, mida);
                break;
            }
            // A cell of another type, such as an empty one, sends nothing; the row and column
            // counts of the closing record still cover it.
            default: break;
            }
            parSortida.BuidaSiCal();
        }
    acaba(parSortida, tXlsResultatFill::Llegit, 0, 0, files, columnes);
}

// Runs the child from the fork to its end and never returns into the parent's code. It leaves
// through _exit, so the exit handlers and static destructors copied from the parent do not run a
// second time. The limits must be set before freexl opens the file.
[[noreturn]] void fill(const char* parRuta, int parFd, pid_t parPare, rlim_t parMemoria, const tXlsLimitsFill& parLimits,
                       unsigned int parMaximFiles, unsigned int parMaximColumnes)
{
    // The parent's handlers talk to its windows and databases; the child has neither.
    for (const int senyal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
        signal(senyal, SIG_DFL);
    // The kernel kills the child when its parent goes away. The check that follows covers a parent
    // that had already ended before this call, for which no signal would come.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parPare)
        _exit(1);
    const rlimit memoria{parMemoria, parMemoria};
    const rlimit cpu{rlim_t(parLimits.SegonsCpu), rlim_t(parLimits.SegonsCpu)};
    const rlimit nucli{0, 0};
    // This limit counts the address space inherited through the fork too, which is why parMemoria
    // includes the parent's size at that time.
    setrlimit(RLIMIT_AS, &memoria);
    setrlimit(RLIMIT_CPU, &cpu);
    setrlimit(RLIMIT_CORE, &nucli);
    // An exception must not unwind into the copied parent stack; a failed growth of the output
    // buffer ends here as status 3.
    try {
        tEscriptorFill sortida(parFd);
        llegeixAlFill(parRuta, sortida, parMaximFiles, parMaximColumnes);
    } catch (...) {
        _exit(cSortidaSenseMemoria);
    }
    _exit(0);
}

// ---- the parent

struct tDescriptor {
    int Fd = -1;
    ~tDescriptor() { Tanca(); }
    // Resets the descriptor, so that closing early and then again in the destructor cannot close a
    // number that has since been given to another file.
    void Tanca()
    {
        if (Fd >= 0)
            close(Fd);
        Fd = -1;
    }
};

// The child's whole answer; false when it stopped answering in time or sent more than the limit
// (it is then killed).
bool recullResposta(int parFd, pid_t parFill, const tXlsLimitsFill& parLimits, QByteArray& parDades)
{
    using rellotge = std::chrono::steady_clock;
    // One deadline for the whole answer, not for each read, on a clock that changes to the system
    // time do not move.
    const auto limit = rellotge::now() + std::chrono::seconds(parLimits.SegonsEspera);
    char bloc[64 * 1024];
    for (;;) {
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(limit - rellotge::now()).count();
        // Tested before each read, so the data can pass the limit by one 64 KB block at most. A
        // poll that times out comes back here too.
        if (resta <= 0 || parDades.size() > parLimits.MaximDadesRetornades) {
            kill(parFill, SIGKILL);
            return false;
        }
        pollfd espera{parFd, POLLIN, 0};
        const int r = poll(&espera, 1, int(resta));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            continue;
        const ssize_t n = read(parFd, bloc, sizeof bloc);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // End of file means that the child's end of the pipe is closed. An answer cut short is not
        // noticed here but by the exit status or the missing closing record.
        if (n <= 0)
            return true;
        parDades.append(bloc, qsizetype(n));
    }
}

// Needed after a kill as well, or the ended child would stay in the process table.
int esperaFill(pid_t parFill)
{
    int estat = 0;
    while (waitpid(parFill, &estat, 0) < 0 && errno == EINTR) {
    }
    return estat;
}

// Reads the child's records in sequence. Only Queda checks bounds, so it must be asked before each
// read; the bytes are held by reference and must outlive the reader.
class tLectorResposta {
public:
    explicit tLectorResposta(const QByteArray& parDades) : fDades(parDades) {}
    bool Queda(qsizetype parMida) const { return fPosicio + parMida <= fDades.size(); }
    bool Final() const { return fPosicio == fDades.size(); }
    char Byte() { return fDades[fPosicio++]; }
    std::uint32_t Enter()
    {
        std::uint32_t valor = 0;
        for (int i = 0; i < 4; ++i)
            valor |= std::uint32_t(quint8(fDades[fPosicio++])) << (8 * i);
        return valor;
    }
    double Real()
    {
        double valor = 0;
        // Copied rather than read in place, because the position inside the answer need not be
        // aligned for a double.
        std::memcpy(&valor, fDades.constData() + fPosicio, sizeof valor);
        fPosicio += qsizetype(sizeof valor);
        return valor;
    }
    QString Text(qsizetype parMida)
    {
        const QString text = QString::fromUtf8(fDades.constData() + fPosicio, parMida);
        fPosicio += parMida;
        return text;
    }

private:
    const QByteArray& fDades;
    qsizetype fPosicio = 0;
};

QString textNumeroFill(double parValor);

// True only when the answer ends exactly with its closing record. On false the result may already
// hold some cells and must be dropped.
bool desxifraResposta(const QByteArray& parDades, tXlsResultatFill& parResultat)
{
    tLectorResposta lector(parDades);
    while (lector.Queda(1)) {
        const char tipus = lector.Byte();
        if (tipus == 'F') {
            if (!lector.Queda(20))
                return false;
            parResultat.Pas = lector.Enter();
            parResultat.Valor1 = lector.Enter();
            parResultat.Valor2 = lector.Enter();
            parResultat.Files = lector.Enter();
            parResultat.Columnes = lector.Enter();
            return lector.Final();
        }
        // Row and column, four bytes each; every record but the closing one begins with them.
        if (!lector.Queda(8))
            return false;
        tXlsCellaLlegida cella;
        cella.Fila = lector.Enter();
        cella.Columna = lector.Enter();
        if (tipus == 'I' && lector.Queda(4)) {
            cella.Text = QString::number(qint32(lector.Enter()));
        } else if (tipus == 'D' && lector.Queda(qsizetype(sizeof(double)))) {
            cella.Text = textNumeroFill(lector.Real());
        } else if (tipus == 'T' && lector.Queda(4)) {
            const std::uint32_t mida = lector.Enter();
            if (!lector.Queda(qsizetype(mida)))
                return false;
            cella.Text = lector.Text(qsizetype(mida));
        } else {
            // Reached by an unknown tag and also by a known one whose payload is missing, as each
            // condition above tests both.
            return false;
        }
        parResultat.Celles.push_back(std::move(cella));
    }
    // The records ran out before any closing one, so the answer is incomplete.
    return false;
}

// Expects a status other than a plain exit with 0. Status 3 must be tested before the general exit
// code, or running out of memory would be reported as a bare number.
QString motiuFinalAnormal(int parEstat, const tXlsLimitsFill& parLimits)
{
    if (WIFEXITED(parEstat) && WEXITSTATUS(parEstat) == cSortidaSenseMemoria)
        return QStringLiteral("su lectura necesita más de %1 MB de memoria; el fichero está dañado")
            .arg(parLimits.MemoriaAfegida >> 20);
    if (WIFSIGNALED(parEstat) && WTERMSIG(parEstat) == SIGXCPU)
        return QStringLiteral("su lectura pasa de %1 segundos de proceso; el fichero está dañado").arg(parLimits.SegonsCpu);
    if (WIFSIGNALED(parEstat))
        return QStringLiteral("el fichero está dañado (su lectura se detuvo con la señal %1)").arg(WTERMSIG(parEstat));
    return QStringLiteral("el fichero está dañado (su lectura acabó con el código %1)").arg(WEXITSTATUS(parEstat));
}

// A number as a sheet shows it in a cell of the general format: whole numbers without decimals.
QString textNumeroFill(double parValor)
{
    // Below 1e15 a whole double converts to qint64 exactly: 3.0 gives "3". Everything else keeps
    // up to 15 significant digits, so 2.5 gives "2.5" and 0.1 + 0.2 gives "0.3".
    if (std::isfinite(parValor) && parValor == std::floor(parValor) && std::fabs(parValor) < 1e15)
        return QString::number(qint64(parValor));
    return QString::number(parValor, 'g', 15);
}

}  // namespace

// Raises EM72Error when the child could not be started, overran a limit or gave a broken answer. A
// failure that the child itself reported is returned in Pas instead, and the caller must check it
// before using the cells.
tXlsResultatFill LlegeixXlsEnFill(const QString& parFitxer, unsigned int parMaximFiles, unsigned int parMaximColumnes,
                                  const tXlsLimitsFill& parLimits)
{
    // The path and the memory limit are worked out before the fork, because the child must not
    // call Qt.
    const QByteArray ruta = QFile::encodeName(parFitxer);
    const rlim_t memoria = rlim_t(memoriaVirtualActual() + parLimits.MemoriaAfegida);
    int canal[2];
    // Close-on-exec keeps the pipe out of programs that other threads may start meanwhile; one
    // holding the write end would delay the end of file.
    if (pipe2(canal, O_CLOEXEC) != 0)
        throw errorLecturaFill(parFitxer, QStringLiteral("no se puede preparar su lectura: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    tDescriptor lectura{canal[0]};
    tDescriptor escriptura{canal[1]};
    const pid_t pare = getpid();
    const pid_t fillPid = fork();
    if (fillPid < 0)
        throw errorLecturaFill(parFitxer, QStringLiteral("no se puede preparar su lectura: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    if (fillPid == 0) {
        close(canal[0]);
        fill(ruta.constData(), canal[1], pare, memoria, parLimits, parMaximFiles, parMaximColumnes);
    }
    // The parent's copy of the write end must go before reading, or the pipe would never report
    // end of file.
    escriptura.Tanca();
    QByteArray dades;
    const bool respost = recullResposta(lectura.Fd, fillPid, parLimits, dades);
    const int estat = esperaFill(fillPid);
    // Tested before the exit status: a child killed by recullResposta would otherwise be reported
    // as stopped by a signal.
    if (!respost)
        throw errorLecturaFill(parFitxer, QStringLiteral("su lectura no acaba en %1 segundos o no cabe en una hoja; el fichero "
                                                    "está dañado")
                                         .arg(parLimits.SegonsEspera));
    if (!WIFEXITED(estat) || WEXITSTATUS(estat) != 0)
        throw errorLecturaFill(parFitxer, motiuFinalAnormal(estat, parLimits));
    tXlsResultatFill resultat;
    if (!desxifraResposta(dades, resultat))
        throw errorLecturaFill(parFitxer, QStringLiteral("el fichero está dañado (su lectura devolvió datos incompletos)"));
    return resultat;
}
