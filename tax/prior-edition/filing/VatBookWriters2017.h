#pragma once

// The 2017 filing writers of the VAT-book returns 340, 347 and 349. Model 340 is the current
// writer read through the 2017 call (its declarant record already follows the declaration
// number); models 347 and 349 mark declaration 1 as substitutive ("S" at 122, never "C" at 121)
// and carry D_REF_COMP zero-filled on the left at 123 to 135 for either declaration.

#include "InformativeWriters2017.h"
#include "Model340Writer.h"
#include "Model347Writer.h"
#include "Model349Writer.h"

namespace ed2017 {

class tTXT340 : public tTXEscriptor2017<::tTXT340> {};
class tTXT347 : public tTXInformativa2017<::tTXT347, tTXReferencia2017::Sempre> {};
class tTXT349 : public tTXInformativa2017<::tTXT349, tTXReferencia2017::Sempre> {};

}  // namespace ed2017
