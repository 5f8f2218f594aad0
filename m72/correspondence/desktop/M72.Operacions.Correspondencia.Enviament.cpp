/*
 * Answers every call with 0, using neither the window nor the preview flag.
 */
#include "M72.Operacions.Correspondencia.Enviament.h"

#include "M72.Operacions.Correspondencia.h"

int ExecutaEnviamentCorrespondencia(TM72Correspondencia& parFinestra, bool parPreview)
{
    Q_UNUSED(parFinestra);
    Q_UNUSED(parPreview);
    return 0;
}
