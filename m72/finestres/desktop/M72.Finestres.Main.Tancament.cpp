// Part of M72.Finestres.Main: the close query (questions about pending prints and mail) and
// the close, which stores the user's placements, working date and active mark.

#include "ButtonKinds.h"
#include "M72.Finestres.Main.h"
#include "MainWindowClosing.h"
#include "MessageBox.h"

#include <QEventLoop>
#include <QTimer>

namespace {

QString textTancament(int parNumero)
{
    tM72Idioma* texts = GLOB() && GLOB()->Idioma ? GLOB()->Idioma.get() : nullptr;
    return texts ? texts->LlegeixSenseHint(parNumero) : QString();
}

// Keeps a second close from starting while the first one waits for the spooler.
class tMarcaEspera {
public:
    explicit tMarcaEspera(bool& parMarca) : fMarca(parMarca) { fMarca = true; }
    ~tMarcaEspera() { fMarca = false; }
    tMarcaEspera(const tMarcaEspera&) = delete;
    tMarcaEspera& operator=(const tMarcaEspera&) = delete;

private:
    bool& fMarca;
};

}  // namespace

bool TM72MainF::FormCloseQuery()
{
    if (fEsperantSpooler)
        return false;
    tM72GLOB* glob = GLOB();
    if (!glob || TancamentSensePreguntes(*glob, TancarProgramaSenseCapPregunta))
        return true;
    tM72ServeisTancament serveis;
    serveis.DocumentsCuaImpressio = glob->OnDonaDocumentsCuaImpressio ? glob->OnDonaDocumentsCuaImpressio() : 0;
    serveis.Spooler = CorrespondenciaProcessadorSpooler;
    // No is the default: a stray Enter keeps the prints and the mail.
    serveis.Pregunta = [glob](int parText) {
        return MissatgeDlg(textTancament(parText), mtInformation, mbYes | mbNo, 0, glob->Programa(), mbdNo) == mr::Yes;
    };
    serveis.Espera = [this](int parMs) {
        if (EsperaSpooler) {
            EsperaSpooler(parMs);
            return;
        }
        QEventLoop bucle;
        QTimer::singleShot(parMs, &bucle, &QEventLoop::quit);
        bucle.exec();
    };
    const tMarcaEspera marca(fEsperantSpooler);
    return PotTancarFinestraPrincipal(serveis);
}

void TM72MainF::FormClose()
{
    if (GLOB())
        GravaTancamentPrograma(*GLOB(), isMaximized(), normalGeometry(), fPosicioAjuda);
    TancantPrograma = true;
}
