/*
 * Passes the table's events on in two ways, the callback first and the signal second, keeping the
 * observer number so that a relink or the destructor can withdraw the lambda.
 */
#include "M61DataSource.h"

#include "M61TAULA.h"

TM61DataSource::TM61DataSource(QObject* parPare) : QObject(parPare) {}

TM61DataSource::~TM61DataSource()
{
    // The lambda captures this, so it must leave the table before the object dies.
    PosaDataSet(nullptr);
}

void TM61DataSource::PosaDataSet(TM61Taula* parTaula)
{
    if (parTaula == fTaula)
        return;
    if (fTaula && fObservador)
        fTaula->TreuObservador(fObservador);
    fObservador = 0;
    fTaula = parTaula;
    if (fTaula)
        fObservador = fTaula->AfegeixObservador([this](TM61Taula&, TEventTaula parEvent) {
            if (OnDataChange)
                OnDataChange(this);
            emit DadesCanviades(parEvent == TEventTaula::Moviment);
        });
    NotificaCanvi();
}

void TM61DataSource::PosaEnabled(bool parActiu)
{
    if (parActiu == fActiu)
        return;
    fActiu = parActiu;
    emit DadesCanviades(false);
}

void TM61DataSource::NotificaCanvi()
{
    if (OnDataChange)
        OnDataChange(this);
    emit DadesCanviades(false);
}
