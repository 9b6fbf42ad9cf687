#include "control/firstScreen.h"

#include "rules/startUp.h"

namespace torvela {

void loaded(Scene& scene)
{
    if (enterSavedGrade(scene.db))
        scene.after(1000, [&scene] { scene.control.goTo(route::userSelect{}); });
    else
        scene.control.goTo(route::gakunennSelect{});
}

} // namespace torvela
