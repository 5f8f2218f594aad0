#pragma once

// TM61DUPDades: the copy state every routine of the old copy, duplicate and restore unit shares
// while the copy window exists, the kinds of entries a run is planned as (each becomes one
// archive), the archive name of an entry, the files an entry copies, the first file of an entry
// held locked while it is copied, and the company name and year an archive describes.
//
// The window that runs a copy answers what the routines ask of it through tM61FinestraCopia;
// the copy window implements it, and a routine run without a window gets its defaults.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QFile;
class TM61Taula;

// What the copy routines ask of the window that runs them.
class tM61FinestraCopia {
public:
    virtual ~tM61FinestraCopia() = default;
    // Lets the window process its messages after a block (Cancel sets Avortat, repaints).
    virtual void ProcessaMissatges() {}
    // The copy animation, stopped while a question is shown.
    virtual void AturaAnimacio() {}
    virtual void ReprenAnimacio() {}
    // The warning sound before a disk prompt.
    virtual void SoAvis() {}
    // The progress texts and bar after a block (parAmbMides: with the sizes text).
    virtual void MostraProgres(bool parAmbMides) { (void)parAmbMides; }
    // The window's caption text number, the title of its messages (0: none).
    virtual int TextTitol() const { return 0; }
    // The backup panel's password box, trimmed.
    virtual QString ContrasenyaCopia() const { return {}; }
    // The value of the data-exchange program's "Fichero    %s" line.
    virtual QString DonaNomEmpresaArxiu() const { return {}; }
    // The operation works on the client disk (always while the data are local).
    virtual bool EsDiscClient() const { return true; }
    // Index files wanted: "Índices" of a backup, "Incluir los índices de los ficheros" of a duplicate.
    virtual bool IndexsDemanats() const { return false; }
    // Restores: the destination-company box (NumeroEmpresa), the company number of the archive
    // chosen in the list, and the restore kind (0 data, 1 images of all companies, 2 images of
    // one company, 3 document designs, 4 terminal configuration, 5 communications, 6 incidents).
    virtual QString EmpresaDesti() const { return {}; }
    virtual QString EmpresaArxiuTriat() const { return {}; }
    virtual int DonaTipusRecuperacio() const { return 0; }
    // Shows the password dialog modally; true on OK, with the copy state's ClauEntrada set.
    virtual bool DemanaClau() { return false; }
    // Writes the operations-log entry of a restore whose volumes were joined (10 data, 15
    // communications).
    virtual void RegistraRecuperacio(int parTipusRegistre) { (void)parTipusRegistre; }
};

// What ObreFitxerOrigen opened for an entry: a file stream held with exclusive access, or a
// table (client/server data); or nothing.
struct tM61OrigenCopia {
    std::unique_ptr<QFile> Fitxer;
    std::unique_ptr<TM61Taula> Taula;
    tM61OrigenCopia();
    ~tM61OrigenCopia();
    tM61OrigenCopia(tM61OrigenCopia&&) noexcept;
    tM61OrigenCopia& operator=(tM61OrigenCopia&&) noexcept;
    bool Buit() const { return !Fitxer && !Taula; }
};

// Modes of a run.
constexpr quint8 kModeCopia = 0;
constexpr quint8 kModeDuplicat = 1;
constexpr quint8 kModeRecuperaCopia = 2;
constexpr quint8 kModeRecuperaDuplicat = 3;
// Blocks of the copy buffer.
constexpr int kMidaBlocCopia = 61440;

class TM61DUPDades {
public:
    TM61DUPDades();
    ~TM61DUPDades();
    TM61DUPDades(const TM61DUPDades&) = delete;
    TM61DUPDades& operator=(const TM61DUPDades&) = delete;

