// The report items' classes in the report unit's class registry.

#include "CodiBarresEAN.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "NouImage.h"
#include "NouShape.h"

void RegistraClassesItemsInforme(TRegistreClasses& parRegistre)
{
    parRegistre.Registra(&TCodiBarresEAN::ClasseCodiBarresEAN());
    parRegistre.Registra(&TETiqueta::ClasseEtiqueta());
    parRegistre.Registra(&TFormula::ClasseFormula());
    parRegistre.Registra(&TNouShape::ClasseNouShape());
    parRegistre.Registra(&TNouImage::ClasseNouImage());
}
