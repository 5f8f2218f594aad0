// M61RTFED: the old RTF editor window TM61RTFEDF (creation, layout, keys and closing).

#include "M61RTFED.h"

#include "Avaluador.h"
#include "M61RTFED.Regles.h"
#include "M61TAULA.h"
#include "RichTextControl.h"

#include <QCloseEvent>

// The evaluator is held by a unique pointer, so it is created with each editor window and freed
// with it; parPare is only the Qt parent.
TM61RTFEDF::TM61RTFEDF(QWidget* parPare) : QDialog(parPare), Avaluador(std::make_unique<TAvaluadorBasic>())
{
    // The object name has no leading T, unlike the class name; a lookup by object name must use
    // this form.
    setObjectName(QStringLiteral("M61RTFEDF"));
}

TM61RTFEDF::~TM61RTFEDF() = default;

bool TM61RTFEDF::CarregaDocument() { return false; }
// EditaFitxerRTF and EditaCampRTF return this same 5. It is neither QDialog::Rejected (0) nor
// QDialog::Accepted (1), so do not compare the result with those.
int TM61RTFEDF::Executa() { return 5; }
bool TM61RTFEDF::GravaDocument() { return false; }
bool TM61RTFEDF::TeMembrete() const { return false; }
bool TM61RTFEDF::TePeuPagina() const { return false; }
void TM61RTFEDF::ActualitzaBotonsZoom() {}
void TM61RTFEDF::BotoMEMBRETEClick() {}
void TM61RTFEDF::BotoDefectoPIEClick() {}
void TM61RTFEDF::BotoPAGINAClick() {}
void TM61RTFEDF::BotoCAMPOSClick() {}
void TM61RTFEDF::BotoGRAFICOClick() {}
void TM61RTFEDF::BotoTABLAClick() {}
void TM61RTFEDF::BotoLINKClick() {}
void TM61RTFEDF::BotoZOOMOUTClick() {}
void TM61RTFEDF::BotoZOOMINClick() {}
void TM61RTFEDF::BotoSENCERClick() {}
void TM61RTFEDF::BotoLINIAClick() {}
void TM61RTFEDF::BotoPREVIEWClick() {}
void TM61RTFEDF::BotoIMPORTARClick() {}
void TM61RTFEDF::BotoEXPORTARClick() {}
void TM61RTFEDF::BotoACEPTARClick() {}
void TM61RTFEDF::BotoCANCELARClick() {}
void TM61RTFEDF::BotoF2Click() {}
void TM61RTFEDF::ComboInterlineatChange(int) {}
void TM61RTFEDF::InsereixRespostaLlistaCamps(const QString&) {}
void TM61RTFEDF::ImportaFitxer(const QString&) {}
bool TM61RTFEDF::ExportaFitxer(const QString&) { return false; }
void TM61RTFEDF::ObreEnllac(const QString&) {}
// Returns a reference, so a caller both reads and changes the folder through it.
QString& TM61RTFEDF::CarpetaImportacio()
{
    // One string for the whole program, created empty at the first call: a folder stored from one
    // editor window is seen by the next one, until the program ends.
    static QString carpeta;
    return carpeta;
}
// QDialog closes by way of reject(), so closing from the title bar ends the dialog with the
// Rejected result.
void TM61RTFEDF::closeEvent(QCloseEvent* parEvent) { QDialog::closeEvent(parEvent); }
// The base turns Escape into reject() and Enter into a click on the default button; a key handled
// here instead would lose that.
void TM61RTFEDF::keyPressEvent(QKeyEvent* parEvent) { QDialog::keyPressEvent(parEvent); }
void TM61RTFEDF::showEvent(QShowEvent* parEvent) { QDialog::showEvent(parEvent); }
void TM61RTFEDF::resizeEvent(QResizeEvent* parEvent) { QDialog::resizeEvent(parEvent); }
bool TM61RTFEDF::eventFilter(QObject* parObjecte, QEvent* parEvent) { return QDialog::eventFilter(parObjecte, parEvent); }

void InicialitzaFiltresRTF() {}
// The list of file kinds is built by FiltresFitxersRTF, called with its flag off; change the kinds
// there so that its other users stay in step.
QString FiltresFitxersEditorRTF() { return FiltresFitxersRTF(false); }
int EditaFitxerRTF(const QString&, const TM61OpcionsEditorRTF&, QWidget*) { return 5; }
int EditaCampRTF(TM61Taula&, const QString&, const TM61OpcionsEditorRTF&, QWidget*) { return 5; }
void ColocaFinestraRTF(QWidget&) {}
