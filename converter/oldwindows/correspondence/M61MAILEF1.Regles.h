#pragma once

// The rules of the document naming dialog TM61MAILEF1: which names are refused, the access
// prefix a choice gives, and the choice a prefix stands for.

#include <QChar>
#include <QString>

// Access of other users: 0 "Público", 1 "Restringido", 2 "Privado".
enum TAccesDocument : int { kAccesPublic = 0, kAccesRestringit = 1, kAccesPrivat = 2 };

// A trimmed name is refused when empty, when its second character is "_" or "!", or when it
// holds any of * ? : " < > | . \ /.
bool NomDocumentValid(const QString& parNom);
// The trimmed name preceded by the user's letter and "!" (restricted) or "_" (private).
QString DonaNomCompletDocument(const QString& parNom, TAccesDocument parAcces, QChar parLletraUsuari);
// The access a file name's prefix stands for.
TAccesDocument AccesDocument(const QString& parNomFitxer);
