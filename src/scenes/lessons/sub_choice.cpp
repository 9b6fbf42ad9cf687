// The subject choice, beside the child's progress through the whole grade.

#include "control/furniture.h"
#include "control/petMotion.h"
#include "rules/progress.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// Draws the grade's progress on the left and a panel for each subject in a grid of two by two, all
// from a single reading of the progress. Pressing a panel looks up the subject's progress marker
// and opens its lesson list there.
class SubChoice : public SceneAt<route::sub_choice> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        addTitleBand("title_sub_choice.png");
        addBackButton(route::top{});

        const GradeProgress progress = gradeProgress(db);
        Box subjects = body();
        // cutLeft() also shrinks `subjects`, so this must come before the loop, whose panels
        // divide up what is left.
        addProgressPanel(subjects.cutLeft(0.28 * subjects.w, brankWidth), progress);
        for (const SubjectProgress& subject : progress.subjects) {
            // Subjects count from 1 and fill the grid row by row: 2 gives row 0, column 1, and 3
            // gives row 1, column 0. A number above 4 would land below the two rows.
            const auto [row, column] = std::div(subject.kyoka - 1, 2);
            addSubjectPanel(subjects.row(row, 2, brankWidth).column(column, 2, brankWidth), subject);
        }
    }

private:
    void addProgressPanel(const Box& box, const GradeProgress& progress)
    {
        add<Shape>(box, Plate{color::main.darker(112), 16});
        const Box inside = box.inset(8);
        add<Picture>(inside.down(0, 0.11), "subChoice_nokori.png");
        const Box count = inside.down(0.11, 0.29);
        add<Text>(count.across(0, 0.62), QString::number(progress.lessonsLeft),
                  TextStyle{.size = 42, .color = Qt::white, .align = Qt::AlignRight, .bold = true});
        add<Picture>(count.across(0.64, 0.94).down(0.3, 1), "subChoice_mon.png");

        const Box message = inside.down(0.32, 0.46);
        add<Shape>(message, Plate{Qt::white, Plate::round});
        add<Text>(message.scaled(0.86), progress.message, TextStyle{19, color::text[1]});

        const UserBasic& user = db.user();
        const QString proud = QString("subChoice_%1_%2.png").arg(user.charaId).arg(progress.stage);
        // At level 0 the pet is still an egg, and the stage of the progress does not show in its
        // picture.
        add<Picture>(inside.down(0.48, 1).square(), user.charaLevel == 0 ? eggPicture(user) : proud);
    }

    void addSubjectPanel(const Box& box, const SubjectProgress& subject)
    {
        const QColor ink = color::kyoka[subject.kyoka];
        auto& button = add<PlateButton>(box, ButtonLook{{Qt::white, 16}});
        // The number is copied into the action, since `subject` refers to a local of create() that
        // is gone by the time of a press.
        button.onRelease([this, kyoka = subject.kyoka] { choose(kyoka); });

        Shape& face = button.face();
        const Box inside = face.box().inset(strokeWidth);
        const Box bar = inside.down(0, 0.56);
        face.add<Shape>(bar, Plate{ink, 11});
        face.add<Picture>(bar.scaled(0.86, 0.72), QString("com_kyoka_%1_1.png").arg(subject.kyoka));

        const Box counts = inside.down(0.62, 0.98);
        // Aligned to the right, so that a number of any length ends close to the picture that
        // belongs to it: the first ends at 0.16 and its picture starts at 0.17.
        const auto number = [&](double from, double to, int value, const QColor& color) {
            face.add<Text>(counts.across(from, to), QString::number(value),
                           TextStyle{.size = 26, .color = color, .align = Qt::AlignRight, .bold = true});
        };
        number(0, 0.16, subject.lessons, color::text[1]);
        face.add<Picture>(counts.across(0.17, 0.49).down(0.2, 1), "subChoice_soleved_2.png");
        number(0.5, 0.66, subject.answered, ink);
        face.add<Picture>(counts.across(0.67, 0.99).down(0.2, 1), "subChoice_soleved_1.png");
    }

    void choose(int kyoka)
    {
        if (!takePress())
            return;
        // Looked up at the press and copied into the action, so the list opens at the marker as it
        // stood then.
        const route::sub_detail list{kyoka, progressMarker(db, kyoka).no};
        click(soundTable::btnGo, [this, list] { leaveFor(list); });
    }
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::sub_choice& params)
{
    return parent.add<SubChoice>(app, params);
}

} // namespace torvela
