#pragma once

// The barcode item's kinds as the report engine's barcode drawing knows them (a split of the
// CodiBarresEAN unit: the engine's header stays out of the item's own).

#include "BarcodeEncoding.h"
#include "BarcodeItem.h"

#include <optional>

// The report engine's symbology that draws a kind; none for the kinds it does not draw.
std::optional<tLLtTipoCodigoBarras> SimbologiaMotorCodiBarres(m61::TTipCodBar parTipus);
