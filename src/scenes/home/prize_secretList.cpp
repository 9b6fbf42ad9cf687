// The collection of the pet's secrets, each of which opens as a card.

#include "control/furniture.h"
#include "control/popUp.h"
#include "rules/collections.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// The cards are built once from the collection and do not change while the screen is open. Whether
// a secret has been won decides its colours, its lettering and whether it can be opened.
class SecretList : public SceneAt<route::prize_secretList> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        addTitleBand("title_secretList.png");
        addBackButton(route::top{});

        const std::vector<CollectionEntry> secrets = collection(db, PrizeKind::secret);
        auto& list = add<ScrollList>(*this, ScrollList::Grid{int(secrets.size()), 1.2 * titleSize, 2});
        for (int i = 0; const CollectionEntry& secret : secrets)
            addCard(list.content(), list.cell(i++), secret);
    }

private:
    void addCard(Node& list, const Box& box, const CollectionEntry& secret)
    {
        auto& card = list.add<Shape>(box, Plate{secret.isGet ? Qt::white : color::gray, 14});
        const Box lines = card.box().inset(14, 8);
        // The heading shows the secret's own number, not its place in the list.
        card.add<Text>(lines.down(0, 0.4), QString("ひみつ%1").arg(secret.no),
                       TextStyle{17, secret.isGet ? color::text[2] : Qt::white, Qt::AlignLeft});
        card.add<Text>(lines.down(0.4, 1), secret.caption,
                       secret.isGet ? TextStyle{24, color::text[1], Qt::AlignLeft}
                                    : TextStyle{24, Qt::white});
        // A card that has not been won ends here: it shows its two texts on gray and takes no tap.
        if (!secret.isGet)
            return;
        // The name is put together now and captured by value, so the tap needs neither the entry
        // nor another look at the user. Pet 3 and secret 2 give secret/prize_secret_3_2.png.
        const QString picture =
            QString("secret/prize_secret_%1_%2.png").arg(db.user().charaId).arg(secret.no);
        card.onTap(pressing(soundTable::btnGo,
                            [this, picture] { makePicturePopUp(*this, picture, CloseButton::with); }));
    }
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::prize_secretList& params)
{
    return parent.add<SecretList>(app, params);
}

} // namespace torvela
