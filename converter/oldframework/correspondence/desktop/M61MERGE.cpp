/*
 * Holds the entry points of the RTF merge and the widget with the editor that goes with it. The
 * run, the single record and the message body each report their outcome as a bool, which is false
 * here.
 */
#include "M61MERGE.h"

#include "RichTextControl.h"

QString EscriptorPDFCompartit;

// The editor is created with this widget as its parent, so Qt deletes it together with the widget.
TM61MERG0F::TM61MERG0F(QWidget* parPare) : QWidget(parPare), editor2(new TM61WPRichText(this)) {}

void TM61MERG0F::FormCreate() {}

int TM61MERG0F::DonaMidaCamp(const QString&, int parAmplada, int)
{
    // The width comes back as given: 40 in, 40 out.
    return parAmplada;
}

// Defined ahead of the constructor and destructor, so the type is complete where those two are
// generated, as a smart pointer to it would require.
struct tRTFMerge::TEstatExecucio {};

tRTFMerge::tRTFMerge() = default;
tRTFMerge::~tRTFMerge() = default;

bool tRTFMerge::Executa(QObject*)
{
    return false;
}
int tRTFMerge::DonaTexteProgres() const
{
    return 42007;
}
void tRTFMerge::MarcaAturada() {}
bool tRTFMerge::EstaAturat() const
{
    return false;
}
bool tRTFMerge::FusionaRegistre()
{
    return false;
}
void tRTFMerge::ExportaAFitxer(const QString&) {}
void tRTFMerge::GravaRTFSortida() {}
void tRTFMerge::ConverteixAdjuntsRTFaPDF(QStringList&, QStringList&, TM61Taula*, const QString&) {}

bool FusionaCosMissatge(const tM61EnvDadesSpooler&, const QString&)
{
    return false;
}
void InstallaFusioRTF() {}
