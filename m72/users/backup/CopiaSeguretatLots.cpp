#include "CopiaSeguretatLots.h"

#include <memory>

namespace {

// Lots in the hands of the two threads at once: one being filled, one being written, one
// waiting; the reader waits for a written one beyond that.
constexpr int cMaximLots = 3;

}  // namespace

tM72LotFiles::tM72LotFiles(int parColumnes)
    : fColumnes(parColumnes), fEspai(std::size_t(qMax(parColumnes, 1)) * cFiles)
{
}

tM72LotFiles::~tM72LotFiles()
{
    Buida();
}

void tM72LotFiles::Buida()
{
    std::destroy_n(Valors(), qsizetype(fFiles) * fColumnes);
    fFiles = 0;
}

tM72EscripturaPerLots::tM72EscripturaPerLots(int parColumnes, Escriu parEscriu)
    : fColumnes(parColumnes), fEscriu(std::move(parEscriu)), fLot(std::make_unique<tM72LotFiles>(parColumnes))
{
}

tM72EscripturaPerLots::~tM72EscripturaPerLots()
{
    Abandona();
}

void tM72EscripturaPerLots::Abandona()
{
    if (!fFil.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(fLock);
        fAbandonat = true;
    }
    fCanvi.notify_all();
    fFil.join();
}

void tM72EscripturaPerLots::Lliura()
{
    std::unique_lock<std::mutex> lock(fLock);
    if (fError)
        std::rethrow_exception(fError);
    fPlens.push_back(std::move(fLot));
    if (!fFil.joinable())
        fFil = std::thread([this] { Fil(); });
    fCanvi.notify_all();
    if (fBuits.empty() && fLots < cMaximLots) {
        ++fLots;
        lock.unlock();
        fLot = std::make_unique<tM72LotFiles>(fColumnes);
        return;
    }
    fCanvi.wait(lock, [this] { return !fBuits.empty() || fError; });
    if (fError)
        std::rethrow_exception(fError);
    fLot = std::move(fBuits.back());
    fBuits.pop_back();
    lock.unlock();
    // The values go on the thread that made them: their memory is made again here at once.
    fLot->Buida();
}

void tM72EscripturaPerLots::Acaba()
{
    if (!fFil.joinable()) {
        fEscriu(*fLot);
        fLot->Buida();
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(fLock);
        if (fLot->Files() > 0)
            fPlens.push_back(std::move(fLot));
        fFi = true;
    }
    fCanvi.notify_all();
    fFil.join();
    if (fError)
        std::rethrow_exception(fError);
}

void tM72EscripturaPerLots::Fil()
{
    for (;;) {
        std::unique_ptr<tM72LotFiles> lot;
        {
            std::unique_lock<std::mutex> lock(fLock);
            fCanvi.wait(lock, [this] { return fAbandonat || !fPlens.empty() || fFi; });
            if (fAbandonat || fPlens.empty())
                return;
            lot = std::move(fPlens.front());
            fPlens.pop_front();
        }
        std::exception_ptr error;
        try {
            fEscriu(*lot);
        } catch (...) {
            error = std::current_exception();
        }
        {
            const std::lock_guard<std::mutex> lock(fLock);
            fBuits.push_back(std::move(lot));
            if (error) {
                // Nothing after a failed lot is written: the reader hears of it at its next lot.
                fError = error;
                fPlens.clear();
                fCanvi.notify_all();
                return;
            }
        }
        fCanvi.notify_all();
    }
}
