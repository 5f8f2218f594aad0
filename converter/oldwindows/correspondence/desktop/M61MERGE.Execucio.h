#pragma once

// The state one run of tRTFMerge keeps (shared by M61MERGE.cpp, M61MERGE.Enviament.cpp and
// M61MERGE.Sortides.cpp): the working form, the template as loaded, the flags of the run, the
// page interval and the attachments set aside while a message is spooled.

#include "M61MERGE.h"

#include "Rtf.h"

#include <QStringList>
#include <QTextFormat>

#include <climits>
#include <memory>

class TM61MAILTF;

struct tRTFMerge::TEstatExecucio {
    std::unique_ptr<TM61MERG0F> Formulari;
    // The template as loaded (the storage a record's merge starts from).
    rtf::RichText Plantilla;
    // The editor's document last set from the template, that template's body and the undo steps
    // the document had then: a letter merged on it is taken back by undoing what came after.
    const QTextDocument* DocumentRestaurat = nullptr;
    const QTextDocument* CosRestaurat = nullptr;
    int PassosRestaurats = 0;
    QTextFrameFormat MarcRestaurat;
    bool PlantillaCarregada = true;
    bool Membret = false;
    bool Constant = false;
    // Something was printed, stored, exported, edited or sent.
    bool Resultat = false;
    // Printed range (from 1).
    int PaginaDesDe = 1;
    int PaginaFins = INT_MAX;
    // The interval of a sending, zero-based.
    int PrimerIndex = 0;
    int DarrerIndex = INT_MAX;
    int ComptadorPagines = 0;
    QStringList CopiaAdjunts;
    bool AdjuntsCopiats = false;
    QStringList PDFTemporals;
    int Comptats = 0;
    // The file the export wrote.
    QString FitxerExportat;
    // A mail window made for the run when none was given and no correspondence window is open.
    std::unique_ptr<TM61MAILTF> CorreuPropi;
};

// A name the program builds ("C:\\...") mapped under the installation root; a local path (one
// the user chose in a dialog) as it is.
QString CamiFitxerMerge(const QString& parNom);
