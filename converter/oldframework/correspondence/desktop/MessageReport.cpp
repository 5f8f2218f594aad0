// The message report "M61MAILI", the pieces' report "M61MAILC" and the RTF page set-up.

#include "MessageReport.h"

#include <QTextDocument>

// Empty until installed; test it before the call, since an empty std::function throws.
std::function<bool(const tM61EnvDadesSpooler&, const QString&)> OnFusionaCosMissatge;
bool MarcaFaxImpressora = false;

// Whatever the caller's structure held is replaced by default values.
void DonaMidesPaginaMissatge(TMidesPaginaMissatge& parMides) { parMides = {}; }
// Hands out one shared object, built at the first call and alive until the program ends. The
// reference is const, so callers can read the sizes but not change them for others.
const TMidesPaginaMissatge& MidesPaginaMissatge() { static TMidesPaginaMissatge m; return m; }
void OblidaMidesPaginaMissatge() {}
int DonaAlcadaCaratula(TM61Taula&, const QString&, TInforme&) { return 0; }
void ConfiguraPaginaRTF(TM61WPRichText&, quint8) {}
int DonaAmplada80ColumnesPixels() { return 0; }
int DonaAmplada80ColumnesTwips() { return 0; }
// Keeps a reference to the document, not a copy, so the document must outlive this object.
TPaginesRTF::TPaginesRTF(QTextDocument& parDocument, quint8) : fDocument(parDocument) {}
void TPaginesRTF::DibuixaPagina(int, tLLCanvas&, const QPoint&) const {}
qreal TPaginesRTF::AlcadaTotal() const { return 0; }
quint16 ImprimeixMissatge(const QString&, const QString&, const QString&, const QString&, const QString&,
                          const QString&, const QString&, const QString&, const QString&, bool, int, quint8, quint8)
{
    return 0;
}
quint16 ImprimeixEntradaSpool(TM61Taula&, const QString&, quint8) { return 0; }
bool PrevisualitzaPeces(quint8, int) { return false; }
bool ImprimeixCartes(bool, int) { return false; }
void PreparaCosEMail(const tM61EnvDadesSpooler&) {}
