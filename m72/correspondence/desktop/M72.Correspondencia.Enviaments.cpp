#include "M72.Correspondencia.Enviaments.h"