    tM61FinestraCopia* FinestraCopia = nullptr;  // never null: a window without answers by default
    quint8 Mode = kModeCopia;
    QString CarpetaOrigen;
    QString CarpetaDesti;
    QStringList Entrades;
    std::vector<tM61OrigenCopia> Origens;
    QStringList Fitxers;
    QStringList Taules;
    qint32 FilaGraella = 0;
    qint16 NumeroDisc = 0;
    quint16 NumeroVolum = 0;
    quint8 Avortat = 0;
    quint8 ClauIncorrecta = 0;
    qint32 NumeroFitxers = 0;
    qint64 TotalBytes = 0;
    qint64 BytesCopiats = 0;
    QDateTime HoraInici;
    quint8 NivellCompressio = 2;  // 2 "Comprimido MEDIO", 0 "Sin comprimir"
    QByteArray Memoria;           // kMidaBlocCopia + 1 bytes
    QString NomArxiu;
    quint8 PerCorreu = 0;
    quint8 Reconstruccio = 0;
    quint8 SubstitueixDocuments = 0;
    QString ExtensioDescripcio = QStringLiteral("DIR");
    quint8 BuidaDesti = 0;
    quint8 AmbClau = 0;
    QString ClauEntrada;
    std::array<quint8, 5> Clau {};
    qint32 PosicioClau = 0;
    // The table object client/server sources are opened on; GuardaOrigenObert hands it to
    // Origens and makes a fresh one.
    std::unique_ptr<TM61Taula> TaulaOrigen;
    // What ObreFitxerOrigen opened last, until GuardaOrigenObert keeps it.
    std::unique_ptr<QFile> StreamObert;

    tM61FinestraCopia& Finestra() const { return *FinestraCopia; }
    // The title of the window's messages.
    int TitolMissatges() const { return FinestraCopia->TextTitol(); }

private:
    tM61FinestraCopia fSenseFinestra;
};

// The state of the copy window while it exists (the window's creation sets it, its destruction
// clears it).
extern TM61DUPDades* DUPDades;

// Entries. A special entry is code 1, a three-letter kind, code 1 and the module code (for
// "IME" then code 1 and the company); a data entry is the base name of a company's settings
// table, module + "INI" + company.
QString EntradaEspecial(const QString& parTipus, const QString& parModul, const QString& parEmpresa = QString());
// The kind of an entry ("DOC", "TER", "IMG", "IME", "ICP"), empty for a data entry.
QString TipusEntrada(const QString& parEntrada);

// The archive base name of an entry with the series of the state's NomArxiu (its characters 3-5):
// "DOC" XX+S+"LL", "TER" XX+S+"TT", "IMG" XX+S+"II", "IME" XX+S+"IE"+ccc, "ICP" XX+S+"FF", a data
// entry MM+S+ccc (upper case).
QString DonaNomArxiu(const QString& parEntrada);
// Company name (0) or year (1) from the settings table of the state's archive (NomArxiu), read
// from the data folder; empty on any error.
QString LlegeixDadaEmpresaArxiu(int parQue);
// The same for the company open in the global module.
QString LlegeixDadaEmpresaActiva(int parQue);

// The names of the files that match a mask of an old Windows path (directories left out), sorted
// without regard to letter case; through the data server when parServidor.
QStringList FitxersMascaraCopia(const QString& parMascara, bool parServidor);

// Sets CarpetaOrigen and fills Fitxers (and Taules for a data entry) for entry parIndex.
void PreparaFitxersEntrada(int parIndex);
// Appends name + ".DBF", the memo and ".CDX" to Fitxers when all three are in the common data
// folder.
void AfegeixLlistaDocuments(const QString& parNom);
// Opens the first file of an entry with exclusive access so that nobody changes it while it is
// copied, asking Retry/Cancel (text 550, or 549 in a restore) while somebody holds it (Cancel
// sets Avortat). Answers 1 when a client/server table had to be created or has an old-style memo
// (".DBT"), else 0. Raises EM72Error when the file is missing or unreadable.
quint8 ObreFitxerOrigen(bool parObre, const QString& parCami);
// Moves what ObreFitxerOrigen opened to the end of Origens (an empty slot when nothing is open).
void GuardaOrigenObert();
// Whether the files of Fitxers in CarpetaOrigen add up to more than half the available memory.
bool SuperaMitjaMemoriaLliure();

// A file opened for reading with exclusive access: nobody, nor an old table, holds it open
// meanwhile; null when somebody holds it. parCami is a local path.
std::unique_ptr<QFile> ObreFitxerExclusiu(const QString& parCamiLocal);
