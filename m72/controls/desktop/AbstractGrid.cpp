#include "AbstractGrid.h"

tM72GridAbstracte::tM72GridAbstracte(QWidget* parent) : QFrame(parent) {}

tM72GridPropietatsCelda tM72GridAbstracte::ObtePropietatsCelda(int, int)
{
    return {};
}

tM72GridPropietatsCelda tM72GridAbstracte::ObtePropietatsDBCelda(int, const QVariantList&, const QVariantList&)
{
    return {};
}

tM72GridPropietatsCelda tM72GridAbstracte::ObtePropietatsDBCelda(int)
{
    return {};
}

void tM72GridAbstracte::SimulaKeyDown(int, Qt::KeyboardModifiers) {}

void tM72GridAbstracte::DesplacaUnaLinia(bool) {}

bool tM72GridAbstracte::EsReixaBaseDades() const
{
    return false;
}

bool tM72GridAbstracte::EditorInPlaceVisible() const
{
    return false;
}

bool tM72GridAbstracte::ComboInPlaceVisible() const
{
    return false;
}
