#pragma once

// GMime started once per process, and its objects owned by a reference that drops them.

#include <memory>
#include <mutex>

// GLib's headers name a struct member as Qt's keyword macro does.
#ifdef signals
#undef signals
#endif
#include <gmime/gmime.h>

inline void IniciaGMime()
{
    static std::once_flag iniciat;
    std::call_once(iniciat, [] { g_mime_init(); });
}

template <typename T>
struct AlliberaGObject {
    void operator()(T* parObjecte) const
    {
        if (parObjecte)
            g_object_unref(parObjecte);
    }
};
template <typename T>
using Ref = std::unique_ptr<T, AlliberaGObject<T>>;
