// The room collection, where the pet's room is chosen.

#include "control/furniture.h"
#include "control/petMotion.h"
#include "rules/collections.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// A single frame marks the chosen room and is moved from cell to cell. The choice itself is kept
// in the database, and the list reads it while it is being built.
class RoomList : public SceneAt<route::prize_roomList> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        addTitleBand("title_roomList.png");
        addBackButton(route::top{});

        const std::vector<CollectionEntry> rooms = collection(db, PrizeKind::room);
        auto& list = add<ScrollList>(*this, ScrollList::Grid{int(rooms.size()), body().h / 2 - 5, 3});
        // The frame is sized from the first cell, which fits them all, as frame changes nothing
        // but its position. It is wider than the picture by a stroke on each side and is added
        // before the pictures, so that its rim shows around them.
        m_frame =
            &list.content().add<Shape>(pictureIn(list.cell(0)).inset(-strokeWidth), Plate{color::chosen, 8});
        m_frame->hide();
        for (int i = 0; const CollectionEntry& room : rooms)
            addCell(list.content(), list.cell(i++), room);
    }

private:
    static Box pictureIn(const Box& cell) { return cell.down(0, 0.82).inset(strokeWidth); }

    void addCell(Node& list, const Box& cell, const CollectionEntry& room)
    {
        list.add<Text>(cell.down(0.83, 1), room.caption, TextStyle{17});
        const Box place = pictureIn(cell);
        if (room.no == db.user().roomId)
            frame(place);
        // A room not yet won keeps its caption, but gets a gray plate for a picture and no tap.
        if (!room.isGet) {
            list.add<Shape>(place, Plate{color::gray});
            return;
        }
        list.add<Picture>(place, roomPicture(db.user(), room.no), Fit::cover);
        // The tap area is a node over the whole cell, so the caption answers too. The room's
        // number is copied, because the entries are gone once create has returned.
        list.add(cell).onTap(choosing(soundTable::btnTouch, [this, place, no = room.no] {
            chooseRoom(db, no);
            frame(place);
        }));
    }

    void frame(const Box& place)
    {
        m_frame->setPos(place.centre());
        m_frame->show();
    }

    Shape* m_frame = nullptr;
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::prize_roomList& params)
{
    return parent.add<RoomList>(app, params);
}

} // namespace torvela
