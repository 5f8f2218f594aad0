#include "TX.LlistatErrorImportacio.h"

#include "Llistats.Motor.Informe.h"

std::unique_ptr<tM72LISRDef> tTXLlistatErrorImportacioDeclaracio::CreaObjecte() const
{
    return std::make_unique<tTXLlistatErrorImportacioDeclaracio>();
}

bool tTXLlistatErrorImportacioDeclaracio::Previ(QObject* parPart) const
{
    if (auto* informe = dynamic_cast<tLLInforme*>(parPart)) {
        const QVariant connexio = informe->Opcions.fBuscaValorOpcio(QStringLiteral("ConexionTablaTemporal"));
        if (!connexio.isNull())
            informe->ConnexioSQL = reinterpret_cast<DbConnection*>(connexio.value<quintptr>());
    }
    return true;
}

void tTXLlistatErrorImportacioDeclaracio::MostraLlistaErrors(const QString& parDeclaracio, tTXErrorsImportacio& parErrors,
                                                             tM72DestiLlista parDesti, tLLCanvas* parCanvas)
{
    if (parErrors.Buida())
        return;
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral("M72HACER01"));
    opcions.fPosaValorOpcio(QStringLiteral("ConexionTablaTemporal"),
                            QVariant::fromValue(reinterpret_cast<quintptr>(static_cast<DbConnection*>(parErrors.Connexio.get()))));
    // The table lives in a connection of this thread.
    opcions.fPosaValorOpcio(QStringLiteral("{No_Threaded}"), QStringLiteral("S"));
    opcions.fPosaValorOpcio(QStringLiteral("DescripcionDocumento"), TextImportacio(25812, {parDeclaracio}));
    tM72DestiLlista desti = parDesti;
    tTXLlistatErrorImportacioDeclaracio().ExecutaDocument(desti, opcions, nullptr, nullptr, nullptr, parCanvas);
}
