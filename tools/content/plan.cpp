/*
 * Lays down the fixed places of drills and movies for each grade, and derives the prize ids of the
 * drills from the size of those plans.
 */
#include "content/plan.h"

namespace torvela::content {

std::vector<DrillPlace> drillPlan(int grade)
{
    std::vector<DrillPlace> plan(8, {1, 60});
    if (grade == 5)
        plan[1].seconds = plan[2].seconds = plan[4].seconds = 90;
    if (grade == 6)
        plan[2].seconds = plan[3].seconds = 90;
    plan.insert(plan.end(), 3, {2, 40});
    // Whole division adds these places in pairs of grades: none in grades 1 and 2, one in 3 and 4,
    // two in 5 and 6.
    plan.insert(plan.end(), (grade - 1) / 2, {3, 60});
    plan.insert(plan.end(), (grade - 1) / 2, {4, 20});
    return plan;
}

PrizeRange drillPrizes(int grade)
{
    // Each grade follows the one before, down to grade 1, which follows the titles: 11 drills take
    // ids 71 to 81, so grade 2 starts at 82. A longer plan would move the ids of all later grades.
    const PrizeRange before = grade == 1 ? titlePrizes : drillPrizes(grade - 1);
    return {PrizeKind::drill, before.firstId + before.count, int(drillPlan(grade).size())};
}

std::vector<int> moviePlan(int grade)
{
    if (grade <= 2)
        return {1, 1, 1, 2, 2, 5};
    if (grade <= 4)
        return {1, 1, 2, 2, 3, 4};
    return {1, 1, 2, 2, 3, 4, 6};
}

} // namespace torvela::content
