// The blank page between two questions of a drill, over which the next one slides in.

#include "scenes/scenes.h"

namespace torvela {
namespace {

class DrillGoNext : public SceneAt<route::drill_goNext> {
public:
    using SceneAt::SceneAt;

    void create() override { addBackground(Qt::white); }
    void didShow() override { control.goTo(route::drill_test{params.run}, {Effect::slideLeft, 100}); }
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::drill_goNext& params)
{
    return parent.add<DrillGoNext>(app, params);
}

} // namespace torvela
