/*
 * Shows awards one pop-up at a time. The closing button calls `showItem` for the next position,
 * and past the last item `goOn` leaves for the next page or opens the lock. The callbacks share
 * the chain by pointer, so it outlives the call that began it. An award that opens janken hands
 * the chain to that overlay instead of stepping on.
 */
#include "control/prizeChain.h"

#include "control/popUp.h"
#include "rules/names.h"

namespace torvela {
namespace {

using SharedChain = std::shared_ptr<const PrizeChain>;

void goOn(Scene& scene, const std::optional<Route>& nextPage)
{
    scene.removePop();
    if (nextPage)
        scene.leaveFor(*nextPage);
    else
        scene.openLock();
}

PopUp& openPanel(Scene& scene, const AwardPopUp& award)
{
    const Plate look{QColor(222, 250, 200), scene.titleSize / 2, color::chosen, Scene::strokeWidth};
    auto& popUp = *new PopUp(scene, popUpPanel(scene), look);
    const Box& panel = popUp.popup_base;
    // The smaller of a limit by height and one by width: a panel of 900 by 600 allows 100 and 48,
    // so 48, or 62.4 when enlarged.
    const double size = std::min(panel.h * 0.75 / 4.5, panel.w * 0.8 / 15) * (award.enlarged ? 1.3 : 1);
    popUp.add<Text>(panel.down(0.06, 0.69).scaled(0.8, 1), award.text, TextStyle{size, color::text[1]});
    popUp.announce(award.fanfare ? soundTable::pop2 : soundTable::pop1);
    return popUp;
}

void showItem(Scene& scene, const SharedChain& chain, size_t position)
{
    // Also catches an empty chain, at position 0.
    if (position == chain->items.size())
        return goOn(scene, chain->nextPage);

    // Held until the sound that `openPanel` starts has ended.
    scene.control.lock.hold();
    const AwardPopUp award = popUpFor(chain->items[position], petName(scene.db.user()));
    PopUp& popUp = openPanel(scene, award);

    const Box middle = popUp.popup_base.down(0.73, 0.93).scaled(0.4, 1);
    // With two buttons, each moves half a width plus 10 from the middle, which leaves 20 between
    // them.
    const double apart = award.offersDrills ? middle.w / 2 + Scene::brankWidth : 0;
    if (award.offersDrills)
        popUp.addButton(middle.moved(-apart, 0), "みにいく",
                        scene.pressing(soundTable::btnGo, [&scene] { goOn(scene, route::drill_detail{}); }));

    const Action goJanken = [&scene, chain] {
        scene.control.showOverlay(route::janken{chain}, {Effect::fromTop, 500});
    };
    const Action next = [&scene, chain, position] { showItem(scene, chain, position + 1); };
    popUp.addButton(middle.moved(apart, 0), award.closeLabel,
                    scene.pressing(soundTable::btnGo, award.opensJanken ? goJanken : next));
}

} // namespace

void makePrizePopUpWindow(Scene& scene, const PrizeChain& chain)
{
    showItem(scene, std::make_shared<const PrizeChain>(chain), 0);
}

void announceAfter(Scene& scene, int delay, const Awards& awards)
{
    if (awards.empty())
        return scene.openLock();
    scene.after(delay, [&scene, awards] { makePrizePopUpWindow(scene, {.items = awards}); });
}

} // namespace torvela
