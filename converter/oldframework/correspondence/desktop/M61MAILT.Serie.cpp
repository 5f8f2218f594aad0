// TM61MAILTF (a split of M61MAILT): series sending, the sending groups and the hand-over of a
// series, or of a message with an RTF template, to the RTF mail merge.

#include "M61MAILT.h"

void TM61MAILTF::CarregaGrup() {}

void TM61MAILTF::GravaGrup() {}

bool TM61MAILTF::NumGrupValida()
{
    CarregaGrup();
    return true;
}

void TM61MAILTF::PosaFocusSerie() {}

void TM61MAILTF::TriaGrupEnviament() {}

void TM61MAILTF::TriaCampCondicio() {}

bool TM61MAILTF::EditCondicionValida()
{
    return true;
}

bool TM61MAILTF::AvaluaCondicioSerie()
{
    return true;
}

bool TM61MAILTF::EnviaFusioRTF(TM61MAILTF&, bool)
{
    return false;
}

bool TM61MAILTF::ExecutaFitxerExtra(int)
{
    return false;
}

void TM61MAILTF::OmpleEnviamentSerie(const QString&, const QString&, const QString&, quint8, const std::function<void()>&,
                                     const QString&, const QString&)
{
}

void ObreFinestraCorreuFaxSerie(const QString&, const QString&, const QString&, quint8, const std::function<void()>&,
                                const QString&, const QString&)
{
}
