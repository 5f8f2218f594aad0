#include "TX.Defs.DadesInicials.h"

#include <QHash>

namespace {

// Forms rows: code, Spanish and Catalan names (cut at 40 characters where the model's names
// are longer), periodicities A T M, presentations P T, payments E C N.
const QHash<int, QString>& RecursosFila()
{
    static const QHash<int, QString> recursos = {
        {25000, QStringLiteral("111|IRPF. Trabajo. Declaración|IRPF. Treball. Declaració||S|S|S|S|S|S|S")},
        {25001, QStringLiteral("115|IRPF. Alquileres Inmuebles. Declaración|IRPF. Lloguers Immobles. Declaració||S|S|S|S|S|S|S")},
        {25002, QStringLiteral("123|IRPF. Capital Mobiliario. Declaración|IRPF. Capital Mobiliari. Declaració||S|S|S|S|S|S|S")},
        {25003, QStringLiteral("130|IRPF. Actividades. Estimación Directa|IRPF. Activitats. Estimació Directa||S||S|S|S|S|S")},
        {25004, QStringLiteral("131|IRPF. Actividades. Estimación Objetiva|IRPF. Activitats. Estimació Objectiva||S||S|S|S|S|S")},
        {25005, QStringLiteral("180|IRPF. Alquileres Inmuebles. Resumen|IRPF. Lloguer Immobles. Resum|S|||S|S|||")},
        {25006, QStringLiteral("184|IRPF. Entidades. Atribución Rentas|IRPF. Entitats. Atribució Rendes|S|||S|S|||")},
        {25007, QStringLiteral("190|IRPF. Trabajo. Resumen|IRPF. Treball. Resum|S|||S|S|||")},
        {25008, QStringLiteral("193|IRPF. Capital Mobiliario. Resumen|IRPF. Capital Mobiliari. Resum|S|||S|S|||")},
        {25009, QStringLiteral("200|SOCIEDADES. Impuesto Sociedades y No Res|SOCIETATS. Impost Societats i No Residen|S|||S|S|S|S|S")},
        {25010, QStringLiteral("202|SOCIEDADES. Pago Fraccionado|SOCIETATS. Pagament Fraccionat||S||S|S|S|S|S")},
        {25011, QStringLiteral("303|IVA. Autoliquidación. Declaración|IVA. Autoliquidació. Declaració||S|S|S|S|S|S|S")},
        {25012, QStringLiteral("340|OPERACIONES. Declaración|OPERACIONS. Declaració|||S||S|||")},
        {25013, QStringLiteral("347|OPERACIONES. Declaración|OPERACIONS. Declaració|S|||S|S|||")},
        {25014, QStringLiteral("349|OPER. INTRACOMUNITARIAS. Liquidación|OPER. INTRACOMUNITÀRIES. Liquidació|S|S|S|S|S|||")},
        {25015, QStringLiteral("390|IVA. Régimen General. Resumen|IVA. Règim General. Resum|S|||S|S|||")},
        {25016, QStringLiteral("SII|Suministro Inmediato Información|Subministrament Immediat Informació|S|N|N|N|N|N|N|N")},
    };
    return recursos;
}

}  // namespace

tM72Opcions DonaValorsInicialsTXINI(int parExerciciCreacio)
{
    tM72Opcions valors;
    valors.fPosaValorOpcio(QStringLiteral("I_EJERCIC"), parExerciciCreacio);
    valors.fPosaValorOpcio(QStringLiteral("I_CONKORVA"), QStringLiteral("N"));
    valors.fPosaValorOpcio(QStringLiteral("I_IMAGENES"), QStringLiteral("N"));
    valors.fPosaValorOpcio(QStringLiteral("I_IDIOMAS"), QStringLiteral("N"));
    valors.fPosaValorOpcio(QStringLiteral("I_VERDAT"), cVersioDadesTX);
    return valors;
}

QString DonaRecursFila(int parNumero)
{
    return RecursosFila().value(parNumero);
}

tM72Opcions DonaValorsFilaRecurs(const QString& parTexte, const QStringList& parColumnes)
{
    const QStringList valors = parTexte.split(QLatin1Char('|'));
    tM72Opcions fila;
    for (int i = 0; i < parColumnes.size(); ++i)
        fila.fPosaValorOpcio(parColumnes[i], i < valors.size() ? valors[i] : QStringLiteral(""));
    return fila;
}

QList<tM72Opcions> DonaFilesDeRecursos(const QString& parColumnes, int parPrimerRecurs)
{
    const QStringList columnes = parColumnes.split(QLatin1Char(','));
    QList<tM72Opcions> files;
    for (int numero = parPrimerRecurs;; ++numero) {
        const QString texte = DonaRecursFila(numero);
        if (texte.isEmpty())
            break;
        files.append(DonaValorsFilaRecurs(texte, columnes));
    }
    return files;
}

QList<tM72Opcions> DonaFilesTXFOR()
{
    return DonaFilesDeRecursos(cColumnesTXFOR, cPrimerRecursTXFOR);
}
