// The grade screen, and the adults' way to the backup.

#include "control/parentalGate.h"
#include "control/recordAlerts.h"
#include "rules/startUp.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// Offers the grades as buttons and keeps the way to the backup behind a parental gate. Showing the
// screen resets the stored grade to 0; a choice stores the new one only after the grade's records
// could be entered, and then moves on to the user selection.
class GakunennSelect : public SceneAt<route::gakunennSelect> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        addTitleBand("title_gakunennSelect.png");
        add<PictureButton>(rightCorner(), "userSelect_backUpBtn.png", "userSelect_backUpBtnOver.png")
            .onRelease(pressing(soundTable::btnBack, [this] { askAnAdult(); }));

        const Box area = body().scaled(0.94, 0.96);
        for (int i = 0; i < gradeCount; ++i) {
            // Two rows of three: index 4 is grade 5, in row 1 and column 1.
            const int row = i / 3;
            addGradeButton(area.row(row, 2).column(i % 3, 3).sized(body().w / 4, body().h / 3), i + 1);
        }
    }

    void didShow() override
    {
        saveGrade(db, 0);
        // The override replaces the base behaviour, so it has to be called explicitly.
        Scene::didShow();
    }

private:
    void addGradeButton(const Box& box, int gakunenn)
    {
        const QColor ink = color::gakunenn[gakunenn];
        // The look grows with the button: a width of 100 gives a corner of 20, an edge of 10 and
        // letters of about 33.
        const ButtonLook look{{Qt::white, box.w / 5, ink, box.w / 10},
                              {.size = box.w / 3, .color = ink, .bold = true},
                              QColor::fromRgbF(0.7F, 0.7F, 0.7F),
                              QColor::fromRgbF(0.6F, 0.6F, 0.6F)};
        add<PlateButton>(box, look, QString("%1年").arg(gakunenn)).onRelease([this, gakunenn] {
            choose(gakunenn);
        });
    }

    void choose(int gakunenn)
    {
        if (!takePress())
            return;
        // Returning before saveGrade() leaves the stored grade at the 0 set by didShow().
        if (!db.enterGrade(gakunenn))
            return tellUnreadRecords(*this);
        saveGrade(db, gakunenn);
        click(soundTable::btnTouch, [this] {
            setBusy(true);
            after(1000, [this] { control.goTo(route::userSelect{}); });
        });
    }

    void askAnAdult()
    {
        openParentalGate(*this, {.passed = [this] { leaveFor(route::backUp{}); },
                                 .dismissed = [this] { openLock(); },
                                 .wrongMessage = "入力された値が間違っているようです。",
                                 .afterWrong = [this] { openLock(); }});
    }
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::gakunennSelect& params)
{
    return parent.add<GakunennSelect>(app, params);
}

} // namespace torvela
