#include "RecordSource.h"

#include "DbConnection.h"
#include "M72.Defs.TaulaTemporal.h"

namespace {

TXprDataType tipusDeColumna(DbColumnKind parKind)
{
    switch (parKind) {
    case DbColumnKind::Integer:
        return rdtInteger;
    case DbColumnKind::Decimal:
    case DbColumnKind::Money:
    case DbColumnKind::Float:
    case DbColumnKind::Date:
    case DbColumnKind::Time:
    case DbColumnKind::Timestamp:
        return rdtDouble;
    case DbColumnKind::Boolean:
        return rdtBoolean;
    case DbColumnKind::Unknown:
    case DbColumnKind::Text:
    case DbColumnKind::Memo:
    case DbColumnKind::Blob:
        break;
    }
    return rdtString;
}

TXprDataType tipusDeCampMemoria(MemoryFieldKind parKind)
{
    switch (parKind) {
    case MemoryFieldKind::Integer:
    case MemoryFieldKind::LargeInt:
        return rdtInteger;
    case MemoryFieldKind::Currency:
    case MemoryFieldKind::Date:
    case MemoryFieldKind::Time:
    case MemoryFieldKind::DateTime:
        return rdtDouble;
    case MemoryFieldKind::Boolean:
        return rdtBoolean;
    case MemoryFieldKind::String:
    case MemoryFieldKind::Memo:
        break;
    }
    return rdtString;
}

class LectorQuery final : public tLLLectorRegistres {
public:
    explicit LectorQuery(std::unique_ptr<DbQuery> parQuery) : fQuery(std::move(parQuery))
    {
        for (int i = 0; i < fQuery->FieldCount(); ++i)
            fCamps.push_back({fQuery->FieldName(i), fQuery->FieldOrigin(i), tipusDeColumna(fQuery->FieldType(i).Kind)});
    }
    const std::vector<tLLCampFont>& Camps() const override { return fCamps; }
    bool LlegeixSeguent(QVariantList& parFila) override
    {
        if (!fQuery->Next())
            return false;
        parFila.resize(fCamps.size());
        for (int i = 0; i < int(fCamps.size()); ++i)
            parFila[i] = fQuery->Value(i);
        return true;
    }

private:
    std::unique_ptr<DbQuery> fQuery;
    std::vector<tLLCampFont> fCamps;
};

class LectorTaula final : public tLLLectorRegistres {
public:
    LectorTaula(tM72TaulaMemoria& parTaula, std::function<void()> parCarrega)
        : fTaula(parTaula), fCarrega(std::move(parCarrega))
    {
        for (int i = 0; i < fTaula.FieldCount(); ++i)
            fCamps.push_back({fTaula.Field(i).Nom, fTaula.Nom(), tipusDeCampMemoria(fTaula.Field(i).Kind)});
    }
    const std::vector<tLLCampFont>& Camps() const override { return fCamps; }
    bool LlegeixSeguent(QVariantList& parFila) override
    {
        if (!avanca())
            return false;
        parFila.resize(fCamps.size());
        for (int i = 0; i < int(fCamps.size()); ++i)
            parFila[i] = fTaula.FieldValue(i);
        return true;
    }

private:
    bool avanca()
    {
        if (!fComencat) {
            fComencat = true;
            fTaula.First();
            if (!fTaula.HasCurrent() && fCarrega) {
                fCarrega();
                fTaula.First();
            }
        } else {
            fTaula.Next();
            if (fTaula.Eof() && fCarrega) {
                fCarrega();
                // The handler may have moved the table: back to the row after the last one read.
                if (fTaula.RecordCount() > fLlegides) {
                    fTaula.First();
                    for (qint64 i = 0; i < fLlegides; ++i)
                        fTaula.Next();
                }
            }
        }
        if (!fTaula.HasCurrent() || (fLlegides > 0 && fTaula.Eof()))
            return false;
        ++fLlegides;
        return true;
    }

    tM72TaulaMemoria& fTaula;
    std::function<void()> fCarrega;
    std::vector<tLLCampFont> fCamps;
    bool fComencat = false;
    qint64 fLlegides = 0;
};

// The columns alone.
class LectorSenseFiles final : public tLLLectorRegistres {
public:
    explicit LectorSenseFiles(std::vector<tLLCampFont> parCamps) : fCamps(std::move(parCamps)) {}
    const std::vector<tLLCampFont>& Camps() const override { return fCamps; }
    bool LlegeixSeguent(QVariantList&) override { return false; }

private:
    std::vector<tLLCampFont> fCamps;
};

}  // namespace

std::unique_ptr<tLLLectorRegistres> LectorDeCamps(std::vector<tLLCampFont> parCamps)
{
    return std::make_unique<LectorSenseFiles>(std::move(parCamps));
}

std::unique_ptr<tLLLectorRegistres> LectorDeQuery(std::unique_ptr<DbQuery> parQuery)
{
    return std::make_unique<LectorQuery>(std::move(parQuery));
}

std::unique_ptr<tLLLectorRegistres> LectorDeTaulaMemoria(tM72TaulaMemoria& parTaula, std::function<void()> parCarrega)
{
    return std::make_unique<LectorTaula>(parTaula, std::move(parCarrega));
}

tLLCursor::tLLCursor(std::unique_ptr<tLLLectorRegistres> parLector) : fLector(std::move(parLector))
{
    for (int i = 0; i < int(fLector->Camps().size()); ++i)
        fCamps.push_back({this, i});
}

bool tLLCursor::Primer()
{
    fEnrere = false;
    fDesat = Posicio();
    fActual.Eof = !fLector->LlegeixSeguent(fActual.Fila);
    return !fActual.Eof;
}

bool tLLCursor::Seguent()
{
    if (fEnrere) {
        // From the older row the next one is the row read last.
        std::swap(fActual, fDesat);
        fEnrere = false;
        return !fActual.Eof;
    }
    fDesat = fActual;
    if (!fActual.Eof)
        fActual.Eof = !fLector->LlegeixSeguent(fActual.Fila);
    return !fActual.Eof;
}

bool tLLCursor::Intercanvia()
{
    std::swap(fActual, fDesat);
    fEnrere = !fEnrere;
    return !fActual.Eof;
}

QVariant tLLCursor::Valor(int parIndex) const
{
    // At the end the last row stays readable, as a dataset stays on its last record.
    if (parIndex < 0 || parIndex >= fActual.Fila.size())
        return {};
    return fActual.Fila.at(parIndex);
}
