// The old main window's hidden developer buttons.

#include "DeveloperExportButtons.h"

#include "M72.Defs.Errors.h"
#include "OldMessages.h"
#include "TableExports.h"

#include <QPushButton>

namespace {

// Creates the two hidden buttons and links each to a handler that runs one export and turns its
// EM72Error into a message box.
QPushButton* BotoExportacio(QWidget* parBarra, const char* parNom, const QString& parText)
{
    auto* boto = new QPushButton(parText, parBarra);
    boto->setObjectName(QLatin1String(parNom));
    boto->setVisible(false);
    return boto;
}

// A plain message box, as the developer's checks of the contents were.
void AvisExportacio(const QString& parMissatge)
{
    MostraMissatgeM61(parMissatge, m61Informacio, m61b::Ok, 0, QString());
}

}  // namespace

void CreaBotonsExportacio(QWidget* parBarra)
{
    QPushButton* estructura = BotoExportacio(parBarra, "ExportaStruc", QStringLiteral("M72 ExportaSTRUC"));
    QPushButton* contingut = BotoExportacio(parBarra, "GeneraM72DBF", QStringLiteral("M72 Genera Fitxer contingut DBF"));
    // The button is also the connection's context, so the link goes when the header bar destroys
    // its child.
    QObject::connect(estructura, &QPushButton::clicked, estructura, [] { ExportaStrucClick(); });
    QObject::connect(contingut, &QPushButton::clicked, contingut, [] { GeneraM72DBFClick(); });
}

void ExportaStrucClick()
{
    // Qt does not support exceptions leaving a slot, so the error is shown here.
    try {
        ExportaStruc();
    } catch (const EM72Error& e) {
        AvisExportacio(e.Missatge());
    }
}

void GeneraM72DBFClick()
{
    try {
        // The message box is passed in for what the export itself reports; a failure arrives as an
        // exception instead.
        GeneraM72DBF(AvisExportacio);
    } catch (const EM72Error& e) {
        AvisExportacio(e.Missatge());
    }
}
