#include "M72.Operacions.Correspondencia.Estat.h"

#include "M72.Operacions.Correspondencia.h"

TM72CorrespondenciaEstat::TM72CorrespondenciaEstat(TM72Correspondencia& parFinestra, QWidget* parPare)
    : tM72PaginaCorrespondencia(parFinestra, parPare)
{
    setObjectName(QStringLiteral("TabEstat"));
}

TM72CorrespondenciaEstat::~TM72CorrespondenciaEstat() = default;

void TM72CorrespondenciaEstat::Activada() {}

void TM72CorrespondenciaEstat::PreparaBotons(tModificacionsAFerAControls& parModificacions)
{
    Q_UNUSED(parModificacions);
}

bool TM72CorrespondenciaEstat::BotoPremut(tControlsAModificar parBoto)
{
    Q_UNUSED(parBoto);
    return false;
}

void TM72CorrespondenciaEstat::Refresca() {}

void TM72CorrespondenciaEstat::AplicaFiltre() {}

bool TM72CorrespondenciaEstat::DetallMostrat() const
{
    return false;
}

void TM72CorrespondenciaEstat::RefrescaDetall() {}
