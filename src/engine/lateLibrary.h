// A shared library that is loaded only when it is needed, and stays until it is unloaded or the program ends.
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
