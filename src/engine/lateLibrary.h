// A shared library that is loaded only when it is first needed, and then stays.
#pragma once

#include <QLibrary>

namespace torvela {

struct LateLibrary : QLibrary {
    using QLibrary::QLibrary;

    /// False when the library or the function is missing.
    template <class Function>
    bool bind(Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(resolve(name));
        return function != nullptr;
    }
};

} // namespace torvela
