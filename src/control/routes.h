// Every scene and overlay that can be gone to: its name, and the params that it takes.
#pragma once

#include "rules/drills.h"
#include "rules/lessons.h"

#include <memory>
#include <variant>

namespace torvela {

// Only declared, since its definition holds a `Route`, which in turn needs the structs below to be
// complete.
struct PrizeChain;

namespace route {

// Setting up.

struct loadDB {
    // `SceneAt` hands this to the scene's constructor, so a route used with it must have a `name`.
    // A new route must also be listed in the `Route` variant below.
    static constexpr auto name = "loadDB";
};
struct gakunennSelect {
    static constexpr auto name = "gakunennSelect";
};
struct userSelect {
    static constexpr auto name = "userSelect";
};
struct charaChoice {
    static constexpr auto name = "charaChoice";
};
struct settings {
    static constexpr auto name = "settings";
    enum class Page { firstSetUp, fromHome };
    // A plain `settings{}` means entry from home; the first set-up has to be asked for.
    Page page = Page::fromHome;
};

// Home.

struct top {
    static constexpr auto name = "top";
    // Stays false for the plain `top{}` that the home button leaves for.
    bool isFirst = false;
};
struct movieList {
    static constexpr auto name = "movieList";
};
struct calendar {
    static constexpr auto name = "calendar";
};
struct prize_roomList {
    static constexpr auto name = "prize_roomList";
};
struct prize_secretList {
    static constexpr auto name = "prize_secretList";
};
struct prize_skillList {
    static constexpr auto name = "prize_skillList";
};
struct prize_titleList {
    static constexpr auto name = "prize_titleList";
};

// The lesson road.

struct sub_choice {
    static constexpr auto name = "sub_choice";
};
struct sub_detail {
    static constexpr auto name = "sub_detail";
    int kyoka = 1;
    int index = 0; ///< the `no` of the lesson to scroll to; 0 for the top
};
struct start {
    static constexpr auto name = "start";
    // Held by value, so the scene that moves the route into its `params` has its own copy.
    TestMaster master;
};
struct study {
    static constexpr auto name = "study";
    TestMaster master;
};
struct test {
    static constexpr auto name = "test";
    TestMaster master;
    int timeValue = 0; ///< milliseconds studied
};
struct result {
    static constexpr auto name = "result";
    TestMaster master;
    LessonOutcome outcome;
};
struct finish {
    static constexpr auto name = "finish";
};
struct janken {
    static constexpr auto name = "janken";
    // Null in a plain `janken{}`; the prize pop-ups pass the chain they are showing. It is const,
    // so the overlay can't change what they share.
    std::shared_ptr<const PrizeChain> para; ///< by pointer, since a chain holds a route
};

// The drill road.

struct DrillRun {
    // Carried whole by `drill_test`, `drill_goNext` and `drill_result`, so a run travels inside
    // the route from one to the next.
    DrillEntry master;
    Marks result;
    int thisQNo = 1;
};

struct drill_detail {
    static constexpr auto name = "drill_detail";
    // Counts from 1 and has no value for the top, unlike the index of `sub_detail`. The plain
    // `drill_detail{}` of the prize pop-up therefore asks for drill 1.
    int index = 1; ///< the `no` of the drill to scroll to
};
struct drill_start {
    static constexpr auto name = "drill_start";
    DrillEntry master;
};
struct drill_test {
    static constexpr auto name = "drill_test";
    DrillRun run;
};
struct drill_goNext {
    static constexpr auto name = "drill_goNext";
    DrillRun run;
};
struct drill_result {
    static constexpr auto name = "drill_result";
    DrillRun run;
    // Holds the awards themselves and not a flag; empty when there are none.
    Awards showPopFlg;
};

// For the adults.

struct backUp {
    static constexpr auto name = "backUp";
};
// Has no params, so it differs from `backUp` by its type and `name` alone; the variant tells the
// two apart by type.
struct backUpOverlay {
    static constexpr auto name = "backUpOverlay";
};

} // namespace route

using Route =
    std::variant<route::loadDB, route::gakunennSelect, route::userSelect, route::charaChoice, route::settings,
                 route::top, route::calendar, route::movieList, route::prize_roomList,
                 route::prize_secretList, route::prize_skillList, route::prize_titleList, route::sub_choice,
                 route::sub_detail, route::start, route::study, route::test, route::result, route::finish,
                 route::janken, route::drill_detail, route::drill_start, route::drill_test,
                 route::drill_goNext, route::drill_result, route::backUp, route::backUpOverlay>;

} // namespace torvela
