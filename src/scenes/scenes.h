// The way into each scene: the module named as the route makes the scene for it.
#pragma once

#include "control/scene.h"

namespace torvela {

// One overload for each route: the type of the route alone selects the scene, even where the route
// carries no data. The definitions construct the scene as a child of `parent`, passing it the app
// and the route, and return a reference to it, so the caller has nothing to delete. A new route
// needs both its declaration here and a definition beside its scene class.
Scene& makeScene(Node& parent, App& app, const route::loadDB& params);
Scene& makeScene(Node& parent, App& app, const route::gakunennSelect& params);
Scene& makeScene(Node& parent, App& app, const route::userSelect& params);
Scene& makeScene(Node& parent, App& app, const route::charaChoice& params);
Scene& makeScene(Node& parent, App& app, const route::settings& params);

Scene& makeScene(Node& parent, App& app, const route::top& params);
Scene& makeScene(Node& parent, App& app, const route::calendar& params);
Scene& makeScene(Node& parent, App& app, const route::movieList& params);
Scene& makeScene(Node& parent, App& app, const route::prize_roomList& params);
Scene& makeScene(Node& parent, App& app, const route::prize_secretList& params);
Scene& makeScene(Node& parent, App& app, const route::prize_skillList& params);
Scene& makeScene(Node& parent, App& app, const route::prize_titleList& params);

Scene& makeScene(Node& parent, App& app, const route::sub_choice& params);
Scene& makeScene(Node& parent, App& app, const route::sub_detail& params);
Scene& makeScene(Node& parent, App& app, const route::start& params);
Scene& makeScene(Node& parent, App& app, const route::study& params);
Scene& makeScene(Node& parent, App& app, const route::test& params);
Scene& makeScene(Node& parent, App& app, const route::result& params);
Scene& makeScene(Node& parent, App& app, const route::finish& params);
// The janken scene takes control.scene() as the scene beneath it while it is being constructed, so
// this must be called while that scene is still the current one.
Scene& makeScene(Node& parent, App& app, const route::janken& params);

Scene& makeScene(Node& parent, App& app, const route::drill_detail& params);
Scene& makeScene(Node& parent, App& app, const route::drill_start& params);
Scene& makeScene(Node& parent, App& app, const route::drill_test& params);
Scene& makeScene(Node& parent, App& app, const route::drill_goNext& params);
Scene& makeScene(Node& parent, App& app, const route::drill_result& params);

Scene& makeScene(Node& parent, App& app, const route::backUp& params);
Scene& makeScene(Node& parent, App& app, const route::backUpOverlay& params);

} // namespace torvela
