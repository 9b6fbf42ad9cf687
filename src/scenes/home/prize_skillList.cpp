// The skill screen: the pet in its room, performing what it has learnt.

#include "control/petMotion.h"
#include "rules/collections.h"
#include "rules/petLife.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// The pet has one player for idling and one for each skill, all in the same square. A skill button
// hands the idle player and its own to perform. An egg has no players, and its buttons stay
// disabled.
class SkillList : public SceneAt<route::prize_skillList> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        const Box bar = Box(safeArea).cutBottom(titleSize);
        add<Picture>(Box{0, 0, screen.w, bar.y}, roomPicture(db.user(), shownRoom(db)), Fit::cover);
        add<Shape>(Box{0, bar.y, screen.w, screen.h - bar.y}, Plate{color::main});
        addBackButton(route::top{});
        // The pet has to be added before the buttons, because addSkillButton looks at m_idle to
        // decide whether a button is enabled.
        addPet(safeArea.sized(0.6 * safeArea.h, 0.6 * safeArea.h));
        std::vector<Text*> labels;
        for (int i = 0; const CollectionEntry& skill : collection(db, PrizeKind::skill)) {
            labels.push_back(
                &addSkillButton(bar.inset(strokeWidth, 7).column(i, skillCount, strokeWidth), skill, i)
                     .label());
            ++i;
        }
        // One size for the row, so that it reads evenly: a long name spaced into phrases may take two lines.
        setOneSize(labels);
    }

private:
    void open() override
    {
        // While the pet is an egg there is no idle player to start, but the lock still has to open
        // for the back button.
        if (m_idle)
            m_idle->play();
        openLock();
    }

    void addPet(const Box& square)
    {
        // For an egg the method returns here, leaving m_idle null and m_skills empty.
        if (petState(db.user()) == PetState::egg)
            return wobbleOnTouch(*this, addEgg(*this, square));
        m_idle = &addPlayer(app.ssdatas.motion(db.user().charaId, Motion::idle), square);
        m_idle->setObjectName("@pet");
        // Skills count from 1 and the vector from 0, so skill 1 is held at index 0. The buttons
        // look players up by their place in the collection, which therefore has to run in the
        // order of the skill numbers.
        for (int no = 1; no <= skillCount; ++no) {
            m_skills.push_back(&addPlayer(app.ssdatas.skill(db.user().charaId, no), square));
            m_skills.back()->hide();
        }
    }

    PlateButton& addSkillButton(const Box& box, const CollectionEntry& skill, int index)
    {
        const ButtonLook earned{{Qt::white, 12},
                                {.size = 18, .color = color::text[2], .wrap = true, .bold = true},
                                QColor(224, 224, 224),
                                color::text[2].darker(125)};
        const ButtonLook unearned{{color::gray, 12}, {.size = 18, .color = Qt::white, .wrap = true}};
        auto& button = add<PlateButton>(box, skill.isGet ? earned : unearned, skill.caption);
        // This condition also guards the action below, which dereferences m_idle and indexes
        // m_skills: neither is ready for use while the pet is an egg.
        button.setEnabled(skill.isGet && m_idle);
        button.onRelease(pressing(soundTable::btnGo, [this, index] {
            // The lock stays shut during the performance and opens through the ended callback, so
            // that two skills cannot overlap.
            perform(*this, *m_idle, *m_skills.at(index),
                    {.lastFrame = skillSwitchFrame, .ended = [this] { openLock(); }});
        }));
        return button;
    }

    AnimationObject* m_idle = nullptr;
    std::vector<AnimationObject*> m_skills;
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::prize_skillList& params)
{
    return parent.add<SkillList>(app, params);
}

} // namespace torvela
