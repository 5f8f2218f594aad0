#include "M72.Operacions.Correspondencia.Textos.h"

#include "M72.Operacions.Correspondencia.h"

TM72CorrespondenciaTextos::TM72CorrespondenciaTextos(TM72Correspondencia& parFinestra, QWidget* parPare)
    : tM72PaginaCorrespondencia(parFinestra, parPare)
{
    setObjectName(QStringLiteral("TabTextos"));
}

TM72CorrespondenciaTextos::~TM72CorrespondenciaTextos() = default;

void TM72CorrespondenciaTextos::Activada() {}

void TM72CorrespondenciaTextos::PreparaBotons(tModificacionsAFerAControls& parModificacions)
{
    Q_UNUSED(parModificacions);
}

bool TM72CorrespondenciaTextos::BotoPremut(tControlsAModificar parBoto)
{
    Q_UNUSED(parBoto);
    return false;
}

bool TM72CorrespondenciaTextos::TeclaPremuda(int parTecla, Qt::KeyboardModifiers parMods)
{
    Q_UNUSED(parTecla);
    Q_UNUSED(parMods);
    return false;
}

void TM72CorrespondenciaTextos::DesaDarreraCarpeta() {}

void TM72CorrespondenciaTextos::CercaTXT_Inicia(const QString& parCarpetaInicial, const QString& parValor,
                                                bool parIncloureSubdirs, bool parBuscaDinsRTF)
{
    Q_UNUSED(parCarpetaInicial);
    Q_UNUSED(parValor);
    Q_UNUSED(parIncloureSubdirs);
    Q_UNUSED(parBuscaDinsRTF);
}

bool TM72CorrespondenciaTextos::DetallMostrat() const
{
    return false;
}

int TM72CorrespondenciaTextos::AlcadaPanellReixa() const
{
    return height();
}
