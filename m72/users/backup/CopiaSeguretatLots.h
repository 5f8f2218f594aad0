#pragma once

// The rows of a table read for its data member in lots, and each full lot written (turned into
// the member's text) on a thread of its own while the next one is read: the engine's reading
// (on Firebird, inside this process) and the writing go on side by side. A table of fewer rows
// than one lot is written where it is read, with no thread at all.

#include <QVariant>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

// Room for the values of a lot's rows, made in place one row after another.
class tM72LotFiles {
public:
    static constexpr int cFiles = 128;

    explicit tM72LotFiles(int parColumnes);
    ~tM72LotFiles();  // the values made go with the lot
    tM72LotFiles(const tM72LotFiles&) = delete;
    tM72LotFiles& operator=(const tM72LotFiles&) = delete;

    // Where the next row's values are to be made (none made there yet).
    QVariant* Seguent() { return Valors() + qsizetype(fFiles) * fColumnes; }
    // The row at Seguent() was made.
    void Afegida() { ++fFiles; }
    bool Ple() const { return fFiles == cFiles; }
    int Files() const { return fFiles; }
    const QVariant* Fila(int parFila) const
    {
        return reinterpret_cast<const QVariant*>(fEspai.data()) + qsizetype(parFila) * fColumnes;
    }
    // Destroys the values made; the lot is empty again.
    void Buida();

private:
    QVariant* Valors() { return reinterpret_cast<QVariant*>(fEspai.data()); }

    int fColumnes;
    int fFiles = 0;
    std::vector<std::aligned_storage_t<sizeof(QVariant), alignof(QVariant)>> fEspai;
};

class tM72EscripturaPerLots {
public:
    // Writes the rows of a lot (it only reads them); called on one thread at a time, in the
    // order of the lots.
    using Escriu = std::function<void(const tM72LotFiles& parLot)>;

    tM72EscripturaPerLots(int parColumnes, Escriu parEscriu);
    ~tM72EscripturaPerLots();  // what was not written is dropped
    tM72EscripturaPerLots(const tM72EscripturaPerLots&) = delete;
    tM72EscripturaPerLots& operator=(const tM72EscripturaPerLots&) = delete;

    // The lot being filled.
    tM72LotFiles& Lot() { return *fLot; }
    // Hands the full lot to be written and begins the next one. Raises what the writing of an
    // earlier lot raised.
    void Lliura();
    // Writes the rest and waits until every lot is written; raises what the writing raised.
    void Acaba();

private:
    void Fil();
    void Abandona();

    const int fColumnes;
    const Escriu fEscriu;
    std::unique_ptr<tM72LotFiles> fLot;
    std::mutex fLock;
    std::condition_variable fCanvi;
    std::deque<std::unique_ptr<tM72LotFiles>> fPlens;  // given, waiting to be written
    std::vector<std::unique_ptr<tM72LotFiles>> fBuits;  // written, to be filled again
    int fLots = 1;
    bool fFi = false;
    bool fAbandonat = false;
    std::exception_ptr fError;
    std::thread fFil;
};
