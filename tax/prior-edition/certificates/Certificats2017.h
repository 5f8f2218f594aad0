#pragma once

// The 2017 withholding certificates of models 180, 184, 190 and 193: the current preparations
// without a declaration option. A 2017 period keeps declaration 0 and at most one declaration 1
// and no kind of later return, so the certificate's query takes, per company and period,
// declaration 1 when there is one, else declaration 0, and never adds the two.

#include "Certificate180.h"
#include "Certificate184.h"
#include "Certificate190.h"
#include "Certificate193.h"

namespace ed2017 {

// The declaration a 2017 certificate reads, for the header table's rows of the query: the
// period's highest number (1 when it has a later return, else 0).
QString FiltreDeclaracioCertificat2017(const QString& parTaula);

// A certificate document's query as the 2017 tables answer it: the declaration choice above in
// place of "[Expresion_Filtro_ComSus]", and the substitute's date of a row taken from its own
// declaration 1 (no declaration kind is kept). A query without that choice is left as it is.
QString ConsultaCertificat2017(const QString& parSQL, const QString& parTaula);

// The report part prepared by parPrepara, then its query and options made the 2017 ones: no
// option names a declaration.
bool PreparaPartCertificat2017(QObject* parPart, const QString& parTaula, const std::function<bool()>& parPrepara);

class tTXCR180F : public ::tTXCR180F {
    Q_OBJECT
public:
    using ::tTXCR180F::tTXCR180F;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    bool Previ(QObject* parPart) const override;
};

class tTXCR184F : public ::tTXCR184F {
    Q_OBJECT
public:
    using ::tTXCR184F::tTXCR184F;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    bool Previ(QObject* parPart) const override;
};

class tTXCR193F : public ::tTXCR193F {
    Q_OBJECT
public:
    using ::tTXCR193F::tTXCR193F;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    bool Previ(QObject* parPart) const override;
};

// The earned-income part of the model 190 document.
class tTXCRT190F : public ::tTXCRT190F {
    Q_OBJECT
public:
    using ::tTXCRT190F::tTXCRT190F;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    bool Previ(QObject* parPart) const override;
};

// The other payees' part: false (the part is left out) when no payee row of keys F to K with a
// withholding, payment on account or perception passes the filters in the declaration the
// period takes.
class tTXCRP190F : public ::tTXCRP190F {
    Q_OBJECT
public:
    using ::tTXCRP190F::tTXCRP190F;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    bool Previ(QObject* parPart) const override;
};

class tTXCR190F : public ::tTXCR190F {
    Q_OBJECT
public:
    using ::tTXCR190F::tTXCR190F;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    bool Previ(QObject* parPart) const override;
};

// Whether the other payees' part has anything to certify (the check query of the 2017 edition).
bool HiHaAltresPerceptors2017(tLLInforme& parInforme);

// Registers the 2017 certificates in place of the current ones.
void InstallaCertificats2017();

}  // namespace ed2017
